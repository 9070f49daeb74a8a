#pragma once
// The dress colours of the sides (content/tables/match/DressAttributes.json): for every
// national side and club the colours of its pads, shirt, trousers, helmet, skin, gloves
// and shoes. FielderDressChanger puts the fielding side's helmet and shirt colours on the
// fielders once each kit pass is done; Changecolour dresses whole figures in a dress, part by
// part; GameFlagHandler holds the team tables of the match
// scene for the flags around the ground.

#include "foundation/colour.h"
#include "foundation/game_enums.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/record.h"
#include "teams/model/team_data.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class PlayerColorManager;
class StateController;

namespace mq::players {
class PlayerFigure;
}

namespace match {

/// The colours of one side's dress (each RGBA) and the art of its shirt's and trousers' patterns.
struct DressAttributes {
    model::Colour pad, tshirt, pant, helmet, skin, gloves, shoe, patternColor;
    std::string tshirtPattern, pantPattern;
    MQ_RECORD(DressAttributes, pad, tshirt, pant, helmet, skin, gloves, shoe, patternColor, tshirtPattern, pantPattern)
};

/// The dresses by name, and which national side and club wears which.
struct DressAttributeTables {
    std::map<std::string, DressAttributes> dresses;
    std::vector<model::ExhibitionDressAttHolder> exhibitionCountyrAttrHolder;
    std::vector<model::ExhibitionClubDressAttrHolder> exhibitionClubAttrHolder;
    MQ_RECORD(DressAttributeTables, dresses, exhibitionCountyrAttrHolder, exhibitionClubAttrHolder)

    /// Read from the content folder once; a wrong dress name is an error with its line.
    static const DressAttributeTables& shared();
    /// The dress of the first entry for the side; null when no entry names it.
    const DressAttributes* of(ExhibitionCountry country) const;
    const DressAttributes* of(ExhibitionClubTeams club) const;
};

/// Colours the fielders' helmets and shirts with a side's dress, by game mode.
class FielderDressChanger : public mq::Component {
public:
    mq::Ref<StateController> refStateController;
    mq::Ref<PlayerColorManager> playerColorManager;

    void describe(mq::Fields& f) override;
    void onEnable() override;
    void onStart() override;

    void UpdateFielderDress() { UpdateTotalPlayerColor(); }
    void UpdateTotalPlayerColor();
    void UpdateExhibitionCountryColor();
    void UpdateExhibitionClubColor();

private:
    void findPeers();
};

/// The team tables of the match scene (the national sides, the clubs and the score mode's
/// countries), held for whatever dresses the flags around the ground.
/// Colours whole figures from a dress of the dress table: shirt, trousers, shoes, pads,
/// gloves, helmet and skin, each part in its own colour, on every figure it names.
class Changecolour : public mq::Component {
public:
    /// The dress, by its name in the dress table.
    std::string dressattr;
    std::vector<mq::Ref<mq::players::PlayerFigure>> figures;

    void onStart() override { UpdateTexture(); }
    void describe(mq::Fields& f) override;
    /// Applies the dress's colours; a name that is no dress changes nothing.
    void UpdateTexture();
};

class GameFlagHandler : public mq::Component {
public:
    void onCreate() override;

    std::shared_ptr<const model::TeamTables> teamTables;
};

} // namespace match
