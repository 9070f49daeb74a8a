#pragma once
// A side's eleven as a list in batting order, in which the user reorders his own eleven by
// swapping two rows (tap one, then the other: they slide into each other's places) or has it
// ordered by itself: batsmen, all-rounders and keeper by batting rating, then the bowlers
// weakest first. Read-only for another side's eleven, with "OK" to close. Before a wager or
// league match, from the squad screen, and in the cup event for its national side. Confirm
// answers 0 (1 in the cup event's own-side editing), back 0; the back key does nothing.

#include "foundation/card.h"
#include "foundation/game_enums.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "ui/framework/popup.h"

#include <memory>
#include <vector>

namespace mq {
class Button;
class Image;
class Object;
class Template;
class Text;
struct Sprite;
} // namespace mq
namespace model {
class Container;
class VAZMatchHandler;
} // namespace model

/// One row of the line-up: the card's tier and playing-type icons, its name, batting hand,
/// both ratings and tier letter, in the selected or the deselected colour. The same widget
/// is a slot of the squad screen's strip of the eleven, filled by Setcard, which a dragged
/// card highlights while it is over the slot.
class Playing11ButtonContainer : public mq::Component {
public:
    // The strip's slot.
    mq::Ref<mq::Text> _NameText, _TierTypeText;
    mq::Ref<mq::Image> _TierImage, _PlayingTypeImage;
    /// The part that scales; the separator light towards the next slot; the highlight.
    mq::Ref<mq::Object> _cardparent, _LightImage, _HolderLightImage;
    mq::Vec4 _SelctedColor{1}, _DeSeectedColor{1};

    void Setcard(const model::CardRef& card, std::shared_ptr<mq::Sprite> tierSprite,
                 std::shared_ptr<mq::Sprite> playinSprite, bool isLastElement);
    /// A dragged card is over the slot: highlighted.
    void PlayScaleDownTween();
    /// The dragged card has left the slot.
    void PlayScaleUpTween();

    // The line-up popup's row.
    mq::Ref<mq::Image> _PopupTierType, _PopupPlayingType;
    mq::Ref<mq::Text> _PopupName, _PopupHandType, _PopupBattingStat, _PopupBowlingStat, _PopupTierText;
    /// The separator towards the next row, hidden on the last.
    mq::Ref<mq::Object> _LightObject;
    model::CardRef _MyCard;

    void SetPopupButton(const model::CardRef& card, std::shared_ptr<mq::Sprite> tierIcon,
                        std::shared_ptr<mq::Sprite> playingTypeIcon);
    void SelectMe(const mq::Vec4& color) { paint(color); }
    void DeSelectMe(const mq::Vec4& color) { paint(color); }
    /// The tier's letter: "C", "U", "R", "E", "L" for tiers 0 to 4.
    static const char* TierLetter(int tier);

    void describe(mq::Fields& f) override;

private:
    void paint(const mq::Vec4& color);
};

class PopupChangeLineUp : public Popup {
public:
    static constexpr int kConfirmed = 0, kCupEventLineUpSaved = 1;
    /// The moving part of a row while two swap, in canvas units.
    static constexpr float kSlotWidth = 1682, kSlotHeight = 70;
    /// Wait after the slide before the cards change places, in seconds.
    static constexpr float kSwapSettleSeconds = 0.2f;

    // Authored.
    const mq::Template* rowTemplate = nullptr;
    mq::Ref<mq::Object> _ContentParent;
    std::shared_ptr<mq::Sprite> _BatLogo, _BowlLogo, _ButtonSelcetedSprite;
    mq::Ref<mq::Button> saveButton, _AutoArrangeButton;
    mq::Ref<mq::Text> saveButtonText;
    mq::Vec4 _SelectedColor{1}, _DeSelectedColor{1};
    float mSwapTweenDuration = 0.3f;

    model::Container* mContainer = nullptr;
    std::vector<mq::Ref<Playing11ButtonContainer>> _Payin11ButtonConatinerList;
    bool isOpponentTeam = false, isVazCheckLineup = false, isVazLineupArrange = false;
    GameMode gameMode = GameMode::NetPractice;
    mq::Ref<model::VAZMatchHandler> vazHandler;

    bool mIsSwapStarted = false, mIsTweenPlaying = false;
    int mCurrSelectedButtonIndex = -1;
    mq::Ref<mq::Object> mSourceObject, mDestObject;
    mq::Vec3 mSourceObjectOrgPos{0}, mmDestObjectOrgPos{0};
    bool mAnalyticsLineUpChanged = false, mAnalyticsAutoArrangeused = false;

    /// The user's eleven (or, for isOpponentTeam, the opponent's) from the data holder.
    void InstantiateButton(model::Container& container);
    /// A given list of cards: the cup event's side, editable only while isVazLineupArrange.
    void ShowPlayerDeck(const std::vector<model::CardRef>& cards);
    /// The cup event's own side, editable and with the automatic order.
    void ShowToAutoArrange();
    void ShowVAZCheckLinup() { isVazCheckLineup = true; }
    /// Labels the confirm button ("OK" for a look at another side).
    void SetSaveButtonText(const std::string& text);
    /// A tap on a row: the first selects it, a second swaps the two.
    void OnButtonClicked(int row);
    void CbAutoArrange();
    void CbOnSaveButtonClicked();
    void CbOnBackButtonClicked() { answer(kConfirmed); }
    /// Fills every row from the deck shown.
    void UpdateButtonData();
    /// The deck that the rows show and the swaps change.
    std::vector<model::CardRef>* shownDeck();
    /// The automatic order, in place: every card but the bowlers by batting rating, highest
    /// first, then the bowlers by bowling rating, lowest first.
    static void AutoArrange(std::vector<model::CardRef>& deck);

    void ClosePopupAbstarct() override { ClosePopup(); }
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override {}

private:
    void makeRows(const std::vector<model::CardRef>& cards, bool clickable);
    void centreSaveButton();
    mq::Task finishSwap(int row);
    std::vector<model::CardRef> mShownDeck;
};

void registerLineUpPopup();
