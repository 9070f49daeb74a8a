// Controller files:
//
//   <controller name="bowler">
//     <parameter name="Bowl" type="trigger"/>
//     <parameter name="State" type="int" value="0"/>
//     <slot name="BowlEmpty" length="2"/>                    (filled at run time by setOverride)
//     <layer name="base" default="Idle">                      (also weight="1" mask="chest, neck")
//       <state name="Idle" clip="bowler_idle"/>               (also speed, speedParameter, mirror,
//       <state name="Bowl" clip="BowlEmpty"/>                  mirrorParameter, loop)
//       <state name="Run">
//         <blend parameter="Speed"> <motion clip="jog" at="0"/> <motion clip="sprint" at="1"/> </blend>
//       </state>                                               (2D: parameterY="..." and at="x y")
//       <transition from="*" to="Bowl" duration="0.1"> <if parameter="Bowl"/> </transition>
//       <transition from="Bowl" to="Idle" exitTime="0.95" duration="0.05"/>
//       <transition from="Idle" to="Run" duration="0.2" fixed="true"> <if parameter="Speed" greater="0.1"/>
//       </transition>
//     </layer>
//   </controller>
//
// A condition is <if parameter="X"/> (a bool or trigger set), is="false", or one of
// greater, less, equals, notEquals with a number. A trigger that lets a transition
// through is consumed by it.

#include "platform/animation/controller.h"
#include "platform/animation/xml_reader.h"
#include "platform/core/fields.h"

#include <cstring>

namespace mq {

// This is 32-bit FNV-1a: a byte is XORed in before the multiply, and unsigned overflow simply
// wraps. Reading the characters as unsigned char keeps bytes above 127 from being sign-extended,
// so the result does not depend on whether the platform's char is signed.
std::uint32_t stateHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

// Returns the first match in file order, or -1. Transitions and defaultState store this index, so
// states must not be reordered or removed once something refers to them.
int AnimatorLayer::find(std::string_view state) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

// Names become indexes while the file is read. States and conditions keep the index, so the order
// of the parameters has to stay fixed afterwards.
int AnimatorController::findParameter(std::string_view n) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == n) return static_cast<int>(i);
    return -1;
}

int AnimatorController::findLayer(std::string_view n) const {
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == n) return static_cast<int>(i);
    return -1;
}

namespace {
using detail::XmlReader;

// Holds references, so it must not outlive the XML reader, the controller or the resolver. Its
// const methods still change the controller through that reference. They rely on xml.fail not
// returning, because the lines after a failed lookup use the index or pointer without another
// test.
struct Reader {
    const XmlReader& xml;
    AnimatorController& c;
    const ClipResolver& resolve;

    // Searches the parameters read so far, so a parameter has to be declared above the layer that
    // uses it. The returned index is valid in c.parameters, and its kind is one of those the
    // caller listed.
    int parameter(const pugi::xml_node& n, const char* attr, std::initializer_list<ParameterKind> kinds) const {
        std::string name = xml.text(n, attr);
        int p = c.findParameter(name);
        if (p < 0) xml.fail(n, "no parameter \"" + name + "\" (declare it with <parameter>)");
        bool fits = false;
        for (auto k : kinds) fits = fits || c.parameters[p].kind == k;
        if (!fits) xml.fail(n, "the parameter \"" + name + "\" is of the wrong kind here");
        return p;
    }

    // Slots are tried before the resolver, so a slot hides a clip of the same name. States naming
    // the same slot get the slot's own pointer, not a clip of their own. An empty resolver counts
    // as finding nothing, and the result is never null.
    ClipPtr clip(const pugi::xml_node& n, const std::string& name) const {
        for (auto& s : c.slots)
            if (s->name == name) return s;
        ClipPtr found = resolve ? resolve(name) : nullptr;
        if (!found) xml.fail(n, "no clip \"" + name + "\" (nor a <slot> of that name)");
        return found;
    }

