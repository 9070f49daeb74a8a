// The challenge screen: the position and its objectives, the eleven, the scorecard, and the
// energy meter whose point the play button spends before the match loads.

#include "economy/advertising/advertising_manager.h"
#include "foundation/config.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/time_synchronizer.h"
#include "foundation/timer_utility.h"
#include "modes/events/scenarios/scenario_sides.h"
#include "modes/events/scenarios/screens/scenario_screens.h"
#include "modes/online/model/matchmaking_reply.h"
#include "online/provider/user_provider.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/device/adverts.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "teams/model/team_data.h"
#include "ui/framework/card_container.h"
#include "ui/framework/device_notices.h"
#include "ui/framework/reward_popup.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"
#include "ui/match/match_teams.h"
#include "ui/match/popup_score_board.h"
#include "ui/match/scenario_scorecard.h"

#include <cmath>

namespace {

std::shared_ptr<mq::Sprite> spriteOf(const mq::SpriteAsset* a) { return a ? a->sprite : nullptr; }

// Eleven card widgets in two rows: the first six go under _Grid1Parent and the other five under
// _Grid2Parent.
constexpr int kSide = 11;
constexpr int kFirstRow = 6;
constexpr float kCardScale = 0.91f;

void setText(const mq::Ref<mq::Text>& t, const std::string& value) {
    if (t) t->setText(value);
}
void show(const mq::Ref<mq::Object>& o, bool on) {
    if (o) o->setActive(on);
}

// Whole server seconds, the unit of the energy stamps. Without a synchronizer it is 0, which lies
// before any positive stamp, so tickEnergy adds no points.
std::int64_t serverNow() {
    const TimeSynchronizer* clock = TimeSynchronizer::Instance();
    return clock ? static_cast<std::int64_t>(std::floor(clock->RealTimeStamp())) : 0;
}

// Falls back to UAE while the team tables are not there, so the caller always has a country to
// publish.
ExhibitionCountry countryOf(const std::string& key) {
    const model::TeamTables* tables = MatchTeams::Tables();
    return tables ? tables->countries.GetExhibitionCountryType_For_Challege(key) : ExhibitionCountry::UAE;
}

} // namespace

// The energy popup.

void PopupScenarioEnergy::describe(mq::Fields& f) {
    Popup::describe(f);
    MQ_FIELDS(f, _TimerText);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

void PopupScenarioEnergy::InitPopup(UiScreenScenarioChallenge& screen) {
    mUiScreenScenarioChallenge = mq::Ref<UiScreenScenarioChallenge>(&screen);
}

// The popup keeps no countdown of its own. It reads the screen's _RemainingTime on each update,
// which the screen's timer refreshes once a second, so both show the same time. Once the screen is
// gone the last text stays.
void PopupScenarioEnergy::update() {
    Popup::update();
    if (mUiScreenScenarioChallenge)
        setText(_TimerText, TimerUtility::GetFormattedTime(mUiScreenScenarioChallenge->_RemainingTime));
}

// The screen.

void UiScreenScenarioChallenge::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, _Text_StageNumber, _Text_ChallengeNumber, _Text_ChallengeHeading, _Text_TrophyPanel_Date,
              _Text_TrophyPanel_MatchHeading, _Text_TrophyPanel_SeriesHeading, _Text_TrophyPanel_Venue,
              _Text_FlagPanel_HomeTeam, _Text_FlagPanel_AwayTeam, _Image_FlagPanel_HomeTeam, _Image_FlagPanel_AwayTeam,
              _Text_InfoPanel_Title, _Text_ChallengePanel_Title, _Text_ChallengePanel_First_SecondaryObjective,
              _Text_ChallengePanel_Second_SecondaryObjective, _Image_ChallengePanel_Tickmark_First_SecondaryObjective,
              _Image_ChallengePanel_Tickmark_Second_SecondaryObjective, _StarImagelist, _ActiveStarSprite,
              _DeActiveStarSprite, _Text_TabPanel_StagePercentage, _Text_TabPanel_StageStar, _Text_TabPanel_TeamText,
              _CardTemplate, _Grid1Parent, _Grid2Parent, _CardTeamDisplayParent, _ParentOtherMainInfo, popupScoreBoard,
              _ParentEnergy, _Text_Timer, _Button_WatchAdEnergy, _EnergyThresholdValueInSec, popupNoAds,
              _PopupScenarioEnergyTemplate);
    f.operation("CbonBackCliked", [this] { CbonBackCliked(); });
    f.operation("CbOnViewTeamCliked", [this] { CbOnViewTeamCliked(); });
    // Registered with an empty handler, so the operation exists under its name but does nothing.
    f.operation("CbOnViewPlayerCliked", [] {});
    f.operation("CbOnViewScoreboardCliked", [this] { CbOnViewScoreboardCliked(); });
    f.operation("CbOnViewShareButtonCliked", [this] { CbOnViewShareButtonCliked(); });
    f.operation("CbOnPlaybuttonCliked", [this] { CbOnPlaybuttonCliked(); });
    f.operation("CbOnWatchAdButtonClicked", [this] { CbOnWatchAdButtonClicked(); });
    f.operation("OnSuccessFulladWatched", [this] { OnSuccessFulladWatched(); });
}

