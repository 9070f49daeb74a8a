#pragma once
// The authored data of the match screen's three information panels. Panels 1 and 2 are
// single lines of text that rotate through match facts; panel 3 switches between a text
// line for the target, the strip of this over's balls and the read-out of the last shot
// or delivery. What each panel may show, in which order, for how long, whether an item
// stays in the rotation and under which condition it is added is authored per panel
// mode, as objects of the panels' layout: a mode holds a list per panel, a list holds its
// items, and the text templates sit beside them.

#include "modes/online/model/game_events.h"
#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/core/handle.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class ComponentRegistry;
class Image;
class Object;
class Text;
struct Sprite;
} // namespace mq
class UIScreenHUD;

/// What an item shows; the "?" of its template is replaced as the screen's GetText says.
MQ_ENUM(HUDDisplayInfoType, CURRENT_RUNRATE, REQUIRED_RUNRATE, FOUR_SIX, FREEHIT, TARGETFROMRUNSANDBALLS, SPEED,
        PROJECTEDRUNS, THIS_OVER, WICKET_LEFT, EXTRA, CURRENT_OVER, TARGETTOTAL, SHOTSELECTION_SPIN)

/// The panel sets: one for each innings of an exhibition, one for wager and league matches, one for score mode.
MQ_ENUM(DynamicPanelModeType, EXHIBITIONMATCH_1ST_INNING, EXHIBITIONMATCH_2ND_INNING, WAGERANDLEAGUEMATCH, SCOREMODE)

/// A text template of one item type.
class DynamicCondtionContainerContainer : public mq::Component {
public:
    std::string name;
    HUDDisplayInfoType _HUDDisplayInfoType = HUDDisplayInfoType::CURRENT_RUNRATE;
    std::string _Text;
    void describe(mq::Fields& f) override;
};

/// An item of panel 1 or 2. `_ConditionEvent` names the condition operations of the match
/// screen that decide, after a ball, whether the item is added; none makes it unconditional.
class PanelInfoContiner : public mq::Component {
public:
    HUDDisplayInfoType _HUDDisplayInfoType = HUDDisplayInfoType::CURRENT_RUNRATE;
    float _Duration = 4;
    bool _Loopabale = true;
    std::vector<std::string> _ConditionEvent;
    bool conditional() const { return !_ConditionEvent.empty(); }
    void describe(mq::Fields& f) override;
};

/// One panel's items: the PanelInfoContiner children of its object, in order.
class DynamicPanelListHolder : public mq::Component {
public:
    /// 0 panel 1, 1 panel 2.
    int _PanelIndex = 0;
    std::vector<PanelInfoContiner*> _PanelInfoContinerList() const;
    void describe(mq::Fields& f) override;
};

/// Panels 1 and 2 of one mode: the DynamicPanelListHolder children of its object.
class DynamicPanelModeListHolder : public mq::Component {
public:
    std::string name;
    DynamicPanelModeType _DynamicPanelModeType = DynamicPanelModeType::EXHIBITIONMATCH_1ST_INNING;
    std::vector<DynamicPanelListHolder*> _DynamicPanelListHolderList() const;
    void describe(mq::Fields& f) override;
};

/// An item of panel 3; `mShowMe` is its run-time switch.
class Panel3Container_CanvasGroupHolder : public mq::Component {
public:
    float _Seconds = 5;
    bool _Loopable = true;
    HUDDisplayInfoType _HUDDisplayInfoType = HUDDisplayInfoType::THIS_OVER;
    bool ShowMe() const { return mShowMe; }
    void ShowMe(bool on) { mShowMe = on; }
    void describe(mq::Fields& f) override;

private:
    bool mShowMe = false;
};

/// Panel 3 of one mode: the Panel3Container_CanvasGroupHolder children of its object.
class Panel3Container : public mq::Component {
public:
    std::string name;
    DynamicPanelModeType _DynamicPanelModeType = DynamicPanelModeType::EXHIBITIONMATCH_1ST_INNING;
    std::vector<Panel3Container_CanvasGroupHolder*> _Panel3Container_CanvasGroupHolderList() const;
    void describe(mq::Fields& f) override;
};

/// The strip of this over's balls in panel 3: one slot per delivery, the last six of the
/// over (an over with extras scrolls), a no-ball's slot marked, and a wide that was run or
/// went to the boundary written with all it cost ("5WD" for four wides and the wide).
class currentOverSpawner : public mq::Component {
public:
    struct GameBallEvents {
        GameEvents gameEvents = GameEvents::DOT;
        std::string eventName;
    };
    struct ThisOverContainer {
        bool _IsNoBall = false;
        bool _IsWide = false;
    };

    /// The slot labels, each inside its slot image.
    std::vector<mq::Ref<mq::Text>> overBalls;
    std::vector<GameBallEvents> gameBallEvents;
    std::shared_ptr<mq::Sprite> _NoballSprite;
    std::vector<ThisOverContainer> ThisOverContainer_GameventsList_;
    mq::Ref<UIScreenHUD> _UIScreenHUD;

    /// The first ball of an over empties the strip; any other ball is added (six at most).
    /// `isWide`: the delivery was called wide, whatever its event (a wide the batsmen ran).
    void setGameEvent(GameEvents event, bool isOverFirstBall, bool isNoBall, bool isWide = false);
    /// Redraws the slots from the live over.
    void UpdateUI();
    void onEnable() override;
    void describe(mq::Fields& f) override;

private:
    std::vector<GameEvents>* liveOver() const;
    /// The marks kept with the live over, which a resumed match brings back.
    std::vector<int>* liveMarks() const;
    /// Takes the marks of a live over that this strip has not seen ball by ball (a resumed match).
    void TakeLiveMarks();
    void KeepLiveMarks() const;
    /// The authored label of a result; "NA" for one without a label.
    const std::string& labelOf(GameEvents event) const;
};

/// Registers the panels' records and the over strip with the layouts.
void registerInfoPanels(mq::ComponentRegistry& registry);