    // The state is built in a local and appended after the last check, so its index in the layer
    // is its place among the state elements.
    void state(const pugi::xml_node& n, AnimatorLayer& layer) const {
        xml.allow(n, {"name", "clip", "speed", "speedParameter", "mirror", "mirrorParameter", "loop"});
        AnimatorState s;
        s.name = xml.text(n, "name");
        // find returns the first match, so a second state of the same name could never be reached
        // by a transition or as the default.
        if (layer.find(s.name) >= 0) xml.fail(n, "the state \"" + s.name + "\" is there twice");
        s.hash = stateHash(s.name);
        s.speed = xml.number(n, "speed", 1);
        s.mirror = xml.flag(n, "mirror", false);
        if (xml.has(n, "speedParameter")) s.speedParameter = parameter(n, "speedParameter", {ParameterKind::Float});
        if (xml.has(n, "mirrorParameter")) s.mirrorParameter = parameter(n, "mirrorParameter", {ParameterKind::Bool});
        // Written when the attribute is present; otherwise the field keeps its initial value, so
        // an unstated loop is not turned into loop="false" here.
        if (xml.has(n, "loop")) s.loop = xml.flag(n, "loop", false) ? 1 : 0;
        if (xml.has(n, "clip")) {
            s.clipName = xml.text(n, "clip");
            s.clip = clip(n, s.clipName);
        }
        if (auto blend = n.child("blend")) {
            // clip() fails rather than returning null, so a non-null s.clip means that the state
            // had a clip attribute.
            if (s.clip) xml.fail(blend, "a state plays a clip or a blend, not both");
            xml.allow(blend, {"parameter", "parameterY"});
            s.blendParameter = parameter(blend, "parameter", {ParameterKind::Float});
            bool twoD = xml.has(blend, "parameterY");
            if (twoD) s.blendParameterY = parameter(blend, "parameterY", {ParameterKind::Float});
            for (auto m : blend.children("motion")) {
                xml.allow(m, {"clip", "at"});
                BlendMotion motion;
                motion.clipName = xml.text(m, "clip");
                motion.clip = clip(m, motion.clipName);
                Vec4 at;
                // The count of numbers read has to match the blend's dimension exactly: at="0.5 1"
                // is refused in a 1D blend, and at="0.5" in a 2D one.
                if (xml.numbers(m, "at", at) != (twoD ? 2 : 1))
                    xml.fail(m, twoD ? "\"at\" needs two numbers in a 2D blend" : "\"at\" needs one number");
                motion.position = Vec2(at);
                s.blend.push_back(std::move(motion));
            }
            if (s.blend.empty()) xml.fail(blend, "a blend needs at least one <motion>");
            // Equal positions are refused too, which leaves a gap above zero between neighbours:
            // 0, 0.5, 0.5 fails at the third motion. A 2D blend has no such order to check.
            if (!twoD)
                for (std::size_t i = 1; i < s.blend.size(); ++i)
                    if (s.blend[i].position.x <= s.blend[i - 1].position.x)
                        xml.fail(blend, "the motions of a 1D blend go in rising order of \"at\"");
        }
        if (!s.clip && s.blend.empty()) xml.fail(n, "the state \"" + s.name + "\" needs a clip or a <blend>");
        layer.states.push_back(std::move(s));
    }

    // Both ends are looked up by name, so the layer's states must already have been read.
    void transition(const pugi::xml_node& n, AnimatorLayer& layer) const {
        xml.allow(n, {"from", "to", "exitTime", "duration", "fixed", "offset", "self"});
        AnimatorTransition t;
        std::string from = xml.text(n, "from"), to = xml.text(n, "to");
        // A from of "*" is taken as the any-state mark before any lookup. The check below tests
        // the text as well as the index, so the mark is not reported as a missing state.
        t.from = from == "*" ? AnimatorTransition::kAnyState : layer.find(from);
        t.to = layer.find(to);
        if (from != "*" && t.from < 0) xml.fail(n, "no state \"" + from + "\" in the layer \"" + layer.name + "\"");
        if (t.to < 0) xml.fail(n, "no state \"" + to + "\" in the layer \"" + layer.name + "\"");
        // The flag is kept apart from the number because a missing exitTime also reads as 1.
        // Without it, a transition with exitTime="1" would look the same as one with no exit time.
        t.hasExitTime = xml.has(n, "exitTime");
        t.exitTime = xml.number(n, "exitTime", 1);
        t.duration = xml.number(n, "duration", 0.25f);
        t.fixedDuration = xml.flag(n, "fixed", false);
        t.offset = xml.number(n, "offset", 0);
        t.toSelf = xml.flag(n, "self", false);
        for (auto w : n.children()) {
            // Children include text nodes as well as elements, and text is not an error here.
            if (w.type() != pugi::node_element) continue;
            if (std::strcmp(w.name(), "if") != 0)
                xml.fail(w, std::string("unexpected <") + w.name() + "> in <transition>");
            xml.allow(w, {"parameter", "is", "greater", "less", "equals", "notEquals"});
            TransitionCondition cond;
            cond.parameter =
                parameter(w, "parameter",
                          {ParameterKind::Float, ParameterKind::Int, ParameterKind::Bool, ParameterKind::Trigger});
            // The parameter's kind decides which attributes are legal: floats and ints need a
            // comparison, bools and triggers take "is".
            ParameterKind kind = c.parameters[cond.parameter].kind;
            bool numeric = kind == ParameterKind::Float || kind == ParameterKind::Int;
            const std::pair<const char*, ConditionKind> compare[] = {{"greater", ConditionKind::Greater},
                                                                     {"less", ConditionKind::Less},
                                                                     {"equals", ConditionKind::Equals},
                                                                     {"notEquals", ConditionKind::NotEquals}};
            bool compared = false;
            for (auto& [attr, k] : compare)
                if (xml.has(w, attr)) {
                    if (!numeric) xml.fail(w, "a bool or trigger is tested with is=\"true\" or is=\"false\"");
                    cond.kind = k;
                    cond.threshold = xml.number(w, attr);
                    compared = true;
                }
            // With no comparison attribute, "is" defaults to true, so a bare condition on the
            // trigger Bowl becomes IsTrue. The same bare form on a float or int is refused, since
            // it would give no threshold.
            if (!compared) {
                if (numeric) xml.fail(w, "a number is tested with greater, less, equals or notEquals");
                cond.kind = xml.flag(w, "is", true) ? ConditionKind::IsTrue : ConditionKind::IsFalse;
                if (kind == ParameterKind::Trigger && cond.kind == ConditionKind::IsFalse)
                    xml.fail(w, "a trigger can only be tested as set");
            }
            t.conditions.push_back(cond);
        }
        // Taken before the push, so it is the place the transition is about to get. The lists hold
        // indexes rather than pointers, which would dangle when the transitions vector grows.
        int index = static_cast<int>(layer.transitions.size());
        if (t.from == AnimatorTransition::kAnyState)
            layer.anyState.push_back(index);
        else
            layer.states[t.from].transitions.push_back(index);
        layer.transitions.push_back(std::move(t));
    }

