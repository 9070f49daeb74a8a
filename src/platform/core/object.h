#pragma once
// Scene objects: a tree of named objects with a placement and components.
// An object owns its children and its components. Handles (Ref) to an object or a
// component read as empty once it has been destroyed, which happens at the end of
// the frame in which destroy() was called; until then it has already left layout
// and hit-testing (isDestroying()).

#include "platform/core/handle.h"
#include "platform/core/math.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace mq {

class Component;
class Scene;
class World;

/// A placement that is decided now and worked out later: an animator's pose, applied only
/// once someone reads or moves what it places. The objects it places sit under one root
/// object, which holds it while it is due (Object::setLatePlacement).
class LatePlacement {
public:
    /// Applies what is due and clears it from its root.
    virtual void settle() = 0;

protected:
    ~LatePlacement() = default;
};

class Object final : public Lifetime {
public:
    ~Object() override;

    // Identity.
    const std::string& name() const { return name_; }
    void setName(std::string name);
    int layer() const { return layer_; }
    /// A change of layer is a change of structure (World::structureVersion).
    void setLayer(int layer);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    World& world() const { return *world_; }
    Scene* scene() const;

    // Activity. Components are created and enabled on first activation.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    bool isDestroying() const { return destroying_; }
    /// Destroys the object and its children at the end of the frame (or after delay seconds).
    void destroy(float delaySeconds = 0);

    // Hierarchy.
    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return childView_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Object* child(int index) const { return childView_.at(index); }
    /// Moves the object under a new parent (null: to the root of its scene).
    void setParent(Object* parent, bool keepWorldPlacement = true);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling() { setSiblingIndex(-1); }
    void setAsFirstSibling() { setSiblingIndex(0); }
    /// A descendant by a path of names ("Panel/Title"), inactive ones included; null if none.
    Object* find(std::string_view path) const;
    /// The first descendant with this name, depth first; null if none.
    Object* findDeep(std::string_view name) const;
    bool isChildOf(const Object& ancestor) const;
    Object* root();
    /// The path of names from the scene root, for messages.
    std::string path() const;

    // Placement, local to the parent. Every read and write first settles a late placement
    // that it depends on, so that a due pose reads as if it had been applied when decided.
    const Vec3& localPosition() const {
        settleLate(false);
        return localPosition_;
    }
    const Quat& localRotation() const {
        settleLate(false);
        return localRotation_;
    }
    const Vec3& localScale() const {
        settleLate(false);
        return localScale_;
    }
    void setLocalPosition(const Vec3& p);
    void setLocalRotation(const Quat& r);
    void setLocalScale(const Vec3& s);
    Vec3 localEulerAngles() const;
    void setLocalEulerAngles(const Vec3& e) { setLocalRotation(euler(e)); }

    // Placement in the world.
    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void setPosition(const Vec3& p);
    void setRotation(const Quat& r);
    Vec3 eulerAngles() const;
    void setEulerAngles(const Vec3& e) { setRotation(euler(e)); }
    const Mat4& localToWorld() const;
    Mat4 worldToLocal() const;
    Vec3 transformPoint(const Vec3& p) const;
    Vec3 inverseTransformPoint(const Vec3& p) const;
    Vec3 transformDirection(const Vec3& d) const;
    Vec3 inverseTransformDirection(const Vec3& d) const;
    Vec3 forward() const { return rotation() * axis::forward; }
    Vec3 right() const { return rotation() * axis::right; }
    Vec3 up() const { return rotation() * axis::up; }
    void translate(const Vec3& d, bool inWorld = false);
    void rotate(const Vec3& eulerDegrees, bool inWorld = false);
    void lookAt(const Vec3& target, const Vec3& up = axis::up);
    /// Changes each time the world placement of this object may have changed.
    std::uint64_t placementVersion() const {
        settleLate(false);
        if (!versionRead_) markVersionRead();
        return version_;
    }

    /// Reads placementVersion() and asks to hear of the next change of it: the object is then
    /// listed once in its world's World::takeMovedPlacements(). Ask again after each.
    std::uint64_t watchPlacement() const {
        const std::uint64_t v = placementVersion();
        placementWatched_ = true;
        return v;
    }
    /// Whether this object or a parent of it has held a late placement at any time. Until
    /// one does, nothing is ever due on its placement. Its first one is a change of structure.
    bool underLatePlacement() const;

    /// Makes this object the root of a placement that is due (null: none). It is settled
    /// before the placement of anything below this object is read or written; before this
    /// object's own when `placesSelf`; and before this object or any of its parents moves
    /// when `followsParents` (a solve in world space, such as a limb reaching for a point).
    void setLatePlacement(LatePlacement* due, bool placesSelf = false, bool followsParents = false);
    /// Marks this object as one that may leave placements due (it carries an animator).
    void setPlacesLate(bool on) { placesLate_ = on; }
    /// Whether a parent of this object may leave placements due.
    bool carriedByLatePlacer() const;

    // Components.
    template <class T, class... A>
    T& addComponent(A&&... args);
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent(bool includeInactive = false) const;
    /// Whether one of the components that getComponentsInChildren would list satisfies `pred`;
    /// the walk stops at the first that does.
    template <class T, class Pred>
    bool anyInChildren(bool includeInactive, Pred&& pred) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Scene;
    friend class Component;
    Object(World& world, std::string name);

    void attach(std::unique_ptr<Component> component);
    /// Appends the components of a type on this object and under it, in tree order.
    template <class T>
    void collectInChildren(bool includeInactive, std::vector<T*>& out) const;
    void refreshActive(bool parentActive);
    void markPlacementDirty();
    void settleLate(bool moving) const {
        if (lateCount_ > 0 && (lateClearAt_ != lateEpoch_ || (moving && lateFollowers_ > 0))) settleLateSlow(moving);
    }
    void settleLateSlow(bool moving) const;
    void markVersionRead() const;
    const Mat4& worldMatrix() const;
    Quat worldRotation() const;
    Vec3 worldScale() const;
    void rebuildChildView();
    std::unique_ptr<Object> detachChild(Object* child);

    World* world_;
    Scene* scene_ = nullptr;
    std::string name_, tag_;
    int layer_ = 0;
    bool activeSelf_ = true, activeInHierarchy_ = false, destroying_ = false;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<Object*> childView_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_{0}, localScale_{1};
    Quat localRotation_ = kIdentity;
    mutable Mat4 localToWorld_{1};
    mutable bool worldDirty_ = true;
    mutable std::uint64_t version_ = 1;
    /// Whether placementVersion() has been read since the version last changed. An object
    /// that is dirty and whose version nobody has read has a subtree in the same state, so
    /// marking it again stops there: a pose that sets every bone walks each subtree once.
    mutable bool versionRead_ = false;
    /// Whether the next change of version_ lists this object in its world's moved placements.
    mutable bool placementWatched_ = false;
    /// Whether this object has ever held a late placement.
    bool heldLate_ = false;

    /// How many objects hold a late placement; while none does, placement reads cost nothing more.
    static inline int lateCount_ = 0;
    /// Counts the placements left due and the changes of parent; an object that found
    /// nothing due on itself or above at this count has nothing to settle until it changes.
    static inline std::uint64_t lateEpoch_ = 1;
    mutable std::uint64_t lateClearAt_ = 0;
    LatePlacement* late_ = nullptr;
    bool latePlacesSelf_ = false, placesLate_ = false;
    /// How many due placements below this object (or on it) follow its moves.
    int lateFollowers_ = 0;
};

} // namespace mq
