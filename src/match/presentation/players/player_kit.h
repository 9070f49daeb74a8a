#pragma once
// Two small components that every player model carries beside its PlayerFigure: the kit
// objects that a cut-scene may take off and give back (helmet or cap, pads, gloves, bat),
// and the dress table through which a side's dress colours reach the model.
#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

#include <map>
#include <string>
#include <vector>

namespace mq::players {

class PlayerFigure;

/// Shows or hides a model's kit objects. The state of each is recorded once, the first
/// time the component runs, and ResetKit returns every object to it.
class PlayerKitToggler : public Component {
public:
    std::vector<Ref<Object>> kit;
    std::vector<bool> defaultValues;

    void onStart() override { recordDefaults(); }
    void UpdateKit(bool enabled);
    void ResetKit();

private:
    void recordDefaults();
};

/// The parts of a model that a dress colour can reach, named as a dress table names them.
MQ_ENUM(PlayerMatType, Face, Body, HELMATE)

/// One part of one model in a dress table.
class DressPart {
public:
    DressPart(PlayerFigure& figure, PlayerMatType part);
    /// Colours the part: the shirt for Body, the helmet, cap and pads' straps for HELMATE.
    /// The face is never coloured.
    void setColour(const Vec4& colour) const;
    PlayerMatType part() const { return part_; }

private:
    Ref<PlayerFigure> figure_;
    PlayerMatType part_;
};

/// A dress table: "HELMATE", "Face" and "Body".
using DressTable = std::map<std::string, DressPart, std::less<>>;

/// Hands a model's dress table to whoever colours it.
class PlayerColorAssigner : public Component {
public:
    Ref<PlayerFigure> faceRenderer, bodyRenderer;
    /// The figure when it wears kit (helmet or cap, pads); empty for an umpire.
    Ref<PlayerFigure> kitRenderer;

    /// "HELMATE" only when the model has kit, "Face" and "Body".
    DressTable GetMaterialHash() const;
};

} // namespace mq::players