// Builds what later calls only refill: the eleven card widgets, the list of energy slots and the
// listener for ended videos. UpdateData and the energy methods take their sizes from these lists,
// so this must run before OpenAbstart.
void UiScreenScenarioChallenge::InitScreen() {
    mManageTeam_Entry_Screen_CardContainer_List.clear();
    if (_CardTemplate)
        for (int i = 0; i < kSide; ++i) {
            mq::Object* parent = (i < kFirstRow ? _Grid1Parent : _Grid2Parent).get();
            if (!parent) continue;
            mq::Object& widget = _CardTemplate->instantiate(parent);
            widget.setLocalScale(mq::Vec3(kCardScale));
            // The entry is added even if the widget has no CardContainer, so users of the list
            // must test each one for null.
            mManageTeam_Entry_Screen_CardContainer_List.emplace_back(widget.getComponent<CardContainer>());
        }
    InitEnergyBosster();
    // A video closed before it was earned calls nothing back: the button and input return here.
    listenAlways(mq::Adverts::rewardedVideoEnded(), [this] {
        // The flag separates the two ways a video can finish. CbOnForceadCompleted clears it when
        // the reward arrives first, and this listener then has nothing to do; it also ignores
        // videos that were not started from this screen.
        if (!mWaitingForVideo) return;
        mWaitingForVideo = false;
        giveBackAdvertButton();
    });
}

// The order matters: UpdateData fills the labels and publishes the sides, then the user's stamp is
// copied, and the timer starts last because its first tick comes without a delay and reads that
// copy.
void UiScreenScenarioChallenge::OpenAbstart() {
    const model::Container* c = requests_.container();
    _MyScreenName = c && c->_CurrScenarionEventData
                        ? uiWords(model::eventNameAndYear(textOr(c->_CurrScenarionEventData->eventname)).first)
                        : "NA";
    Open();
    ShowChallengeScreen();
    UpdateData();
    mtempEnergyTimeStampBackUp = c && c->user ? c->user->energytimestamp : 0;
    startTimer();
}

// The timer stops first, so that no tick changes the user's energy on behalf of a closed screen.
void UiScreenScenarioChallenge::CloseAbstart() {
    stopTimer();
    Close();
}

void UiScreenScenarioChallenge::startTimer() {
    // Stopping first means a restart, such as the one after an advert, never leaves two timers
    // ticking side by side.
    stopTimer();
    timer_ = invokeRepeating(0, 1, [this] { UpdateEnergyValue(); });
}

void UiScreenScenarioChallenge::stopTimer() { timer_.stop(); }

