/*
 * Runs the object tree: names, component callbacks, parenting, activity and placement. A parent or
 * a scene owns its objects, and a view of raw pointers mirrors each owning list and is rebuilt
 * after a change. Setters mark an object and its descendants dirty, and the world matrix is
 * rebuilt at the next read. A late placement is work left due on an object; reads and moves settle
 * what is due first, and an epoch count lets repeated reads skip the walk up the parents.
 * Callbacks may change the tree, so the loops around them work on checked copies.
 */
#include "platform/core/component.h"
#include "platform/core/frame_profile.h"
#include "platform/core/object_names.h"
#include "platform/core/scheduler.h"
#include "platform/core/world.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>

namespace mq {

namespace {
/// A due placement that follows the moves of its root and the root's parents.
struct LateFollower {
    // Used just for its address, to find the entry again.
    const Object* root;
    LatePlacement* due;
    // The root itself, then each parent to the top as they stood when the entry was made. They are
    // Refs because a parent may die first.
    std::vector<Ref<Object>> chain;
};
std::vector<LateFollower>& lateFollowers() {
    static std::vector<LateFollower> list;
    return list;
}

struct NameHash {
    using is_transparent = void;
    // Together with is_transparent this lets a string_view be looked up without building a string.
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
/// The live objects that bear a name: how many, and which when it is known to be one.
struct Named {
    int count = 0;
    Object* sole = nullptr;
};
/// Never freed: objects held by process-wide assets may outlive every other static.
std::unordered_map<std::string, Named, NameHash, std::equal_to<>>& liveNames() {
    static auto* names = new std::unordered_map<std::string, Named, NameHash, std::equal_to<>>();
    return *names;
}

void countName(Object& object) {
    Named& named = liveNames()[object.name()];
    named.sole = ++named.count == 1 ? &object : nullptr;
}

void uncountName(const Object& object) {
    auto& names = liveNames();
    auto it = names.find(object.name());
    if (it == names.end()) return;
    // Which one is left of two is not known: the sole one is found again by a search.
    it->second.sole = nullptr;
    if (--it->second.count <= 0) names.erase(it);
}
} // namespace

Object::Object(World& world, std::string name) : world_(&world), name_(std::move(name)) {
    countName(*this);
    profile::countObject();
}

Object::~Object() {
    // Children first, then components, each still able to reach its parent.
    children_.clear();
    components_.clear();
    // Takes this object's entry off the follower list, which would otherwise keep the address of a
    // dead root.
    setLatePlacement(nullptr);
    uncountName(*this);
}

bool anyObjectNamed(std::string_view name) { return liveNames().contains(name); }

// Null does not prove that the name is free: when two objects share a name and one goes, one is
// left but sole stays null. anyObjectNamed tells the cases apart.
Object* soleObjectNamed(std::string_view name) {
    auto& names = liveNames();
    auto it = names.find(name);
    return it == names.end() ? nullptr : it->second.sole;
}

// Sets the placement due on this object, or clears it with null. With followsParents it is also
// listed, so that a move of this object or of a parent settles it first. Without placesSelf,
// reading this object does not settle its placement, while reading a descendant does.
void Object::setLatePlacement(LatePlacement* due, bool placesSelf, bool followsParents) {
    auto& followers = lateFollowers();
    // A listed object is part of its own chain and so has a count above 0; with no count and
    // nothing to list, the search is skipped.
    if (lateFollowers_ > 0 || followsParents) {
        auto it = std::find_if(followers.begin(), followers.end(), [&](auto& f) { return f.root == this; });
        if (it != followers.end() && (!due || !followsParents)) {
            for (auto& o : it->chain)
                if (o) --o->lateFollowers_;
            followers.erase(it);
        } else if (it == followers.end() && due && followsParents) {
            LateFollower f{this, due, {}};
            for (Object* o = this; o; o = o->parent_) {
                ++o->lateFollowers_;
                f.chain.emplace_back(o);
            }
            followers.push_back(std::move(f));
        } else if (it != followers.end()) {
            it->due = due;
        }
    }
    // This method does not unset the flag when the placement is cleared, so underLatePlacement
    // goes on answering yes.
    if (due && !heldLate_) {
        heldLate_ = true;
        world_->structureChanged();
    }
    if ((late_ != nullptr) != (due != nullptr)) lateCount_ += due ? 1 : -1;
    // Something newly due makes earlier "nothing due" marks stale, and raising the epoch voids
    // them at once. Clearing a placement leaves the marks valid, so it does not raise it.
    if (due && (due != late_ || (placesSelf && !latePlacesSelf_))) ++lateEpoch_;
    late_ = due;
    latePlacesSelf_ = due && placesSelf;
}

bool Object::underLatePlacement() const {
    for (const Object* o = this; o; o = o->parent_)
        if (o->heldLate_) return true;
    return false;
}

void Object::setLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    world_->structureChanged();
}

// Unlike underLatePlacement, this starts at the parent and leaves the object itself out.
bool Object::carriedByLatePlacer() const {
    for (const Object* o = parent_; o; o = o->parent_)
        if (o->placesLate_) return true;
    return false;
}

// Settles what must happen before this object's world placement is read or, with moving, changed:
// first the followers whose chain holds it, then its own placement, then those of its parents on
// the way up.
void Object::settleLateSlow(bool moving) const {
    if (moving && lateFollowers_ > 0) {
        // Gathered before any is settled, because settling edits the list being searched.
        std::vector<LatePlacement*> moved;
        for (auto& f : lateFollowers())
            if (std::find(f.chain.begin(), f.chain.end(), Ref<Object>(const_cast<Object*>(this))) != f.chain.end())
                moved.push_back(f.due);
        // Settling takes each one off the list; one settled by another meanwhile is no longer listed.
        for (LatePlacement* due : moved)
            for (auto& f : lateFollowers())
                if (f.due == due) {
                    due->settle();
                    // The loop must end here, since settle() may have removed the entry it stands
                    // on.
                    break;
                }
    }
    if (lateClearAt_ == lateEpoch_) return;
    // Taken before settling: if it is 7 here and a settle leaves something new due, it becomes 8,
    // no mark is written, and the next read walks up again.
    const std::uint64_t epoch = lateEpoch_;
    if (late_ && latePlacesSelf_) late_->settle();
    const Object* clearAbove = nullptr;
    for (const Object* o = parent_; o; o = o->parent_) {
        if (o->late_) o->late_->settle();
        // A parent that found nothing due above itself at this count speaks for the rest of the way up.
        if (o->lateClearAt_ == epoch && lateEpoch_ == epoch) {
            clearAbove = o;
            break;
        }
    }
    // Nothing above is due now, and stays so until a placement is left due or a parent changes:
    // for this object, and for each parent on the way up, whose own due placement was settled too.
    if (lateEpoch_ != epoch) return;
    lateClearAt_ = epoch;
    for (const Object* o = parent_; o != clearAbove; o = o->parent_) o->lateClearAt_ = epoch;
}

// A child has no scene of its own, since setParent clears it, so the root is asked. Null when the
// root is in no scene.
Scene* Object::scene() const {
    const Object* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

// Takes ownership and, on an active object, calls onCreate and then onEnable at once. On an
// inactive one both wait for refreshActive.
void Object::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    components_.push_back(std::move(component));
    world_->structureChanged();
    world_->registerComponent(c);
    if (!activeInHierarchy_) return;
    // Set before the call, so that an activation from inside onCreate does not create the
    // component a second time.
    c.created_ = true;
    c.onCreate();
    // Read afresh, because onCreate may have disabled or destroyed the component, switched the
    // object off, or already led to onEnable.
    if (c.enabled_ && activeInHierarchy_ && !c.destroying_ && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        c.onEnable();
    }
}

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root has no parent to ask and counts as under an active one when it is in a scene.
    refreshActive(parent_ ? parent_->activeInHierarchy_ : scene() != nullptr);
}

