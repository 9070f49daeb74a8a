/*
 * Lets the player set up a net practice: which side to play, then the tier, hand and bowling type
 * or controls of batsman and bowler. One chooser holds the pages, the choices and the card
 * preview, and it serves both the menu screen and the popup of a running practice. A host binds
 * the buttons and loads the cards first, then sets the page status and opens the panel; the
 * chooser reports back through onPageOpened and onStart. On start the choices go into the shared
 * container and the global mode flags, from where the match takes them.
 */
#include "ui/menus/net_practice.h"

#include "foundation/card_catalogue.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/game_enums.h"
#include "foundation/json_parser.h"
#include "modes/events/model/cup_event_models.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/device/analytics.h"
#include "platform/scene/assets.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"
#include "ui/framework/card_container.h"
#include "ui/framework/holder_container.h"
#include "ui/framework/scene_loading.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"
#include "ui/menus/menu_bar.h"

#include <array>
#include <cctype>
#include <charconv>

namespace {

// The view counter is 0 on the first input page and 1 on the second, where the next button starts
// the practice.
constexpr int kLastPage = 1;
/// The captions of the hand buttons by PlayerHandType and of the bowling types by BowlerType.
const std::array<std::string, 2> kHandCaptions{"@card_left_handed", "@card_right_handed"};
// The order must follow BowlerType, since the button's index is used both to pick the caption and
// as the stored type: button 3 reads "@bowler_off_spin" and stores 3.
const std::array<std::string, 5> kBowlerTypeCaptions{"@bowler_fast_bowler", "@bowler_medium_fast", "@bowler_medium",
                                                     "@bowler_off_spin", "@bowler_leg_spin"};

std::string lowerWord(std::string s) {
    // std::tolower is undefined for negative values, which a plain char can hold, hence the step
    // through unsigned char.
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}
const mq::Vec4 kWhite{1};
const mq::Vec4 kBlack{0, 0, 0, 1};

/// The caption of a button: the text on it.
mq::Text* caption(mq::Button& button) { return button.object().getComponentInChildren<mq::Text>(true); }

void setText(const mq::Ref<mq::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

void show(const mq::Ref<mq::Object>& object, bool on) {
    if (object) object->setActive(on);
}

template <class Names>
std::string nameAt(const Names& names, int index) {
    // An index outside the list gives an empty string: nameAt(kHandCaptions, 2) is empty, as the
    // list ends at 1. Surplus buttons therefore get a blank caption.
    return index >= 0 && index < static_cast<int>(names.size()) ? std::string(names[index]) : std::string();
}

} // namespace

// The shared pages.

void NetPracticeChooser::describe(mq::Fields& f) {
    MQ_FIELDS(f, _TierButton_Parent, _HandButton_Parent, _BowlerType_Parent, _Control_Parent);
    const mq::SpriteAsset* active = nullptr;
    f("_ActiveCuttonSprite", active);
    // The field names a sprite asset, but only its sprite is kept. If no asset is given, the
    // present sprite stays.
    if (active) _ActiveCuttonSprite = active->sprite;
    mq::readColor(f, "_DeActiveColorButton", _DeActiveColorButton);
    mq::readColor(f, "_Color_Text_ActiveColorButton", _Color_Text_ActiveColorButton);
    mq::readColor(f, "_Color_Text_DeActiveColorButton", _Color_Text_DeActiveColorButton);
    MQ_FIELDS(f, _Button_Next_Main, _Button_Back_Main, _Button_MainScreen_Batsman, _Button_MainScreen_Bowler,
              _MainScreenParent, _InfoScreenParent, _Text_TierHeading, _Text_HandHeading, _ThirdSlotPos,
              _Parent_TierCommon, _Parent_HandCommon, _Parent_Control, _Parent_BowlerType, cardTemplate, _CardParent,
              _TempCardListJsonString);
}

// Binds the shared buttons to this chooser. The place of a child under its parent is its value:
// child 2 of the tier row passes 2 to the handler, so the order of the children must match the
// enums. The handlers live as long as the owner, which has to be the host that holds this chooser,
// because they call back into it.
void NetPracticeChooser::CacheButton(const mq::Lifetime& owner) {
    mq::log::error("CacheButton");
    auto cache = [&](const mq::Ref<mq::Object>& parent, std::vector<mq::Ref<mq::Button>>& list, auto captionOf,
                     void (NetPracticeChooser::*handler)(int)) {
        list.clear();
        if (!parent) return;
        for (int i = 0; i < parent->childCount(); ++i) {
            mq::Object* child = parent->child(i);
            // restyle finds the chosen button by this name, so it must remain the plain index.
            child->setName(std::to_string(i));
            auto* button = child->getComponent<mq::Button>();
            // A child without a button is left out of the list but still uses up its number.
            if (!button) continue;
            if (mq::Text* text = caption(*button)) text->setText(captionOf(i));
            // The popup binds again at each opening; without the clearing, one press would run its
            // handler several times.
            button->clearListeners();
            button->onClick(owner, [this, handler, i] { (this->*handler)(i); });
            list.emplace_back(button);
        }
    };
    // The caption key is built from the enum's name in lower case with "@tier_" in front. The same
    // index is later compared with a card's tier in CardOfTier.
    cache(
        _TierButton_Parent, _TierButtonList,
        [](int i) { return "@tier_" + lowerWord(std::string(mq::enumName(static_cast<Constants::TierType>(i)))); },
        &NetPracticeChooser::CbOnTierButtonCliked);
    cache(
        _BowlerType_Parent, _BowlerTypeButtonList, [](int i) { return nameAt(kBowlerTypeCaptions, i); },
        &NetPracticeChooser::CbOnBowlerTypeButtonCliked);
    // These keys have no word of their own in front, only "@" and the lower-case name of the
    // control type.
    cache(
        _Control_Parent, _ControlTypeButtonList,
        [](int i) {
            return "@" + lowerWord(std::string(mq::enumName(static_cast<Constants::GameplayControlType>(i))));
        },
        &NetPracticeChooser::CbOnControlTypeButtonCliked);
    cache(
        _HandButton_Parent, _HandButtonList, [](int i) { return nameAt(kHandCaptions, i); },
        &NetPracticeChooser::CbOnPlayerHandButtonCliked);
    // The pages are shared by the screen and the popup, so their own buttons are bound here too.
    auto bind = [&](const mq::Ref<mq::Button>& button, std::function<void()> fn) {
        if (!button) return;
        button->clearListeners();
        button->onClick(owner, std::move(fn));
    };
    bind(_Button_MainScreen_Batsman, [this] { CbOnMainChoosepracticeButtonClicked(0); });
    bind(_Button_MainScreen_Bowler, [this] { CbOnMainChoosepracticeButtonClicked(1); });
    bind(_Button_Next_Main, [this] { CbOnNextButtonCliked(); });
}

void NetPracticeChooser::SpawnCard() {
    // The preview card is made once and kept, while the card list below is read again at each
    // call.
    if (cardTemplate && _CardParent && !mNetPracticeCardRef) {
        auto& widget = cardTemplate->instantiate<CardContainer>(_CardParent.get());
        widget.object().setLocalScale(mq::Vec3(kCardScale));
        if (auto* rect = widget.object().getComponent<mq::RectTransform>()) rect->setAnchoredPosition(mq::Vec2(0));
        mNetPracticeCardRef = mq::Ref<CardContainer>(&widget);
    }
    parser::FileReader reader(mq::Assets::shared().root());
    // An empty file name is not looked up; it ends in the same error as a file that is missing or
    // does not parse.
    const auto text = _TempCardListJsonString.empty() ? std::nullopt : reader.GetJsonFile(_TempCardListJsonString);
    if (!text || !ReadCards(*text)) mq::log::error("the practice cards of '{}' do not read", _TempCardListJsonString);
}

// Splits one list into two by position: the first kBatsmanCards entries are batsmen and all later
// ones bowlers, so the order in the file matters.
bool NetPracticeChooser::ReadCards(const std::string& json) {
    auto cards = parser::JsonParser::parseJsonToList<model::Card>(json);
    // Checked before the lists are cleared, so a file that does not parse leaves the earlier cards
    // in place.
    if (!cards) return false;
    // The ratings alone are authored; the play attributes follow from them as for every card.
    std::optional<model::CardRules> rules;
    parser::FileReader reader(mq::Assets::shared().root());
    if (auto text = reader.GetJsonFile("CardRules"))
        rules = parser::JsonParser::parseJsonToModel<model::CardRules>(*text);
    mBatsmanCardList.clear();
    mBowlerCardList.clear();
    for (int i = 0; i < static_cast<int>(cards->size()); ++i) {
        auto card = std::make_shared<model::Card>((*cards)[i]);
        card->nationality = kPracticeNationality;
        // Without readable rules the cards are still used, with the attributes they were read
        // with.
        if (rules) model::applyCardRules(*card, *rules);
        (i < kBatsmanCards ? mBatsmanCardList : mBowlerCardList).push_back(std::move(card));
    }
    return true;
}

// Presses on the two picture buttons are judged by the alpha of the image, so that see-through
// parts of one do not catch them.
void NetPracticeChooser::IgnoreTransparentTouches() {
    for (const auto& button : {_Button_MainScreen_Batsman, _Button_MainScreen_Bowler})
        if (button)
            if (auto* image = button->object().getComponent<mq::Image>())
                image->alphaHitThreshold = kKindAlphaThreshold;
}

// Draws the page of the current status, so callers must set the status first. The shared tier and
// hand blocks are refilled for the batsman or the bowler, and the host is told last, when the page
// is complete.
void NetPracticeChooser::OpenNetPracticePanel() {
    const bool selection = _CurrNetPracticeScreenStatus == NetPracticeScreenStatus::SELECTION_SCREEN;
    show(_MainScreenParent, selection);
    show(_InfoScreenParent, !selection);
    if (_Button_Next_Main) _Button_Next_Main->object().setActive(!selection);
    if (_CurrNetPracticeScreenStatus == NetPracticeScreenStatus::BATSMAN_INPUT) fillBatsmanPage();
    if (_CurrNetPracticeScreenStatus == NetPracticeScreenStatus::BOWLER_INPUT) fillBowlerPage();
    // The first input page has counter 0 and reads "@continue"; the second has 1 and reads
    // "@start".
    if (_Button_Next_Main)
        if (mq::Text* text = caption(*_Button_Next_Main)) text->setText(mCurrViewCounter != 0 ? "@start" : "@continue");
    if (onPageOpened) onPageOpened(_CurrNetPracticeScreenStatus);
}

// Shows the stored choices by calling the button handlers themselves, which light the right
// buttons. The status must already be BATSMAN_INPUT, because the tier and hand handlers use it to
// decide whose choice they write.
void NetPracticeChooser::fillBatsmanPage() {
    setText(_Text_TierHeading, "@net_choose_batsman_tier");
    setText(_Text_HandHeading, "@net_choose_batsman_hand");
    show(_Parent_Control, true);
    show(_Parent_BowlerType, false);
    if (_Parent_HandCommon)
        if (auto* rect = _Parent_HandCommon->getComponent<mq::RectTransform>()) rect->setAnchoredPosition(mq::Vec2(0));
    CbOnTierButtonCliked(mCurrBatsmanTier);
    CbOnPlayerHandButtonCliked(mCurrBatsmanHand);
    // The controls are read from the global setting and not from the chooser, so a change made
    // elsewhere shows up here.
    CbOnControlTypeButtonCliked(static_cast<int>(Constants::GetCurrentGamePlayControlModeType()));
    UpdateCard();
}

// The counterpart for the bowler: bowling types take the place of the controls, and the hand block
// moves to _ThirdSlotPos. The batsman page sets that block back to zero, so each page has to place
// it anew.
void NetPracticeChooser::fillBowlerPage() {
    setText(_Text_TierHeading, "@net_choose_bowler_tier");
    setText(_Text_HandHeading, "@net_choose_bowler_hand");
    show(_Parent_Control, false);
    show(_Parent_BowlerType, true);
    if (_Parent_HandCommon)
        if (auto* rect = _Parent_HandCommon->getComponent<mq::RectTransform>())
            rect->setAnchoredPosition(_ThirdSlotPos);
    CbOnTierButtonCliked(mCurrBowlerTier);
    CbOnPlayerHandButtonCliked(mCurrBowlerHand);
    CbOnBowlerTypeButtonCliked(mCurrBowlerType);
    UpdateCard();
}

void NetPracticeChooser::restyle(const std::vector<mq::Ref<mq::Button>>& group, int chosen) const {
    // Buttons are matched by the name that CacheButton gave them, not by their place in the list,
    // which can differ when a child has no button. A value that no button carries, such as -1,
    // leaves the whole group unlit.
    const std::string name = std::to_string(chosen);
    for (const auto& button : group) {
        if (!button) continue;
        const bool on = button->object().name() == name;
        if (auto* image = button->object().getComponent<mq::Image>()) {
            image->color = on ? kWhite : _DeActiveColorButton;
            image->setSprite(on ? _ActiveCuttonSprite : nullptr);
        }
        if (mq::Text* text = caption(*button))
            text->color = on ? _Color_Text_ActiveColorButton : _Color_Text_DeActiveColorButton;
    }
}

void NetPracticeChooser::CbOnTierButtonCliked(int tierType) {
    // Both pages share the tier buttons, so the status tells whose tier is meant. On the selection
    // screen neither is changed.
    if (_CurrNetPracticeScreenStatus == NetPracticeScreenStatus::BOWLER_INPUT)
        mCurrBowlerTier = tierType;
    else if (_CurrNetPracticeScreenStatus == NetPracticeScreenStatus::BATSMAN_INPUT)
        mCurrBatsmanTier = tierType;
    restyle(_TierButtonList, tierType);
    UpdateCard();
}

void NetPracticeChooser::CbOnPlayerHandButtonCliked(int handType) {
    // As with the tiers, the page decides whether the hand is the bowler's or the batsman's.
    if (_CurrNetPracticeScreenStatus == NetPracticeScreenStatus::BOWLER_INPUT)
        mCurrBowlerHand = handType;
    else if (_CurrNetPracticeScreenStatus == NetPracticeScreenStatus::BATSMAN_INPUT)
        mCurrBatsmanHand = handType;
    restyle(_HandButtonList, handType);
    UpdateCard();
}

void NetPracticeChooser::CbOnBowlerTypeButtonCliked(int bowlerType) {
    // Only the bowler has a bowling type, so no look at the status is needed.
    mCurrBowlerType = bowlerType;
    restyle(_BowlerTypeButtonList, bowlerType);
    UpdateCard();
}

void NetPracticeChooser::CbOnControlTypeButtonCliked(int controlType) {
    // Takes effect in the global setting at once, even if the practice is never started. The card
    // does not depend on it and is not redrawn.
    Constants::SetCurrentGamePlayControlModeType(controlType);
    restyle(_ControlTypeButtonList, controlType);
}

std::shared_ptr<model::Card> NetPracticeChooser::CardOfTier(const std::vector<std::shared_ptr<model::Card>>& list,
                                                            int tier) const {
    // The first card of the tier is used, so further cards of the same tier are never picked; a
    // tier without a card gives null.
    for (const auto& card : list)
        if (card && card->tier == tier) return card;
    return nullptr;
}

namespace {

/// A copy of the card with the chosen hand for batting and bowling (a card's hand is 1 for the right).
std::shared_ptr<model::Card> withHand(const std::shared_ptr<model::Card>& card, int handType) {
    if (!card) return nullptr;
    // The hand is written to a copy, because the list's card is shared and would otherwise keep
    // the last hand chosen.
    auto chosen = card->Clone();
    const int hand = handType == static_cast<int>(PlayerHandType::RIGHT_HAND) ? 1 : 0;
    chosen->bathand = hand;
    chosen->bowlhand = hand;
    return chosen;
}

} // namespace

std::shared_ptr<model::Card> NetPracticeChooser::ChosenBatsman() const {
    return withHand(CardOfTier(mBatsmanCardList, mCurrBatsmanTier), mCurrBatsmanHand);
}

std::shared_ptr<model::Card> NetPracticeChooser::ChosenBowler() const {
    auto card = withHand(CardOfTier(mBowlerCardList, mCurrBowlerTier), mCurrBowlerHand);
    // Safe to change here, since withHand has already returned a copy. The chosen type replaces
    // the one on the card.
    if (card) card->bowlertype = mCurrBowlerType;
    return card;
}

void NetPracticeChooser::UpdateCard() {
    std::shared_ptr<model::Card> card;
    if (_CurrNetPracticeScreenStatus == NetPracticeScreenStatus::BOWLER_INPUT)
        card = ChosenBowler();
    else if (_CurrNetPracticeScreenStatus == NetPracticeScreenStatus::BATSMAN_INPUT)
        card = ChosenBatsman();
    // Where there is no card to show, on the selection screen or for a tier without one, the
    // preview keeps its last picture.
    if (card && mNetPracticeCardRef && holder) holder->SetNormalCard(*mNetPracticeCardRef, card, false);
}

// Starts a new pass through the pages: 0 opens with the batsman and 1 with the bowler.
// NetPracticeType has to number its kinds in the same way, as the input is cast to it. Other
// values change no page.
void NetPracticeChooser::CbOnMainChoosepracticeButtonClicked(int input) {
    mq::log::error("input_{}", input);
    mCurrViewCounter = 0;
    if (input != 0 && input != 1) return;
    _CurrNetPracticeType = static_cast<NetPracticeType>(input);
    _CurrNetPracticeScreenStatus =
        input == 1 ? NetPracticeScreenStatus::BOWLER_INPUT : NetPracticeScreenStatus::BATSMAN_INPUT;
    OpenNetPracticePanel();
}

void NetPracticeChooser::CbOnNextButtonCliked() {
    // For input 0, the first press moves from the batsman page to the bowler page and sets the
    // counter to 1; the second press finds the counter at 1 and starts the practice.
    if (mCurrViewCounter == kLastPage) {
        if (onStart) onStart();
        return;
    }
    mCurrViewCounter = kLastPage;
    // The second page is the one the player has not seen yet: the batsman's after bowling was
    // chosen, otherwise the bowler's.
    _CurrNetPracticeScreenStatus = _CurrNetPracticeType == NetPracticeType::BOWLING
                                       ? NetPracticeScreenStatus::BATSMAN_INPUT
                                       : NetPracticeScreenStatus::BOWLER_INPUT;
    OpenNetPracticePanel();
}

bool NetPracticeChooser::GoBack() {
    switch (_CurrNetPracticeScreenStatus) {
    case NetPracticeScreenStatus::BOWLER_INPUT:
        _CurrNetPracticeScreenStatus = NetPracticeScreenStatus::BATSMAN_INPUT;
        break;
    case NetPracticeScreenStatus::BATSMAN_INPUT:
        _CurrNetPracticeScreenStatus = NetPracticeScreenStatus::SELECTION_SCREEN;
        break;
    case NetPracticeScreenStatus::SELECTION_SCREEN:
        // There is no page before this one; false tells the host to leave by itself.
        return false;
    }
    OpenNetPracticePanel();
    return true;
}

// The cards go in as they are listed, without the chosen hand or bowling type; these travel in
// their own fields beside them. The cards are shared with the chooser's lists, not copied, and
// either may be null when its tier has no card.
std::shared_ptr<model::NetPracticeDataContainer> NetPracticeChooser::BuildSetUp() const {
    auto setUp = std::make_shared<model::NetPracticeDataContainer>();
    setUp->_BatsmnaCard = CardOfTier(mBatsmanCardList, mCurrBatsmanTier);
    setUp->_BowlerCard = CardOfTier(mBowlerCardList, mCurrBowlerTier);
    setUp->_BatsmanHand = mCurrBatsmanHand;
    setUp->_BowlerType = mCurrBowlerType;
    setUp->_BowlerHand = mCurrBowlerHand;
    return setUp;
}

namespace {

/// Hands the set-up to the match: the record, who bowls, and the mode.
void storeSetUp(const NetPracticeChooser& chooser, UiScreenHolder* holder) {
    // Without a container the record is skipped, but the mode flags below are still set.
    if (model::Container* c = containerOf(holder)) c->_NetPracticeDataContainer = chooser.BuildSetUp();
    Constants::IS_BOWLING_MODE = chooser._CurrNetPracticeType == NetPracticeType::BOWLING;
    Constants::CURR_GAME_MODE = GameMode::NetPractice;
}

} // namespace

// The menu screen.

void UiScreenNetPracticeMenu::describe(mq::Fields& f) {
    UIScreen::describe(f);
    // The chooser's fields are read from the host's own entry, so a layout writes them directly on
    // the screen or the popup.
    chooser.describe(f);
    MQ_FIELDS(f, _Text_Title);
    f.operation("CbOnMainChoosepracticeButtonClicked", [this](int i) { CbOnMainChoosepracticeButtonClicked(i); });
    f.operation("CbOnNextButtonCliked", [this] { CbOnNextButtonCliked(); });
    f.operation("CbOnBackButtonCliked", [this] { CbOnBackButtonCliked(); });
}

void UiScreenNetPracticeMenu::onCreate() {
    UIScreen::onCreate();
    // Both callbacks are set at creation, ahead of any opening, because OpenNetPracticePanel
    // reports the first page as soon as it is drawn.
    chooser.onPageOpened = [this](NetPracticeScreenStatus status) { showTitle(status); };
    chooser.onStart = [this] { LoadIngame(); };
}

void UiScreenNetPracticeMenu::InitScreen() {
    // The chooser needs the holder to draw its preview card; without it UpdateCard does nothing.
    chooser.holder = _UiScreeenHolder;
    chooser.CacheButton(*this);
    chooser.SpawnCard();
}

void UiScreenNetPracticeMenu::OpenAbstart() {
    Open();
    chooser.holder = _UiScreeenHolder;
    chooser.IgnoreTransparentTouches();
    // Each opening begins at the choice of side, while the tiers, hands and bowling type picked
    // earlier are kept.
    chooser._CurrNetPracticeScreenStatus = NetPracticeScreenStatus::SELECTION_SCREEN;
    chooser.OpenNetPracticePanel();
}

void UiScreenNetPracticeMenu::showTitle(NetPracticeScreenStatus status) {
    const char* title = status == NetPracticeScreenStatus::SELECTION_SCREEN ? "CHOOSE PRACTICE"
                        : status == NetPracticeScreenStatus::BATSMAN_INPUT  ? "CHOOSE BATSMAN"
                                                                            : "CHOOSE BOWLER";
    // The heading takes its text by key, while the bar receives the English title chosen above.
    setText(_Text_Title, uiText(status == NetPracticeScreenStatus::SELECTION_SCREEN ? "bar_choose_practice"
                                : status == NetPracticeScreenStatus::BATSMAN_INPUT  ? "bar_choose_batsman"
                                                                                    : "bar_choose_bowler"));
    // The bar is optional: if the holder is absent or its MenuHUD is of another type, only the
    // heading changes.
    if (auto* bar = _UiScreeenHolder ? dynamic_cast<UIMenuHUD*>(_UiScreeenHolder->MenuHUD.get()) : nullptr)
        bar->setCurrentUIName(title);
}

void UiScreenNetPracticeMenu::onBackPressed() {
    // The chooser gets the back press first, and the screen is left only when it has no earlier
    // page. Offline the way out is the offline main menu instead of the play screen.
    if (chooser.GoBack()) return;
    ChangeScreenWitoutLoading(Constants::IS_OFFLINE_MODE_ACTIVATED ? UIScreenState::OFFLINE_MAIN_MENU
                                                                   : UIScreenState::PLAY);
}

void UiScreenNetPracticeMenu::LoadIngame() {
    // The set-up must be stored before the scene changes at the end, as the match reads it from
    // the container and the flags.
    storeSetUp(chooser, _UiScreeenHolder.get());
    const auto batsman = chooser.CardOfTier(chooser.mBatsmanCardList, chooser.mCurrBatsmanTier);
    const auto bowler = chooser.CardOfTier(chooser.mBowlerCardList, chooser.mCurrBowlerTier);
    if (_UiScreeenHolder) _UiScreeenHolder->analyticsDictionary.clear();
    // A tier without a card and an index outside its name list are reported as empty strings, so
    // the event is sent in any case.
    mq::Analytics::logEvent(
        "NetPractiseStart",
        {{"PractiseType", std::string(mq::enumName(chooser._CurrNetPracticeType))},
         {"BattingControls", std::string(mq::enumName(Constants::GetCurrentGamePlayControlModeType()))},
         {"BatsmanTier", batsman ? std::to_string(batsman->tier) : ""},
         {"BatsmanHand", nameAt(NetPracticeChooser::mBatsmanHandTypeNameList, chooser.mCurrBatsmanHand)},
         {"BowlerType", nameAt(NetPracticeChooser::mBowlerTypeNameList, chooser.mCurrBowlerType)},
         {"BowlerTier", bowler ? std::to_string(bowler->tier) : ""},
         {"BowlerHand", nameAt(NetPracticeChooser::mBatsmanHandTypeNameList, chooser.mCurrBowlerHand)}});
    ChangeScreenWithLoading(UIScreenState::INGAME_HUD, SceneName::InGame);
}

// The popup of a running practice.

void PopupNetPractice::describe(mq::Fields& f) {
    Popup::describe(f);
    chooser.describe(f);
    MQ_FIELDS(f, _FirstDot, _SecondDot);
    f.operation("CbOnMainChoosepracticeButtonClicked",
                [this](int i) { chooser.CbOnMainChoosepracticeButtonClicked(i); });
    f.operation("CbOnNextButtonCliked", [this] { chooser.CbOnNextButtonCliked(); });
    f.operation("CbOnMainMenuButtonCliked", [this] { CbOnMainMenuButtonCliked(); });
    f.operation("onButtonClikced", [this](int n) { onButtonClikced(n); });
}

void PopupNetPractice::onCreate() {
    Popup::onCreate();
    chooser.onPageOpened = [this](NetPracticeScreenStatus status) { showDots(status); };
    // The popup stores the set-up like the screen does, but then only reports answer 2 and leaves
    // the change of scene to whoever opened it.
    chooser.onStart = [this] {
        storeSetUp(chooser, _UiScreenHolderRef.get());
        answer(2);
    };
}

void PopupNetPractice::onStart() { mq::Analytics::logEvent("Net Practice"); }

void PopupNetPractice::OpenAbstart() {
    // The preparation that the menu screen does once in InitScreen is repeated here at each
    // opening. Binding clears the old handlers first and the preview card is made only once, so
    // the repetition adds nothing twice.
    chooser.holder = _UiScreenHolderRef;
    chooser.CacheButton(*this);
    chooser.SpawnCard();
    chooser.IgnoreTransparentTouches();
    chooser._CurrNetPracticeScreenStatus = NetPracticeScreenStatus::SELECTION_SCREEN;
    // The pages start from the running practice; its bowling type is the one chosen, not the card's.
    model::Container* c = containerOf(_UiScreenHolderRef);
    // Copied before the panel opens, so that the pages light the running choices. A missing card
    // leaves that tier as it was, and without a running practice all choices stay.
    if (const auto* running = c ? c->_NetPracticeDataContainer.get() : nullptr) {
        if (running->_BatsmnaCard) chooser.mCurrBatsmanTier = running->_BatsmnaCard->tier;
        if (running->_BowlerCard) chooser.mCurrBowlerTier = running->_BowlerCard->tier;
        chooser.mCurrBatsmanHand = running->_BatsmanHand;
        chooser.mCurrBowlerHand = running->_BowlerHand;
        chooser.mCurrBowlerType = running->_BowlerType;
    }
    chooser.OpenNetPracticePanel();
}

void PopupNetPractice::showDots(NetPracticeScreenStatus status) {
    // Two dots stand for three pages: the first is white on the selection screen, the second on
    // both the batsman and the bowler page.
    const bool first = status == NetPracticeScreenStatus::SELECTION_SCREEN;
    if (_FirstDot) _FirstDot->color = first ? kWhite : kBlack;
    if (_SecondDot) _SecondDot->color = first ? kBlack : kWhite;
}
