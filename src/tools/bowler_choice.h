#pragma once
// The match's debug record at work: BowlerChoiceCheck sets the record beside a state
// controller to each way of choosing a bowler and has the bowler controller's debug
// set-up pick a style for it; DebugCustomPlayer colours a test player from a dress; and
// DebugUIScript holds the look of a debug panel.

#include "platform/core/component.h"
#include "platform/ui/text/text_style.h"

#include <string>

class StateController;
class DebugEditorContainer;
namespace match {
class BowlerController;
}
namespace mq::players {
class PlayerFigure;
}

namespace tools {

class BowlerChoiceCheck : public mq::Component {
public:
    static constexpr const char* kName = "BowlerChoiceCheck";
    mq::Ref<match::BowlerController> bowler;

    /// Every setting in turn, each with the style it gives in the log; the bowler keeps the last.
    void RunChoices();

    void onStart() override;
    void describe(mq::Fields& f) override;
};

class DebugCustomPlayer : public mq::Component {
public:
    /// A dress of the dress tables, by name ("india").
    std::string dressAttr;

    void update() override;
    void describe(mq::Fields& f) override;

private:
    std::string applied_;
};

class DebugUIScript : public mq::Component {
public:
    mq::TextStyle _GuiStyle;
    std::string _texture;

    void describe(mq::Fields& f) override;
};

} // namespace tools