void Object::refreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // Without a change here the descendants' state stands too, so the walk down ends.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    world_->structureChanged(false);
    // Callbacks may add or remove components, which would upset a loop over components_; the Refs
    // read as empty for those that died.
    std::vector<Ref<Component>> snapshot(components_.size());
    for (std::size_t i = 0; i < components_.size(); ++i) snapshot[i] = components_[i].get();
    if (now) {
        for (auto& ref : snapshot) {
            Component* c = ref.get();
            // An earlier callback may have switched the object off again; the rest are then
            // skipped.
            if (!c || c->destroying_ || !activeInHierarchy_) continue;
            if (!c->created_) {
                c->created_ = true;
                c->onCreate();
            }
            if (c->enabled_ && !c->enabledCalled_ && activeInHierarchy_) {
                c->enabledCalled_ = true;
                c->onEnable();
                world_->queueStart(*c);
            }
        }
    } else {
        for (auto& ref : snapshot) {
            Component* c = ref.get();
            if (!c) continue;
            world_->scheduler().stopOwnedBy(c);
            // onDisable answers an earlier onEnable, so a component that was not enabled gets
            // none.
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->enabledSubscriptions_.clear();
                c->onDisable();
            }
        }
    }
    auto children = childView_;
    // Copied as Refs because the callbacks may destroy or move children. One that now has another
    // parent is skipped, and the state passed down is read again in case a callback changed it.
    std::vector<Ref<Object>> refs(children.begin(), children.end());
    for (auto& child : refs)
        if (Object* o = child.get(); o && o->parent_ == this) o->refreshActive(activeInHierarchy_);
}

