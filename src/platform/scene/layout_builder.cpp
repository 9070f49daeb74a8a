/*
 * Turns parsed layout documents into live objects. build() walks the element tree depth first,
 * creates objects and components, and parks their attribute values in pending_. complete() then
 * lets the components pull their fields through AttributeFields and binds the collected callbacks
 * once the fields are filled. instantiate() runs the whole sequence for one template; a scene
 * needs beginScene(), then buildSceneRoot() for its roots, then complete() and activate().
 * Mistakes gather in problems_ along the way, and fail() throws them together after destroying the
 * top objects.
 */
#include "platform/scene/layout_builder.h"

#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/layout_elements.h"
#include "platform/scene/operations.h"

#include <optional>

namespace mq::detail {

namespace {
/// Templates inside templates deeper than this mean a template that uses itself.
constexpr int kMaxTemplateDepth = 24;

// "widgets/button" gives "button"; a path without a slash comes back whole.
std::string lastSegment(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string location(const std::string& file, int line) { return file + ":" + std::to_string(line); }

/// The attributes that place and name an object rather than fill a component.
struct Reserved {
    // An empty optional means the attribute was not written, so an instance keeps what its
    // template set for the object.
    std::optional<std::string> name, tag;
    std::optional<bool> active;
    std::optional<int> layer;
    std::optional<Vec3> position, rotation, scale;
    std::vector<std::string> components;
    bool slot = false;
    std::string templ;
};

// "template" is reserved on <use> alone; on other elements it passes as an ordinary field or
// argument.
bool isReserved(std::string_view name, bool use) {
    return name == "name" || name == "active" || name == "tag" || name == "layer" || name == "position" ||
           name == "rotation" || name == "scale" || name == "component" || name == "slot" ||
           (use && name == "template");
}
} // namespace

/// Fills one component's fields from an element's attributes.
class AttributeFields final : public Fields {
public:
    AttributeFields(LayoutBuilder& builder, LayoutBuilder::Pending& pending, std::vector<bool>& used,
                    std::string_view component)
        : builder_(builder), fields_(pending.fields), used_(used), component_(component), object_(*pending.object),
          element_(pending.where) {}

    const std::string* text(std::string_view name) override {
        // A key qualified with the component's name wins over the plain one: for component "Text"
        // and field "size", "Text.size" (4 + 1 + 4 characters) is tried before "size". A plain key
        // passed over this way stays unused unless another component reads it.
        std::optional<std::size_t> found;
        for (std::size_t i = 0; i < fields_.size() && !found; ++i) {
            const auto& key = fields_[i].first;
            if (!component_.empty() && key.size() == component_.size() + 1 + name.size() &&
                key.starts_with(component_) && key[component_.size()] == '.' && key.ends_with(name))
                found = i;
        }
        for (std::size_t i = 0; i < fields_.size() && !found; ++i)
            if (fields_[i].first == name) found = i;
        if (!found) {
            // A value the component finds elsewhere (a theme's style) is reported at the element.
            current_ = &element_;
            return nullptr;
        }
        // object() and error() work on the value of the latest text() call, so a field's text has
        // to be asked for before its reference is resolved or its error reported.
        current_ = &fields_[*found].second;
        // The flags are shared by the object's components, so a value that several of them read
        // has its translation keys checked once.
        if (!used_[*found]) {
            used_[*found] = true;
            checkKey(*current_);
        }
        return &current_->text;
    }

    // The path is looked up in the scope where the value was written, so a path handed to a
    // template as an argument is relative to the user's document, not to the template.
    Object* object(std::string_view path) override { return builder_.resolve(current_->scope, path); }

    const void* asset(std::string_view kind, std::string_view name) override {
        return Assets::shared().find(kind, name, &assetReason_);
    }

    void error(std::string_view name, std::string_view message) override {
        // A reason left by the asset lookup is more exact than the general message; clearing it
        // keeps it out of the next field's error.
        std::string reason = assetReason_.empty() ? std::string(message) : assetReason_;
        assetReason_.clear();
        builder_.problem(*current_, "\"" + std::string(name) + "\": " + reason);
    }

