/*
 * Turns a controller's YAML into an AnimatorController in which names have become indices and clip
 * pointers, and keeps each loaded controller for later calls. Parsing runs in dependency order:
 * parameters, then the states that refer to them, then the default state and the transitions,
 * which need both. Each helper hands a mistake to Fail on the entry concerned and carries on as if
 * the value were good, so it relies on Fail not returning.
 */
#include "platform/animation/AnimatorController.h"

#include <map>
#include <memory>
#include <sstream>

#include "platform/animation/AnimationClip.h"
#include "platform/core/Content.h"
#include "platform/core/Errors.h"

namespace {

using Test = TransitionCondition::Test;

AnimatorParameter ParseParameter(const Data& entry) {
    AnimatorParameter parameter;
    parameter.name = entry.Key();
    parameter.id = ParameterIdOf(parameter.name);
    // Both spellings meet here: in `IsStop: bool` the entry itself is the kind, while a table
    // holds it under `kind`.
    const Data& kind = entry.IsTable() ? entry["kind"] : entry;
    if (entry.IsTable()) entry.AllowOnly({"kind", "default"});
    // The position in this list is cast to the enum, so the order must match ParameterKind; a new
    // kind has to be added at the same place in both.
    parameter.kind = static_cast<ParameterKind>(kind.OneOf({"bool", "int", "float", "trigger"}));
    if (!entry.IsTable() || !entry.Has("default")) return parameter;
    const Data& value = entry["default"];
    switch (parameter.kind) {
        case ParameterKind::Bool: parameter.defaultValue = value.Bool() ? 1.f : 0.f; break;
        case ParameterKind::Int: parameter.defaultValue = static_cast<float>(value.Int()); break;
        case ParameterKind::Float: parameter.defaultValue = value.Float(); break;
        case ParameterKind::Trigger: value.Fail("a trigger has no default"); break;
    }
    return parameter;
}

// "Name", "!Name", or "Name <op> value" with <op> one of == != > < >= <=.
TransitionCondition ParseCondition(const Data& item, const AnimatorController& controller) {
    // Words are split at white space, so "Pace > 0.5" gives three, while "Pace>0.5" is one long
    // name that fails the parameter lookup below. A fourth word lands in `extra` and is refused.
    std::istringstream words{item.String()};
    std::string name, op, value, extra;
    words >> name >> op >> value >> extra;
    if (name.empty() || !extra.empty() || (!op.empty() && value.empty())) {
        item.Fail("a condition is \"Name\", \"!Name\" or \"Name <op> value\"");
    }
    TransitionCondition condition;
    const bool negated = name.front() == '!';
    if (negated) name.erase(0, 1);
    condition.parameter = controller.FindParameter(ParameterIdOf(name));
    if (condition.parameter < 0) item.Fail("there is no parameter named \"" + name + "\"");
    const ParameterKind kind = controller.parameters[condition.parameter].kind;
    if (op.empty()) {
        if (kind != ParameterKind::Bool && kind != ParameterKind::Trigger) item.Fail("a number needs a comparison");
        if (negated && kind == ParameterKind::Trigger) item.Fail("a trigger cannot be negated");
        condition.test = negated ? Test::IsFalse : Test::IsTrue;
        return condition;
    }
    if (negated) item.Fail("negate a comparison by its operator");
    if (kind == ParameterKind::Trigger) item.Fail("a trigger takes no comparison");
    if (kind == ParameterKind::Bool) {
        if (op != "==" && op != "!=") item.Fail("a bool is compared with == or !=");
        if (value != "true" && value != "false") item.Fail("a bool is true or false");
        // The test is true when value and operator agree. For "Flag != false" both sides are
        // false, hence equal, giving IsTrue; for "Flag == false" they differ, giving IsFalse.
        condition.test = (value == "true") == (op == "==") ? Test::IsTrue : Test::IsFalse;
        return condition;
    }
    static const std::map<std::string, Test, std::less<>> kOperators{
        {"==", Test::Equal}, {"!=", Test::NotEqual},       {">", Test::Greater},
        {"<", Test::Less},   {">=", Test::GreaterOrEqual}, {"<=", Test::LessOrEqual}};
    const auto found = kOperators.find(op);
    if (found == kOperators.end()) item.Fail("unknown comparison \"" + op + "\"");
    condition.test = found->second;
    if (kind == ParameterKind::Float && (condition.test == Test::Equal || condition.test == Test::NotEqual)) {
        item.Fail("a float is compared with <, >, <= or >=");
    }
    // std::stoi and std::stof stop at the first character they cannot use, so "3.5" for an int
    // reads 3 with one of three characters used, and the size check refuses it. Their
    // invalid_argument and out_of_range both derive from logic_error, so text that is no number
    // and a number out of range end in the same message.
    try {
        std::size_t used = 0;
        condition.value =
            kind == ParameterKind::Int ? static_cast<float>(std::stoi(value, &used)) : std::stof(value, &used);
        if (used != value.size()) throw std::invalid_argument{value};
    } catch (const std::logic_error&) {
        item.Fail("\"" + value + "\" is not a number of the parameter's kind");
    }
    return condition;
}

int StateNamed(const Data& item, const AnimatorController& controller) {
    const int index = controller.FindState(item.String());
    if (index < 0) item.Fail("there is no state named \"" + item.String() + "\"");
    return index;
}

// Checks the kind as well as the name, so an index stored for a blend or a speed always refers to
// a float parameter.
int FloatParameter(const Data& item, const AnimatorController& controller) {
    const int index = controller.FindParameter(ParameterIdOf(item.String()));
    if (index < 0 || controller.parameters[index].kind != ParameterKind::Float) {
        item.Fail("there is no float parameter named \"" + item.String() + "\"");
    }
    return index;
}

const AnimationClip& ClipNamed(const Data& item,
                               const std::function<const AnimationClip&(const std::string&)>& clipNamed) {
    // A clip that cannot be resolved is reported again through the item, which ties the message to
    // the place in the controller that names the clip.
    try {
        return clipNamed(item.String());
    } catch (const StartError& error) {
        item.Fail(error.what());
    }
}

// `clip: name`, or `blend: Parameter` with `clips: [[threshold, name], ...]`.
void ParseMotions(const Data& entry, const AnimatorController& controller,
                  const std::function<const AnimationClip&(const std::string&)>& clipNamed, AnimatorState& state) {
    // The two sides are equal when both keys are given or neither is, so this one test refuses
    // both mistakes.
    if (entry.Has("clip") == entry.Has("blend")) entry.Fail("a state has a clip or a blend");
    if (const Data* clip = entry.Find("clip")) {
        if (entry.Has("clips")) entry["clips"].Fail("a state with one clip has no clips");
        // Only the clip's address is kept, so what `clipNamed` returns must outlive the
        // controller.
        state.motions.push_back({&ClipNamed(*clip, clipNamed), 0});
        return;
    }
    state.blendParameter = FloatParameter(entry["blend"], controller);
    for (const Data& item : entry["clips"].Items()) {
        if (!item.IsList() || item.Items().size() != 2) item.Fail("a blended clip is [threshold, clip]");
        const StateMotion motion{&ClipNamed(item.At(1), clipNamed), item.At(0).Float()};
        // Equal thresholds are refused too, so two neighbours always have a gap between them:
        // [0.5, a], [0.5, b] fails at the second item.
        if (!state.motions.empty() && motion.threshold <= state.motions.back().threshold) {
            item.Fail("thresholds must rise");
        }
        state.motions.push_back(motion);
    }
    if (state.motions.size() < 2 || state.motions.size() > AnimatorState::kMostBlended) {
        entry["clips"].Fail("a blend has 2 to " + std::to_string(AnimatorState::kMostBlended) + " clips");
    }
}

AnimatorTransition ParseTransition(const Data& item, const AnimatorController& controller) {
    item.AllowOnly({"from", "to", "when", "exitTime", "fade"});
    AnimatorTransition transition;
    // The word "any" is taken before state names are looked up, so a state with that name cannot
    // be given as a source.
    transition.from = item["from"].String() == "any" ? -1 : StateNamed(item["from"], controller);
    transition.to = StateNamed(item["to"], controller);
    for (const Data& condition : item.Items("when")) {
        transition.conditions.push_back(ParseCondition(condition, controller));
        // Once one condition is a trigger this stays true, whatever conditions follow. The index
        // is valid because ParseCondition has already resolved it.
        transition.usesTrigger =
            transition.usesTrigger ||
            controller.parameters[transition.conditions.back().parameter].kind == ParameterKind::Trigger;
    }
    transition.exitTime = item.Float("exitTime", -1);
    transition.fadeSeconds = item.Float("fade", 0);
    if (transition.fadeSeconds < 0) item["fade"].Fail("a fade cannot be negative");
    // An exit time of 0 counts as given, so it is enough without conditions; a negative one is the
    // same as leaving it out.
    if (transition.conditions.empty() && transition.exitTime < 0) {
        item.Fail("a transition needs a condition or an exit time");
    }
    return transition;
}

}  // namespace

