#pragma once
// Builds objects from layout documents in three passes, so that every reference and
// callback can point anywhere in the new instance: first every object and component
// (all held inactive), then fields, references and callbacks, then activation.

#include "platform/scene/content_error.h"
#include "platform/scene/layout_document.h"
#include "platform/scene/template.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace mq {
class Scene;
class World;
struct Callback;
} // namespace mq

namespace mq::detail {

class LayoutBuilder {
public:
    explicit LayoutBuilder(World& world) : world_(world) {}

    /// A template instance under parent. Throws ContentError, leaving nothing behind.
    Object& instantiate(const LayoutDocument& doc, Object* parent, const TemplateArguments& arguments);

    /// A scene built root by root (one a frame when loading in the background).
    void beginScene(const LayoutDocument& doc, Scene& scene, const TemplateArguments& arguments);
    void buildSceneRoot(std::size_t index);
    /// Fills fields and binds callbacks of what was built. Throws ContentError when anything
    /// was wrong; the built objects are then destroyed.
    void complete();
    /// Activates the roots that are authored active (their hooks run now).
    void activate();
    void finish();

    struct Scope;
    /// An attribute value as it will be read: after parameters were put in, with the place
    /// where its text was written and the instance its paths are relative to.
    struct Value {
        std::string text;
        std::string file;
        int line = 0;
        const Scope* scope = nullptr;
    };
    struct Scope {
        const LayoutDocument* doc = nullptr;
        Object* root = nullptr;
        Object* slot = nullptr;
        Scene* scene = nullptr;
        std::map<std::string, Value, std::less<>> arguments;
        std::string usedAt; // "file:line" of the element that instantiated it
        int depth = 0;
    };
    using Attributes = std::vector<std::pair<std::string, Value>>;

    void problem(const Value& where, std::string message);
    void problem(const std::string& file, int line, const Scope* scope, std::string message);
    Object* resolve(const Scope* scope, std::string_view path) const;

private:
    struct Pending {
        Object* object;
        std::string element;
        Attributes fields;
        /// Where the element was written, for values that come from elsewhere (a theme).
        Value where;
    };
    struct PendingCallback {
        Callback* callback;
        std::string field;
        Value value;
        Object* object;
    };
    struct Top {
        Object* object;
        bool active;
    };
    friend class AttributeFields;

    Scope& newScope(const LayoutDocument& doc, int depth, std::string usedAt);
    Object* build(const LayoutNode& node, Object* parent, Scope& scope, bool top);
    void resolveAttributes(const LayoutNode& node, const Scope& scope, Attributes& out);
    void setActive(Object& o, bool active);
    void fill(Pending& pending);
    void bindCallbacks();
    [[noreturn]] void fail();

    World& world_;
    std::deque<Scope> scopes_;
    std::vector<Pending> pending_;
    std::map<Object*, std::size_t> pendingOf_;
    std::vector<PendingCallback> callbacks_;
    std::vector<Top> tops_;
    std::vector<ContentProblem> problems_;
    Scope* sceneScope_ = nullptr;
    Scene* scene_ = nullptr;
};

} // namespace mq::detail
