/*
 * Drives the net practice panel from two directions. ResetHud() prepares it for a ball with the
 * headings of the user's side, while a shot input event, subscribed to on enabling, brings in the
 * verdict and the speed afterwards. Both write the feedback through SetFeedBackText() and reach
 * the match data through the HUD's state controller, leaving out whatever is not there.
 */
#include "ui/match/net_practice_hud.h"

#include "economy/model/card_art.h"
#include "foundation/card.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "match/batting/batsman_controller.h"
#include "match/batting/batting_controls.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "modes/events/model/cup_event_models.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "ui/framework/card_container.h"
#include "ui/framework/ui_text.h"
#include "ui/match/pre_match_panels.h"
#include "ui/match/ui_screen_hud.h"

#include <cstdio>
#include <vector>

namespace {

void setText(const mq::Ref<mq::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}

/// The tier badge of a card, or "" without a card.
std::string tierIcon(const model::CardRef& card) {
    // An empty string also covers missing card art, a tier without a sprite set and a set without
    // an icon.
    if (!card) return "";
    const auto art = CardContainer::cardArt();
    const auto* set = art ? art->GetTierSprite(card->tier) : nullptr;
    return set ? set->_Tier_IconSprite.value_or("") : "";
}

/// The card's player, or "" without a card.
std::string cardName(const model::CardRef& card) { return card ? card->name.value_or("") : ""; }

} // namespace

void NetPracticeHud::describe(mq::Fields& f) {
    f("_UIScreenHUD", _UIScreenHUD);
    f("_Image_BatsmanTier", _Image_BatsmanTier);
    f("_Image_BowlerTier", _Image_BowlerTier);
    f("_Text_Feedback_1_Heading", _Text_Feedback_1_Heading);
    f("_Text_Feedback_1_Result", _Text_Feedback_1_Result);
    f("_Text_Feedback_2_Heading", _Text_Feedback_2_Heading);
    f("_Text_Feedback_2_Result", _Text_Feedback_2_Result);
    f("_Text_Speed", _Text_Speed);
    f("_Text_BatsmanName", _Text_BatsmanName);
    f("_Text_BowlerName", _Text_BowlerName);
}

void NetPracticeHud::onEnable() {
    // A HUD already assigned is kept; the search through the parents is just the fallback.
    if (!_UIScreenHUD) _UIScreenHUD = object().getComponentInParent<UIScreenHUD>();
    listen(match::BatsmanController::OnNetPracticeShotInput(), [this] { UpdateNetPracticeShotSelectionInput(); });
}

std::string NetPracticeHud::SpeedText(float kmh) {
    char text[32];
    // The fixed two decimals guarantee a point in the text, and that point stops the loop below
    // from eating the zeros of a whole number: 120.00 becomes "120." and then "120", 120.50
    // becomes "120.5", and 0 stays "0".
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(kmh));
    std::string s = text;
    // At most two decimals: trailing zeros, and then a bare point, go.
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s + " KMH";
}

void NetPracticeHud::SetFeedBackText(int index, const std::string& _HeadingText, const std::string& _ResultText) {
    if (index == 1) {
        setText(_Text_Feedback_1_Heading, _HeadingText);
        setText(_Text_Feedback_1_Result, _ResultText);
    } else if (index == 2) {
        setText(_Text_Feedback_2_Heading, _HeadingText);
        setText(_Text_Feedback_2_Result, _ResultText);
    }
}

void NetPracticeHud::ResetHud(bool fromFTUE) {
    if (Constants::IS_BOWLING_MODE) {
        SetFeedBackText(1, uiText("spin_input"), "");
        SetFeedBackText(2, "RELEASE", "");
    } else {
        SetFeedBackText(1, uiText("shot"), "");
        SetFeedBackText(2, "@timing", "");
    }
    // The tutorial's reset ends here, so the card badges, the names and the last speed shown stay
    // as they were.
    if (fromFTUE) return;
    const StateController* c = _UIScreenHUD ? _UIScreenHUD->_StateController.get() : nullptr;
    const model::Container* container = c ? c->container.get() : nullptr;
    const auto* setup = container ? container->_NetPracticeDataContainer.get() : nullptr;
    // Without a setup the card is null, and tierIcon() and cardName() turn that into empty
    // strings, so the names of an earlier practice do not linger.
    setSpriteByName(_Image_BatsmanTier.get(), tierIcon(setup ? setup->_BatsmnaCard : nullptr));
    setSpriteByName(_Image_BowlerTier.get(), tierIcon(setup ? setup->_BowlerCard : nullptr));
    setText(_Text_BatsmanName, cardName(setup ? setup->_BatsmnaCard : nullptr));
    setText(_Text_BowlerName, cardName(setup ? setup->_BowlerCard : nullptr));
    setText(_Text_Speed, "");
}

void NetPracticeHud::UpdateNetPracticeShotSelectionInput() {
    if (auto* controls = world().findComponent<match::BattingControls>()) {
        const std::vector<std::string> lines = controls->UpdateShotSelectionInput();
        // The lines are read as heading, result, heading, result. With another count the indexes
        // would not hold, so the feedback already shown stays.
        if (lines.size() == 4) {
            SetFeedBackText(1, lines[0], lines[1]);
            SetFeedBackText(2, lines[2], lines[3]);
        }
    }
    // The speed does not depend on the feedback: it is refreshed even if the controls were not
    // found or gave no four lines.
    const StateController* c = _UIScreenHUD ? _UIScreenHUD->_StateController.get() : nullptr;
    if (c && c->_GameData) setText(_Text_Speed, SpeedText(c->_GameData->_CurrBallSpeed));
}
