#pragma once
// The shapes that a player is made of, modelled in the rest pose of the humanoid rig
// (1.8 m, facing +z, arms out along x). Every piece is a smooth surface of rings along a
// path (a tube with elliptical sections and rounded ends), skinned to the rig's bones with
// weights that blend across the joints, so that elbows and knees bend without creases.
// Colours are per vertex; the materials stay white except where a texture is needed.
#include "platform/core/math.h"
#include "platform/render/mesh.h"

#include <span>

namespace mq::players {

/// One section of a tube: its centre, its half-widths across (along `side`) and deep
/// (along the other axis, path x side), its colour and the two bones that carry it with the
/// second's weight. A section need not be a plain ellipse: `under` is the half-depth on the
/// far side of the path (0: the same as `deep`), so that a chest, a calf or a sole can stand
/// out on one side; `square` (0 to 1) fills it out towards a rounded box.
struct TubeRing {
    Vec3 centre{0};
    float across = 0.05f, deep = 0.05f;
    Vec4 colour{1};
    int bone = 0, bone2 = 0;
    float weight2 = 0;
    float under = 0, square = 0;
};

/// The point of a tube's section at angle `a` (0 along `side`, pi/2 along the other axis),
/// from its centre, in the section's own two axes.
Vec2 sectionPoint(const TubeRing& ring, float a);

/// A closed surface through the rings; `side` gives the direction of `across` (made
/// square to the path at each ring). Ends are closed with a rounded cap.
void addTube(Mesh& mesh, std::span<const TubeRing> rings, const Vec3& side, int segments = 12);

/// An ellipsoid bound to one bone (radii along x, y, z), turned by `rotation`.
void addBlob(Mesh& mesh, const Vec3& centre, const Vec3& radii, const Vec4& colour, int bone,
             const Quat& rotation = kIdentity, int segments = 12);

/// The dress of a figure, by part.
struct BodyColours {
    Vec4 shirt{1}, shirtTrim{1}, trousers{1}, skin{1}, shoes{1};
    /// Umpires wear their long shirt over the belt of their dark trousers.
    bool coat = false;
    /// Long sleeves reach the wrist; short ones stop above the elbow.
    bool longSleeves = true;
    /// Gloves are worn over the hands: the hands are then the plain mitten inside them.
    bool gloved = false;
};

/// The body without the head: torso, arms, legs and shoes, and the hands from the middle
/// distance on (close up they are handsMesh, posed). `detail` 0 is the closest level; 1 and 2
/// use fewer segments; kCasterDetail, the coarsest, also fewer rings, for the shadow that the
/// figure casts and for the far field.
Mesh bodyMesh(const BodyColours& colours, int detail);
inline constexpr int kCasterDetail = 3;

/// Where the back of the shirt lies at (x, y) of the rest pose, for what is printed on it.
Vec3 shirtBackAt(float x, float y);

/// How a bare hand holds its fingers: at rest, closed round the ball (or a fist), spread
/// wide to take a catch, flat and together as the arm throws or signals, or closed with the
/// index finger raised (an umpire giving a batsman out).
enum class HandPose { Relaxed, Grip, Spread, Flat, Point };
/// Both bare hands in their poses, for the closest level (a gloved figure has none).
Mesh handsMesh(const Vec4& skin, HandPose left, HandPose right);

/// The head of a face type (1-6): skull, ears, nose, lips and its hair. Close up it is one
/// sculpted surface, further off a coarser one with simple parts for the nose and ears. The skin carries a texture
/// map for the painted eyes, brows and lips: u once round from the back, the front of the
/// face widened to half the width; v from the crown (0) to under the chin (1).
/// `detail` kCloseUpDetail is finer than the closest level, for a head that fills much of
/// the screen.
Mesh headMesh(int headType, const Vec4& skin, const Vec4& hair, int detail);
inline constexpr int kCloseUpDetail = -1;
/// The colour over the crown of a face type with that hair: the hair's, or a patka's cloth.
Vec4 headCoverColour(int headType, const Vec4& hair);
/// What of a face type's hair stands off the head (a quiff, a bun, a patka's knot, curls),
/// which caps and helmets cover; empty for a style that lies close.
Mesh hairStyleMesh(int headType, const Vec4& hair, int detail);
/// The head with its hair as one coarse ellipsoid, for the shadows it casts and the far field.
Mesh headCasterMesh(const Vec4& skin = Vec4(1), const Vec4& hair = Vec4(1));
/// Where a point of the head's texture map lies on the skull of a face type, in metres
/// from the skull's centre (x across, y up, z forward).
Vec3 headPointAt(int headType, const Vec2& uv);
/// Where the eyes and the mouth of a face type lie on its skull (metres from its centre, x
/// across from the middle of the face, y up), and how deep its lips are; and the opening of
/// each eye between its lids: half its width and height, and how far its outer corner rises
/// above the inner one. The head's mesh models them and its skin paints them.
struct FaceFeatures {
    float eyeX, eyeY, mouthY, mouthHalfWidth, upperLip, lowerLip;
    float eyeHalfWidth, eyeHalfHeight, eyeTilt;
};
const FaceFeatures& headFeatures(int headType);
/// How heavy a face type's brows are (1 for the usual).
float headBrow(int headType);
/// A beard (0 clean-shaven, 1 stubble, 2 moustache, 3 goatee and moustache, 4 chin strap,
/// 5 full beard), to go with the head of that face type.
Mesh beardMesh(int beardIndex, int headType, const Vec4& hair);

Mesh helmetMesh(const Vec4& shell, const Vec4& grille);
Mesh capMesh(const Vec4& crown, const Vec4& peak);
Mesh festiveCapMesh();
Mesh gogglesMesh();
Mesh umpireHatMesh();
/// The coin of the toss, flat on its face about the origin, with its milled rim.
Mesh tossCoinMesh();
/// Both batting pads (they ride on the shins).
Mesh padsMesh(const Vec4& colour, const Vec4& strap);
/// Batting (or keeping) gloves over both hands.
Mesh glovesMesh(const Vec4& colour, const Vec4& palm, bool keeper);

/// A bat in its own frame: +y up the handle, +z out of the hitting face, the bottom
/// hand's grip at the origin.
Mesh batMesh(const Vec4& blade, const Vec4& grip);
/// Where the top hand holds the handle, where the middle of the blade is, and the blade's
/// toe and shoulder on its face, in the bat's frame.
inline constexpr Vec3 kBatTopGrip{0, 0.12f, 0};
inline constexpr Vec3 kBatSweetSpot{0, -0.47f, 0.02f};
inline constexpr Vec3 kBatToe{0, -0.64f, 0};
inline constexpr Vec3 kBatShoulder{0, -0.11f, 0.02f};

/// A set of three stumps (0.711 m) centred on the origin across x, with two bails on top.
Mesh stumpsMesh(const Vec4& wood);
/// One bail, centred, along x.
Mesh bailMesh(const Vec4& wood);
inline constexpr float kStumpHeight = 0.711f;
inline constexpr float kStumpsWidth = 0.2286f;

} // namespace mq::players
