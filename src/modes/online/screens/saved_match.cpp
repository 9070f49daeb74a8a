/*
 * Shows a saved exhibition match and passes on what the player decides about it.
 * UpdateExhibitionData() keeps a copy of the match, sets the global stadium, pitch and time from
 * it, and writes the score lines and, for a chase, the runs still needed. A button press then goes
 * to CbOnBtnclicked(): index 1 must first be confirmed in a second popup, and the other indices
 * are answered at once.
 */
#include "modes/online/screens/saved_match.h"

#include "economy/advertising/advertising_manager.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/game_utils.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/device/analytics.h"
#include "platform/scene/assets.h"
#include "platform/scene/template.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "ui/framework/custom_messages.h"
#include "ui/framework/holder_container.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"

#include <cctype>

namespace {
std::string lowerWord(std::string s) {
    // The cast matters: std::tolower is undefined for a negative value, which a plain char may
    // hold. The result serves as a text key, so its case has to be uniform.
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}
void setText(const mq::Ref<mq::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

void show(const mq::Ref<mq::Text>& text, bool on) {
    if (text) text->object().setActive(on);
}
} // namespace

void PopupExhibitionMatchConflict::describe(mq::Fields& f) {
    Popup::describe(f);
    f("stadiumTime", stadiumTime);
    f("txtStadium", txtStadium);
    f("txtPitch", txtPitch);
    f("txtOvers", txtOvers);
    f("txtDifficulty", txtDifficulty);
    f("txtInning1Msg", txtInning1Msg);
    f("txtInning2Msg", txtInning2Msg);
    f("txtExpectedResultMsg", txtExpectedResultMsg);
    for (auto [name, sprite] : {std::pair{"whiteDayIcon", &whiteDayIcon}, std::pair{"whiteNightIcon", &whiteNightIcon},
                                std::pair{"whiteRainIcon", &whiteRainIcon}}) {
        // The field is read as an asset, while the member holds the sprite inside it. When none is
        // given, the sprite is left untouched.
        const mq::SpriteAsset* asset = nullptr;
        f(name, asset);
        if (asset) *sprite = asset->sprite;
    }
    f("popupConfirmation", popupConfirmation);
    f.operation("CbOnBtnclicked", [this](int i) { CbOnBtnclicked(i); });
}

// The banner lives as long as the popup: ClosePopupAbstarct() destroys the one shown here.
void PopupExhibitionMatchConflict::onStart() {
    if (auto* ads = AdvertisingManager::instance()) ads->ShowBannerAd(true);
}

void PopupExhibitionMatchConflict::ClosePopupAbstarct() {
    ClosePopup();
    if (auto* ads = AdvertisingManager::instance()) ads->DestroyBannerAd();
}

void PopupExhibitionMatchConflict::UpdateExhibitionData(const model::ExhibitionMatchData& s) {
    // Kept because logResumed() needs the overs after this call has ended.
    mExhibitinoMatchData = s;
    // These globals change as soon as the match is shown, before any button is pressed.
    Constants::stadiumName = s._MatchstadiumName;
    Constants::PITCH_TYPE = s._MatchPitchType;
    Constants::STADIUM_TIME = s._Match_STADIUM_TIME;
    setText(txtStadium, uiVenueName(Constants::GetStadiumName(static_cast<int>(s._MatchstadiumName))));
    setText(txtPitch, uiText("pitch_" + lowerWord(Constants::GetPitchString(static_cast<int>(s._MatchPitchType)))));
    if (stadiumTime) {
        if (s._Match_STADIUM_TIME == StadiumTime::DAY) stadiumTime->setSprite(whiteDayIcon);
        if (s._Match_STADIUM_TIME == StadiumTime::NIGHT) stadiumTime->setSprite(whiteNightIcon);
        if (s._Match_STADIUM_TIME == StadiumTime::RAINY) stadiumTime->setSprite(whiteRainIcon);
    }
    setText(txtOvers, std::to_string(s.totalOverMatch));
    const auto& setup = s.exhibitionChallangeData;
    setText(txtDifficulty,
            uiText(lowerWord(Constants::GetDifficultyInEnglish(static_cast<int>(setup.challangeDifficulty)))));

    std::string ours, theirs;
    // Against the computer both names come from the country or club types. Between players, ours
    // is the username, or "Guest" when there is none, and theirs is the name stored with the
    // match.
    if (!setup.isPvPMatch) {
        ours = uiWords(s.isCountryType ? Constants::GetExhibitionCountryName(static_cast<int>(setup.ourCountryType))
                                       : Constants::GetExhibitionclubName(static_cast<int>(setup.ourClubType)));
        theirs = uiWords(s.isCountryType ? Constants::GetExhibitionCountryName(static_cast<int>(setup.oppCountryType))
                                         : Constants::GetExhibitionclubName(static_cast<int>(setup.oppClubType)));
    } else {
        model::Container* c = containerOf(_UiScreenHolderRef);
        ours = c && c->user && c->user->username && !c->user->username->empty() ? *c->user->username : "Guest";
        theirs = setup.oppTeamName;
    }
    // Six balls to an over, so 5 overs give 30. This is the length used when an innings records
    // none of its own; a recorded 18 takes its place.
    const int balls = s.totalOverMatch * 6;
    // The flag says whose innings it is and k which one. An innings that is not in the save gives
    // an empty line.
    auto line = [&](bool user, int k) -> std::string {
        if (k >= static_cast<int>(s.innings.size())) return "";
        const auto& in = s.innings[k];
        // Each innings is counted against its own length: rain that shortened the chase left the
        // first innings its full overs.
        const int length = in.TotalChallengeBalls > 0 ? in.TotalChallengeBalls : balls;
        const std::string score = std::to_string(in.TeamRuns) + "/" + std::to_string(in.TeamWickets) + " (" +
                                  utils::GameUtils::GetOverText(length, in.RemainingBalls) + ")";
        return user ? uiFormat("innings_line_you", ours, score) : uiFormat("innings_line", theirs, score);
    };
    // During the first innings there is one score and no target, so only the second text is used.
    // When the user is bowling, that score is the opponent's.
    if (s.inningIndex == 0) {
        show(txtInning1Msg, false);
        show(txtExpectedResultMsg, false);
        setText(txtInning2Msg, line(!s.isBowlingMode, 0));
    } else if (s.innings.size() > 1) {
        // Whoever bowled first bats second, so this flag names the chasing side in all the lines
        // below.
        const bool userChasing = s.innings[0].isBowlingMode;
        // The order differs by kind of match: against the computer the chase stands above the
        // first innings, and between players the first innings comes first.
        if (!setup.isPvPMatch) {
            setText(txtInning1Msg, line(userChasing, 1));
            setText(txtInning2Msg, line(!userChasing, 0));
        } else {
            setText(txtInning1Msg, line(!userChasing, 0));
            setText(txtInning2Msg, line(userChasing, 1));
        }
        const auto& chase = s.innings[1];
        // The chasing side must pass the total, not just level it, hence the 1: a total of 50 with
        // 30 made leaves 21 to get.
        setText(txtExpectedResultMsg, uiFormat("need_runs_in_balls", userChasing ? ours : theirs,
                                               chase.TotalChallengeRuns - chase.TeamRuns + 1, chase.RemainingBalls));
    }
    // Wraps the text already shown, so it has to follow the lines that set it.
    if (s._IS_DLS_Calculation_Apply && txtExpectedResultMsg)
        txtExpectedResultMsg->setText(uiFormat("saved_match_dl", txtExpectedResultMsg->shown()));
}

void PopupExhibitionMatchConflict::logResumed(bool resumed) const {
    mq::Analytics::logEvent("MatchResumed",
                            {{"Type", Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER ? "vComputer" : "vPLayer"},
                             {"MatchResumed", resumed ? "True" : "False"},
                             {"MatchOvers", std::to_string(mExhibitinoMatchData.totalOverMatch)}});
}

void PopupExhibitionMatchConflict::CbOnBtnclicked(int index) {
    buttonIndex = index;
    if (index == 1) {
        // Without the confirmation template or the holder the press has no effect: nothing is
        // logged or answered.
        if (!popupConfirmation || !_UiScreenHolderRef) return;
        auto& confirm = _UiScreenHolderRef->openPopup<quitPopUp>(*popupConfirmation);
        refPopupConfirmation = mq::Ref<quitPopUp>(&confirm);
        // Without shipped messages the confirmation keeps the texts of its template.
        if (auto messages = CustomMessageContainer::shipped()) {
            const MessageContainer m = messages->GetMessage(CustomPopupLocations::EXHIBITION_NEW_MATCH);
            confirm.UpdateText(m.messageTitle, m.messageString, m.btnYesString, m.btnNoString);
        }
        // The underscore keeps the parameter from hiding answer(), which is called below.
        confirm.SetResult([this](int answer_) {
            if (refPopupConfirmation) refPopupConfirmation->ClosePopupAbstarct();
            refPopupConfirmation = {};
            // Anything but 1 returns the player to this popup, still open and with no choice
            // logged.
            if (answer_ != 1) return;
            logResumed(false);
            answer(buttonIndex);
        });
        return;
    }
    // Only 0 is logged as a resumed match; index 1 logs its refusal once confirmed, and other
    // indices log nothing.
    if (index == 0) logResumed(true);
    answer(index);
}