// Copies the container's current challenge to the labels, the match's sides and the card widgets.
// The container must already hold the challenge: without it the screen keeps its earlier content
// and the sides keep their earlier values.
void UiScreenScenarioChallenge::UpdateData() {
    model::Container* c = requests_.container();
    if (!c || !c->progressionChallenge) return;
    mMyChallengeUserStatus = c->_CurrUserProgressionStageResponse_Challenge;
    mCurrPreogreesionChallenge = c->progressionChallenge;
    const model::ProgressionChallenge& p = *mCurrPreogreesionChallenge;
    mq::log::error("{}", mq::enumName(static_cast<ScenarioPrimaryChallengeType>(p.challengetype)));
    // Published before anything below reads them: the flag panel takes its two countries back from
    // ScenarioSides, so the names and flags shown here are the ones that the match will use.
    ScenarioSides::_Scenario_User_Country() = countryOf(textOr(p.userteam));
    ScenarioSides::_Scenario_Opp_Country() = countryOf(textOr(p.oppteam));
    ScenarioSides::_Scenario_CurrStadium() = c->GetCurrentScenraioScene();

    // A copy, with a default record standing in for a challenge without progress, so the lines
    // below can read its flags and stars without testing for null.
    const model::UserProgressionChallenge slot =
        mMyChallengeUserStatus ? *mMyChallengeUserStatus : model::UserProgressionChallenge{};
    setText(_Text_StageNumber, uiFormat("scenario_stage_n", c->_Curr_ScenarioChange_StageIndex + 1));
    setText(_Text_ChallengeHeading, uiWords(textOr(p.challengetitle)));
    // The index counts from 0 and the label from 1: index 4 shows as "#5".
    setText(_Text_ChallengeNumber, "#" + std::to_string(slot.index + 1));
    setText(_Text_TrophyPanel_Date, uiWords(textOr(p.matchdate)));
    setText(_Text_TrophyPanel_MatchHeading, uiWords(textOr(p.matchnumber)));
    setText(_Text_TrophyPanel_SeriesHeading, uiWords(textOr(p.seriesname)));
    setText(_Text_TrophyPanel_Venue, uiWords(textOr(p.stadiumname)));
    const ExhibitionCountry home = ScenarioSides::_Scenario_User_Country(),
                            away = ScenarioSides::_Scenario_Opp_Country();
    setText(_Text_FlagPanel_HomeTeam, uiWords(Constants::GetExhibitionCountryName(static_cast<int>(home))));
    setText(_Text_FlagPanel_AwayTeam, uiWords(Constants::GetExhibitionCountryName(static_cast<int>(away))));
    if (const model::TeamTables* tables = MatchTeams::Tables()) {
        if (_Image_FlagPanel_HomeTeam)
            _Image_FlagPanel_HomeTeam->setSprite(CardContainer::spriteNamed(tables->countries.GetCountryFlag(home)));
        if (_Image_FlagPanel_AwayTeam)
            _Image_FlagPanel_AwayTeam->setSprite(CardContainer::spriteNamed(tables->countries.GetCountryFlag(away)));
    }
    setText(_Text_InfoPanel_Title, uiWords(textOr(p.matchbio)));
    setText(_Text_ChallengePanel_Title, uiWords(scenario::primaryText(p)));
    setText(_Text_ChallengePanel_First_SecondaryObjective, uiWords(scenario::secondaryText(p, 0)));
    setText(_Text_ChallengePanel_Second_SecondaryObjective, uiWords(scenario::secondaryText(p, 1)));
    show(_Image_ChallengePanel_Tickmark_First_SecondaryObjective, slot.issecondaryonecleared);
    show(_Image_ChallengePanel_Tickmark_Second_SecondaryObjective, slot.issecondarytwocleared);

    const int stars = c->_CurrScenarionEventStatusData ? c->_CurrScenarionEventStatusData->starsgained : 0;
    const int total = c->_CurrScenarionEventData ? c->_CurrScenarionEventData->totalstars : 0;
    setText(_Text_TabPanel_StagePercentage, std::to_string(scenario::shownPercentage(stars, total)) + "%");
    setText(_Text_TabPanel_StageStar, std::to_string(stars) + "/" + std::to_string(total));
    setText(_Text_TabPanel_TeamText, textOr(p.userteam) + "Vs" + textOr(p.oppteam));
    // The slot's star count lights the images from the left: with 2 stars, images 0 and 1 get the
    // active sprite and the others the inactive one.
    for (int i = 0; i < static_cast<int>(_StarImagelist.size()); ++i)
        if (_StarImagelist[i])
            _StarImagelist[i]->setSprite(i < slot.star ? spriteOf(_ActiveStarSprite) : spriteOf(_DeActiveStarSprite));

    // The eleven: an unknown card leaves its widget's back showing.
    const scenario::DeckIds decks = scenario::deckIds(p);
    // The widgets set the length of the loop, not the deck: ids beyond the last widget are not
    // shown. Position i in the user's batting list goes to widget i, so the cards appear in
    // batting order.
    for (int i = 0; i < static_cast<int>(mManageTeam_Entry_Screen_CardContainer_List.size()); ++i) {
        CardContainer* widget = mManageTeam_Entry_Screen_CardContainer_List[i].get();
        auto card = i < static_cast<int>(decks.user.size()) ? c->GetCardById(decks.user[i]) : nullptr;
        // A null card, which a position past the end of the deck always gives, switches the widget
        // off.
        if (widget) widget->object().setActive(card != nullptr);
        if (widget && card && _UiScreeenHolder) _UiScreeenHolder->SetNormalCard(*widget, card, false);
    }
    UpdateEnergyBosster();
    // Built anew on each refresh and kept for the scoreboard button, which does nothing until it
    // is there. A challenge without a scorecard still gives a position, only an unfilled one.
    auto position = std::make_shared<ScenarioScorecard>();
    if (p.scorecard) position->FillInningData(*p.scorecard, textOr(p.userteam));
    _ScenarioInnginData = position;
}