void Object::destroy(float delaySeconds) { world_->queueDestroy(*this, delaySeconds); }

void Object::setName(std::string name) {
    // The old name must be uncounted before it is overwritten, or its entry would keep a bearer
    // that is gone.
    uncountName(*this);
    name_ = std::move(name);
    countName(*this);
    world_->structureChanged(false);
}

void Object::rebuildChildView() {
    world_->structureChanged();
    childView_.resize(children_.size());
    for (std::size_t i = 0; i < children_.size(); ++i) childView_[i] = children_[i].get();
}

// Hands the ownership to the caller. The child's parent_ still points here, so the caller must set
// it; the child must be in the list.
std::unique_ptr<Object> Object::detachChild(Object* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    assert(it != children_.end());
    auto owned = std::move(*it);
    children_.erase(it);
    rebuildChildView();
    return owned;
}

void Object::setParent(Object* parent, bool keepWorldPlacement) {
    if (parent == parent_) return;
    assert(parent != this && (!parent || !parent->isChildOf(*this)) && "a parent cannot be its own descendant");
    // Due placements belong to the old parents, so they are settled before the world placement is
    // taken and the chain changes.
    settleLate(true);
    Vec3 p = position(), s = lossyScale();
    Quat r = rotation();
    // Looked up while the object still hangs in the tree; once detached it could not be found
    // through the parents.
    Scene* home = scene();
    std::unique_ptr<Object> self;
    if (parent_)
        self = parent_->detachChild(this);
    else if (scene_) {
        auto& roots = scene_->roots_;
        auto it = std::find_if(roots.begin(), roots.end(), [&](auto& o) { return o.get() == this; });
        self = std::move(*it);
        roots.erase(it);
        scene_->rebuildRootView();
    }
    parent_ = parent;
    // The new parents may have placements due, so marks made under the old ones no longer hold.
    ++lateEpoch_;
    if (parent) {
        scene_ = nullptr;
        parent->children_.push_back(std::move(self));
        parent->rebuildChildView();
    } else {
        // An object freed from its parent stays in the scene it was in, or goes to the active one
        // if it had none.
        Scene* target = home ? home : world_->activeScene();
        scene_ = target;
        target->roots_.push_back(std::move(self));
        target->rebuildRootView();
    }
    if (keepWorldPlacement) {
        Vec3 parentScale = parent ? parent->lossyScale() : Vec3(1);
        // A parent scale of 0 cannot be undone, so the local scale becomes 0 instead of infinite.
        // Otherwise a world scale of 6 under a parent of 2 gives 3.
        auto safeDiv = [](float a, float b) { return b == 0 ? 0.f : a / b; };
        localScale_ = {safeDiv(s.x, parentScale.x), safeDiv(s.y, parentScale.y), safeDiv(s.z, parentScale.z)};
        localRotation_ = parent ? glm::inverse(parent->rotation()) * r : r;
        markPlacementDirty();
        // Comes after the new parent is in place, since it turns the world point into that
        // parent's space.
        setPosition(p);
    } else {
        markPlacementDirty();
    }
    refreshActive(parent ? parent->activeInHierarchy_ : true);
    if (parent && parent->destroying_) destroying_ = true;
}

int Object::siblingIndex() const {
    // With neither parent nor scene the object searches its own children, does not find itself,
    // and gets 0.
    const auto& list = parent_ ? parent_->childView_ : scene_ ? scene_->rootView_ : childView_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Object::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& o) { return o.get() == this; });
    auto owned = std::move(*it);
    list.erase(it);
    // The index counts places after the object was taken out: in A, B, C, moving A to 1 gives B,
    // A, C. A negative or too large index means the end.
    if (index < 0 || index > static_cast<int>(list.size())) index = static_cast<int>(list.size());
    list.insert(list.begin() + index, std::move(owned));
    if (parent_)
        parent_->rebuildChildView();
    else
        scene_->rebuildRootView();
}

