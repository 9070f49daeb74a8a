/*
 * Switches a model's kit objects off and back on, and routes dress colours to the figure's
 * setters. Both kit calls first record the objects' active states if that has not happened yet, so
 * a reset can restore them by index.
 */
#include "match/presentation/players/player_kit.h"

#include "match/presentation/players/player_figure.h"
#include "platform/core/object.h"

namespace mq::players {

void PlayerKitToggler::recordDefaults() {
    // An empty record means nothing is recorded yet, so an empty kit is left for a later call. A
    // null entry records false, which keeps the indices aligned with kit.
    if (!defaultValues.empty() || kit.empty()) return;
    for (auto& o : kit) defaultValues.push_back(o && o->activeSelf());
}

void PlayerKitToggler::UpdateKit(bool enabled) {
    recordDefaults();
    for (auto& o : kit)
        if (o) o->setActive(enabled);
}

void PlayerKitToggler::ResetKit() {
    recordDefaults();
    // Objects added to kit after the recording have no recorded state and stay as they are.
    for (std::size_t i = 0; i < kit.size() && i < defaultValues.size(); ++i)
        if (kit[i]) kit[i]->setActive(defaultValues[i]);
}

DressPart::DressPart(PlayerFigure& figure, PlayerMatType part) : figure_(&figure), part_(part) {}

void DressPart::setColour(const Vec4& colour) const {
    PlayerFigure* figure = figure_.get();
    if (!figure) return;
    switch (part_) {
    case PlayerMatType::Body:
        figure->setShirtColour(colour);
        break;
    case PlayerMatType::HELMATE:
        figure->setHelmetColour(colour);
        break;
    case PlayerMatType::Face:
        break;
    }
}

DressTable PlayerColorAssigner::GetMaterialHash() const {
    DressTable table;
    if (auto* f = kitRenderer.get()) table.emplace("HELMATE", DressPart(*f, PlayerMatType::HELMATE));
    if (auto* f = faceRenderer.get()) table.emplace("Face", DressPart(*f, PlayerMatType::Face));
    if (auto* f = bodyRenderer.get()) table.emplace("Body", DressPart(*f, PlayerMatType::Body));
    return table;
}

} // namespace mq::players
