/*
 * Looks up card pictures, labels and shot power in a catalogue read from a JSON table. Loading
 * fills the record in one go, and each lookup then scans one of its lists for the first entry with
 * the wanted key. A missing entry gives a null pointer, an empty text or zero power rather than an
 * error, so callers have to expect these.
 */
#include "economy/model/card_art.h"

#include "foundation/constants.h"
#include "foundation/json_parser.h"
#include "platform/core/log.h"
#include "platform/core/record_json.h"

MQ_RECORD_IMPL(model::TierSpriteContainerScriprableObjectContainer)
MQ_RECORD_IMPL(model::CardAttributePercentContainer)
MQ_RECORD_LIST_IMPL(model::CardAttributePercentContainer)

namespace model {

namespace {
/// Timing grades whose power runs from the maximum down (BatsmanController::ShotType LATE, TOO_LATE).
constexpr int kLate = 0, kTooLate = 1;

// Takes a list that may be absent and treats it like an empty one. With duplicate keys the
// earliest entry wins. The result points into the list, so it must not outlive the list or a
// change to it.
template <class L, class F>
auto findFirst(const L& list, F&& matches) -> decltype(&list->front()) {
    if (!list) return nullptr;
    for (const auto& entry : *list)
        if (matches(entry)) return &entry;
    return nullptr;
}
} // namespace

float GetPower(const TierSpriteScriptabelObject& set, float perc, int shotType, bool isLoftedShot) {
    auto range = findFirst(set._ShotTimingPowerContainerList, [&](const auto& r) { return r._ShotType == shotType; });
    // A timing grade without a range has no power at all.
    if (!range) return 0;
    float lo = isLoftedShot ? range->_MinLoftPower : range->_MinGroundPower;
    float hi = isLoftedShot ? range->_MaxLoftPower : range->_MaxGroundPower;
    // Swapping the ends makes power fall as the percentage rises. For a range of 40 to 80 and a
    // percentage of 0.25, a normal grade gives 50 and a late one 70.
    if (shotType == kLate || shotType == kTooLate) std::swap(lo, hi);
    // The percentage is a fraction and is not clamped: 1.5 on a range of 40 to 80 gives 100.
    return lo + (hi - lo) * perc;
}

// The set stays owned by the catalogue, so the pointer is good only while the catalogue lives
// unchanged.
const TierSpriteScriptabelObject* TierSpriteContainerScriprableObjectContainer::GetTierSprite(int tierType) const {
    auto entry = findFirst(_TierSpriteContainer, [&](const auto& e) { return e._TierType == tierType; });
    return entry ? &entry->_TierSpriteScriptabelObject : nullptr;
}
std::string TierSpriteContainerScriprableObjectContainer::GetTierMockSprite(int tierType) const {
    auto set = GetTierSprite(tierType);
    return set ? textOr(set->_tierBatsmanMockSprite) : "";
}
std::string TierSpriteContainerScriprableObjectContainer::GetTierIconSprite(int tierType) const {
    auto set = GetTierSprite(tierType);
    return set ? textOr(set->_TierPlaying11Sprite) : "";
}
std::string TierSpriteContainerScriprableObjectContainer::GetCardTypeIconSprite(int playingType) const {
    auto entry = findFirst(_CardTypeIconContainerList, [&](const auto& e) { return e._PlayingType == playingType; });
    return entry ? textOr(entry->_Sprite) : "";
}
std::string TierSpriteContainerScriprableObjectContainer::GetCardTypeIconText(int playingType) const {
    auto entry = findFirst(_CardTypeIconContainerList, [&](const auto& e) { return e._PlayingType == playingType; });
    return entry ? textOr(entry->_Displaytext) : "";
}
std::string TierSpriteContainerScriprableObjectContainer::GetCardFlagSprite(int flag) const {
    auto entry = findFirst(_CardFlagSpriteContainerList,
                           [&](const auto& e) { return static_cast<int>(e._CardFlagEnum) == flag; });
    // A flag without an entry borrows Australia's. An entry that is found is used even when it has
    // no sprite of its own.
    if (!entry)
        entry = findFirst(_CardFlagSpriteContainerList,
                          [](const auto& e) { return e._CardFlagEnum == CardFlagEnum::Australia; });
    return entry ? textOr(entry->_Sprite) : "";
}
std::string TierSpriteContainerScriprableObjectContainer::GetCardArt(int tierType, int playingType, int batting,
                                                                     int bowling) const {
    auto set = GetTierSprite(tierType);
    if (!set) return "";
    using P = Constants::PlayingType;
    switch (static_cast<P>(playingType)) {
    case P::BATSMAN:
        return textOr(set->_TierBatsmanSprite);
    case P::BOWLER:
        return textOr(set->_TierBowlerSprite);
    case P::ALLROUNDER:
        // The stronger skill picks the picture and a tie goes to batting: 70 and 70 show the
        // batsman, 60 and 75 the bowler.
        return textOr(batting >= bowling ? set->_TierBatsmanSprite : set->_TierBowlerSprite);
    case P::WK:
        return textOr(set->_TierWKSprite);
    }
    // Reached when the number matches none of the playing types above.
    return "";
}

std::shared_ptr<TierSpriteContainerScriprableObjectContainer>
TierSpriteContainerScriprableObjectContainer::load(const std::filesystem::path& contentRoot) {
    auto path = contentRoot / "tables/CardArt.json";
    auto text = parser::readTextFile(path);
    auto art = std::make_shared<TierSpriteContainerScriprableObjectContainer>();
    // The text is tested first because it is dereferenced for parsing. An unreadable file and
    // unusable JSON end alike, with a logged error and null, so a half-filled catalogue is never
    // handed out.
    if (!text || !mq::fromJsonText(*text, *art)) {
        mq::log::error("{}", parser::tableError(path, text, "a card art catalogue"));
        return nullptr;
    }
    return art;
}

} // namespace model
