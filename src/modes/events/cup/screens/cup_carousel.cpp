// The quick match's carousel of sides, and the cup's two popups.

#include "foundation/constants.h"
#include "modes/events/cup/screens/cup_screen.h"
#include "platform/core/enum.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/device/analytics.h"
#include "platform/device/share.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "ui/framework/reward_popup.h"
#include "ui/framework/ui_text.h"

namespace {

// The width of each entry's slice in the draw of GetRandomCountry: one side owns 100 neighbouring
// values.
constexpr int kRandomSpread = 100;

} // namespace

void UiVAZTeamSelection::describe(mq::Fields& f) {
    MQ_FIELDS(f, selecteCountryText, leftPos, leftMostPos, rightPos, rightMostPos, mainPos, DefaultSelectedTeam,
              alphaVal);
    // The entries: each side's badge object, named after its side.
    f("OnlineTeams", teamObjects);
    f.operation("OnLeftSwipe", [this] { OnLeftSwipe(); });
    f.operation("OnRightSwipe", [this] { OnRightSwipe(); });
    f.operation("CbOnContinueClicked", [this] { CbOnContinueClicked(); });
}

// Builds OnlineTeams from the authored objects by reading each object's name as an
// ExhibitionCountry. An empty entry or an unknown name is logged and left out, so an index into
// OnlineTeams need not match the same index in teamObjects.
void UiVAZTeamSelection::onStart() {
    OnlineTeams.clear();
    for (const auto& obj : teamObjects) {
        auto country = obj ? mq::enumFromName<ExhibitionCountry>(obj->name()) : std::nullopt;
        if (!country) {
            mq::log::error("cup carousel: {} names no side", obj ? obj->name() : std::string("an entry"));
            continue;
        }
        OnlineTeams.push_back({*country, obj});
    }
    // Entry 0 is the fallback when no entry carries the default side. The neighbours must be
    // worked out before visibility and InitialScale, which both read prevIndex and nextIdnex.
    selectedTeamIndex = 0;
    for (int i = 0; i < static_cast<int>(OnlineTeams.size()); ++i)
        if (OnlineTeams[i].country == DefaultSelectedTeam) selectedTeamIndex = i;
    neighbours();
    visibility();
    InitialScale();
}

// Wraps at both ends, so the carousel is a ring. With six entries and entry 0 selected, the
// previous one is 5 and the next is 1. An empty list leaves both indexes untouched, which is why
// the users of these indexes test for an empty list or loop over the entries.
void UiVAZTeamSelection::neighbours() {
    const int count = static_cast<int>(OnlineTeams.size());
    if (count == 0) return;
    prevIndex = selectedTeamIndex - 1 < 0 ? count - 1 : selectedTeamIndex - 1;
    nextIdnex = selectedTeamIndex + 1 >= count ? 0 : selectedTeamIndex + 1;
}

// Only the selected entry and its two neighbours are active; the rest of the ring is switched off.
void UiVAZTeamSelection::visibility() {
    for (int i = 0; i < static_cast<int>(OnlineTeams.size()); ++i)
        if (OnlineTeams[i].obj)
            OnlineTeams[i].obj->setActive(i == prevIndex || i == nextIdnex || i == selectedTeamIndex);
}

// Gives an entry the position and scale of an anchor object, either sliding there over
// kSlideSeconds or at once. The alpha comes from the caller, not from the anchor. If the entry or
// the anchor has no RectTransform, the entry stays as it is.
void UiVAZTeamSelection::place(mq::Object& entry, const mq::Ref<mq::Object>& anchor, float alpha, bool animate) {
    auto* rect = entry.getComponent<mq::RectTransform>();
    auto* to = anchor ? anchor->getComponent<mq::RectTransform>() : nullptr;
    if (!rect || !to) return;
    const mq::Vec3 scale = anchor->localScale();
    if (animate) {
        mq::tween::anchoredPosition(*rect, to->anchoredPosition(), kSlideSeconds);
        mq::tween::scale(entry, scale, kSlideSeconds);
        mq::tween::alpha(entry, alpha, kSlideSeconds);
    } else {
        rect->setAnchoredPosition(to->anchoredPosition());
        entry.setLocalScale(scale);
        // A tween of zero length sets the alpha here, so both branches go through the same tween
        // call.
        mq::tween::alpha(entry, alpha, 0);
    }
}

// Puts the three visible entries on their anchors without movement, for the first showing. The
// middle one is opaque and the side ones take alphaVal.
void UiVAZTeamSelection::InitialScale() {
    if (OnlineTeams.empty()) return;
    auto at = [this](int i) -> mq::Object* { return OnlineTeams[i].obj.get(); };
    if (mq::Object* o = at(prevIndex)) place(*o, leftPos, alphaVal, false);
    if (mq::Object* o = at(selectedTeamIndex)) place(*o, mainPos, 1, false);
    if (mq::Object* o = at(nextIdnex)) place(*o, rightPos, alphaVal, false);
    showName();
}

// Slides the three visible entries from wherever they stand to their new anchors. It relies on
// neighbours having run for the new selection.
void UiVAZTeamSelection::AnimateFlags() {
    for (int i = static_cast<int>(OnlineTeams.size()) - 1; i >= 0; --i) {
        mq::Object* o = OnlineTeams[i].obj.get();
        if (!o) continue;
        if (i == prevIndex)
            place(*o, leftPos, alphaVal, true);
        else if (i == nextIdnex)
            place(*o, rightPos, alphaVal, true);
        else if (i == selectedTeamIndex)
            place(*o, mainPos, 1, true);
        else
            mq::tween::scale(*o, mq::Vec3(0.5f), kSlideSeconds);
    }
}