    void callback(std::string_view name, Callback& cb) override {
        const std::string* t = text(name);
        if (!t) return;
        cb.text = *t;
        cb.bound = nullptr;
        // Binding waits for bindCallbacks(), when the whole instance is built and filled. The
        // address of cb is kept until then, so the component must not move it. An empty text
        // leaves the callback unbound without a problem.
        if (!t->empty()) builder_.callbacks_.push_back({&cb, std::string(name), *current_, &object_});
    }

private:
    /// A text "@key", or a list of them ("@a, @b"), names keys that the translations hold.
    void checkKey(const LayoutBuilder::Value& v) {
        const auto& check = LayoutElements::shared().translationCheck();
        // A lone "@" and a text starting with "@@" are not keys, and without a registered check
        // nothing is reported.
        if (!check || v.text.size() < 2 || v.text[0] != '@' || v.text[1] == '@') return;
        std::string_view rest = v.text;
        while (!rest.empty()) {
            // In "@ok, @cancel" the separator is found at 3: the item is "@ok", and skipping 2
            // characters leaves "@cancel" with its "@" for the next round. A comma not followed by
            // " @" stays part of the key.
            const std::size_t comma = rest.find(", @");
            const std::string_view item = rest.substr(0, comma);
            if (!check(item.substr(1))) builder_.problem(v, "no translation \"" + std::string(item.substr(1)) + "\"");
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 2);
        }
    }