    void layer(const pugi::xml_node& n) const {
        xml.allow(n, {"name", "default", "weight", "mask"});
        AnimatorLayer l;
        l.name = xml.text(n, "name");
        l.weight = xml.number(n, "weight", 1);
        std::string mask = xml.text(n, "mask", "");
        for (auto item : Fields::splitList(mask)) l.mask.emplace_back(item);
        // States are read in a pass of their own, so a transition may name a state written further
        // down. The second pass takes the transitions in file order and refuses unknown elements.
        for (auto s : n.children("state")) state(s, l);
        if (l.states.empty()) xml.fail(n, "the layer \"" + l.name + "\" has no states");
        for (auto child : n.children()) {
            if (child.type() != pugi::node_element) continue;
            std::string kind = child.name();
            if (kind == "transition")
                transition(child, l);
            else if (kind != "state")
                xml.fail(child, "unexpected <" + kind + "> in <layer>");
        }
        // Without a default attribute the layer starts in the first state of the file. The check
        // for an empty layer above is what makes front() valid here.
        std::string def = xml.text(n, "default", l.states.front().name.c_str());
        l.defaultState = l.find(def);
        if (l.defaultState < 0) xml.fail(n, "no state \"" + def + "\" to start in");
        c.layers.push_back(std::move(l));
    }
};
} // namespace

// Goes through the children once, in file order, which is why parameters and slots must precede
// the layers that name them. The controller is returned only when the whole file has been
// accepted.
ControllerPtr readController(std::string_view text, std::string_view fileName, const ClipResolver& clips) {
    XmlReader xml(text, fileName);
    auto root = xml.root("controller");
    xml.allow(root, {"name"});
    auto c = std::make_shared<AnimatorController>();
    c->name = xml.text(root, "name");
    Reader r{xml, *c, clips};
    for (auto n : root.children()) {
        if (n.type() != pugi::node_element) continue;
        std::string kind = n.name();
        if (kind == "parameter") {
            xml.allow(n, {"name", "type", "value"});
            AnimatorParameter p;
            p.name = xml.text(n, "name");
            if (c->findParameter(p.name) >= 0) xml.fail(n, "the parameter \"" + p.name + "\" is there twice");
            std::string type = xml.text(n, "type");
            if (type == "float")
                p.kind = ParameterKind::Float;
            else if (type == "int")
                p.kind = ParameterKind::Int;
            else if (type == "bool")
                p.kind = ParameterKind::Bool;
            else if (type == "trigger")
                p.kind = ParameterKind::Trigger;
            else
                xml.fail(n, "a parameter's type is float, int, bool or trigger, not \"" + type + "\"");
            // Every kind keeps its starting value as a float, so a bool is stored as 1 or 0.
            // Without a value attribute, a parameter starts at 0.
            if (p.kind == ParameterKind::Bool)
                p.value = xml.flag(n, "value", false) ? 1.f : 0.f;
            else
                p.value = xml.number(n, "value", 0);
            c->parameters.push_back(std::move(p));
        } else if (kind == "slot") {
            // A slot is a clip given just a name, a length and a loop flag. A state can therefore
            // refer to it at load time without the resolver knowing the name.
            xml.allow(n, {"name", "length", "loop"});
            auto slot = std::make_shared<AnimationClip>();
            slot->name = xml.text(n, "name");
            slot->length = xml.number(n, "length", 1);
            slot->loop = xml.flag(n, "loop", false);
            c->slots.push_back(std::move(slot));
        } else if (kind == "layer") {
            r.layer(n);
        } else {
            xml.fail(n, "unexpected <" + kind + "> in <controller>");
        }
    }
    if (c->layers.empty()) xml.fail(root, "a controller needs at least one <layer>");
    return c;
}

} // namespace mq
