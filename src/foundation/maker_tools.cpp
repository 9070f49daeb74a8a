#include "foundation/maker_tools.h"

#include "platform/core/reset.h"

namespace MoraquilGames::Tools {

namespace {
const bool kReset = mq::onProcessReset([] {
    MQVEventManager::Clear();
    MQVButtons::OnGotActionFromButton().clear();
});
} // namespace

std::map<std::type_index, std::vector<MQVEventManager::Subscriber>>& MQVEventManager::subscribers() {
    static std::map<std::type_index, std::vector<Subscriber>> list;
    return list;
}

mq::Event<MQVButtons::ButtonType>& MQVButtons::OnGotActionFromButton() {
    static mq::Event<ButtonType> event;
    return event;
}

} // namespace MoraquilGames::Tools
