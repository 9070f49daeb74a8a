/*
 * Runs the flag carousels on one shared template, while the country and club classes supply the
 * list, default side, names, ratings and flags. Flag objects are made in onCreate through
 * buildEntries, onStart selects the default and its neighbours, and the first lateUpdate puts the
 * flags in place. After that a swipe changes selectedTeamIndex, recomputes the neighbours, starts
 * the tweens, then refreshes visibility, names and listeners. The three indices are the shared
 * state: computeNeighbours has to follow a change of selectedTeamIndex before prevIndex or
 * nextIdnex is read, and all three point into whichever list OnlineTeams returns at that moment.
 */
#include "teams/screens/team_carousel.h"

#include "foundation/constants.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/task.h"
#include "platform/scene/template.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "teams/model/squad_points_logic.h"
#include "teams/model/team_data.h"
#include "ui/framework/ui_text.h"

#include <algorithm>
#include <memory>

namespace {
/// Seconds of a turn's move, scale and fade.
constexpr float kTurnSeconds = 0.2f;

// Can be null, so callers test it: a club name then falls back to its enum name. The pointer is
// fetched anew on each call and not kept.
const model::TeamTables* teams() { return model::TeamTables::shared().get(); }

// Takes null and gives null back, so the helpers below need one test for both a missing object and
// a missing rect.
mq::RectTransform* rectOf(const mq::Object* o) { return o ? o->getComponent<mq::RectTransform>() : nullptr; }

/// The anchors and the flags sit in parents of the same size, so an anchor's place is a flag's place.
mq::Vec2 placeOf(const mq::Ref<mq::Object>& anchor) {
    auto* rect = rectOf(anchor.get());
    return rect ? rect->anchoredPosition() : mq::Vec2(0);
}

void moveTo(mq::Object& o, mq::Vec2 to) {
    if (auto* rect = rectOf(&o)) rect->setAnchoredPosition(to);
}

// Replaces the whole colour, not only the alpha, so any tint the image had becomes white.
void setImageAlpha(mq::Object& o, float alpha) {
    if (auto* image = o.getComponent<mq::Image>()) image->color = mq::Vec4(1, 1, 1, alpha);
}
} // namespace

// The quoted keys repeat the fields' odd spelling. They are what authored data is matched by, so
// renaming a field here must not change its key.
template <class Side>
void SideCarousel<Side>::describe(mq::Fields& f) {
    f("selecteCountryText", selecteCountryText);
    f("prevCountryText", prevCountryText);
    f("nextCountryText", nextCountryText);
    f("leftPos", leftPos);
    f("leftMostPos", leftMostPos);
    f("rightPos", rightPos);
    f("rightMostPos", rightMostPos);
    f("mainPos", mainPos);
    f("alphaVal", alphaVal);
    f("starFillImages", starFillImages);
    f("flagTemplate", flagTemplate);
    f("flagParent", flagParent);
    f.operation("OnLeftSwipe", [this] { OnLeftSwipe(); });
    f.operation("OnRightSwipe", [this] { OnRightSwipe(); });
}

// Fills a list once; a second call on a filled list does nothing. A name that matches no enum
// value is logged and skipped, so an entry's index can be lower than its position in the authored
// text.
template <class Side>
void SideCarousel<Side>::buildEntries(std::vector<Entry>& entries, const std::string& sides) {
    if (!entries.empty() || sides.empty()) return;
    for (auto name : mq::Fields::splitList(sides)) {
        auto side = mq::enumFromName<Side>(name);
        if (!side) {
            mq::log::error("{}: no side \"{}\"", object().name(), name);
            continue;
        }
        Entry entry;
        entry.country = *side;
        // Without a template the entry is still added with no object. It can be selected, named
        // and rated, which is why the layout code tests obj before using it.
        if (flagTemplate) {
            mq::Object& flag =
                flagTemplate->instantiate(flagParent ? flagParent.get() : &object(), {{"flag", flagOf(*side)}});
            flag.setName(std::string(name));
            flag.setActive(false);
            entry.obj = mq::Ref<mq::Object>(&flag);
        }
        entries.push_back(entry);
    }
}

