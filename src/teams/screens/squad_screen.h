#pragma once
// The squad: the menu bar's MY SQUAD tab (MANAGE_CARD, the eleven in two grids and the
// ways out to the line-up, the editor, customisation and the duplicates) and the squad
// editor (INEVTORY, the strip of the eleven above the pages of reserve cards). One class
// serves both views, each an object of its own in the menu scene.
//
// Cards are shared and every reply replaces them: nothing here keeps a card across a
// request. Widgets remember only which card they show, and a drop or a tap finds the
// card again by its id in the user that the data holder holds now.

#include "foundation/api_response.h"
#include "foundation/card.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/popup.h"
#include "ui/framework/ui_screen.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mq {
class Button;
class Image;
class Object;
class Template;
class Text;
struct PointerEvent;
struct Sprite;
} // namespace mq
namespace model {
class Container;
struct User;
} // namespace model
namespace provider {
class UserProvider;
}

class CardContainer;
class ManageCardInventory;
class Playing11ButtonContainer;
class Playing11Script;
class PopupCardInfo;
class PopupChangeLineUp;

/// Explains the composition rule of the eleven; any answer closes it.
class SquadRulePopup : public Popup {
public:
    void OnButtonClicked(int buttonNumber) { answer(buttonNumber); }
    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }
};

class UIScreenManageCard : public UIScreen {
public:
    /// The new-card mark of one tier's filter button.
    struct TierObjectConatainer {
        int _TierType = 0;
        mq::Ref<mq::Object> _Object;
    };

    /// Seconds of real time between an advert and the line-up popup it let through.
    static constexpr float kLineUpAfterAdvertSeconds = 0.1f;
    /// The card information popup's answers that close it, and those that lead away.
    static constexpr int kInfoDone = 0, kInfoClosed = 1, kInfoStore = 4, kInfoOffline = 5;

    mq::Ref<Playing11Script> _Playing11ScriptRef;
    mq::Ref<ManageCardInventory> _ManageCardInventoryRef;
    /// Where a dragged card goes while it follows the finger.
    mq::Ref<mq::Object> _FakeParent;
    mq::Ref<model::Container> _CardContainer;
    const mq::Template* _ChangeLineUppopup = nullptr;
    const mq::Template* _CardInfoPopupTemplate = nullptr;
    const mq::Template* _SquadRulePopupTemplate = nullptr;
    const mq::Template* _CardTemplateWithoutDrag = nullptr;
    mq::Ref<mq::Text> _InventoryCardCounText;
    mq::Ref<PopupCardInfo> mPopupcardInfo;
    mq::Ref<PopupChangeLineUp> mPopupChangeLineUpRef;
    mq::Ref<SquadRulePopup> mSquadRulePopupRef;
    /// Cards of tier EPIC or LEGENDARY in the eleven at the last save.
    int squadtypecount = 0;
    std::vector<TierObjectConatainer> _NewTagTierObjectList;
    mq::Ref<mq::Object> _AllTier_NewObjectTag;
    mq::Ref<mq::Object> _ManageTeam_Entry_Screen_GridMainScreenParent_1,
        _ManageTeam_Entry_Screen_GridMainScreenParent_2;
    std::vector<mq::Ref<CardContainer>> mManageTeam_Entry_Screen_CardContainer_List;
    mq::Ref<mq::Object> _DuplicateCardIcon, _DuplicateCardIconCustomization;
    /// Disabled until the store can sell coins.
    mq::Ref<mq::Button> _MoreCoinsButton;

    /// A post of the user record at closing failed: the next opening of either view posts again.
    static bool POST_PENDING;

    // Called by the strip and the inventory.
    void ShowCardInfoPopup(const model::CardRef& card, bool isfromplaying11);
    /// Writes the card lists into the user's wire lists, saves the user and reports the squad achievements.
    void UpdateModelCards();
    bool IsMyCardIsNewCard(const std::string& id) const;
    void RemovemyCardFromNewIdList(const std::string& id);
    void UpdateNewTagOnTier();
    model::Container* container() const { return _CardContainer.get(); }
    /// The user's card of that id as the data holder holds it now; null when he has none.
    model::CardRef liveCard(const std::string& id) const;

    // Buttons.
    void CbOnBackButtonClicked();
    void CbOnChnageLineupButtonClicked();
    void CbOnInventoryButtonCliked();
    void CbOnCharCustomizationClicked();
    void CbOnDuplicateCardButtonClicked();
    void CbOnMoreCoinsButtonClicked();
    void ShowSquadRulePopup();

    void OpenAbstart() override;
    void CloseAbstart() override;
    void InitScreen() override;
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override;

private:
    void backButtonFunction();
    /// Runs the action now, or after the squad advert when one may show.
    void throughAdvertGate(int location, std::function<void()> action);
    void openLineUpPopup();
    void refreshAfterPopup();
    /// The entry view's eleven widgets, made once and drawn from the eleven now.
    void buildEntryView();
    void drawEntryView();
    void drawCounts();
    void postUser();
    mq::Task lineUpAfterAdvert();
    bool mInitialised = false;
    BackendRequests requests_{*this, _UiScreeenHolder};
};

/// The strip of the eleven in the squad editor: one slot per position, onto which a reserve
/// card is dropped to take that place when the eleven still obeys the composition rule.
class Playing11Script : public mq::Component {
public:
    static constexpr int kSlots = 11;
    /// The slot that the menu tutorial drags onto.
    static constexpr int kFtueSlot = 5;

