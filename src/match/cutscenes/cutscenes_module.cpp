/*
 * Adds the director, the piece component and the focus component to the single shared registry
 * under fixed string names, then lets the catalogue register its own kind.
 */
#include "match/cutscenes/cutscenes_module.h"

#include "match/cutscenes/cutscene_catalogue.h"
#include "match/cutscenes/cutscene_focus.h"
#include "match/cutscenes/cutscene_manager.h"
#include "match/cutscenes/cutscene_object.h"
#include "platform/scene/component_registry.h"

void registerCutscenesModule() {
    auto& r = mq::ComponentRegistry::shared();
    r.add<CutsceneManager>("CutsceneManager");
    r.add<CutsceneObject>("CutsceneObject");
    r.add<match::CutsceneFocus>("CutsceneFocus");
    registerCutsceneCatalogueKind();
}