// OnlineTeams is not const because it hands out a modifiable list, hence the cast. The index is
// public and the list can switch with the offline flag, so it is clamped: index 7 in a list of 5
// gives entry 4.
template <class Side>
Side SideCarousel<Side>::GetSelCountry() const {
    auto& list = const_cast<SideCarousel*>(this)->OnlineTeams();
    if (list.empty()) return defaultSide();
    return list[std::clamp(selectedTeamIndex, 0, static_cast<int>(list.size()) - 1)].country;
}

template <class Side>
void SideCarousel<Side>::onStart() {
    auto& list = OnlineTeams();
    const Side def = defaultSide();
    auto it = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.country == def; });
    // A default that is not in the list selects the first entry.
    selectedTeamIndex = it == list.end() ? 0 : static_cast<int>(it - list.begin());
    if (selecteCountryText) selecteCountryText->setText(std::string(mq::enumName(def)));
    computeNeighbours();
    updateVisibility();
    // Laid out once the first frame has been drawn; a task would end with the screen's
    // first deactivation, so the frame hook does it.
    pendingLayout_ = true;
    OnTeamSelect.raise(def);
    // Only stored here; the stars are drawn from it by layOut in the first lateUpdate.
    TeamRating = rating(def);
    // The names shown read in a language chosen after the carousel was built.
    listenAlways(mq::Translations::shared().languageChanged, [this](const std::string&) { writeNames(); });
}

template <class Side>
void SideCarousel<Side>::lateUpdate() {
    if (!pendingLayout_) return;
    pendingLayout_ = false;
    layOut();
}

// Steps past either end wrap round. With 5 sides, index 0 has neighbours 4 and 1, and index 4 has
// 3 and 0. With 2 sides both neighbours are the same entry, and with 1 all three indices are 0. An
// empty list leaves the indices untouched.
template <class Side>
void SideCarousel<Side>::computeNeighbours() {
    const int n = static_cast<int>(OnlineTeams().size());
    if (n == 0) return;
    prevIndex = selectedTeamIndex - 1 < 0 ? n - 1 : selectedTeamIndex - 1;
    nextIdnex = selectedTeamIndex + 1 > n - 1 ? 0 : selectedTeamIndex + 1;
}

template <class Side>
void SideCarousel<Side>::updateVisibility() {
    auto& list = OnlineTeams();
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        if (!list[i].obj) continue;
        list[i].obj->setActive(i == prevIndex || i == selectedTeamIndex || i == nextIdnex);
    }
}

template <class Side>
void SideCarousel<Side>::layOut() {
    auto& list = OnlineTeams();
    if (list.empty()) return;
    auto place = [&](int index, const mq::Ref<mq::Object>& anchor, bool side) {
        mq::Object* o = list[index].obj.get();
        if (!o) return;
        // With no anchor the flag keeps its position and scale, but is still shown and given its
        // alpha.
        if (anchor) {
            moveTo(*o, placeOf(anchor));
            o->setLocalScale(side ? anchor->localScale() : mq::Vec3(1));
        }
        o->setActive(true);
        setImageAlpha(*o, side ? alphaVal : 1);
    };
    place(prevIndex, leftPos, true);
    place(nextIdnex, rightPos, true);
    // The selected flag is placed last because the indices can coincide: in a list of one, the
    // same flag is put left, then right, and must end in the middle at full size and alpha.
    place(selectedTeamIndex, mainPos, false);
    if (selecteCountryText) selecteCountryText->setText(displayName(defaultSide()));
    writeNames();
    UpdateRating();
}

// Indexes the list directly with no clamp, so the three indices must already be valid for it. Also
// called when the language changes, which is why it depends on nothing but the current indices.
template <class Side>
void SideCarousel<Side>::writeNames() {
    auto& list = OnlineTeams();
    if (list.empty()) return;
    if (selecteCountryText) selecteCountryText->setText(displayName(list[selectedTeamIndex].country));
    if (prevCountryText) prevCountryText->setText(displayName(list[prevIndex].country));
    if (nextCountryText) nextCountryText->setText(displayName(list[nextIdnex].country));
}