void UiScreenScenarioChallenge::ShowChallengeScreen() {
    mIsteamScreenOpen = false;
    show(_CardTeamDisplayParent, false);
    for (auto& o : _ParentOtherMainInfo) show(o, true);
}

void UiScreenScenarioChallenge::CbOnViewTeamCliked() {
    mIsteamScreenOpen = true;
    show(_CardTeamDisplayParent, true);
    for (auto& o : _ParentOtherMainInfo) show(o, false);
}

// Back works in two steps: from the team view it returns to the challenge's main panels, and only
// from those does it leave for the stage map. mIsteamScreenOpen tells the two apart, so both view
// switches have to keep it current.
void UiScreenScenarioChallenge::CbonBackCliked() {
    if (mIsteamScreenOpen) {
        ShowChallengeScreen();
        return;
    }
    ChangeScreenWitoutLoading(UIScreenState::SCENARIO_MAIN_STAGE);
}

void UiScreenScenarioChallenge::CbOnViewScoreboardCliked() {
    if (!popupScoreBoard || !_UiScreeenHolder || !_ScenarioInnginData) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupScoreBoard>(*popupScoreBoard);
    // The callback holds a Ref and tests it, since the answer may come when the popup object no
    // longer exists; capturing the plain reference would leave it dangling.
    mq::Ref<PopupScoreBoard> open(&popup);
    popup.SetResult([open](int) {
        if (open) open->ClosePopupAbstarct();
    });
    popup.UpdateScenarioScoreCardMatchSummery(_ScenarioInnginData);
}

void UiScreenScenarioChallenge::CbOnViewShareButtonCliked() {
    const std::string title = mCurrPreogreesionChallenge ? textOr(mCurrPreogreesionChallenge->challengetitle) : "";
    const std::string text = ShareMessageContainer::Compose(ShareMessageContainer::ShareLocation::Scenario_Challenge,
                                                            {title}, Config::SHARE_LINK());
    mq::log::error("Share text: {}", text);
    shareWithNotice(text);
}

// The energy meter.

void UiScreenScenarioChallenge::InitEnergyBosster() {
    _EnergySlotList.clear();
    if (_ParentEnergy)
        for (mq::Object* slot : _ParentEnergy->children())
            _EnergySlotList.emplace_back(slot->getComponent<mq::Image>());
}

void UiScreenScenarioChallenge::UpdateEnergyBosster() {
    const model::Container* c = requests_.container();
    const int energy = c && c->user ? c->user->energy : 0;
    // Energy 3 in a meter of 5 enables slots 0 to 2 and disables 3 and 4.
    for (int i = 0; i < static_cast<int>(_EnergySlotList.size()); ++i)
        if (_EnergySlotList[i]) _EnergySlotList[i]->setEnabled(i < energy);
}

// One tick of the refill, run each second while the timer is on. It works from the screen's copy
// of the stamp and writes the new energy and stamp straight into the container's user, so the play
// button and energyRequest see points gained while the screen is open. Nothing is sent to the
// backend here.
void UiScreenScenarioChallenge::UpdateEnergyValue() {
    model::Container* c = requests_.container();
    if (!c || !c->user) return;
    model::User& user = *c->user;
    const int slots = static_cast<int>(_EnergySlotList.size());
    // Without a stamp there is no refill to count, so the timer text is cleared and the energy
    // stays as it is.
    if (mtempEnergyTimeStampBackUp <= 0) {
        setText(_Text_Timer, "");
    } else {
        const scenario::EnergyTick t = scenario::tickEnergy(user.energy, mtempEnergyTimeStampBackUp, serverNow(), slots,
                                                            _EnergyThresholdValueInSec);
        mtempEnergyTimeStampBackUp = t.stamp;
        user.energy = t.energy;
        // The stamp moves with the points it paid, or the next opening would pay the same seconds again.
        user.energytimestamp = static_cast<int>(t.stamp);
        _RemainingTime = t.remaining;
        setText(_Text_Timer, user.energy < slots ? TimerUtility::GetFormattedTime(_RemainingTime) : "");
    }
    // The advert offer shows only while there is room for a point.
    if (_Button_WatchAdEnergy) _Button_WatchAdEnergy->object().setActive(user.energy < slots);
    UpdateEnergyBosster();
}

