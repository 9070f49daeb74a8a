/*
 * Holds the shared state and larger bodies of the maker's tools: the event bus's listener map and
 * the button event are function statics, built on first use, while a hash is resolved to a
 * parameter name by search and a line is drawn as a short-lived object.
 */
#include "foundation/maker_tools.h"

#include "platform/core/reset.h"
#include "platform/render/billboards.h"

namespace MoraquilGames::Tools {

namespace {
// The map holds plain pointers, so a process reset empties it and no listener of the former run is
// called again.
const bool kReset = mq::onProcessReset([] { MQVEventManager::Clear(); });
/// Wide enough to see from a broadcast camera, thin enough to read as a line (metres).
constexpr float kDrawnLineWidth = 0.02f;
} // namespace

std::string_view MQVAnimator::nameOf(const mq::Animator& a, int hash) {
    // Without a controller the result is empty too. If two parameters share a hash, the first in
    // the controller's order wins.
    if (const auto* controller = a.controller())
        for (const auto& parameter : controller->parameters)
            if (static_cast<int>(mq::stateHash(parameter.name)) == hash) return parameter.name;
    return {};
}

void MQVLine::Draw(const mq::Vec4& colour, float duration, bool draw) const {
    if (!draw) return;
    auto& object = mq::World::current().create("MQVLine");
    auto& line = object.addComponent<mq::LineRenderer>();
    line.setPositions({p1, p2});
    line.width = {kDrawnLineWidth, kDrawnLineWidth};
    line.colour = mq::Gradient(colour, colour);
    object.destroy(duration);
}

std::map<std::type_index, std::vector<MQVEventListenerBase*>>& MQVEventManager::_subscribersList() {
    static std::map<std::type_index, std::vector<MQVEventListenerBase*>> list;
    return list;
}

mq::StaticEvent<MQVButtons::ButtonType>& MQVButtons::OnGotActionFromButton() {
    static mq::StaticEvent<ButtonType> event;
    return event;
}

} // namespace MoraquilGames::Tools
