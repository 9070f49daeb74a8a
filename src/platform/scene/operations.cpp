/*
 * Turns callback text such as Path.op(arg) into a function that can be called.
 * parseOperationCall() splits the text, findOn() asks an object's components for the operation by
 * running their describe() with an OperationFinder, and bindCallback() joins the two and stores
 * the result. Errors come back as text, and an empty string means success.
 */
#include "platform/scene/operations.h"

#include "platform/core/component.h"

#include <cctype>

namespace mq {

namespace {
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool isName(std::string_view s) {
    if (s.empty()) return false;
    // The cast is needed because isalnum() is undefined for negative char values; an empty name is
    // refused above.
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

/// Collects one named operation from a component's describe().
class OperationFinder final : public Fields {
public:
    explicit OperationFinder(std::string_view name) : name_(name) {}
    // Null for each field makes describe() run as if no attribute was given, so the search only
    // picks up operations.
    const std::string* text(std::string_view) override { return nullptr; }
    Object* object(std::string_view) override { return nullptr; }
    void error(std::string_view, std::string_view) override {}
    void operationRaw(std::string_view name, OperationBinder bind) override {
        // If a component offers the name twice, the first one counts.
        if (name == name_ && !found) found = std::move(bind);
    }
    OperationBinder found;

private:
    std::string_view name_;
};

/// The operation on one object's components; the component that offers it in `owner`.
Fields::OperationBinder findOn(Object& o, std::string_view name, Component*& owner) {
    for (Component* c : o.getComponents<Component>()) {
        OperationFinder finder(name);
        c->describe(finder);
        if (finder.found) {
            owner = c;
            return std::move(finder.found);
        }
    }
    return {};
}
} // namespace

// Menu/Panel.show("main") gives target Menu/Panel, name show and argument main. `call` is written
// only on success.
bool parseOperationCall(std::string_view text, OperationCall& call) {
    text = trim(text);
    std::string_view head = text, arg;
    if (auto open = text.find('('); open != std::string_view::npos) {
        if (text.back() != ')') return false;
        head = trim(text.substr(0, open));
        // The 2 stands for both parentheses: op(ab) has 6 characters and opens at 2, leaving 2 for
        // the argument. op() gives an empty one, the same as plain op.
        arg = trim(text.substr(open + 1, text.size() - open - 2));
        if (arg.size() >= 2 && (arg.front() == '"' || arg.front() == '\'') && arg.back() == arg.front())
            arg = arg.substr(1, arg.size() - 2);
    }
    std::string_view target, name = head;
    // The last dot separates the path from the operation, so the path may contain dots itself.
    // Dots in the argument do not matter, as it was cut off before.
    if (auto dot = head.rfind('.'); dot != std::string_view::npos) {
        target = trim(head.substr(0, dot));
        name = trim(head.substr(dot + 1));
        if (target.empty()) return false;
    }
    if (!isName(name)) return false;
    call = {std::string(target), std::string(name), std::string(arg)};
    return true;
}

std::string bindCallback(Callback& cb, Object& from, const ObjectLookup& lookup) {
    // Clearing first leaves the callback unbound on each error return below.
    cb.bound = nullptr;
    OperationCall call;
    if (!parseOperationCall(cb.text, call))
        return "\"" + cb.text + "\" is not a call (write op, op(arg) or Path.op(arg))";

    Component* owner = nullptr;
    Fields::OperationBinder binder;
    std::string where;
    if (!call.target.empty()) {
        Object* target = lookup ? lookup(call.target) : from.find(call.target);
        if (!target) return "no object \"" + call.target + "\" for \"" + cb.text + "\"";
        binder = findOn(*target, call.name, owner);
        where = "on \"" + call.target + "\"";
    } else {
        // Without a path the search climbs from the object to its ancestors, and the nearest one
        // that offers the operation wins. With a path only the named object is asked.
        for (Object* o = &from; o && !binder; o = o->parent()) binder = findOn(*o, call.name, owner);
        where = "on \"" + from.path() + "\" or above it";
    }
    if (!binder) return "no operation \"" + call.name + "\" " + where;
    std::function<void()> fn = binder(call.argument);
    // An empty function is how the binder refuses an argument, whether missing or unsuitable.
    if (!fn) {
        if (call.argument.empty()) return "operation \"" + call.name + "\" needs an argument";
        return "operation \"" + call.name + "\" cannot take \"" + call.argument + "\"";
    }
    // The Ref is tested at each call, so the callback does nothing once its component is gone.
    cb.bound = [life = Ref<Component>(owner), fn = std::move(fn)] {
        if (life) fn();
    };
    return {};
}

std::string callOperation(Object& from, std::string_view text) {
    Callback cb{std::string(text), {}};
    // No lookup is passed, so a path in the text is searched from `from` itself.
    std::string error = bindCallback(cb, from);
    if (error.empty()) cb();
    return error;
}

} // namespace mq
