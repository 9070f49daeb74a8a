// The scenario event list: a tile an event, the four tabs, the trophies, registration
// and the way into an event's stage map.

#include "economy/advertising/advertising_manager.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "modes/events/scenarios/screens/scenario_screens.h"
#include "online/provider/user_provider.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/device/analytics.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "ui/framework/menu_bar.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"

namespace {

// A null asset gives a null sprite. UpdateTab relies on null in the same way, because a null
// override sprite is how it takes the chosen look off a tab.
std::shared_ptr<mq::Sprite> spriteOf(const mq::SpriteAsset* a) { return a ? a->sprite : nullptr; }

// Both helpers skip a reference that is not set, so a layout that lacks one of the texts or
// objects still works and the callers need no checks of their own.
void setText(const mq::Ref<mq::Text>& t, const std::string& value) {
    if (t) t->setText(value);
}
void show(const mq::Ref<mq::Object>& o, bool on) {
    if (o) o->setActive(on);
}

} // namespace

// The tile.

void ScenarioEventSlot::describe(mq::Fields& f) {
    mq::Component::describe(f);
    MQ_FIELDS(f, _Text_Heading_Name, _Text_Heading_Year, _Lock_Object_Text_Parent, _Lock_Object_Parent,
              _UnLock_Object_Parent, _Text_Lock_Requirement_TR, _Text_Lock_Requirement_Coin, _Text_UnLock_Star,
              _Text_UnLock_Perc, _Image_Lock_Requirement_Currency, _CurrencyIcon, _CashIcon);
    f.operation("CbOnTabCliked", [this] { CbOnTabCliked(); });
}

// Fills one tile from an event and the player's status for it, and may be called again on the same
// tile whenever the lists change. A null status means the player has not registered, and that
// alone decides between LOCKED and UNLOCKED. It does not touch the tile's own visibility, which
// UpdateSlot and OnScenarioTabClicked control.
void ScenarioEventSlot::InitMySlot(const model::ProgressionEvent& event, const model::ProgressionEventStatus* status,
                                   UiScreenScenario& screen) {
    _MyEventData = event;
    // The status is copied because the pointer leads into the event list held by the container,
    // which can be replaced while this tile lives on.
    _MyStatusData = status ? std::optional(*status) : std::nullopt;
    mUiScreenScenario = mq::Ref<UiScreenScenario>(&screen);
    _My_ScenarioEventSlot_Status = status ? ScenarioEventSlot_Status::UNLOCKED : ScenarioEventSlot_Status::LOCKED;
    const auto [name, year] = model::eventNameAndYear(textOr(event.eventname));
    setText(_Text_Heading_Name, uiWords(name));
    setText(_Text_Heading_Year, year);
    const bool unlocked = _My_ScenarioEventSlot_Status == ScenarioEventSlot_Status::UNLOCKED;
    show(_Lock_Object_Text_Parent, !unlocked);
    show(_Lock_Object_Parent, !unlocked);
    show(_UnLock_Object_Parent, unlocked);
    if (unlocked) {
        // Reading through status is allowed here because unlocked is true exactly when the pointer
        // is not null.
        setText(_Text_UnLock_Star, std::to_string(status->starsgained) + "/" + std::to_string(event.totalstars));
        setText(_Text_UnLock_Perc,
                std::to_string(scenario::shownPercentage(status->starsgained, event.totalstars)) + "%");
        return;
    }
    setText(_Text_Lock_Requirement_TR, std::to_string(event.teamratingrequired));
    const model::EventPrice price = model::registrationPrice(event);
    // One price is shown, and coins come before cash: an event priced at 500 coins and 10 cash
    // shows 500 with the coin icon. OnEventTabClicked tests the fields in the same order, so keep
    // the two in step.
    if (price.coins > 0) {
        setText(_Text_Lock_Requirement_Coin, std::to_string(price.coins));
        if (_Image_Lock_Requirement_Currency) _Image_Lock_Requirement_Currency->setSprite(spriteOf(_CurrencyIcon));
    } else if (price.cash > 0) {
        setText(_Text_Lock_Requirement_Coin, std::to_string(price.cash));
        if (_Image_Lock_Requirement_Currency) _Image_Lock_Requirement_Currency->setSprite(spriteOf(_CashIcon));
    } else {
        setText(_Text_Lock_Requirement_Coin, "NA");
    }
}

