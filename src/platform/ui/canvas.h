#pragma once
// Canvases, groups and masks.
//
// A Canvas is the root of an interface: on the screen its rectangle is the canvas
// (at least 1920x1080 units, y up) that the window shows. The canvas keeps the
// short side of the reference: a window wider than 16:9 gets a wider canvas
// (21:9 is 2520x1080), a narrower one a taller canvas (4:3 is 1920x1440). So a
// layout made for 1920x1080 is never cut off or squashed; what is anchored to an
// edge follows that edge, and what is centred keeps its size.
// A nested canvas with its own sort order draws (and takes touches) apart from its
// parent, ordered by that number; otherwise sibling order is draw order.

#include "platform/core/component.h"
#include "platform/ui/rect_transform.h"

#include <vector>

namespace mq {

inline constexpr Vec2 kReferenceCanvas{1920, 1080};

class Canvas : public Component {
public:
    enum class Mode { Screen, World };

    Mode mode() const { return mode_; }
    /// A world canvas is placed by its object in 3D; its units are the object's local units.
    void setMode(Mode m) { mode_ = m; }
    int sortOrder() const { return sortOrder_; }
    /// Setting a sort order gives a nested canvas its own place in the drawing order.
    void setSortOrder(int order);
    bool overrideSorting() const { return overrideSorting_ || isRoot(); }
    bool isRoot() const;

    /// Window pixels per canvas unit for a screen canvas.
    float scale() const { return scale_; }
    /// Fits a root screen canvas to a window of this many pixels (done by the interface system).
    void fitWindow(int widthPixels, int heightPixels);
    /// The canvas size a window of this shape gets.
    static Vec2 canvasSizeFor(int widthPixels, int heightPixels);

    /// Every enabled canvas of the world.
    static std::vector<Canvas*> all(const World& world);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void describe(Fields& f) override;

private:
    Mode mode_ = Mode::Screen;
    int sortOrder_ = 0;
    bool overrideSorting_ = false;
    float scale_ = 1;
};

/// Fades and gates a subtree. alpha multiplies down the tree; interactable says
/// whether widgets answer; blocksInput says whether its graphics catch touches at
/// all. The three are independent: a group that is not interactable still stops a
/// touch from reaching what lies beneath it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksInput = true;
    /// Ignore the groups above this one.
    bool ignoreParentGroups = false;

    void describe(Fields& f) override;
};

/// Clips the drawing and the touches of its children to its rectangle.
class Mask : public Component {
public:
    /// Whether the object's own graphic is drawn (it always defines the clip).
    bool showGraphic = true;
    void describe(Fields& f) override;
};

/// What the groups above an object say: alpha, interactable and blocks-input combined.
struct GroupState {
    float alpha = 1;
    bool interactable = true, blocksInput = true;
};
GroupState groupStateOf(const Object& object);

} // namespace mq
