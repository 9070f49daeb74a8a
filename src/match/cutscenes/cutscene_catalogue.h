#pragma once
// The authored catalogue of the match's cut-scenes (content/cutscenes/NAME.catalogue.xml):
// the pieces with their variants (timelines), the holder of every requested type with its
// main type and its pieces in order, and the player models that pieces may borrow.
//
//   <catalogue>
//     <piece value="UMPIRE_FOUR"> <variant timeline="umpire_four"/> </piece>
//     <holder type="HIT_4" main="EVENT" pieces="UMPIRE_FOUR"/>
//     <actor type="BATSMAN" object="Batting/Striker" at="-0.2 0 -8.6" facing="0"/>
//   </catalogue>
//
// A wrong name of a piece, type or timeline is an error with its file and line.

#include "match/cutscenes/cutscene_types.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct CutsceneCatalogue {
    static constexpr const char* kAssetKind = "cutscene_catalogue";

    struct Piece {
        CutsceneValue value = CutsceneValue::STADIUM_CUTSCENE;
        std::vector<std::string> timelines;
    };
    struct Holder {
        CutsceneType type = CutsceneType::NONE;
        MainCutsceneType main = MainCutsceneType::EVENT;
        std::vector<CutsceneValue> pieces;
    };
    struct Actor {
        ActorType type = ActorType::NONE;
        /// The path of the player model's object in the match scene, from its part's root.
        std::string object;
        /// Where a stand-in waits while the match has no such player, and which way he faces (degrees).
        mq::Vec3 at{0};
        float facing = 0;
    };

    std::vector<Piece> pieces;
    std::vector<Holder> holders;
    std::vector<Actor> actors;

    const Holder* holder(CutsceneType type) const;
    const Piece* piece(CutsceneValue value) const;
};

/// Reads a catalogue; throws mq::ContentError with file and line on bad content.
std::shared_ptr<const CutsceneCatalogue> readCutsceneCatalogue(std::string_view text, std::string_view fileName);
/// Registers the asset kind "cutscene_catalogue" (files cutscenes/NAME.catalogue.xml).
void registerCutsceneCatalogueKind();
