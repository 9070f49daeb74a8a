#pragma once
// The guided tour of the menus: it dims the screen, lifts the objects of a step above the dim
// layer, shows a bubble with the step's text and a pointing thumb, and waits for the player to
// tap, press the step's button, select a card or drag one before it moves on. Steps are
// MenuFtueSlotScript objects under the tutorial, grouped into sections; the screens that own a
// step's live objects fill them through the step's event and end their steps by calling
// UpdateActionCounter. Section 3 ends the tour.
//
// Authored on the tutorial object:
//   _FtueSlotContainerList="0.0 Steps/Welcome, 0.1 Steps/Play, ..."   section.action and the step
//   _MaxActionContainer="3, 7, 3"                                      actions of sections 0, 1, 2
// The counters live in the component alone: nothing is kept between runs.

#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/core/fields.h"
#include "platform/core/task.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class Button;
class Text;
} // namespace mq
class UiScreenHolder;

MQ_ENUM(FTUEActionType, ButtonClick = 0, TapToContinue = 1, CardDrag = 2, CardSelection = 3)

/// One step of the tour. Its own rectangle places the step's bubble.
class MenuFtueSlotScript : public mq::Component {
public:
    FTUEActionType _FTUEActionType = FTUEActionType::ButtonClick;
    std::string _DispalyText;
    std::vector<mq::Ref<mq::Object>> _HLObjectList;
    mq::Ref<mq::Button> _ClickButton;
    /// The step's objects come from the live screen, through _SlotEvent.
    bool _DynamicObject = false;
    /// Called when a dynamic step is prepared and when a card step starts.
    mq::Callback _SlotEvent;
    bool _Displaytext = true;

    void describe(mq::Fields& f) override;
};

class MenuFTUE : public mq::Component {
public:
    /// The number of sections; reaching it ends the tour.
    static constexpr int kSections = 3;

    struct FtueSlotContainer {
        int _SectionId = 0;
        int _ActionId = 0;
        mq::Ref<MenuFtueSlotScript> _MenuFtueSlotScript;
    };

    mq::Ref<UiScreenHolder> _UiscreenHolder;
    mq::Ref<mq::Object> _TapObjectParent;
    mq::Ref<mq::Text> _TapObjectText;
    mq::Ref<mq::Object> _ButronObjectParent;
    mq::Ref<mq::Text> _ButtonObjectText;
    /// The layer above the dim background that lifted objects are moved into.
    mq::Ref<mq::Object> _FakeParentTransForm;
    mq::Ref<mq::Object> _FakeParentBG;
    mq::Ref<mq::Button> _TapButton;
    mq::Ref<MenuFtueSlotScript> _CurrMenuFtueSlotScript;
    std::vector<FtueSlotContainer> _FtueSlotContainerList;
    /// Former parents of the lifted objects, in the order of the step's _HLObjectList.
    std::vector<mq::Ref<mq::Object>> mPrevParentHolderList;
    /// Actions in each section, by section number.
    std::vector<int> _MaxActionContainer;
    mq::Ref<mq::Object> _ThumbParent;
    mq::Ref<mq::Object> _ThumbCardDrag;
    mq::Ref<mq::Object> _CongrationParent;
    int mActionCounter = 0, mSetionCounter = 0;
    int mTweenID = 0;

    /// Advances to the next step and prepares it.
    void UpdateActionCounter();
    /// Prepares the step of the current counters.
    void OnAction();
    void CbOnFtueTapClicked();
    void OnDynamicButtonClicked();
    void CbOnCongratualTionContinueClicked();
    /// Loops the drag hint from one object to another; a second call replaces the first.
    void SetCardDragAniamtion(mq::Object& start, mq::Object& destination);
    MenuFtueSlotScript* GetMenuFtueSlotScript() const;
    void ResetFtueElement();
    /// Puts the lifted objects of a dynamic step back where they came from.
    void HandleDynamicObject();
    void InitFTUE() {}
    void OnSubSection_Menu() {}

    /// The objects of a dynamic step that a screen above the tour chose: the step lifts `lifted`
    /// alone and ends on `button`.
    void SetDynamicObject(mq::Object* lifted, mq::Button* button);

    void onCreate() override;
    void describe(mq::Fields& f) override;

private:
    mq::Task stepTask();
    mq::Task dynamicButtonDone();
    void setInput(bool on) const;
    void putBack(const MenuFtueSlotScript& step);
    void showBubble(const MenuFtueSlotScript& step, mq::Object& bubble, mq::Text* text, bool withSize);
    /// Where each lifted object stood among its siblings, beside mPrevParentHolderList.
    std::vector<int> mPrevSiblingIndexList;
    /// Ends the click handler that a button step adds.
    std::unique_ptr<mq::Lifetime> mClickListener;
};