// Starts the chain that leads to the match: check the energy, post the spend, and on success let
// OnPlaySuccessfullPostcall load the scene. The user's energy is not lowered here; the lower
// figure is only put into the request.
void UiScreenScenarioChallenge::CbOnPlaybuttonCliked() {
    const model::Container* c = requests_.container();
    if (!c || !c->user) return;
    mq::log::error("Before post Call _UiScreeenHolder.Container_Ref.user.energy {}", c->user->energy);
    mq::log::error("Before post Call _UiScreeenHolder.Container_Ref.user.energytimestamp {}", c->user->energytimestamp);
    // energyRequest subtracts without a lower limit, so this check is what keeps an energy of -1
    // from being sent.
    if (c->user->energy <= 0) {
        ShowEnergyPopup();
        return;
    }
    mIsAdPostCall = false;
    StartEnegyDeductpostCall();
}

// Posts either a spent point or an advert's point, as mIsAdPostCall says, so callers set that flag
// first. The timer is stopped so that no tick moves the energy or the stamp while the request is
// on its way.
void UiScreenScenarioChallenge::StartEnegyDeductpostCall() {
    stopTimer();
    const model::Container* c = requests_.container();
    if (!c || !c->user) return;
    // Built now and captured by value, because the send happens 0.1 seconds later. The retry calls
    // this method again and so builds a new body from the user's figures and the time at that
    // moment, with the same flag.
    const model::ProgressionEnergyUpdateRequest body = scenario::energyRequest(
        mIsAdPostCall, *c->user, mtempEnergyTimeStampBackUp, serverNow(), static_cast<int>(_EnergySlotList.size()));
    run(requests_.sendAfter(
        0.1f, [body](provider::UserProvider& p) { p.postProgressionEnergy(body); },
        [this](provider::APIRESPONSE code) { OnpostProgressionEnergyresponse(code); },
        {Constants::serverConnectionError, [this] { StartEnegyDeductpostCall(); }, requests_.goOffline(), {}}));
}

// Both kinds of energy request end here, and mIsAdPostCall decides what follows: an advert's point
// returns to the running meter, a spent point goes on to the match. Any code other than success
// starts neither.
void UiScreenScenarioChallenge::OnpostProgressionEnergyresponse(provider::APIRESPONSE code) {
    if (code != provider::APIRESPONSE::PROGRESSION_ENERGY_SUCCESS) return;
    const model::Container* c = requests_.container();
    if (!c || !c->user) return;
    mq::log::error("After post Call _UiScreeenHolder.Container_Ref.user.energy {}", c->user->energy);
    mq::log::error("After post Call _UiScreeenHolder.Container_Ref.user.energytimestamp {}", c->user->energytimestamp);
    UpdateEnergyBosster();
    if (mIsAdPostCall) {
        mIsAdPostCall = false;
        // The screen's stamp is taken again from the user before the timer restarts, or the next
        // tick would count from the value held before the request.
        mtempEnergyTimeStampBackUp = c->user->energytimestamp;
        startTimer();
        return;
    }
    OnPlaySuccessfullPostcall();
}

// Shared by the earned and the unearned end of a video. It only sets flags to true, so calling it
// twice does no harm.
void UiScreenScenarioChallenge::giveBackAdvertButton() {
    if (_Button_WatchAdEnergy) _Button_WatchAdEnergy->interactable = true;
    if (canvasGroup) canvasGroup->interactable = true;
}

void UiScreenScenarioChallenge::CbOnWatchAdButtonClicked() {
    AdvertisingManager* ads = AdvertisingManager::instance();
    if (ads && ads->IsRewardedVideoAdAvailable()) {
        if (_Button_WatchAdEnergy) _Button_WatchAdEnergy->interactable = false;
        // Set before the video is shown, so that an end reported at any moment after that finds
        // the flag in place.
        mWaitingForVideo = true;
        // The reward may arrive after this screen is destroyed; the Ref then tests false and the
        // callback does nothing.
        mq::Ref<UiScreenScenarioChallenge> self(this);
        ads->ShowRewardedVideoAD(Constants::PRIMARY_NETWORK_KWB_COIN_REWARD_ID, [self](int) {
            if (self) self->CbOnForceadCompleted();
        });
        return;
    }
    if (!popupNoAds || !_UiScreeenHolder) return;
    auto& popup = _UiScreeenHolder->openPopup<NoAdPopup>(*popupNoAds);
    popup.SetPopupText("NO ADS", "No ads available,Please try later", "OK");
    mq::Ref<NoAdPopup> open(&popup);
    popup.SetResult([open](int) {
        if (open) open->ClosePopupAbstarct();
    });
}