// Returns the first match; ParseController refuses a second parameter with the same id, so there
// is at most one.
int AnimatorController::FindParameter(ParameterId id) const {
    for (int i = 0; i < static_cast<int>(parameters.size()); ++i) {
        if (parameters[i].id == id) return i;
    }
    return -1;
}

int AnimatorController::FindState(std::string_view stateName) const {
    for (int i = 0; i < static_cast<int>(states.size()); ++i) {
        if (states[i].name == stateName) return i;
    }
    return -1;
}

AnimatorController ParseController(const Data& data, std::string name,
                                   const std::function<const AnimationClip&(const std::string&)>& clipNamed) {
    data.AllowOnly({"parameters", "default", "states", "transitions"});
    AnimatorController controller;
    controller.name = std::move(name);
    for (const Data& entry : data.Items("parameters")) {
        AnimatorParameter parameter = ParseParameter(entry);
        // Compares ids, not names, so it also catches two different names with the same hash,
        // which no later lookup could tell apart.
        if (controller.FindParameter(parameter.id) >= 0) {
            entry.Fail("the parameter \"" + parameter.name + "\" is given twice or shares its id with another");
        }
        controller.parameters.push_back(std::move(parameter));
    }
    for (const Data& entry : data.Items("states")) {
        entry.AllowOnly({"clip", "blend", "clips", "speed", "speedParameter", "loop", "behaviours"});
        if (controller.FindState(entry.Key()) >= 0) entry.Fail("the state \"" + entry.Key() + "\" is given twice");
        AnimatorState state;
        state.name = entry.Key();
        ParseMotions(entry, controller, clipNamed, state);
        state.speed = entry.Float("speed", 1);
        if (const Data* parameter = entry.Find("speedParameter"))
            state.speedParameter = FloatParameter(*parameter, controller);
        // ParseMotions leaves at least one motion, so front() is valid. For a blend, the clip with
        // the lowest threshold decides whether the state loops by default.
        state.loop = entry.Bool("loop", state.motions.front().clip->loop);
        if (const Data* behaviours = entry.Find("behaviours")) state.behaviours = behaviours->Strings();
        controller.states.push_back(std::move(state));
    }
    if (controller.states.empty()) data.Fail("a controller needs at least one state");
    // Comes after the check for an empty list, so index 0 is a real state when no default is
    // named.
    controller.defaultState = data.Has("default") ? StateNamed(data["default"], controller) : 0;
    // Transitions from a named state wait here so that those from any state come first, with file
    // order kept within each group: Idle to Run, any to Hit, Run to Idle is stored as any to Hit,
    // Idle to Run, Run to Idle.
    std::vector<AnimatorTransition> fromStates;
    for (const Data& item : data.Items("transitions")) {
        AnimatorTransition transition = ParseTransition(item, controller);
        (transition.from < 0 ? controller.transitions : fromStates).push_back(std::move(transition));
    }
    controller.transitions.insert(controller.transitions.end(), fromStates.begin(), fromStates.end());
    return controller;
}