    mq::Ref<UIScreenManageCard> _UiScreenMangeCardRef;
    mq::Ref<mq::Object> _ButtonParent;
    const mq::Template* _ButtonTemplate = nullptr;
    std::vector<mq::Ref<Playing11ButtonContainer>> mPlaying11ButtonContainerArray;
    /// Set by a drop so that the inventory redraws.
    bool _RefreshDisplay = false;
    /// The slot under a dragged card; -1 when none.
    int _CurrselectedDragButtonIndex = -1;
    int mFtueIndex = -1;
    int mFtueIndexButton = kFtueSlot;
    std::string RuleInfo;

    void Init();
    void UpdateCardInfo();
    void OnPlayin11ButtonClicked(int index);
    /// The index of the slot showing the same card as this slot object; -1 when none.
    int GetButtonIndex(const mq::Object& button) const;
    Playing11ButtonContainer* GetButtonForFtue();
    /// Whether the eleven with the reserve card at this position obeys the composition rule.
    bool IsCardValidInPlaying11(int playin11Card, const model::Card& inventcard) const;
    /// A reserve card (the inventory slot object) dropped onto a slot of the strip.
    void OnCardDrop(mq::Object& buttonCard, mq::Object& invectoryCard);
    void CbOnSquadRuleBuutonClicked();

    void describe(mq::Fields& f) override;

private:
    model::User* user() const;
};

/// A page of four reserve slots.
class PageScript : public mq::Component {
public:
    int myHierachyIndex = 0;

    void InstantiateCard(const mq::Template* card, int noofCard);
    void SetPage(const std::vector<model::CardRef>& cardlist, UIScreenManageCard& screen);
    void DeactivateAllcard();
    CardContainer* GetFirstCard() const;
};

/// The reserve cards of the squad editor, filtered by tier, four to a page on a strip of
/// four page objects that turn into a ring beyond sixteen cards.
class ManageCardInventory : public mq::Component {
public:
    static constexpr int mPerPageCard = 4;
    static constexpr int kPages = 4;
    static constexpr float mPerPageHeight = 450;
    static constexpr float kStepSeconds = 0.25f;
    static constexpr float kFadeSeconds = 0.1f;
    static constexpr float kDraggedAlpha = 0.3f;
    static constexpr const char* kAll = "ALL";

    std::shared_ptr<mq::Sprite> _TierButtonSelectedSprite, _TierButtonDeSelectedSprite;
    mq::Ref<mq::Object> _TierButtonParent, _CardContentParent;
    mq::Ref<UIScreenManageCard> _UiScreenMangeCardRef;
    std::vector<mq::Ref<mq::Object>> _TierButtonList;
    std::string _CurrSelectedTier;
    mq::Ref<mq::Object> emptyInvetoryTxt;
    std::map<int, std::vector<model::CardRef>> _TierDictionList;
    bool mStartDrag = false;
    mq::Ref<mq::Button> _UpArrowButton, _DownArrowButton;
    const mq::Template* _CardTemplate = nullptr;
    mq::Vec3 mDragStartPos{0};
    mq::Ref<mq::Object> mCurrDragObject, mStartParent;
    int mCardTweenId = -1;
    mq::Vec4 _SelectedColor{1}, _DeSelectedColor{1};
    bool mIsContentTwening = false;
    int mCurrTierCardCount = 0, mCurrTierTotalPages = 0, mCurrViwePageNumber = 1;
    bool isPoolScroll = false;
    bool mIsPageIncremented = false;
    std::vector<mq::Ref<PageScript>> mPageScriptList;

    void Init();
    void InitCardDictionary();
    void CbOnTieButtonCliked(const std::string& type);
    void CbOnUparrowClicked();
    void CbOnDownArrowClicked();
    void OnCardCliked(mq::Object& button);
    CardContainer* GetFirstCardForFtue() const;
    /// The cards of a page of the current filter (1-based).
    std::vector<model::CardRef> GetPageCardList(int pageNumber) const;
    int pageNumber() const { return mCurrViwePageNumber; }
    int totalPages() const { return mCurrTierTotalPages; }

    // What the eleven's strip reads of the drag in progress.
    const std::string& CurrSelectedTier() const { return _CurrSelectedTier; }
    const std::map<int, std::vector<model::CardRef>>& TierDictionList() const { return _TierDictionList; }
    bool StartDrag() const { return mStartDrag; }
    mq::Object* CurrDragObject() const { return mCurrDragObject.get(); }
    mq::Object* StartParent() const { return mStartParent.get(); }
    void StartParent(mq::Object* parent) { mStartParent = mq::Ref<mq::Object>(parent); }

    void onEnable() override;
    void onStart() override;
    void describe(mq::Fields& f) override;

private:
    void onDrag(mq::Object& object, int type, int behaviour, const mq::PointerEvent& e);
    void endDrag();
    /// Puts the dragged card under the finger.
    void follow(const mq::PointerEvent& e);
    void showPlainPages();
    void showRing();
    void showArrows();
    void setOffset(float y);
    float offset() const;
    mq::Task step(bool down);
    const std::vector<model::CardRef>* filtered() const;
    Playing11Script* strip() const;
};