// Listeners hear of the new side before its stars are drawn. TeamRating has to be set again on
// each turn because UpdateRating uses it up.
template <class Side>
void SideCarousel<Side>::announce() {
    const Side side = GetSelCountry();
    OnTeamSelect.raise(side);
    TeamRating = rating(side);
    UpdateRating();
}

template <class Side>
void SideCarousel<Side>::OnLeftSwipe() {
    auto& list = OnlineTeams();
    const int n = static_cast<int>(list.size());
    if (n == 0) return;
    selectedTeamIndex = selectedTeamIndex - 1 < 0 ? n - 1 : selectedTeamIndex - 1;
    computeNeighbours();
    // The flag about to enter on the left is first put at the outermost anchor, so that it slides
    // in from the edge instead of crossing from wherever it last stood. This has to come before
    // the tweens are started.
    if (list[prevIndex].obj && leftMostPos) moveTo(*list[prevIndex].obj, placeOf(leftMostPos));
    OnLeftSpriteAnim();
    updateVisibility();
    writeNames();
    announce();
}

// Mirror of OnLeftSwipe: the selection moves one index up, and the flag entering on the right
// starts from the rightmost anchor.
template <class Side>
void SideCarousel<Side>::OnRightSwipe() {
    auto& list = OnlineTeams();
    const int n = static_cast<int>(list.size());
    if (n == 0) return;
    selectedTeamIndex = selectedTeamIndex + 1 > n - 1 ? 0 : selectedTeamIndex + 1;
    computeNeighbours();
    if (list[nextIdnex].obj && rightMostPos) moveTo(*list[nextIdnex].obj, placeOf(rightMostPos));
    OnRightSpriteAnim();
    updateVisibility();
    writeNames();
    announce();
}

// Starts a tween for each flag, walking from the last index to the first. The three chosen flags
// go to their anchors; any other flag heads for the target of the flag handled just before it,
// starting from rightMostPos. With 5 sides and index 2 selected, 4 goes to the rightmost anchor, 3
// right, 2 middle, 1 left, and 0 follows 1 to the left.
template <class Side>
void SideCarousel<Side>::AnimateFlags() {
    auto& list = OnlineTeams();
    mq::Vec2 lastPosition = placeOf(rightMostPos);
    float lastAlpha = 1;
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        mq::Object* o = list[i].obj.get();
        if (!o) continue;
        mq::Vec2 to = lastPosition;
        // Flags outside the three shrink to half of their present scale, not half of a fixed size.
        // They are hidden by updateVisibility straight after the tweens start.
        mq::Vec3 scaleTo = o->localScale() * 0.5f;
        float alphaTo = lastAlpha;
        if (i == prevIndex && leftPos) {
            to = placeOf(leftPos);
            scaleTo = leftPos->localScale();
            alphaTo = alphaVal;
        } else if (i == nextIdnex && rightPos) {
            to = placeOf(rightPos);
            scaleTo = rightPos->localScale();
            alphaTo = alphaVal;
        } else if (i == selectedTeamIndex && mainPos) {
            to = placeOf(mainPos);
            scaleTo = mq::Vec3(1);
            alphaTo = 1;
        }
        if (auto* rect = rectOf(o)) mq::tween::anchoredPosition(*rect, to, kTurnSeconds);
        mq::tween::scale(*o, scaleTo, kTurnSeconds);
        mq::tween::alpha(*o, alphaTo, kTurnSeconds);
        lastPosition = to;
        lastAlpha = alphaTo;
    }
}

// Spreads TeamRating over the stars, one whole point each, and uses the field itself as the
// counter. A rating of 3.5 on five stars fills 1, 1, 1, 0.5 and 0, and leaves TeamRating at -0.5,
// so it must be assigned again before another call. With no star images it returns before touching
// the rating.
template <class Side>
void SideCarousel<Side>::UpdateRating() {
    for (auto& star : starFillImages)
        if (star) star->fillAmount = 0;
    if (starFillImages.empty()) return;
    size_t current = 0;
    while (TeamRating > 0) {
        if (auto& star = starFillImages[current]) star->fillAmount = TeamRating < 1 ? TeamRating : 1;
        TeamRating -= 1;
        if (current + 1 < starFillImages.size()) ++current;
    }
}

