#pragma once
// A player model's looks beside its shirt: the face and beard of the card it stands for,
// a cap or goggles drawn by chance from its side's prop table (fielders only), its skin
// tone by game mode, and the festive cap that a batsman wears in the festive season.

#include "match/cutscenes/cutscene_types.h"
#include "match/presentation/players/player_looks.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class StateController;

namespace model {
struct Card;
}
namespace mq {
class Texture;
}

namespace match {

/// Faces and head wear of one model, from its card and its side's prop table.
class PropController : public mq::Component {
public:
    mq::Ref<StateController> refStateController;
    /// The prop tables of the two sides for this match, and the head-wear rows of this model's.
    std::vector<mq::players::PropContainer> _ourCustomProps, _oppoCustomProps, _capgogProps;
    bool isBowler = false, isWicketKeeper = false, isBatsman = false;
    bool isWearingCap = false;
    int _MyActorType = 34;

    void describe(mq::Fields& f) override;
    void onEnable() override;
    void onStart() override { InitProp(); }

    void InitProp();
    void LoadPropData();
    /// Draws the model's head wear from its table.
    void UpdateProps();
    /// Shows the card's face and beard.
    void UpdateProps(const model::Card& card);
    static bool IsIAmValidForCap(int actorType) { return mq::players::isValidForCap(actorType); }
};

/// The skin textures of the two tones, by part.
struct PlayerSkinsContainer {
    static constexpr const char* KEY_HASH_FACE_SKIN = "FACESKIN";
    static constexpr const char* KEY_HASH_HAND_SKIN = "HANDSKIN";
    using SkinMap = std::map<std::string, mq::players::SkinTone>;
    static SkinMap GetfairSkinTexture();
    static SkinMap GetDarkSkinTexture();
    /// Fair when a draw from 0..99 is above 50, else dark.
    static SkinMap GetRandomSkinTexture(mq::Random& random);
};

/// Gives a model its skin tone when it starts: at random in the nets and the matches
/// between users, by the side's country in the score mode; a bowler's fielding double
/// copies the bowler's.
class PlayerSkinChanger : public mq::Component {
public:
    bool isBatsman = false, isFielderBowler = false, isSkinChanged = false;
    mq::Ref<PlayerSkinChanger> skinChanger;

    void describe(mq::Fields& f) override;
    void onStart() override;
    mq::players::SkinTone GetFaceTexture() const { return tone_; }
    mq::players::SkinTone GetHandTexture() const { return tone_; }

private:
    void apply(const PlayerSkinsContainer::SkinMap& skins);
    mq::players::SkinTone tone_ = mq::players::SkinTone::Fair;
};

/// Paints the face of its model's card with the skin of the device's graphics level (the
/// high-end skins at the high levels, the low-end ones below), whenever the shirt event of
/// its role comes. A card whose head type names no face leaves the faces as they are.
class CorrectSkinTextureAssigner : public mq::Component {
public:
    /// The face's one material.
    int materialIndex = 0;
    ActorType actorType = ActorType::NEXT_BATSMAN_BOWLING_TEAM;
    /// Element headtype - 1; the painted skins of the six faces (face_skins.h) when left empty.
    std::vector<std::shared_ptr<mq::Texture>> skinTextures_HighEnd, skinTextures_LowEnd;

    void onEnable() override;
    /// The skin of the card's face at the device's graphics level, on that face.
    void UpdateFaceSkin(const model::Card& card);
};

/// A batsman's festive cap in place of his helmet in the festive season (online only).
class PlayerChristmasGift : public mq::Component {
public:
    void onStart() override;
};

} // namespace match