// Decides whether this tile is visible under the given tab, using the data InitMySlot stored, so
// the tile must be filled first. With 30 stars to win, a registered event at 12 is ongoing and at
// 30 completed. The NEW tab looks at the event's own flag and ignores registration.
void ScenarioEventSlot::OnScenarioTabClicked(int tab) {
    // Tabs without a case below, ALL among them, keep the tile visible.
    bool shown = true;
    const int stars = _MyStatusData ? _MyStatusData->starsgained : 0;
    switch (static_cast<UiScreenScenario::EVENTTABTYPE>(tab)) {
    case UiScreenScenario::EVENTTABTYPE::ONGOING:
        shown = _My_ScenarioEventSlot_Status == ScenarioEventSlot_Status::UNLOCKED && stars < _MyEventData.totalstars;
        break;
    case UiScreenScenario::EVENTTABTYPE::NEW:
        shown = _MyEventData.isnew;
        break;
    case UiScreenScenario::EVENTTABTYPE::COMPLETED:
        // The status is tested as well as the stars, since stars falls back to 0 without one and
        // an event whose total is 0 would otherwise count as completed before registration.
        shown = _MyStatusData && stars >= _MyEventData.totalstars;
        break;
    default:
        break;
    }
    object().setActive(shown);
}

void ScenarioEventSlot::CbOnTabCliked() {
    if (mUiScreenScenario) mUiScreenScenario->OnEventTabClicked(*this);
}

// The screen.

void UiScreenScenario::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, _ScenarioEventSlotTemplate, _PopupWagerRequirementTemplate, _Contentparent, _TabParent,
              _overridetabSprite, _GoldTophyThreshold, _SilverTophyThreshold, _BronzeTophyThreshold, _Text_Gold_Trophy,
              _Text_Silver_Trophy, _Text_Bronze_Trophy);
    // This operation passes on a string, which CBOnTabButtonClicked reads as the name of an
    // EVENTTABTYPE value.
    f.operation("CBOnTabButtonClicked", [this](const std::string& tab) { CBOnTabButtonClicked(tab); });
    f.operation("CbOnBackbuttonCliked", [this] { CbOnBackbuttonCliked(); });
    f.operation("CbOnContinuebuttonCliked", [] {});
}

// Hands back shared ownership, so a caller's list stays alive even if the container gets a new
// response meanwhile. The result is null without a container or response, and the lists inside may
// be missing too, so callers test both levels.
std::shared_ptr<model::ProgressionEventsBaseResponse> UiScreenScenario::events() const {
    const model::Container* c = requests_.container();
    return c ? c->progressionEventsBaseResponse : nullptr;
}

// Makes the next OpenAbstart build tiles and tabs afresh. The cached stage responses are dropped
// too, so stages fetched before this point are not reused.
void UiScreenScenario::InitScreen() {
    mIsInitcalled = false;
    _ScenarioEventSlotList.clear();
    if (model::Container* c = requests_.container()) c->_CurrUserProgressionStageResponseList.clear();
}

// The first opening after InitScreen collects the tab buttons, creates a tile per event and
// selects ALL. Later openings keep the tiles and the chosen tab and just refresh their contents.
// In both cases UpdateSlot runs before UpdateTab, because the tab filter reads the status and star
// counts that UpdateSlot puts into the tiles.
void UiScreenScenario::OpenAbstart() {
    Open();
    if (!mIsInitcalled) {
        mIsInitcalled = true;
        _TabButtonObjectList.clear();
        if (_TabParent)
            for (mq::Object* child : _TabParent->children())
                if (auto* b = child->getComponent<mq::Button>()) _TabButtonObjectList.emplace_back(b);
        const auto list = events();
        if (list && list->Events && _ScenarioEventSlotTemplate && _Contentparent)
            for (std::size_t i = 0; i < list->Events->size(); ++i) {
                mq::Object& tile = _ScenarioEventSlotTemplate->instantiate(_Contentparent.get());
                tile.setLocalScale(mq::Vec3(1));
                // Tiles without the slot component are not listed, so the list may be shorter than
                // the events; UpdateSlot allows for that by taking the smaller size.
                if (auto* slot = tile.getComponent<ScenarioEventSlot>()) _ScenarioEventSlotList.emplace_back(slot);
            }
        UpdateSlot();
        mCurrTabType = EVENTTABTYPE::ALL;
        UpdateTab();
        return;
    }
    UpdateSlot();
    UpdateTab();
}

