#pragma once
// The authored catalogue of the match's cut-scenes (content/cutscenes/NAME.catalogue.xml):
// the pieces with their variants (timelines), the holder of every requested type with its
// main type and its pieces in order, and the player models that pieces may borrow.
//
//   <catalogue>
//     <piece value="UMPIRE_FOUR"> <variant timeline="umpire_four"/> </piece>
//     <piece value="TROPHY_CELEBRATION"> <variant timeline="trophy" prop="trophy" holder="BATSMAN"/> </piece>
//     <holder type="HIT_4" main="EVENT" pieces="UMPIRE_FOUR"/>
//     <actor type="BATSMAN" object="Batting/Striker" at="-0.2 0 -8.6" facing="0"/>
//   </catalogue>
//
// A variant may show a prop (cutscene_props.h) held by the actor of one of its groups, and
// its camera may follow the actor of a group (`follow`, CutsceneObject::follow), authored for
// him at his place in <actor>.
// A wrong name of a piece, type, timeline, prop or holder is an error with its file and line.

#include "match/cutscenes/cutscene_types.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct CutsceneCatalogue {
    static constexpr const char* kAssetKind = "cutscene_catalogue";

    struct Prop {
        /// Empty for a variant without a prop.
        std::string name;
        /// The group of the variant's timeline whose actor holds it.
        std::string holder;
    };
    struct Piece {
        CutsceneValue value = CutsceneValue::STADIUM_CUTSCENE;
        std::vector<std::string> timelines;
        /// One for each timeline.
        std::vector<Prop> props;
        /// One for each timeline: the group whose actor its camera follows, or empty.
        std::vector<std::string> follows;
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
