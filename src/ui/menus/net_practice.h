#pragma once
// Net practice: a match without score or opponent in which the user bats against a chosen
// bowler or bowls at a chosen batsman, ball after ball. Before it the player chooses the kind
// of practice, then the batsman (tier, hand, batting control) and the bowler (tier, hand,
// bowling type), in the order the practice asks for them. The menu screen starts the match
// scene with the chosen set-up; the popup, opened by the match screen during a practice,
// hands a new set-up back to the running one.

#include "foundation/game_enums.h"
#include "platform/core/enum.h"
#include "platform/core/math.h"
#include "platform/scene/template.h"
#include "ui/framework/popup.h"
#include "ui/framework/ui_screen.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mq {
class Button;
class Fields;
class Image;
class Object;
class Text;
struct Sprite;
} // namespace mq
namespace model {
struct Card;
struct NetPracticeDataContainer;
} // namespace model
class CardContainer;

MQ_ENUM(NetPracticeScreenStatus, SELECTION_SCREEN, BATSMAN_INPUT, BOWLER_INPUT)
MQ_ENUM(NetPracticeType, BATTING, BOWLING)

/// The set-up pages that the screen and the popup share: the practice kind, then a choice
/// page for each side, with the card of the chosen tier beside the buttons. Its host names
/// the page in its own way (a title, or two page dots) and decides what the last "START" does.
class NetPracticeChooser {
public:
    /// Hand captions by PlayerHandType, and bowling-type captions by BowlerType.
    static inline const std::array<std::string, 2> mBatsmanHandTypeNameList{"Left Handed", "Right Handed"};
    static inline const std::array<std::string, 5> mBowlerTypeNameList{"Fast Bowler", "Medium Fast", "Medium",
                                                                       "Off Spin", "Leg Spin"};
    /// The practice card list: the batsmen come first, this many of them, then the bowlers.
    static constexpr int kBatsmanCards = 5;
    /// The flag that every practice card carries.
    static constexpr int kPracticeNationality = 3;
    static constexpr float kCardScale = 1.5f;
    /// Touches on the practice-kind pictures count only where they are this opaque.
    static constexpr float kKindAlphaThreshold = 0.5f;

    NetPracticeScreenStatus _CurrNetPracticeScreenStatus = NetPracticeScreenStatus::SELECTION_SCREEN;
    NetPracticeType _CurrNetPracticeType = NetPracticeType::BATTING;
    /// 0 on the first choice page, 1 on the second.
    int mCurrViewCounter = 0;

    std::vector<mq::Ref<mq::Button>> _TierButtonList, _HandButtonList, _BowlerTypeButtonList, _ControlTypeButtonList;
    int mCurrBatsmanTier = 0, mCurrBowlerTier = 0, mCurrBatsmanHand = 0, mCurrBowlerHand = 0, mCurrBowlerType = 0;
    std::vector<std::shared_ptr<model::Card>> mBatsmanCardList, mBowlerCardList;
    mq::Ref<CardContainer> mNetPracticeCardRef;

    // Authored.
    mq::Ref<mq::Object> _TierButton_Parent, _HandButton_Parent, _BowlerType_Parent, _Control_Parent;
    std::shared_ptr<mq::Sprite> _ActiveCuttonSprite;
    mq::Vec4 _DeActiveColorButton{1}, _Color_Text_ActiveColorButton{1}, _Color_Text_DeActiveColorButton{1};
    mq::Ref<mq::Button> _Button_Next_Main, _Button_Back_Main, _Button_MainScreen_Batsman, _Button_MainScreen_Bowler;
    mq::Ref<mq::Object> _MainScreenParent, _InfoScreenParent;
    mq::Ref<mq::Text> _Text_TierHeading, _Text_HandHeading;
    mq::Vec2 _ThirdSlotPos{0};
    mq::Ref<mq::Object> _Parent_TierCommon, _Parent_HandCommon, _Parent_Control, _Parent_BowlerType;
    const mq::Template* cardTemplate = nullptr;
    mq::Ref<mq::Object> _CardParent;
    /// The table of practice cards, by name under content/tables/.
    std::string _TempCardListJsonString;
    /// The host's screen holder, which draws the card.
    mq::Ref<UiScreenHolder> holder;

    /// Called as a page opens (after its content is shown), and when the last page's button is pressed.
    std::function<void(NetPracticeScreenStatus)> onPageOpened;
    std::function<void()> onStart;

    void describe(mq::Fields& f);

    /// Names and captions the buttons of each group and binds them to their handlers.
    void CacheButton(const mq::Lifetime& owner);
    /// Makes the card widget and reads the practice cards.
    void SpawnCard();
    /// The two practice-kind pictures answer only where they are opaque.
    void IgnoreTransparentTouches();
    void OpenNetPracticePanel();

    void CbOnMainChoosepracticeButtonClicked(int input);
    void CbOnNextButtonCliked();
    /// One page back; false on the first page, where the host decides.
    bool GoBack();

    void CbOnTierButtonCliked(int tierType);
    void CbOnPlayerHandButtonCliked(int handType);
    void CbOnBowlerTypeButtonCliked(int bowlerType);
    void CbOnControlTypeButtonCliked(int controlType);
    void UpdateCard();

    /// The card shown for a tier: the first of its list with that tier, or null.
    std::shared_ptr<model::Card> CardOfTier(const std::vector<std::shared_ptr<model::Card>>& list, int tier) const;
    /// The batsman or the bowler as chosen: a copy of his tier's card with the chosen hand
    /// (and, for the bowler, the chosen bowling type), so that the card says what the match plays.
    std::shared_ptr<model::Card> ChosenBatsman() const;
    std::shared_ptr<model::Card> ChosenBowler() const;
    /// The set-up of the choices as they stand.
    std::shared_ptr<model::NetPracticeDataContainer> BuildSetUp() const;
    /// Splits a card list into the practice lists; false when it does not read.
    bool ReadCards(const std::string& json);

private:
    void fillBatsmanPage();
    void fillBowlerPage();
    void restyle(const std::vector<mq::Ref<mq::Button>>& group, int chosen) const;
};

class UiScreenNetPracticeMenu : public UIScreen {
public:
    NetPracticeChooser chooser;

    void InitScreen() override;
    void OpenAbstart() override;
    void CloseAbstart() override { Close(); }

    void CbOnMainChoosepracticeButtonClicked(int input) { chooser.CbOnMainChoosepracticeButtonClicked(input); }
    void CbOnNextButtonCliked() { chooser.CbOnNextButtonCliked(); }
    void CbOnBackButtonCliked() { onBackPressed(); }
    /// Stores the set-up and loads the nets.
    void LoadIngame();

    void onCreate() override;
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override;

private:
    void showTitle(NetPracticeScreenStatus status);
    mq::Ref<mq::Text> _Text_Title;
};

/// Answers 0 to resume (the back key), 2 with a new set-up stored, 3 for the main menu.
class PopupNetPractice : public Popup {
public:
    NetPracticeChooser chooser;
    mq::Ref<mq::Image> _FirstDot, _SecondDot;

    /// The match screen calls it right after making the popup: the pages start from the
    /// running practice's set-up.
    void OpenAbstart();
    void ClosePopupAbstarct() override { ClosePopup(); }
    void CbOnMainMenuButtonCliked() { answer(3); }
    void onButtonClikced(int n) { answer(n); }

    void onCreate() override;
    void onStart() override;
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }

private:
    void showDots(NetPracticeScreenStatus status);
};
