#pragma once
// An animator controller: the states of an animator (each playing a clip), its parameters and the
// transitions between states. Transitions are instant (no cross-fade).
//
// JSON (assets/<path>.controller.json, or .json; Resources::Load<AnimatorController>(path)):
//   {"parameters": [{"name": "playAnim", "type": "Trigger"},
//                   {"name": "walk", "type": "Bool", "default": false},
//                   {"name": "count", "type": "Int", "default": 0},
//                   {"name": "speed", "type": "Float", "default": 0.5}],
//    "defaultState": "Idle",            default: the first state
//    "states": [{"name": "Idle"},       a state without a clip lasts 1 s and animates nothing
//               {"name": "CoinJump", "clip": "Animations/CoinJump", "speed": 1},
//               {"name": "Blink", "clip": { ...an inline clip, see AnimationClip.h... }}],
//    "transitions": [
//      {"from": "Idle", "to": "CoinJump", "conditions": [{"parameter": "playAnim"}]},
//      {"from": "CoinJump", "to": "Idle", "exitTime": 1.0},
//      {"from": "Any", "to": "Sad", "conditions": [{"parameter": "Sad", "mode": "If"}],
//       "canTransitionToSelf": false}]}
// Conditions: "mode" is If / IfNot (bools and triggers; the default for them), Greater / Less
// (floats and ints against "threshold"), Equals / NotEqual (ints). Every condition must hold.
// With "exitTime" (normalised: 1 = the end of one pass) a transition waits until the state's
// normalised time reaches it (for looping states with exitTime < 1: in every pass). A transition
// needs conditions, an exit time, or both. "from": "Any" transitions are checked first, from
// every state. Triggers a transition uses are reset when it is taken.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"

namespace engine {

class AnimationClip;

/// Kinds of animator parameters.
enum class AnimatorParameterType { Float, Int, Bool, Trigger };

/// A parameter and its value at start.
struct AnimatorParameter {
    /// Name used by SetTrigger / SetBool / ... and by conditions.
    std::string name;
    /// Its kind.
    AnimatorParameterType type = AnimatorParameterType::Float;
    /// Start value of a Float.
    float defaultFloat = 0.0f;
    /// Start value of an Int.
    int defaultInt = 0;
    /// Start value of a Bool (triggers always start clear).
    bool defaultBool = false;
};

/// How a condition compares its parameter.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

/// One test of a transition.
struct AnimatorCondition {
    /// The comparison.
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    /// Index into the controller's parameters.
    int parameter = 0;
    /// What Greater / Less / Equals / NotEqual compare with.
    float threshold = 0.0f;
};

/// A way from one state to another.
struct AnimatorTransition {
    /// Source state index; -1 for a transition from any state.
    int from = -1;
    /// Destination state index.
    int to = 0;
    /// All must hold.
    std::vector<AnimatorCondition> conditions;
    /// Waits for exitTime.
    bool hasExitTime = false;
    /// Normalised time of the source state at which the transition may fire.
    float exitTime = 1.0f;
    /// Any-state transitions only: may fire while the destination is already playing.
    bool canTransitionToSelf = false;
};

/// A named state playing one clip.
struct AnimatorState {
    /// Name used by Play and IsName.
    std::string name;
    /// The clip; null for an empty state.
    std::shared_ptr<AnimationClip> clip;
    /// Playback speed of this state (times the animator's speed).
    float speed = 1.0f;

    /// Seconds of one pass (1 for an empty state).
    float length() const;
    /// True when the clip loops.
    bool loop() const;
};

/// A loaded controller (an asset, shared by every animator that uses it).
class AnimatorController {
public:
    /// Declared parameters, in order.
    std::vector<AnimatorParameter> parameters;
    /// States, in order (never empty in a loaded controller).
    std::vector<AnimatorState> states;
    /// Transitions in declaration order.
    std::vector<AnimatorTransition> transitions;
    /// Index of the state played on enable.
    int defaultState = 0;

    /// Index of a state by name ("Name" or "Base Layer.Name"), or -1.
    int FindState(std::string_view name) const;
    /// Index of a parameter by name, or -1.
    int FindParameter(std::string_view name) const;
    /// Every state's clip, in state order (empty states left out).
    std::vector<std::shared_ptr<AnimationClip>> animationClips() const;

    /// Builds a controller from its JSON; every problem is logged once (naming `source`) and
    /// skipped. Null when there is no state at all.
    static std::shared_ptr<AnimatorController> FromJson(const Json& j, std::string_view source);
    /// Registers the Resources loader (.controller.json, .json). Called by RegisterFxTypes().
    static void RegisterLoader();
};

}  // namespace engine