// The member bodies are in this source file, so each Side in use must be instantiated here;
// another Side without such a line would fail to link.
template class SideCarousel<ExhibitionCountry>;
template class SideCarousel<ExhibitionClubTeams>;

// The country carousel.

void CountryTeamChanger::describe(mq::Fields& f) {
    SideCarousel::describe(f);
    // Read before the offline default, which is copied from it when no offline value is authored.
    f("defaultOnlineSelectedTeam", defaultOnlineSelectedTeam);
    // Offline the carousel starts on the same side as online unless told otherwise.
    if (!f.text("defaultOfflineSelectedteam")) defaultOfflineSelectedteam = defaultOnlineSelectedTeam;
    f("defaultOfflineSelectedteam", defaultOfflineSelectedteam);
    f("onlineTeams", onlineSides_);
    f("offlineTeam", offlineSides_);
}

// Both lists are built whatever the mode, because OnlineTeams chooses between them on each call.
// An unauthored offline list takes the online sides.
void CountryTeamChanger::onCreate() {
    buildEntries(onlineTeams, onlineSides_);
    buildEntries(offlineTeam, offlineSides_.empty() ? onlineSides_ : offlineSides_);
    if (Constants::IS_OFFLINE_MODE_ACTIVATED) return;
    // Locks depend on enum order: each side numbered Dovra_11 or higher gets one, so a value
    // inserted at or after that point gets a lock as well. The lock is made under the flag object,
    // so the flags must exist first.
    for (auto& entry : onlineTeams)
        if (entry.obj && static_cast<int>(entry.country) >= static_cast<int>(ExhibitionCountry::Dovra_11))
            mq::Template::get(kClassicTeamLock)
                .instantiate(entry.obj.get(), {{"team", std::string(mq::enumName(entry.country))}});
}

std::vector<CountryTeamChanger::Entry>& CountryTeamChanger::OnlineTeams() {
    return Constants::IS_OFFLINE_MODE_ACTIVATED ? offlineTeam : onlineTeams;
}

ExhibitionCountry CountryTeamChanger::defaultSide() const {
    return Constants::IS_OFFLINE_MODE_ACTIVATED ? defaultOfflineSelectedteam : defaultOnlineSelectedTeam;
}

std::string CountryTeamChanger::displayName(ExhibitionCountry side) const {
    return uiWords(Constants::GetExhibitionCountryName(static_cast<int>(side)));
}

// With no handler set the rating is 0, which UpdateRating shows as empty stars.
float CountryTeamChanger::rating(ExhibitionCountry side) const {
    auto& ask = SquadRatings::OnCalculateCountrySquadRating();
    return ask ? ask(side) : 0;
}

// Asked once per entry while the list is built, so a later change in the tables does not alter
// flags already made.
std::string CountryTeamChanger::flagOf(ExhibitionCountry side) const {
    const auto* t = teams();
    return t ? t->countries.GetCountryFlag(side) : "";
}

// The club carousel.

void ClubTeamChanger::describe(mq::Fields& f) {
    SideCarousel::describe(f);
    f("defaultOnlineSelectedTeam", defaultOnlineSelectedTeam);
    f("onlineTeams", sides_);
}

void ClubTeamChanger::onCreate() { buildEntries(onlineTeams, sides_); }

// A club missing from the tables, or one without a name, is shown by its enum name.
std::string ClubTeamChanger::displayName(ExhibitionClubTeams side) const {
    const auto* t = teams();
    const auto* club = t ? t->clubs.find(side) : nullptr;
    return uiWords(club && club->name ? std::string(*club->name) : std::string(mq::enumName(side)));
}

float ClubTeamChanger::rating(ExhibitionClubTeams side) const {
    auto& ask = SquadRatings::OnCalculateClubSquadRating();
    return ask ? ask(side) : 0;
}

std::string ClubTeamChanger::flagOf(ExhibitionClubTeams side) const {
    const auto* t = teams();
    return t ? t->clubs.GetSpriteFromTeam(side) : "";
}