void UiVAZTeamSelection::showName() {
    if (selecteCountryText && !OnlineTeams.empty())
        selecteCountryText->setText(
            uiWords(Constants::GetExhibitionCountryName(static_cast<int>(OnlineTeams[selectedTeamIndex].country))));
}

// Steps the selection back by one, round the ring. From entry 0 of six, the selection becomes 5,
// with 4 on its left and 0 on its right; entry 1 drops out of view.
void UiVAZTeamSelection::OnLeftSwipe() {
    if (OnlineTeams.empty()) return;
    const int count = static_cast<int>(OnlineTeams.size());
    selectedTeamIndex = selectedTeamIndex - 1 < 0 ? count - 1 : selectedTeamIndex - 1;
    neighbours();
    // The entry that comes into view is first set down at the outer left anchor. Without this it
    // would slide in from the place where it was last left, perhaps across the whole carousel.
    if (mq::Object* o = OnlineTeams[prevIndex].obj.get()) place(*o, leftMostPos, alphaVal, false);
    AnimateFlags();
    visibility();
    mq::log::info("SelectedCountry: {}", mq::enumName(DefaultSelectedTeam));
    showName();
}

// The mirror of OnLeftSwipe: from entry 5 of six the selection becomes 0, and entry 1 enters from
// the outer right anchor.
void UiVAZTeamSelection::OnRightSwipe() {
    if (OnlineTeams.empty()) return;
    const int count = static_cast<int>(OnlineTeams.size());
    selectedTeamIndex = selectedTeamIndex + 1 >= count ? 0 : selectedTeamIndex + 1;
    neighbours();
    if (mq::Object* o = OnlineTeams[nextIdnex].obj.get()) place(*o, rightMostPos, alphaVal, false);
    AnimateFlags();
    visibility();
    showName();
}

// Draws over 100 values per entry and divides back to an index: with six entries, a draw of 250
// gives position 2. The list must not be empty, which CbOnContinueClicked checks before it calls.
ExhibitionCountry UiVAZTeamSelection::GetRandomCountry() {
    const int count = static_cast<int>(OnlineTeams.size());
    const int position = world().random().range(0, kRandomSpread * count) / kRandomSpread;
    return OnlineTeams[position].country;
}

void UiVAZTeamSelection::CbOnContinueClicked() {
    if (OnlineTeams.empty()) return;
    const ExhibitionCountry user = OnlineTeams[selectedTeamIndex].country;
    // The authored carousel holds six different sides, so a different one always comes.
    bool another = false;
    // At least one entry must differ from the user's side, or the redraw loop below would never
    // end.
    for (const auto& t : OnlineTeams) another = another || t.country != user;
    if (!another) return;
    ExhibitionCountry rival = GetRandomCountry();
    while (rival == user) rival = GetRandomCountry();
    // The rival is redrawn until it differs from the user's side, so a side never meets itself.
    OnStartBtnClicked(user, rival);
}

// The reward popup.

void PopupAsiaCupReward::describe(mq::Fields& f) {
    Popup::describe(f);
    MQ_FIELDS(f, txtCoinRewardAmount, txtCashRewardAmount);
    f("storeLink", storeLink_);
    f.operation("CbOnBtnClicked", [this](int i) { CbOnBtnClicked(i); });
    f.operation("ShareMessage", [this] { ShareMessage(); });
    f.operation("OnBackKeyPressed", [this] { OnBackKeyPressed(); });
}

namespace {
/// Only its own buttons answer: the frame's close button has no place.
void hideClose(mq::Object& popup) {
    // The button is looked up by name, so a popup without one is left alone.
    if (mq::Object* close = popup.find(Popup::kCloseButton)) close->setActive(false);
}
} // namespace

void PopupAsiaCupReward::onStart() { hideClose(object()); }

void PopupVAZIntro::onStart() { hideClose(object()); }

// The event is logged on each enabling of the popup, not once for each reward.
void PopupAsiaCupReward::onEnable() {
    Popup::onEnable();
    mq::Analytics::logEvent("ASIACUP CHALLENGES COMPLETED");
}

// Fills the popup for one match's reward. The amounts are shown as plain numbers, and the match
// index is kept in matchIndex.
void PopupAsiaCupReward::Init(int coinAmount, int cashAmount, int index) {
    matchIndex = index;
    if (txtCoinRewardAmount) txtCoinRewardAmount->setText(std::to_string(coinAmount));
    if (txtCashRewardAmount) txtCashRewardAmount->setText(std::to_string(cashAmount));
}

void PopupAsiaCupReward::ShareMessage() {
    mq::Share::text(
        ShareMessageContainer::Compose(ShareMessageContainer::ShareLocation::ASIA_CUP_2018_REWARD, {}, storeLink_));
}

void PopupVAZIntro::describe(mq::Fields& f) {
    Popup::describe(f);
    f.operation("CbOnBtnClicked", [this](int i) { CbOnBtnClicked(i); });
    f.operation("OnBackKeyPressed", [this] { OnBackKeyPressed(); });
}