void UiScreenScenario::CloseAbstart() {
    Close();
    if (auto* ads = AdvertisingManager::instance()) ads->DestroyBannerAd();
}

// Refills the tiles by position from the current event list, then the trophy counts. Tiles are
// never added here: with 8 tiles and 10 events the first 8 events are shown, and with 8 tiles and
// 5 events the last 3 tiles are hidden.
void UiScreenScenario::UpdateSlot() {
    const auto list = events();
    // One arm of the conditional is a temporary, so the result is a copy whose life the const
    // reference extends to the end of the method. A missing list becomes an empty one and needs no
    // special case below.
    const auto& all = list && list->Events ? *list->Events : std::vector<model::ProgressionEvent>{};
    const auto& statuses =
        list && list->EventStatus ? *list->EventStatus : std::vector<model::ProgressionEventStatus>{};
    // Tiles are made at the first opening; a later list with fewer events leaves spare tiles hidden.
    mFilledTiles = std::min(_ScenarioEventSlotList.size(), all.size());
    for (std::size_t i = 0; i < _ScenarioEventSlotList.size(); ++i)
        if (_ScenarioEventSlotList[i] && i >= mFilledTiles) _ScenarioEventSlotList[i]->object().setActive(false);
    for (std::size_t i = 0; i < mFilledTiles; ++i) {
        if (!_ScenarioEventSlotList[i]) continue;
        _ScenarioEventSlotList[i]->InitMySlot(all[i], GetStatusbyEventId(all[i].eventid), *this);
    }
    UpdatedataOfScreen(statuses);
}

// The returned pointer leads into the response owned by the container, so it must be used before
// that response can change. InitMySlot copies from it at once. Null means the player has no status
// for the event.
const model::ProgressionEventStatus* UiScreenScenario::GetStatusbyEventId(const Text& eventid) const {
    const auto list = events();
    if (list && list->EventStatus)
        for (const auto& s : *list->EventStatus)
            if (s.eventid == eventid) return &s;
    return nullptr;
}

std::shared_ptr<model::UserProgressionStageResponse>
UiScreenScenario::GetUserProgressionStageResponse(const Text& eventid) const {
    const model::Container* c = requests_.container();
    std::shared_ptr<model::UserProgressionStageResponse> found;
    if (c)
        for (const auto& p : c->_CurrUserProgressionStageResponseList)
            if (p && p->eventid == eventid) found = p;
    return found;
}

void UiScreenScenario::UpdatedataOfScreen(const std::vector<model::ProgressionEventStatus>& statuses) {
    const Trophies t = countTrophies(statuses);
    setText(_Text_Gold_Trophy, "x" + std::to_string(t.gold));
    setText(_Text_Silver_Trophy, "x" + std::to_string(t.silver));
    setText(_Text_Bronze_Trophy, "x" + std::to_string(t.bronze));
}

// Each event counts once, for the best trophy it reaches, which requires the thresholds to descend
// from gold to bronze. With thresholds of 90, 60 and 30, say, events at 95, 75 and 20 percent give
// one gold, one silver and nothing for the last.
UiScreenScenario::Trophies
UiScreenScenario::countTrophies(const std::vector<model::ProgressionEventStatus>& statuses) const {
    Trophies t;
    for (const auto& s : statuses) {
        const int p = s.progressionpercentage;
        if (p >= _GoldTophyThreshold)
            ++t.gold;
        else if (p >= _SilverTophyThreshold)
            ++t.silver;
        else if (p >= _BronzeTophyThreshold)
            ++t.bronze;
    }
    return t;
}

// Marks the chosen tab and filters the tiles by it. A tab is recognised by its object's name,
// which has to equal the name of the enum value, so renaming either one alone breaks the
// highlight.
void UiScreenScenario::UpdateTab() {
    const std::string chosen(mq::enumName(mCurrTabType));
    for (auto& button : _TabButtonObjectList) {
        if (!button) continue;
        if (auto* image = button->object().getComponent<mq::Image>())
            image->setOverrideSprite(button->object().name() == chosen ? spriteOf(_overridetabSprite) : nullptr);
        // The chosen tab's mark, where the tab has one.
        if (mq::Object* on = button->object().find("On")) on->setActive(button->object().name() == chosen);
    }
    // The loop stops at mFilledTiles because OnScenarioTabClicked sets visibility outright and
    // would bring back the spare tiles UpdateSlot has hidden, with old data in them.
    for (std::size_t i = 0; i < mFilledTiles && i < _ScenarioEventSlotList.size(); ++i)
        if (_ScenarioEventSlotList[i]) _ScenarioEventSlotList[i]->OnScenarioTabClicked(static_cast<int>(mCurrTabType));
}

