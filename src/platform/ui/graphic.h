#pragma once
// Things that draw on a canvas and can catch touches: the Graphic base, sprites
// and the Image.

#include "platform/core/component.h"
#include "platform/ui/draw_list.h"

#include <algorithm>
#include <memory>
#include <string>

namespace mq {

class Texture;

/// A picture, or a region of one, with an optional nine-slice border.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    /// The region of the texture, in 0..1 from the bottom-left.
    Rect uv{0, 0, 1, 1};
    /// Nine-slice border in pixels of the region: left, bottom, right, top.
    Vec4 border{0};
    /// Size of the region in pixels.
    Vec2 pixelSize{0};

    /// The whole of a texture as a sprite.
    static std::shared_ptr<Sprite> of(std::shared_ptr<Texture> texture, std::string name = {});
};

/// A sprite as the content registry holds it ("sprite" kind: content/art/NAME.svg or .png).
struct SpriteAsset {
    static constexpr const char* kAssetKind = "sprite";
    std::shared_ptr<Sprite> sprite;
};

/// Base of everything drawn on a canvas. Sibling order is drawing order; the topmost
/// graphic under a touch that is a touch target gets it.
class Graphic : public Component {
public:
    Vec4 color{1};
    /// Set by a widget for its pressed or disabled look: stateTint multiplies color;
    /// stateColor, when its alpha is above 0, replaces it.
    Vec4 stateTint{1}, stateColor{0};
    /// The colour drawn, before the groups' alpha.
    Vec4 shownColor() const { return (stateColor.a > 0 ? stateColor : color) * stateTint; }
    /// Whether this graphic catches touches (and blocks what lies beneath).
    bool raycastTarget = true;

    /// Appends this graphic's quads; `alpha` is the groups' combined alpha.
    virtual void draw(DrawList& list, float alpha) const = 0;
    /// Whether a canvas point is on this graphic: inside its rectangle, and hitsWithin().
    bool hits(Vec2 canvasPoint) const;
    /// For a point inside its rectangle, whether it is on this graphic (yes by default).
    virtual bool hitsWithin(Vec2 /*canvasPoint*/) const { return true; }
    /// The text a player reads on it (empty for pictures).
    virtual std::string visibleText() const { return {}; }
    /// The strongest alpha of what it draws, before the groups' alpha: 0 draws nothing.
    virtual float drawnAlpha() const { return color.a; }

    void describe(Fields& f) override;
};

/// A sprite, a texture or a plain fill, tinted, optionally with rounded corners
/// and an outline (panels), nine-sliced, aspect-kept or partly filled.
class Image : public Graphic {
public:
    enum class Kind { Simple, Sliced, Filled };
    enum class Fill { Horizontal, Vertical, Radial };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
    /// Shown in place of the sprite while set (a pressed look, a downloaded picture).
    void setOverrideSprite(std::shared_ptr<Sprite> s) { override_ = std::move(s); }
    const std::shared_ptr<Sprite>& overrideSprite() const { return override_; }
    /// The sprite that is drawn.
    const std::shared_ptr<Sprite>& activeSprite() const { return override_ ? override_ : sprite_; }
    /// A whole texture: downloaded, or the target of a camera.
    void setTexture(std::shared_ptr<Texture> texture);

    Kind kind = Kind::Simple;
    bool preserveAspect = false;
    Fill fillMethod = Fill::Horizontal;
    /// Share shown, 0..1.
    float fillAmount = 1;
    /// Radial fill only: whether the shown part grows clockwise from the top.
    bool fillClockwise = true;
    /// Horizontal fill: from the right; vertical: from the top.
    bool fillFromEnd = false;
    /// A touch counts only where the sprite's alpha is at least this (0: anywhere in the rectangle).
    float alphaHitThreshold = 0;
    /// Canvas units per sprite pixel for a nine-slice's border.
    float sliceScale = 1;
    /// Rounded corners and outline, in canvas units.
    float cornerRadius = 0, outlineWidth = 0;
    /// Only the top corners are rounded (a band along the top of a rounded panel).
    bool squareBottom = false;
    Vec4 outlineColor{0};
    /// Share of the outline's alpha at the bottom (below 1: a highlight along the top edge).
    float outlineFade = 1;
    /// Colour of the top edge, blended down to `color` at the bottom (alpha 0: no gradient).
    Vec4 topColor{0};

    void draw(DrawList& list, float alpha) const override;
    /// Where the sprite is clearer than alphaHitThreshold, no.
    bool hitsWithin(Vec2 canvasPoint) const override;
    /// A clear fill with an outline is a frame: the outline alone is drawn.
    float drawnAlpha() const override { return outlineWidth > 0 ? std::max(color.a, outlineColor.a) : color.a; }
    void describe(Fields& f) override;

    /// The rectangle the picture takes inside the object's rectangle (aspect kept if asked).
    Rect drawnRect() const;

private:
    void drawFilled(DrawList& list, const Rect& r, const std::array<Vec4, 4>& colors, const QuadShape& shape,
                    Texture* texture, const Rect& uv, const Mat4& m, const Rect& shapeRect) const;

    std::shared_ptr<Sprite> sprite_, override_;
};

} // namespace mq