// Runs when the video has earned its reward. Clearing the flag first keeps the ended listener from
// handling the same video again; then the controls come back and the point is requested.
void UiScreenScenarioChallenge::CbOnForceadCompleted() {
    mWaitingForVideo = false;
    mq::log::error("{}", AdvertisingManager::SPECIAL_REWARD_VIDEO_AD_COUNT());
    giveBackAdvertButton();
    OnSuccessFulladWatched();
}

void UiScreenScenarioChallenge::OnSuccessFulladWatched() {
    // Must be set before the call, which reads it to choose between adding and spending a point.
    mIsAdPostCall = true;
    StartEnegyDeductpostCall();
}

// Any answer closes the popup, and 1 also goes on to the advert. Closing comes first, so the popup
// does not stay open over the video or the notice that there are no adverts.
void UiScreenScenarioChallenge::CbEnergyPopup(int answer) {
    if (mPopupScenarioEnergyTemplateRef) mPopupScenarioEnergyTemplateRef->ClosePopupAbstarct();
    if (answer == 1) CbOnWatchAdButtonClicked();
}

// The popup gets this screen for its countdown, and the screen keeps a Ref to the popup so that
// CbEnergyPopup can close it once an answer arrives.
void UiScreenScenarioChallenge::ShowEnergyPopup() {
    if (!_PopupScenarioEnergyTemplate || !_UiScreeenHolder) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupScenarioEnergy>(*_PopupScenarioEnergyTemplate);
    popup.InitPopup(*this);
    mPopupScenarioEnergyTemplateRef = mq::Ref<PopupScenarioEnergy>(&popup);
    mq::Ref<UiScreenScenarioChallenge> self(this);
    popup.SetResult([self](int answer) {
        if (self) self->CbEnergyPopup(answer);
    });
}

// Prepares the state that the match scene starts from, after the backend has accepted the spent
// point: game mode, the two decks and an opponent response built on the device. The sides and
// stadium were already published by UpdateData.
void UiScreenScenarioChallenge::OnPlaySuccessfullPostcall() {
    model::Container* c = requests_.container();
    if (!c || !c->progressionChallenge || !c->user) return;
    const model::ProgressionChallenge& p = *c->progressionChallenge;
    mq::log::error("{}", mq::enumName(static_cast<ScenarioPrimaryChallengeType>(p.challengetype)));
    const scenario::DeckIds ids = scenario::deckIds(p);
    auto cards = [c](const std::vector<std::string>& list) {
        std::vector<model::CardRef> deck;
        // Ids without a card are left out, so a deck can be shorter than its batting list and its
        // positions may shift: if the second of three ids is unknown, the third becomes entry 1.
        for (const auto& id : list)
            if (auto card = c->GetCardById(id)) deck.push_back(card);
        return deck;
    };
    Constants::CURR_GAME_MODE = GameMode::SCENARIO;
    // The match plays the scenario's eleven; the user's own lists come back from his record.
    c->user->userDeck = cards(ids.user);
    auto response = std::make_shared<model::MatchMakingOpponentResponse>();
    response->opponent.emplace();
    response->opponent->opponentDeck = cards(ids.opponent);
    // These figures are constants and are not taken from the scenario's record, so they are the
    // same for every challenge; the scenario's own objectives stay in c->progressionChallenge.
    model::MatchMakingOpponentResponse::Challenge target;
    target.difficulty = 0;
    target.length = 3;
    target.balls = 300;
    target.runs = 400;
    target.wickets = 10;
    target.numoffour = 0;
    response->challenge = target;
    c->opponentResponse = response;
    Constants::IS_BOWLING_MODE = false;
    // Comes last, because the mode, the decks and the response above have to be in place before
    // the match scene loads.
    ChangeScreenWithLoading(UIScreenState::INGAME_HUD, SceneName::InGame);
}
