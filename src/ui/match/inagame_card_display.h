#pragma once
// The card display over the running match: the card of the opening striker, of the
// opening non-striker, of a single batsman or bowler coming in, the panel of a dismissed
// batsman or of a century, and the first match's tutorial pages. Each stays up until the
// user taps; the tap hands control back to the match screen, which moves the match on.
// The end of the match-start and players'-entry cut-scenes counts as a tap.

#include "foundation/game_enums.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/task.h"
#include "ui/framework/ui_text.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class Animator;
class CanvasGroup;
class Image;
class Object;
class Template;
class Text;
} // namespace mq
namespace model {
struct Card;
}
class CardContainer;
class StateController;
class UIScreenHUD;
struct BatsmanScoreContainer;

/// The panel of a dismissed batsman or of a century: name, figures, the fall of the
/// wicket and how he got out.
class BatsmanInfoPanel : public mq::Component {
public:
    mq::Ref<mq::Text> txtPlayerName, txtTotalRuns, txtBalls, txt4s, txt6s, txtStrikeRate, txtFOW, txtFOWHeading;
    mq::Ref<mq::Text> fielderTitle_1, fielder_1, fielderTitle_2, fielder_2;
    /// What the panel is about: OUT, FIFTY or HUNDRED.
    mq::Ref<mq::Text> txtHeading;
    mq::Ref<mq::Image> flagImg;
    mq::Ref<StateController> refStateController;

    /// The batsman just dismissed.
    void UpdateInfo(StateController& controller);
    /// A batsman (deck position) who has reached fifty or a hundred.
    void UpdateCenturyInfoInfo(StateController& controller, int batsmanindex);
    void UpdateInformation(const std::string& playerName, const BatsmanScoreContainer& record,
                           const std::string& fowString);
    void UpdateFielderNames(bool iscenturyPanel);

    void describe(mq::Fields& f) override;

private:
    void updateFlag(bool century);
};

class InagameCardDisplay : public mq::Component {
public:
    MQ_NESTED_ENUM(CardDisplayType, STRIKER, NON_STRIKER, BOWLER, NONE)

    const mq::Template* cardTemplate = nullptr;
    mq::Ref<mq::Object> strikerParent, nonStrikerParent, singleParent;
    mq::Ref<CardContainer> mOpeningBatsManStriker_CardContainer, mOpeningBatsManNonStriker_CardContainer,
        mNormal_CardContainer;
    /// The tint behind the card, a colour a tier (common to legendary).
    mq::Ref<mq::Image> tintImage;
    std::vector<mq::Vec4> tintCodes;
    mq::Ref<mq::Text> _HeadindText, _HeadindHandText, _SingleCardHeadindText, _DoubleCardStrikerHandText;
    /// The card area, faded in as a card opens.
    mq::Ref<mq::CanvasGroup> statsViewer;
    /// Plays the card's opening ("OpenCards") each time a card comes up.
    mq::Ref<mq::Animator> contentAnimator;
    mq::Ref<BatsmanInfoPanel> batsmanInfoPanel;
    mq::Ref<mq::Object> _TapButton, _TapText, _TutorialObject;
    std::vector<mq::Ref<mq::Object>> _TutorialAnim_List;
    mq::Ref<UIScreenHUD> _UiScreenHudRef;
    CardDisplayType currentCardDisplayType = CardDisplayType::NONE;
    bool mIsAnimyplaying = false;
    bool isSkipClicked = false;
    bool mIsTutorialOn = false;
    int mTutorialIndex = 0;
    std::vector<std::string> mBowlerTypeList{
        "FAST BOWLER", "MEDIUM FAST BOWLER", "MEDIUM BOWLER", "OFF SPIN BOWLER", "LEG SPIN BOWLER", "WK", "COUNT"};

    void ShowOpeningBatsManCard(const std::shared_ptr<model::Card>& striker);
    void ShowBatsmanNonStriker(const std::shared_ptr<model::Card>& nonStriker);
    void ShowSingleCard(const std::shared_ptr<model::Card>& card, bool isBowler);
    void UpdateBatsmanOutPanel(StateController& controller);
    void UpdateBatsmanCenturyPanel(StateController& controller, int batsmanIndex);
    void ShowIngameTutorial();
    void CloseCardInfoPanel();

    /// The tap-to-continue (and skip) button.
    void CbOnCardTapClicked();
    void CbOnCloseButtonClicked() { OnCardTapClicked(); }
    void CbOnSkipTutorialButtonClicked();
    void OnCardTapClicked();

    /// The headings of a bowler's single card: the type, and the fast or spin line.
    static std::string BowlerHeading(const std::vector<std::string>& types, int bowlerType);
    static std::string BowlerSubHeading(int bowlerType);
    static std::string HandText(int batHand) { return uiText(batHand == 1 ? "card_right_handed" : "card_left_handed"); }
    static std::string ArmText(int bowlHand) { return uiText(bowlHand == 1 ? "card_right_arm" : "card_left_arm"); }

    void onCreate() override;
    void onEnable() override;
    void describe(mq::Fields& f) override;

private:
    void setCard(CardContainer* widget, const std::shared_ptr<model::Card>& card);
    void showOnly(CardContainer* widget);
    void showThePanel();
    mq::Task showStep();
    mq::Task fadeStats();
    mq::Task hideStep();
    mq::Task tutorialStep();
    void OnStartUpMatchCutsceneEnded(MainCutsceneType mainType, CutsceneType type);
};

/// Registers the card display and its batsman panel.
void registerCardDisplay();
