#pragma once
// The maker's small general-purpose library that sits beside the game: guarded
// animator-parameter setters, a line segment with casts, a list shuffle, a hold
// button, a typed event bus with one sound event, two singleton bases and two
// annotations for the authoring tool. No game flow depends on it.

#include "platform/animation/animator.h"
#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/static_event.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/ui/pointer.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

/// True when the animator has a parameter of that kind and exactly that name ("" never).
struct ExtensionMethods {
    static bool HasParameterOfType(const mq::Animator& animator, std::string_view name, mq::ParameterKind kind) {
        return !name.empty() && animator.hasParameter(name, kind);
    }
};

namespace MoraquilGames::Tools {

using Names = std::vector<std::string>;

/// Parameter setters: plain, only when a list names the parameter, or only when the animator has it.
struct MQVAnimator {
    static void UpdateAnimatorBool(mq::Animator& a, std::string_view name, bool v) { a.setBool(name, v); }
    static void UpdateAnimatorTrigger(mq::Animator& a, std::string_view name) { a.setTrigger(name); }
    static void SetAnimatorTrigger(mq::Animator& a, std::string_view name) { a.setTrigger(name); }
    static void UpdateAnimatorFloat(mq::Animator& a, std::string_view name, float v) { a.setFloat(name, v); }
    static void UpdateAnimatorInteger(mq::Animator& a, std::string_view name, int v) { a.setInteger(name, v); }

    static void UpdateAnimatorBool(mq::Animator& a, std::string_view name, bool v, const Names& list) {
        if (listed(list, name)) a.setBool(name, v);
    }
    static void UpdateAnimatorTrigger(mq::Animator& a, std::string_view name, const Names& list) {
        if (listed(list, name)) a.setTrigger(name);
    }
    static void SetAnimatorTrigger(mq::Animator& a, std::string_view name, const Names& list) {
        UpdateAnimatorTrigger(a, name, list);
    }
    static void UpdateAnimatorFloat(mq::Animator& a, std::string_view name, float v, const Names& list) {
        if (listed(list, name)) a.setFloat(name, v);
    }
    static void UpdateAnimatorInteger(mq::Animator& a, std::string_view name, int v, const Names& list) {
        if (listed(list, name)) a.setInteger(name, v);
    }

    static void UpdateAnimatorBoolIfExists(mq::Animator& a, std::string_view name, bool v) {
        if (has(a, name, mq::ParameterKind::Bool)) a.setBool(name, v);
    }
    static void UpdateAnimatorTriggerIfExists(mq::Animator& a, std::string_view name) {
        if (has(a, name, mq::ParameterKind::Trigger)) a.setTrigger(name);
    }
    static void SetAnimatorTriggerIfExists(mq::Animator& a, std::string_view name) {
        UpdateAnimatorTriggerIfExists(a, name);
    }
    static void UpdateAnimatorFloatIfExists(mq::Animator& a, std::string_view name, float v) {
        if (has(a, name, mq::ParameterKind::Float)) a.setFloat(name, v);
    }
    static void UpdateAnimatorIntegerIfExists(mq::Animator& a, std::string_view name, int v) {
        if (has(a, name, mq::ParameterKind::Int)) a.setInteger(name, v);
    }
    // By hash (the controller's FNV-1a hash of the parameter name, as StringToHash gives).
    static int StringToHash(std::string_view name) { return static_cast<int>(mq::stateHash(name)); }
    static void UpdateAnimatorBool(mq::Animator& a, int hash, bool v) { a.setBool(nameOf(a, hash), v); }
    static void UpdateAnimatorTrigger(mq::Animator& a, int hash) { a.setTrigger(nameOf(a, hash)); }
    static void SetAnimatorTrigger(mq::Animator& a, int hash) { a.setTrigger(nameOf(a, hash)); }
    static void UpdateAnimatorFloat(mq::Animator& a, int hash, float v) { a.setFloat(nameOf(a, hash), v); }
    static void UpdateAnimatorInteger(mq::Animator& a, int hash, int v) { a.setInteger(nameOf(a, hash), v); }

    static void AddAnimatorParamaterIfExists(const mq::Animator& a, std::string_view name, mq::ParameterKind kind,
                                             Names& list) {
        if (has(a, name, kind)) list.emplace_back(name);
    }

private:
    static bool listed(const Names& list, std::string_view name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    }
    static bool has(const mq::Animator& a, std::string_view name, mq::ParameterKind kind) {
        return ExtensionMethods::HasParameterOfType(a, name, kind);
    }
    /// The name of the controller's parameter with that hash; "" (which the animator ignores
    /// with a warning) when it has none.
    static std::string_view nameOf(const mq::Animator& a, int hash);
};

/// A segment between two points (metres).
struct MQVLine {
    mq::Vec3 p1{0}, p2{0};
    MQVLine() = default;
    MQVLine(mq::Vec3 a, mq::Vec3 b) : p1(a), p2(b) {}
    bool Cast(mq::LayerMask mask = mq::kAllLayers) const { return mq::Physics::linecast(p1, p2, mask).has_value(); }
    bool Cast(std::optional<mq::RaycastHit>& hit, mq::LayerMask mask = mq::kAllLayers) const {
        hit = mq::Physics::linecast(p1, p2, mask);
        return hit.has_value();
    }
    /// Shows the segment as a thin line for `duration` seconds (white unless a colour is given).
    void Draw(float duration, bool draw) const { Draw(mq::Vec4(1), duration, draw); }
    void Draw(const mq::Vec4& colour, float duration, bool draw) const;
};

struct MQVLists {
    /// Fisher-Yates: each index up to count - 2 swaps with one in [index, count).
    template <class T>
    static void Shuffle(std::vector<T>& list, mq::Random& random) {
        const int count = static_cast<int>(list.size());
        for (int index = 0; index < count - 1; ++index)
            std::swap(list[static_cast<std::size_t>(index)],
                      list[static_cast<std::size_t>(random.range(index, count))]);
    }
};

/// A hold button: one action on press, or one every frame while held; None on release.
class MQVButtons : public mq::Component, public mq::PointerDownHandler, public mq::PointerUpHandler {
public:
    MQ_NESTED_ENUM(ButtonType, None, Run, Jump)
    static mq::StaticEvent<ButtonType>& OnGotActionFromButton();

