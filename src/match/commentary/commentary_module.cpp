#include "match/commentary/commentary_module.h"

#include "match/commentary/commentary_manager.h"
#include "platform/scene/component_registry.h"

void registerCommentaryModule() {
    auto& r = mq::ComponentRegistry::shared();
    r.add<CommentaryManager>("CommentaryManager");
}
