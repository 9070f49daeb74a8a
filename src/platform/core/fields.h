#pragma once
// Authored data bound by name. A component names its fields and operations once:
//
//   void describe(Fields& f) override {
//       f("_ScreeName", _ScreeName);        // an enum, by member name
//       f("canvasGroup", canvasGroup);      // Ref<CanvasGroup>: a path to an object
//       f.operation("answer", [this](int button) { answer(button); });
//   }
//
// The scene loader fills fields from the attributes of a layout or scene file, and an
// event attribute (onClick="answer(1)") calls a named operation with its argument.
// Errors name the file and line.
//
// Where the authored name is the member's own, MQ_FIELDS binds a list of members
// without writing each name twice:
//
//   void describe(Fields& f) override {
//       Screen::describe(f);
//       MQ_FIELDS(f, _ScreeName, canvasGroup, titleText);   // f("_ScreeName", _ScreeName); ...
//       f("iconSprite", _icon);                             // a name of its own stays explicit
//   }
//
// Its arguments are plain member names; each is read exactly as f(name, member) reads it.

#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/record.h"

#include <charconv>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace mq {

class Object;
class Component;

/// A bound call to a named operation, as authored: "answer(1)" or "Panel.close()".
struct Callback {
    std::string text;
    std::function<void()> bound;
    void operator()() const {
        if (bound) bound();
    }
    explicit operator bool() const { return static_cast<bool>(bound); }
};

class Fields {
public:
    virtual ~Fields() = default;

    /// The authored text of a field, or null when it was not authored.
    virtual const std::string* text(std::string_view name) = 0;
    /// An object by path, relative to the instance being loaded; null when missing.
    virtual Object* object(std::string_view path) = 0;
    /// A named asset of a kind ("sprite", "clip", "template", ...); null when missing.
    virtual const void* asset(std::string_view /*kind*/, std::string_view /*name*/) { return nullptr; }
    /// Reports a field whose text is wrong.
    virtual void error(std::string_view name, std::string_view message) = 0;
    /// Reads an authored argument and returns the call with it bound, or an empty function
    /// when the argument does not read as the operation's parameter type.
    using OperationBinder = std::function<std::function<void()>(std::string_view argument)>;
    /// Offers an operation by name; only the binder of callbacks collects them.
    virtual void operationRaw(std::string_view /*name*/, OperationBinder /*bind*/) {}
    /// Binds a callback field (the binder resolves it after the instance exists).
    virtual void callback(std::string_view name, Callback& cb) {
        if (auto* t = text(name)) cb.text = *t;
    }

    template <class T>
    void operator()(std::string_view name, T& value) {
        const std::string* t = text(name);
        if (!t) return;
        if (!parse(*t, value)) error(name, "cannot read \"" + *t + "\"");
    }
    void operator()(std::string_view name, Callback& cb) { callback(name, cb); }
    /// A named asset; its type names the kind (`static constexpr const char* kAssetKind = "sprite";`).
    /// An empty text authors "none".
    template <class T>
    requires requires { T::kAssetKind; }
    void operator()(std::string_view name, const T*& value) {
        const std::string* t = text(name);
        if (!t) return;
        value = t->empty() ? nullptr : static_cast<const T*>(asset(T::kAssetKind, *t));
        if (!t->empty() && !value) error(name, std::string("no ") + T::kAssetKind + " \"" + *t + "\"");
    }

    template <class F>
    void operation(std::string_view name, F&& fn) {
        operationRaw(name, adapt(std::function(std::forward<F>(fn))));
    }

