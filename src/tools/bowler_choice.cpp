/*
 * Runs the bowler controller's debug choice through a table of settings and logs the style each
 * one gives. RunChoices finds the debug record through the state controller, builds the settings
 * as labelled functions, then for each one rewrites the record, calls DebugInitBowler and reads
 * the style back, in that order. The record is shared and keeps its values between settings, so
 * each function first clears what an earlier one may have left. DebugCustomPlayer separately
 * colours a figure from the shared dress tables.
 */
#include "tools/bowler_choice.h"

#include "foundation/debug_overrides.h"
#include "match/bowling/bowler_controller.h"
#include "match/engine/state_controller.h"
#include "match/presentation/dressing/fielder_dress_changer.h"
#include "match/presentation/players/player_figure.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "tools/tool_log.h"

#include <functional>
#include <vector>

namespace tools {

namespace {
mq::Vec4 colourOf(const model::Colour& c) { return {c.r, c.g, c.b, c.a}; }

// One row of the check: the label for the log, and the function that writes the debug record. The
// function also receives the bowler's style list, for settings that point at a style in it.
struct Setting {
    std::string what;
    std::function<void(DebugEditorContainer&, const std::vector<match::BowlerStyle>&)> set;
};
} // namespace

void BowlerChoiceCheck::describe(mq::Fields& f) { MQ_FIELDS(f, bowler); }

void BowlerChoiceCheck::onStart() { RunChoices(); }

void BowlerChoiceCheck::RunChoices() {
    // The bowler's own controller is preferred; the world is searched only when it has none.
    StateController* controller = bowler ? bowler->_StateController.get() : nullptr;
    if (!controller) controller = world().findComponent<StateController>();
    DebugEditorContainer* debug = controller ? controller->_DEBUG_EDITOR_CONTAINER_REF.get() : nullptr;
    if (!bowler || !debug) {
        toolError(kName, "a bowler controller and a state controller with a debug record are needed");
        return;
    }
    // A controller found in the world is handed to the bowler, so both refer to the one whose
    // record is edited below.
    bowler->_StateController = controller;
    // Clears the choice flags, the id and the style. The type and hand keep their last values,
    // with byBowlerType switched off.
    auto plain = [](DebugEditorContainer& d) {
        d.byBowlerType = d.byBowlerID = d.byBowlerStyle = false;
        d.bowlerID.clear();
        d.bowlerStyle = nullptr;
    };
    std::vector<Setting> settings;
    for (BowlerType type :
         {BowlerType::FAST, BowlerType::MEDIUM_FAST, BowlerType::Medium, BowlerType::OFF_SPIN, BowlerType::LEG_SPIN})
        for (PlayerHandType hand : {PlayerHandType::RIGHT_HAND, PlayerHandType::LEFT_HAND})
            settings.push_back({fmt::format("by type {} and hand {}", mq::enumName(type), mq::enumName(hand)),
                                [=](DebugEditorContainer& d, const auto&) {
                                    plain(d);
                                    d.byBowlerType = true;
                                    d._BowlerType = type;
                                    d._BowlerHandType = hand;
                                }});
    settings.push_back({"by an id no style has", [=](DebugEditorContainer& d, const auto&) {
                            plain(d);
                            d.byBowlerID = true;
                            d.bowlerID = "no-such-player";
                        }});
    settings.push_back({"by an empty id, with a style of its own", [=](DebugEditorContainer& d, const auto& styles) {
                            plain(d);
                            d.byBowlerID = d.byBowlerStyle = true;
                            // The pointer refers into the bowler's own list, so it holds only
                            // while that list is not resized. The next setting clears it again.
                            d.bowlerStyle = styles.empty() ? nullptr : &styles.back();
                        }});
    // This comes last so that the record is left with no choice flag set and no pointer into the
    // style list.
    settings.push_back({"by nothing", [=](DebugEditorContainer& d, const auto&) { plain(d); }});
    for (const auto& s : settings) {
        s.set(*debug, bowler->_bowlerStyleList);
        bowler->DebugInitBowler(false);
        const auto* style = bowler->GetBowlerStyle();
        toolLog(kName, fmt::format("{}: {}", s.what, style ? style->name : "none"));
    }
}

void DebugCustomPlayer::describe(mq::Fields& f) { MQ_FIELDS(f, dressAttr); }

void DebugCustomPlayer::update() {
    // Work is done only when the name differs from the one last applied. Emptying the name leaves
    // the current colours on the figure.
    if (dressAttr.empty() || dressAttr == applied_) return;
    auto* figure = object().getComponentInChildren<mq::players::PlayerFigure>(true);
    const auto& tables = match::DressAttributeTables::shared();
    const auto found = tables.dresses.find(dressAttr);
    // applied_ is not set here, so a missing figure or an unknown dress is tried again on the next
    // update, without a log line.
    if (!figure || found == tables.dresses.end()) return;
    figure->setHelmetColour(colourOf(found->second.helmet));
    figure->setShirtColour(colourOf(found->second.tshirt));
    applied_ = dressAttr;
    toolLog("DebugCustomPlayer", fmt::format("dressed in {}", dressAttr));
}

void DebugUIScript::describe(mq::Fields& f) {
    f("labelSize", _GuiStyle.size);
    f("labelColour", _GuiStyle.color);
    MQ_FIELDS(f, _texture);
}

} // namespace tools