namespace Controllers {

// The map owns each controller and never drops one, so the returned reference stays valid as more
// are loaded and callers may keep it.
const AnimatorController& Get(const std::string& name) {
    static std::map<std::string, std::unique_ptr<AnimatorController>, std::less<>> loaded;
    if (const auto found = loaded.find(name); found != loaded.end()) return *found->second;
    const std::string path = "animation/" + name + ".yaml";
    // The name is checked before the path is looked up: an empty one, or one with a slash,
    // backslash or dot, is refused as unknown.
    if (name.empty() || name.find_first_of("/\\.") != std::string::npos || !Content::Exists(path)) {
        throw StartError("there is no animation controller named \"" + name + "\"");
    }
    const Data& data = Content::Load(path);
    // A model variant that moves as its base does names that model's controller and nothing else.
    if (const Data* base = data.Find("base")) {
        data.AllowOnly({"base"});
        const std::string basePath = "animation/" + base->String() + ".yaml";
        // A base that is itself a variant is refused, so the call below goes one level deep and
        // two variants naming each other cannot recurse forever. A base that does not exist passes
        // here and is reported by that call.
        if (Content::Exists(basePath) && Content::Load(basePath).Has("base"))
            base->Fail("a base is a whole controller, not another variant");
        // Nothing is stored under the variant's name: it yields the very object its base does, not
        // a copy.
        return Get(base->String());
    }
    // Parsing finishes before anything is stored, so a controller that fails leaves no half-built
    // entry behind.
    auto controller = std::make_unique<AnimatorController>(ParseController(data, name, Clips::Get));
    return *loaded.emplace(name, std::move(controller)).first->second;
}

}  // namespace Controllers