    // Parsers of authored text, shared with the tests.
    static bool parse(std::string_view t, std::string& v) {
        v = t;
        return true;
    }
    static bool parse(std::string_view t, bool& v) {
        if (t == "true" || t == "1")
            v = true;
        else if (t == "false" || t == "0")
            v = false;
        else
            return false;
        return true;
    }
    template <class N>
    requires std::is_arithmetic_v<N>
    static bool parse(std::string_view t, N& v) {
        if constexpr (std::is_floating_point_v<N>) {
            double d = 0;
            if (!parseDouble(t, d)) return false;
            v = static_cast<N>(d);
            return true;
        } else {
            auto r = std::from_chars(t.data(), t.data() + t.size(), v);
            return r.ec == std::errc() && r.ptr == t.data() + t.size();
        }
    }
    template <NamedEnum E>
    static bool parse(std::string_view t, E& v) {
        if (auto e = enumFromName<E>(t)) {
            v = *e;
            return true;
        }
        int n = 0;
        if (!parse(t, n)) return false;
        v = static_cast<E>(n);
        return true;
    }
    static bool parse(std::string_view t, Vec2& v) { return parseFloats(t, &v.x, 2); }
    static bool parse(std::string_view t, Vec3& v) { return parseFloats(t, &v.x, 3); }
    /// "r g b a" in 0..1, or "#RRGGBB" / "#RRGGBBAA".
    static bool parse(std::string_view t, Vec4& v);
    template <class T>
    static bool parse(std::string_view t, std::vector<T>& v) {
        v.clear();
        for (auto item : splitList(t)) {
            T x{};
            if (!parse(item, x)) return false;
            v.push_back(std::move(x));
        }
        return true;
    }
    static bool parseDouble(std::string_view t, double& d);
    static bool parseFloats(std::string_view t, float* out, int count);
    /// Splits on commas (or on whitespace when there is no comma), trimming each item.
    static std::vector<std::string_view> splitList(std::string_view t);

    // References to objects and to components on them.
    void operator()(std::string_view name, Ref<Object>& value) {
        if (const std::string* t = text(name)) {
            Object* o = object(*t);
            if (!o) error(name, "no object \"" + *t + "\"");
            value = o;
        }
    }
    template <class T>
    requires std::is_base_of_v<Component, T>
    void operator()(std::string_view name, Ref<T>& value) {
        if (const std::string* t = text(name)) {
            T* found = findComponent<T>(*t);
            if (!found) error(name, "no such object or component at \"" + *t + "\"");
            value = found;
        }
    }
    template <class T>
    requires std::is_base_of_v<Component, T>
    void operator()(std::string_view name, std::vector<Ref<T>>& value) {
        if (const std::string* t = text(name)) {
            value.clear();
            for (auto item : splitList(*t)) {
                T* found = findComponent<T>(item);
                if (!found) error(name, "no such object or component at \"" + std::string(item) + "\"");
                value.emplace_back(found);
            }
        }
    }
    void operator()(std::string_view name, std::vector<Ref<Object>>& value) {
        if (const std::string* t = text(name)) {
            value.clear();
            for (auto item : splitList(*t)) {
                Object* o = object(item);
                if (!o) error(name, "no object \"" + std::string(item) + "\"");
                value.emplace_back(o);
            }
        }
    }
    template <class T>
    requires requires { T::kAssetKind; }
    void operator()(std::string_view name, std::vector<const T*>& value) {
        if (const std::string* t = text(name)) {
            value.clear();
            for (auto item : splitList(*t)) {
                auto* found = static_cast<const T*>(asset(T::kAssetKind, item));
                if (!found) error(name, std::string("no ") + T::kAssetKind + " \"" + std::string(item) + "\"");
                value.push_back(found);
            }
        }
    }

private:
    template <class T>
    T* findComponent(std::string_view path);

    template <class... A>
    static OperationBinder adapt(std::function<void(A...)> fn) {
        if constexpr (sizeof...(A) == 0) {
            return [fn](std::string_view arg) -> std::function<void()> {
                if (!arg.empty()) return {};
                return fn;
            };
        } else {
            static_assert(sizeof...(A) == 1, "an operation takes at most one argument");
            return [fn](std::string_view arg) -> std::function<void()> {
                std::tuple<std::decay_t<A>...> holder{};
                if (!parse(arg, std::get<0>(holder))) return {};
                return [fn, holder] { std::apply(fn, holder); };
            };
        }
    }
};

template <class T>
T* Fields::findComponent(std::string_view path) {
    Object* o = object(path);
    return o ? o->getComponent<T>() : nullptr;
}

/// Binds each member under the matching name, in order; the work of MQ_FIELDS.
template <class... T>
void bindFields(Fields& f, const std::vector<std::string_view>& names, T&... members) {
    std::size_t i = 0;
    (f(names[i++], members), ...);
}

} // namespace mq

/// Binds members whose authored name is the member's own name (see the comment at the top).
#define MQ_FIELDS(fields, ...)                                                                                         \
    ::mq::bindFields(                                                                                                  \
        fields,                                                                                                        \
        []() -> const std::vector<std::string_view>& {                                                                 \
            static const std::vector<std::string_view> names = ::mq::detail::splitNames(#__VA_ARGS__);                 \
            return names;                                                                                              \
        }(),                                                                                                           \
        __VA_ARGS__)