    LayoutBuilder& builder_;
    LayoutBuilder::Attributes& fields_;
    std::vector<bool>& used_;
    std::string_view component_;
    Object& object_;
    const LayoutBuilder::Value& element_;
    const LayoutBuilder::Value* current_ = &element_;
    std::string assetReason_;
};

void LayoutBuilder::problem(const std::string& file, int line, const Scope* scope, std::string message) {
    // usedAt is empty for the outermost document, whose own file and line are enough to find the
    // mistake.
    if (scope && !scope->usedAt.empty()) message += " (in the instance at " + scope->usedAt + ")";
    problems_.push_back({file, line, std::move(message)});
}

void LayoutBuilder::problem(const Value& where, std::string message) {
    problem(where.file, where.line, where.scope, std::move(message));
}

LayoutBuilder::Scope& LayoutBuilder::newScope(const LayoutDocument& doc, int depth, std::string usedAt) {
    // Attribute values and other scopes' users keep pointers to a Scope, which is why scopes_ is a
    // deque: adding at its end leaves existing elements where they are.
    Scope& s = scopes_.emplace_back();
    // Only the address is kept, so the document has to outlive the building and filling.
    s.doc = &doc;
    s.depth = depth;
    s.usedAt = std::move(usedAt);
    return s;
}

Object* LayoutBuilder::resolve(const Scope* scope, std::string_view path) const {
    if (!scope) return nullptr;
    // In a scene scope root is null, so an empty path or "." finds nothing there.
    if (path.empty() || path == ".") return scope->root;
    if (scope->root) return scope->root->find(path);
    if (!scope->scene) return nullptr;
    auto slash = path.find('/');
    auto head = path.substr(0, slash);
    // A scene has no single root, so the first segment picks one by name: "Hud/score" finds root
    // "Hud" and then "score" below it. The first root with that name decides, even if the rest of
    // the path is not found under it.
    for (Object* root : scope->scene->roots())
        if (root->name() == head) return slash == std::string_view::npos ? root : root->find(path.substr(slash + 1));
    return nullptr;
}

void LayoutBuilder::resolveAttributes(const LayoutNode& node, const Scope& scope, Attributes& out) {
    for (const auto& a : node.attributes) {
        // The value starts out belonging to this document and scope; an argument may replace all
        // of that below.
        Value v{a.value, scope.doc->file, a.line, &scope};
        // "$$5" is the literal text "$5". A single "$" makes the whole value a parameter name; a
        // "$" further inside the text is left alone.
        if (a.value.starts_with("$$")) {
            v.text = a.value.substr(1);
        } else if (a.value.starts_with("$")) {
            std::string_view param = std::string_view(a.value).substr(1);
            const LayoutParam* declared = scope.doc->param(param);
            if (!declared) {
                problem(v, "\"" + a.name + "\": no parameter \"" + std::string(param) + "\" is declared");
                continue;
            }
            // A given argument replaces the whole Value, so messages point at the user's line and
            // paths resolve in the user's scope. A default replaces the text only and stays tied
            // to the template. Neither is expanded a second time.
            if (auto given = scope.arguments.find(param); given != scope.arguments.end())
                v = given->second;
            else if (declared->fallback)
                v.text = *declared->fallback;
            else
                continue; // an optional parameter left out leaves the field as the code has it
        }
        out.emplace_back(a.name, std::move(v));
    }
}

void LayoutBuilder::setActive(Object& o, bool active) {
    for (auto& top : tops_)
        if (top.object == &o) {
            // A top object is only marked here and stays inactive until activate(), so it does not
            // start before its fields are filled.
            top.active = active;
            return;
        }
    o.setActive(active);
}

// Returns null when the element yields no object; the reason is then already in problems_, so
// callers need not report it again. `top` is handed down through templates until a plain object is
// created.
Object* LayoutBuilder::build(const LayoutNode& node, Object* parent, Scope& scope, bool top) {
    const std::string& file = scope.doc->file;
    if (node.tag == "param") {
        problem(file, node.line, &scope, "<param> belongs directly inside the root element");
        return nullptr;
    }

    std::string componentOfTag, templ;
    bool use = node.tag == "use";
    if (node.tag != "object" && !use) {
        const auto* element = LayoutElements::shared().find(node.tag);
        if (!element) {
            problem(file, node.line, &scope, "unknown element <" + node.tag + ">");
            return nullptr;
        }
        // A registered tag names either a component or a template; with a template it goes on
        // exactly like <use>.
        componentOfTag = element->component;
        templ = element->templ;
    }

    Attributes attributes;
    resolveAttributes(node, scope, attributes);

    // Split off the attributes that name and place the object.
    Reserved r;
    Attributes fields;
    for (auto& [name, value] : attributes) {
        if (!isReserved(name, use)) {
            fields.emplace_back(name, std::move(value));
            continue;
        }
        // An unreadable value does not stop the build, so one load can report many mistakes;
        // complete() throws for them later.
        auto bad = [&] { problem(value, "\"" + name + "\": cannot read \"" + value.text + "\""); };
        if (name == "name") {
            r.name = value.text;
        } else if (name == "tag") {
            r.tag = value.text;
        } else if (name == "template") {
            r.templ = value.text;
        } else if (name == "component") {
            for (auto item : Fields::splitList(value.text)) r.components.emplace_back(item);
        } else if (name == "active" || name == "slot") {
            bool b = false;
            if (!Fields::parse(value.text, b)) bad();
            if (name == "active")
                r.active = b;
            else
                r.slot = b;
        } else if (name == "layer") {
            int n = 0;
            if (Fields::parse(value.text, n))
                r.layer = n;
            else
                bad();
        } else {
            Vec3 v{0};
            if (!Fields::parse(value.text, v))
                bad();
            else if (name == "position")
                r.position = v;
            else if (name == "rotation")
                r.rotation = v;
            else
                r.scale = v;
        }
    }
    if (use) {
        templ = r.templ;
        if (templ.empty()) {
            problem(file, node.line, &scope, "<use> needs a template");
            return nullptr;
        }
    }

    Object* o = nullptr;
    Scope* inner = nullptr;
    if (!templ.empty()) {
        // The outermost document has depth 0, so 24 nested templates pass and the 25th is refused.
        // This is what ends the recursion of a template that uses itself.
        if (scope.depth + 1 > kMaxTemplateDepth) {
            problem(file, node.line, &scope, "templates nest too deep (does \"" + templ + "\" use itself?)");
            return nullptr;
        }
        const Template* t = nullptr;
        try {
            t = &Assets::shared().get<Template>(templ);
        } catch (const ContentError& e) {
            // A missing file is the user's mistake; a wrong line inside the template is the template's.
            for (const auto& p : e.problems())
                if (p.line == 0)
                    problem(file, node.line, &scope, "template \"" + templ + "\": " + p.text());
                else
                    problem(p.file, p.line, nullptr, p.message + " (used at " + location(file, node.line) + ")");
            return nullptr;
        }
        const LayoutDocument& doc = t->document();
        inner = &newScope(doc, scope.depth + 1, location(file, node.line));
        // Fields that the template declares as parameters become its arguments, the others
        // override fields of the instance root. With "title" declared, title="Play" color="red"
        // fills $title and replaces the root's own color. Reserved names were split off earlier,
        // so a parameter named "layer" gets no value here.
        Attributes overrides;
        for (auto& field : fields) {
            if (doc.param(field.first))
                inner->arguments[field.first] = std::move(field.second);
            else
                overrides.push_back(std::move(field));
        }
        // The template's root may itself be an instance; the recursion ends at a plain object,
        // which has registered itself in pendingOf_ for the lookup below.
        o = build(doc.roots.front(), parent, *inner, top);
        if (!o) return nullptr;
        inner->root = o;
        // The user's attributes win over the template's own for the instance root.
        auto& mine = pending_[pendingOf_.at(o)].fields;
        // This runs after the nested build has applied its own overrides, so with templates inside
        // templates the outermost user has the last word. The moved value keeps the user's scope
        // for its paths.
        for (auto& field : overrides) {
            std::erase_if(mine, [&](const auto& f) { return f.first == field.first; });
            mine.push_back(std::move(field));
        }
    } else {
        // Without a name attribute, a template's root is called after the last part of the asset
        // name, and other objects after their tag.
        std::string name = r.name                                                      ? *r.name
                           : (&node == &scope.doc->roots.front() && !scope.doc->scene) ? lastSegment(scope.doc->name)
                                                                                       : node.tag;
        bool active = r.active.value_or(true);
        // A top object is created inactive whatever its attribute says, and the authored state is
        // kept in tops_. Objects below it can take their own state at once, as the top holds them
        // back.
        o = top || !active ? &world_.createInactive(name, parent) : &world_.create(name, parent);
        if (top) tops_.push_back({o, active});
        // The tag's own component is created before those listed in the component attribute.
        if (!componentOfTag.empty()) r.components.insert(r.components.begin(), componentOfTag);
        // An index is stored because pending_ may reallocate while the children are built.
        pendingOf_[o] = pending_.size();
        pending_.push_back({o, node.tag, std::move(fields), Value{{}, file, node.line, &scope}});
    }
    // A template's paths start at its root object. A scene scope keeps root null, which sends
    // resolve() to the scene's list of roots.
    if (&node == &scope.doc->roots.front() && !scope.doc->scene) scope.root = o;

    // For an instance these settings come after the template has applied its own, so they
    // overwrite them; what was not written stays as the template set it.
    if (r.name) o->setName(*r.name);
    if (r.tag) o->setTag(*r.tag);
    if (r.layer) o->setLayer(*r.layer);
    if (r.position) o->setLocalPosition(*r.position);
    if (r.rotation) o->setLocalEulerAngles(*r.rotation);
    if (r.scale) o->setLocalScale(*r.scale);
    // A plain object took its state when it was created; only an instance still needs the user's
    // value applied over the template's.
    if (r.active && inner) setActive(*o, *r.active);
    auto& registry = ComponentRegistry::shared();
    // On an instance these components join the template root's, and fill() later offers them the
    // same merged fields.
    for (const auto& c : r.components)
        if (!registry.create(c, *o)) problem(file, node.line, &scope, "unknown component \"" + c + "\"");
    // If several elements of one document are marked, the last one built is the slot.
    if (r.slot) scope.slot = o;

    // Children written inside an instance go into the template's slot, or under its root if it has
    // none. They are built in the user's scope, so their parameters and paths are the user's. A
    // slot marked in a template nested further inside belongs to another scope and is not seen
    // here.
    Object* holder = inner && inner->slot ? inner->slot : o;
    for (const auto& child : node.children) build(child, holder, scope, false);
    return o;
}

void LayoutBuilder::fill(Pending& p) {
    // One flag per attribute, shared by the components below; a flag still false after the last
    // describe() means that no component asked for the attribute.
    std::vector<bool> used(p.fields.size(), false);
    auto& registry = ComponentRegistry::shared();
    std::string names;
    for (Component* c : p.object->getComponents<Component>()) {
        std::string_view name = registry.nameOf(*c);
        AttributeFields fields(*this, p, used, name);
        c->describe(fields);
        if (!names.empty()) names += ", ";
        names += name.empty() ? "an unnamed component" : std::string(name);
    }
    for (std::size_t i = 0; i < used.size(); ++i) {
        if (used[i]) continue;
        std::string which = names.empty() ? "it has no components" : "its components: " + names;
        problem(p.fields[i].second,
                "unknown attribute \"" + p.fields[i].first + "\" of <" + p.element + "> (" + which + ")");
    }
}

void LayoutBuilder::bindCallbacks() {
    // Paths in a callback are resolved in the scope its text came from, which for an argument is
    // the user's.
    for (auto& pc : callbacks_) {
        const Scope* scope = pc.value.scope;
        std::string error = bindCallback(*pc.callback, *pc.object,
                                         [this, scope](std::string_view path) { return resolve(scope, path); });
        if (!error.empty()) problem(pc.value, "\"" + pc.field + "\": " + error);
    }
}

void LayoutBuilder::activate() {
    for (auto& top : tops_)
        if (top.active) top.object->setActive(true);
}

void LayoutBuilder::fail() {
    for (auto& top : tops_) top.object->destroy();
    // Clearing the list keeps a later activate() from touching destroyed objects.
    tops_.clear();
    throw ContentError(std::move(problems_));
}

Object& LayoutBuilder::instantiate(const LayoutDocument& doc, Object* parent, const TemplateArguments& arguments) {
    Scope& scope = newScope(doc, 0, {});
    for (const auto& [name, text] : arguments) {
        // Unknown arguments are noted instead of thrown, so they are reported together with
        // mistakes found while building.
        if (!doc.param(name)) {
            problem(doc.file, 0, nullptr, "no parameter \"" + name + "\" (given to instantiate)");
            continue;
        }
        scope.arguments[name] = Value{text, doc.file, 0, &scope};
    }
    Object* root = build(doc.roots.front(), parent, scope, true);
    if (!root) fail();
    finish();
    return *root;
}

void LayoutBuilder::beginScene(const LayoutDocument& doc, Scene& scene, const TemplateArguments& arguments) {
    // buildSceneRoot() relies on the scene and scope set here, so this has to run first.
    scene_ = &scene;
    sceneScope_ = &newScope(doc, 0, {});
    sceneScope_->scene = &scene;
    for (const auto& [name, text] : arguments) {
        if (!doc.param(name)) {
            problem(doc.file, 0, nullptr, "no parameter \"" + name + "\" (given to the scene)");
            continue;
        }
        sceneScope_->arguments[name] = Value{text, doc.file, 0, sceneScope_};
    }
}

void LayoutBuilder::buildSceneRoot(std::size_t index) {
    // The target scene is active only during this call, so a load spread over several frames does
    // not leave the world switched in between. Without a previous scene the new one stays active.
    Scene* previous = world_.activeScene();
    world_.setActiveScene(*scene_);
    build(sceneScope_->doc->roots.at(index), nullptr, *sceneScope_, true);
    if (previous) world_.setActiveScene(*previous);
}

void LayoutBuilder::complete() {
    // Mistakes in the structure end the load before any component reads fields, since references
    // into a half-built tree would only add misleading errors. Problems from filling and binding
    // are then collected together.
    if (!problems_.empty()) fail();
    for (std::size_t i = 0; i < pending_.size(); ++i) fill(pending_[i]);
    bindCallbacks();
    if (!problems_.empty()) fail();
}

void LayoutBuilder::finish() {
    complete();
    activate();
}

} // namespace mq::detail