    ButtonType buttonType = ButtonType::None;
    bool isContinuous = false;

    void onPointerDown(const mq::PointerEvent&) override {
        _isKeyPressed = true;
        if (!isContinuous) OnGotActionFromButton().raise(buttonType);
    }
    void onPointerUp(const mq::PointerEvent&) override {
        _isKeyPressed = false;
        OnGotActionFromButton().raise(ButtonType::None);
    }
    void update() override {
        if (_isKeyPressed && isContinuous) OnGotActionFromButton().raise(buttonType);
    }

private:
    bool _isKeyPressed = false;
};

/// Anything that listens on the event bus.
struct MQVEventListenerBase {
    virtual ~MQVEventListenerBase() = default;
};

/// A listener of events of type E.
template <class E>
struct MQVEventListener : MQVEventListenerBase {
    virtual void OnMQVEvent(const E& value) = 0;
};

/// A typed event bus: the listeners of an event type get every value triggered of it, in
/// the order they subscribed. A listener unsubscribes before it dies.
class MQVEventManager {
public:
    template <class E>
    static void Subscribe(MQVEventListener<E>& listener) {
        _subscribersList()[typeid(E)].push_back(&listener);
    }
    template <class E>
    static void Unsubscribe(MQVEventListener<E>& listener) {
        auto it = _subscribersList().find(typeid(E));
        if (it != _subscribersList().end()) std::erase(it->second, &listener);
    }
    template <class E>
    static bool SubscriptionExists(const MQVEventListener<E>& listener) {
        auto it = _subscribersList().find(typeid(E));
        if (it == _subscribersList().end()) return false;
        return std::find(it->second.begin(), it->second.end(), &listener) != it->second.end();
    }
    template <class E>
    static void TriggerEvent(const E& value) {
        auto it = _subscribersList().find(typeid(E));
        if (it == _subscribersList().end()) return;
        const auto snapshot = it->second;
        for (auto* listener : snapshot) static_cast<MQVEventListener<E>*>(listener)->OnMQVEvent(value);
    }
    static void Clear() { _subscribersList().clear(); }

private:
    static std::map<std::type_index, std::vector<MQVEventListenerBase*>>& _subscribersList();
};

/// The one event value of the bus: a sound to play, by clip name.
struct MQVSfxEvent {
    std::string ClipToPlay;
    static void Trigger(std::string clip) { MQVEventManager::TriggerEvent(MQVSfxEvent{std::move(clip)}); }
};

/// The first component of type T in the world, or a new object carrying one.
template <class T>
class Singleton : public mq::Component {
public:
    static T* Instance() {
        if (!_instance) _instance = mq::World::current().findComponent<T>();
        if (!_instance) _instance = &mq::World::current().create(typeid(T).name()).template addComponent<T>();
        return _instance.get();
    }
    void onCreate() override { _instance = static_cast<T*>(this); }

protected:
    static inline mq::Ref<T> _instance;
};

/// As Singleton, kept across scene loads; a second instance destroys its object.
template <class T>
class PersistentSingleton : public mq::Component {
public:
    static T* Instance() {
        if (!_instance) _instance = mq::World::current().findComponent<T>();
        if (!_instance) _instance = &mq::World::current().create(typeid(T).name()).template addComponent<T>();
        return _instance.get();
    }
    void onCreate() override {
        if (!_instance) {
            _instance = static_cast<T*>(this);
            world().keepAcrossScenes(*object().root());
            _enabled = true;
        } else if (_instance.get() != this) {
            object().destroy();
        }
    }

protected:
    static inline mq::Ref<T> _instance;
    bool _enabled = false;
};

MQ_ENUM(BackgroundAttributeColor, Red, Pink, Orange, Yellow, Green, Blue, Violet, White)
MQ_ENUM(MQVGameEvent, LevelStart, LevelSuccess, LevelOver, LevelFailed, PlayerDead, PlayerRespawn, StartTimer)

/// Marks an authored field for the authoring tool with a coloured background; no effect when running.
struct BackgroundColorAttribute {
    BackgroundAttributeColor Color = BackgroundAttributeColor::Red;
};

/// Marks an authored field for the authoring tool with a button that calls the named method.
struct InspectorButtonAttribute {
    explicit InspectorButtonAttribute(std::string methodName) : MethodName(std::move(methodName)) {}
    const std::string MethodName;
};

/// Where the maker's games register their event listeners; this game registers none.
struct EventRegister {};

/// Holds a current and a previous state.
template <class S>
struct MQVStateMachine {
    S current{}, previous{};
    void Change(S next) {
        previous = current;
        current = next;
    }
};

} // namespace MoraquilGames::Tools