void UiScreenScenario::CBOnTabButtonClicked(const std::string& tabName) {
    // A name that matches no enum value is ignored and the current tab stays.
    if (auto tab = mq::enumFromName<EVENTTABTYPE>(tabName)) {
        mCurrTabType = *tab;
        UpdateTab();
    }
}

// Puts copies of the tile's event and status into the container, where the result screen later
// reads the stars held before the match and the event's total. Without a status the old one is
// cleared, so another event's stars cannot be counted.
void UiScreenScenario::SetCurrentEventData(const ScenarioEventSlot& slot) {
    model::Container* c = requests_.container();
    if (!c) return;
    c->_CurrScenarionEventData = std::make_shared<model::ProgressionEvent>(slot._MyEventData);
    c->_CurrScenarionEventStatusData =
        slot._MyStatusData ? std::make_shared<model::ProgressionEventStatus>(*slot._MyStatusData) : nullptr;
}

void UiScreenScenario::OnEventTabClicked(ScenarioEventSlot& slot) {
    // Remembered before anything is sent, since both requests and the stage response take the
    // event from this reference.
    mCurrScenarioEventSlot = mq::Ref<ScenarioEventSlot>(&slot);
    model::Container* c = requests_.container();
    if (!c || !c->user) return;
    if (slot.sMy_ScenarioEventSlot_Status() == ScenarioEventSlot::ScenarioEventSlot_Status::UNLOCKED) {
        // Stages already fetched for this event are made current from the cache and the map opens
        // directly; otherwise they are requested, and the map opens when the answer arrives.
        if (IsEventStageAlreadyContain(slot._MyEventData.eventid)) {
            c->userProgressionStageResponse = GetUserProgressionStageResponse(slot._MyEventData.eventid);
            SetCurrentEventData(slot);
            ChangeScreenWitoutLoading(UIScreenState::SCENARIO_MAIN_STAGE);
        } else {
            StartEventsStagePostCall();
        }
        return;
    }
    const model::ProgressionEvent& e = slot._MyEventData;
    const model::User& user = *c->user;
    bool coins = true, cash = true, tr = true;
    // A single currency is checked, coins first, so at most one of coins and cash can turn false.
    // The team rating is compared with the user's experience and is checked independently. For
    // example, 400 coins against 500 with enough rating leads to the coin popup.
    if (e.coinsrequired > 0)
        coins = user.coins >= e.coinsrequired;
    else if (e.cashrequired > 0)
        cash = user.cash >= e.cashrequired;
    if (e.teamratingrequired > 0) tr = user.experience >= e.teamratingrequired;
    if (coins && cash && tr)
        StartEventregisterPostCall();
    else
        ShowPopupWagerRequirement(!tr, !coins, !cash);
}

// Registers the player for the remembered event. The body is captured by value, so the delayed
// send does not depend on the tile. A retry after a connection error calls this method again and
// rebuilds the body.
void UiScreenScenario::StartEventregisterPostCall() {
    mIsEventRegisterPostCall = true;
    mIsEventsStagePostCall = false;
    model::Container* c = requests_.container();
    if (!c || !c->user || !mCurrScenarioEventSlot) return;
    model::PostUserProgressionStatus body;
    body.userid = c->user->id;
    body.eventid = mCurrScenarioEventSlot->_MyEventData.eventid;
    body.eventname = mCurrScenarioEventSlot->_MyEventData.eventname;
    body.totalstars = mCurrScenarioEventSlot->_MyEventData.totalstars;
    const std::string eventId = textOr(body.eventid);
    run(requests_.sendAfter(
        0.1f, [body](provider::UserProvider& p) { p.setProgressionUserStatus(body); },
        [this, eventId](provider::APIRESPONSE code) { OnEventregisterPostCallresponse(code, eventId); },
        {Constants::serverConnectionError, [this] { StartEventregisterPostCall(); }, requests_.goOffline(), {}}));
}

