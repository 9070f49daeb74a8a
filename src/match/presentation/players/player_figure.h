#pragma once
// A player on the field: one skinned figure on the humanoid rig in three levels of
// detail, with the six faces and their beards, hair, a shirt lettered with name and
// number, and the kit of its role (helmet or cap, pads, gloves and bat for a batsman;
// big gloves and pads for the keeper; hat, long white shirt and dark trousers for an
// umpire). Everything casts a shadow. The figure's root carries the Skeleton and the
// PlayerFigure; game code adds an Animator to it (player_clips.h has the controllers)
// and places the root.
#include "match/presentation/players/figure_mesh.h"
#include "match/presentation/players/national_kits.h"
#include "match/presentation/players/player_looks.h"
#include "platform/core/component.h"
#include "platform/core/enum.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class Object;
class Skeleton;
class SkinnedMeshRenderer;
class Texture;
class World;
} // namespace mq

namespace model {
struct Card;
}

namespace mq::players {

MQ_ENUM(PlayerRole, Batsman, Bowler, Fielder, WicketKeeper, Umpire)
MQ_ENUM(HeadWear, None, Helmet, Cap, Goggles, FestiveCap, UmpireHat)

struct FigureLook {
    PlayerRole role = PlayerRole::Fielder;
    NationalKit kit;
    /// Both counted from 1, as on the card.
    int headType = 1, beardType = 1;
    SkinTone tone = SkinTone::Fair;
    std::string name;
    std::string number;
    bool leftHanded = false;
    /// Head wear of the role when not given: a batsman's helmet, an umpire's hat, nothing else.
    std::optional<HeadWear> headWear;
};

/// The colours of a whole dress, part by part (the face's is the skin of the face and body).
struct DressColours {
    Vec4 tshirt{1}, helmet{1}, shoes{1}, pad{1}, gloves{1}, face{1}, trouser{1};
};

class PlayerFigure : public Component {
public:
    PlayerFigure();
    ~PlayerFigure() override;
    /// How many figures a world holds, inactive ones too (without searching its scenes).
    static std::size_t countIn(const World& world);
    /// Every figure of a world, inactive ones too, in the order they were built.
    static std::vector<const PlayerFigure*> allIn(const World& world);

    /// Builds a figure under `parent` (the scene root when null) in its rest pose.
    static PlayerFigure& build(World& world, const FigureLook& look, Object* parent = nullptr);

    const FigureLook& look() const { return look_; }
    /// Dresses the figure in another side's kit (the sides change over at the innings break).
    void setKit(const NationalKit& kit);
    /// Colours the shirt alone, and the helmet and cap alone (a side's dress colours).
    void setShirtColour(const Vec4& colour);
    void setHelmetColour(const Vec4& colour);
    const Vec4& helmetColour() const { return helmet_; }
    /// Gives the figure's skin, face and hands the other tone.
    void setSkinTone(SkinTone tone);
    /// Dresses every part in its own colour: shirt, trousers, shoes, pads, gloves, helmet
    /// and cap, and the skin of the body and of every face.
    void setDressColours(const DressColours& dress);
    Skeleton& skeleton() const;
    /// Shows the face and beard of a card; a head type outside 1..6 leaves the face as it is.
    void showFace(int headType, int beardType);
    int shownFace() const { return face_; }
    /// Paints a face type's (1-6) skin with a texture (face_skins.h); any other type, or no
    /// texture, leaves the faces as they are.
    void setFaceSkin(int headType, std::shared_ptr<Texture> skin);
    std::shared_ptr<Texture> faceSkin(int headType) const;
    void setHeadWear(HeadWear wear);
    HeadWear headWear() const { return wear_; }
    /// Letters the back of the shirt (the name in capitals, at most ten letters; the number, two digits).
    void setLettering(const std::string& name, const std::string& number);
    /// The colour of the lettering.
    void setLetteringColour(const Vec4& colour);
    /// Dresses the figure as the player of a card: the card's face and beard, and its
    /// name and shirt number lettered on the back.
    void wearCard(const model::Card& card, int shirtNumber);
    /// Colours the bat's blade and grip (a batsman's bat; nothing for other roles).
    void setBatColours(const Vec4& blade, const Vec4& grip);
    /// Moves the bat to the left hand (the clips are then played mirrored).
    void setLeftHanded(bool left);
    /// The bat's object (a child of the bottom hand's palm), or null for a role without one.
    Object* bat() const { return bat_.get(); }
    /// How the bare hands hold their fingers close up (a gloved figure keeps its gloves' shape).
    void setHandPoses(HandPose left, HandPose right);
    HandPose handPose(bool right) const { return handPoses_[right ? 1 : 0]; }
    /// Whether the head is drawn finer still than the closest level, filling much of the
    /// screen (a close-up) as the figure was last drawn.
    bool closeUpHead() const { return closeUp_; }

    void lateUpdate() override;

private:
    void rebuildBody();
    void rebuildPadsAndGloves();
    /// Rebuilds the shown face and its beards with its skin.
    void recolourFaces();
    /// Gives the shown face its heads, hair and beards, and takes them off the other faces,
    /// which nobody sees.
    void dressShownFace();

    FigureLook look_;
    Vec4 helmet_{1};
    int face_ = -1;
    bool closeUp_ = false;
    HeadWear wear_ = HeadWear::None;
    Ref<Object> bat_;
    Ref<Object> faces_[kFaceCount];
    Ref<Object> beards_[kFaceCount][kBeardCount];
    /// The hair that stands off each face's head, close up and at the middle distance.
    Ref<Object> hairStyles_[kFaceCount][2];
    Ref<Object> wearObjects_[6];
    Ref<Object> lettering_;
    /// The shirt's name and number as its lettering texture shows them.
    std::string letteredAs_;
    Ref<SkinnedMeshRenderer> bodies_[4];
    /// The bare hands of the closest level, and their poses (left, right).
    Ref<SkinnedMeshRenderer> hands_;
    HandPose handPoses_[2] = {HandPose::Relaxed, HandPose::Relaxed};
    Vec4 handSkin_{1};
    std::vector<std::shared_ptr<Mesh>> handsHeld_;
    Ref<SkinnedMeshRenderer> pads_, gloves_;
    /// A dress's own colours of the shoes, pads, gloves and skin, over the role's and the tone's.
    std::optional<Vec4> shoe_, pad_, gloveColour_, skin_;
};

/// Colours of the skin tones and of hair.
Vec4 skinColour(SkinTone tone, int headType);
Vec4 hairColour(SkinTone tone, int headType);

/// A set of stumps with bails as an object (the stumps at its origin, across x).
Object& buildStumps(World& world, Object* parent = nullptr);

/// The bat's placement in the bottom hand's palm, for a right-hander (mirror it for the left hand).
Quat batInHand();

/// The point of a hand where a ball it holds sits, in the palm (made once, under the hand's
/// prop bone). A held ball is put there at zero local position.
Object& ballHold(Skeleton& skeleton, bool rightHand, bool keeperGlove = false);

} // namespace mq::players