Object* Object::find(std::string_view path) const {
    const Object* at = this;
    // An empty path gives the object itself. Among children of the same name the first one is
    // followed, with no return to the others if the rest of the path fails there.
    while (!path.empty()) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        const Object* next = nullptr;
        for (auto* c : at->childView_)
            if (c->name_ == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(at);
}

// Searches depth first: everything below the first child comes before the second child. The object
// itself is not tested.
Object* Object::findDeep(std::string_view name) const {
    for (auto* c : childView_) {
        if (c->name_ == name) return c;
        if (auto* found = c->findDeep(name)) return found;
    }
    return nullptr;
}

bool Object::isChildOf(const Object& ancestor) const {
    for (const Object* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

Object* Object::root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

std::string Object::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

void Object::markPlacementDirty() {
    // Already dirty with no version read since means that the descendants were marked by an
    // earlier call. If the version was read, it must rise again even though the matrix is still
    // dirty.
    if (worldDirty_ && !versionRead_) return;
    worldDirty_ = true;
    ++version_;
    versionRead_ = false;
    // The watch fires once: however often the object moves, it is listed one time until the flag
    // is set again.
    if (placementWatched_) {
        placementWatched_ = false;
        world_->movedPlacements_.emplace_back(this);
    }
    for (auto* c : childView_) c->markPlacementDirty();
}

void Object::setLocalPosition(const Vec3& p) {
    // Due placements run first, so that they work from the old position and do not land on top of
    // the new one later.
    settleLate(true);
    localPosition_ = p;
    markPlacementDirty();
}
void Object::setLocalRotation(const Quat& r) {
    settleLate(true);
    localRotation_ = r;
    markPlacementDirty();
}
void Object::setLocalScale(const Vec3& s) {
    settleLate(true);
    localScale_ = s;
    markPlacementDirty();
}
Vec3 Object::localEulerAngles() const { return mq::eulerAngles(localRotation()); }

const Mat4& Object::localToWorld() const {
    settleLate(false);
    return worldMatrix();
}
// Settles nothing itself; the caller does that once for the whole chain before the recursion.
const Mat4& Object::worldMatrix() const {
    if (worldDirty_) {
        Mat4 local = trs(localPosition_, localRotation_, localScale_);
        // Cleans the parents first, so a clean object has clean parents; markPlacementDirty relies
        // on this when it stops early.
        localToWorld_ = parent_ ? parent_->worldMatrix() * local : local;
        worldDirty_ = false;
    }
    return localToWorld_;
}
Mat4 Object::worldToLocal() const { return glm::inverse(localToWorld()); }

Vec3 Object::position() const { return Vec3(localToWorld()[3]); }
Quat Object::rotation() const {
    settleLate(false);
    return worldRotation();
}
// Multiplies the rotations themselves, because the world matrix has scale mixed in.
Quat Object::worldRotation() const { return parent_ ? parent_->worldRotation() * localRotation_ : localRotation_; }
Vec3 Object::lossyScale() const {
    settleLate(false);
    return worldScale();
}
// Multiplies axis by axis and ignores rotation, so it is approximate when a turned child sits
// under an unevenly scaled parent.
Vec3 Object::worldScale() const { return parent_ ? parent_->worldScale() * localScale_ : localScale_; }
Vec3 Object::eulerAngles() const { return mq::eulerAngles(rotation()); }

void Object::setPosition(const Vec3& p) { setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p); }
void Object::setRotation(const Quat& r) { setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * r : r); }

Vec3 Object::transformPoint(const Vec3& p) const { return Vec3(localToWorld() * Vec4(p, 1)); }
Vec3 Object::inverseTransformPoint(const Vec3& p) const { return Vec3(worldToLocal() * Vec4(p, 1)); }
// Applies rotation alone, so the length of d is kept; transformPoint also applies scale and
// position.
Vec3 Object::transformDirection(const Vec3& d) const { return rotation() * d; }
Vec3 Object::inverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }

void Object::translate(const Vec3& d, bool inWorld) { setPosition(position() + (inWorld ? d : rotation() * d)); }
// A turn about the world axes multiplies from the left, one about the object's own axes from the
// right.
void Object::rotate(const Vec3& e, bool inWorld) {
    if (inWorld)
        setRotation(euler(e) * rotation());
    else
        setLocalRotation(localRotation_ * euler(e));
}
void Object::lookAt(const Vec3& target, const Vec3& up) { setRotation(lookRotation(target - position(), up)); }

// Stops at the first parent already marked, because the marks above it were set along with its
// own.
void Object::markVersionRead() const {
    // The parents are read too: a later move of any of them must reach this object's version.
    for (const Object* o = this; o && !o->versionRead_; o = o->parent_) o->versionRead_ = true;
}

} // namespace mq