void UiScreenScenario::StartEventsStagePostCall() {
    mIsEventRegisterPostCall = false;
    mIsEventsStagePostCall = true;
    model::Container* c = requests_.container();
    if (!c || !c->user || !mCurrScenarioEventSlot) return;
    model::UserProgressionStageRequest body;
    body.userid = c->user->id;
    body.eventid = mCurrScenarioEventSlot->_MyEventData.eventid;
    body.eventname = mCurrScenarioEventSlot->_MyEventData.eventname;
    run(requests_.sendAfter(
        0.1f, [body](provider::UserProvider& p) { p.getProgressionUserStages(body); },
        [this](provider::APIRESPONSE code) { OngetProgressionUserStagesPostCallresponse(code); },
        {Constants::serverConnectionError, [this] { StartEventsStagePostCall(); }, requests_.goOffline(), {}}));
}

// The id was captured when the request was made, so the event logged is the one registered. The
// stages are requested straight after, which makes registering and entering a single tap for the
// player.
void UiScreenScenario::OnEventregisterPostCallresponse(provider::APIRESPONSE code, const std::string& eventId) {
    if (code != provider::APIRESPONSE::POST_PROGRESSION_USER_STATUS_SUCCESS) return;
    mq::Analytics::logEvent("ScenarioEventUnlocked ", {{"EventID ", eventId}});
    StartEventsStagePostCall();
}

void UiScreenScenario::OngetProgressionUserStagesPostCallresponse(provider::APIRESPONSE code) {
    if (code != provider::APIRESPONSE::PROGRESSION_USER_STAGES_SUCCESS) return;
    mIsEventRegisterPostCall = mIsEventsStagePostCall = false;
    model::Container* holder = requests_.container();
    if (!holder) return;
    holder->_CurrUserProgressionStageResponseList.push_back(holder->userProgressionStageResponse);
    // The tiles are refilled before the chosen one is copied into the container, so that the copy
    // takes whatever status the event list now holds, not the one from before registration.
    UpdateSlot();
    if (mCurrScenarioEventSlot) SetCurrentEventData(*mCurrScenarioEventSlot);
    ChangeScreenWitoutLoading(UIScreenState::SCENARIO_MAIN_STAGE);
}

// A true flag means the player is short of that thing. If several are true, the title names one,
// in the order team rating, coins, cash: lacking both rating and coins shows the rating message.
void UiScreenScenario::ShowPopupWagerRequirement(bool tr, bool coins, bool cash) {
    if (!_PopupWagerRequirementTemplate || !_UiScreeenHolder) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupWagerRequirement>(*_PopupWagerRequirementTemplate);
    mPopupWagerRequirementRef = mq::Ref<PopupWagerRequirement>(&popup);
    popup.SetTitleText(tr ? "@short_of_tr" : coins ? "@short_of_coins" : (cash ? "@short_of_cash" : ""));
    popup.EnableButton(1, "OK", true, true);
    popup.EnableButton(2, "OK", false, false);
    popup.EnableAdButton(false);
    mq::Ref<PopupWagerRequirement> open(&popup);
    // The handler runs later, so it holds a Ref it can test instead of the plain reference, which
    // would dangle if the popup had gone.
    popup.SetResult([open](int) {
        if (open) open->ClosePopupAbstarct();
    });
}

void UiScreenScenario::onBackPressed() {
    if (auto* ads = AdvertisingManager::instance()) ads->DestroyBannerAd();
    CbOnBackbuttonCliked();
}

void UiScreenScenario::CbOnBackbuttonCliked() {
    AdvertisingManager* ads = AdvertisingManager::instance();
    if (ads && ads->CanShowForcedAd()) {
        // The ad ends after this method has returned, and the screen may be gone by then, so the
        // callback tests a Ref before leaving. When no forced ad can be shown, HandleOnAdComplete
        // runs right away.
        mq::Ref<UiScreenScenario> self(this);
        ads->ShowMiscellaneousForcedAds(
            [self](int) {
                if (self) self->HandleOnAdComplete();
            },
            Miscellaneous::SCENARIOS_ON_BACK);
        return;
    }
    HandleOnAdComplete();
}

void UiScreenScenario::HandleOnAdComplete() {
    // A missing holder or menu bar counts as home, so leaving always raises a transition: 0 for
    // home, 1 when the menu bar names another screen.
    const bool home = !_UiScreeenHolder || !_UiScreeenHolder->MenuHUD ||
                      _UiScreeenHolder->MenuHUD->MainMenuScreenName == UIScreenState::MAIN_MENU;
    UiScreenHolder::MainMenuTransitionEvent.raise(home ? 0 : 1);
}
