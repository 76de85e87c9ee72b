#pragma once
// The animator: plays an AnimatorController's states on its object and the objects below it.
// It updates once per frame after every behaviour's Update (so triggers set in Update are seen the
// same frame), while enabled; enabling it starts over from the default state with the parameters
// at their defaults. In data: {"type": "Animator", "controller": "Animations/Stairs",
// "speed": 1, "updateMode": "Normal"}.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/render/fx/AnimatorPlayback.h"

namespace engine {

class Transform;
template <typename T> class Schema;

/// Which clock drives an animator.
enum class AnimatorUpdateMode {
    /// Scaled game time (stops at time scale 0).
    Normal,
    /// Real time, whatever the time scale.
    UnscaledTime,
};

/// A snapshot of the state an animator plays.
struct AnimatorStateInfo {
    /// State name; empty when the animator plays nothing.
    std::string name;
    /// Passes played: 0 at the start, 1 at the end of the first pass, beyond 1 as it goes on.
    float normalizedTime = 0.0f;
    /// Seconds of one pass of the state's clip.
    float length = 0.0f;
    /// The state's own speed.
    float speed = 1.0f;
    /// Whether the state's clip wraps around.
    bool loop = false;

    /// True when this is the state of that name ("Name" or "Base Layer.Name").
    bool IsName(std::string_view stateName) const;
};

/// Plays named states of a controller, driven by parameters and triggers.
class Animator : public Behaviour {
public:
    /// Update order of animators: after game behaviours.
    static constexpr int kExecutionOrder = 10000;

    /// The controller played (data field "controller").
    AssetRef<AnimatorController> runtimeAnimatorController;
    /// Playback speed: 2 plays twice as fast, 0 holds the current pose.
    float speed = 1.0f;
    /// The clock that drives it.
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    /// Sets the controller from code (starts over on it).
    void SetController(std::shared_ptr<AnimatorController> controller);

    /// Jumps to a state by name at a normalised time (0 = its start, 0.5 = halfway). Only layer 0
    /// exists; -1 means it too. An unknown state is logged and nothing changes.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    /// Sets a trigger; it stays set until a transition uses it or ResetTrigger clears it.
    /// Parameters are found by name; an unknown name or a parameter of another type gets one
    /// logged warning per name and does nothing (getters then give 0 / false).
    void SetTrigger(std::string_view name);
    /// Clears a trigger.
    void ResetTrigger(std::string_view name);
    /// Sets a bool parameter.
    void SetBool(std::string_view name, bool value);
    /// A bool parameter's value.
    bool GetBool(std::string_view name) const;
    /// Sets an int parameter.
    void SetInteger(std::string_view name, int value);
    /// An int parameter's value.
    int GetInteger(std::string_view name) const;
    /// Sets a float parameter.
    void SetFloat(std::string_view name, float value);
    /// A float parameter's value.
    float GetFloat(std::string_view name) const;

    /// The state playing on a layer (only layer 0 exists).
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// Advances by `deltaTime` seconds now (times `speed`) and applies the pose; Update(0) just
    /// applies the current pose, e.g. right after Play.
    void Update(float deltaTime);
    /// Starts over from the default state with default parameters.
    void Rebind();

    /// Data fields: controller, speed, updateMode (and enabled).
    static void Describe(Schema<Animator>& s);

protected:
    void OnEnable() override;
    void Update() override;

private:
    /// Index of a parameter of that type, or -1 after one logged warning per name.
    int ParameterIndex(std::string_view name, AnimatorParameterType type) const;
    void EnsureController();
    void ApplyPose();
    bool InvokeEvent(const ClipEvent& e);
    Transform* Target(const std::string& path);
    /// Logs a problem once per animator and key (per-frame calls would repeat it every frame).
    void ReportOnce(const std::string& key, const std::string& message, LogLevel level = LogLevel::Warning) const;
    /// The value slot of a parameter of that type, or null (after one warning).
    const AnimatorPlayback::Value* ParameterValue(std::string_view name, AnimatorParameterType type) const;
    AnimatorPlayback::Value* MutableParameterValue(std::string_view name, AnimatorParameterType type);
    /// Marks the frame when the pose sampled differs from the last one marked.
    void MarkPoseChange();

    AnimatorPlayback playback_;
    std::unordered_map<std::string, Ref<Transform>> targets_;
    mutable std::unordered_set<std::string> reported_;
    bool updating_ = false;
    const AnimatorState* markedState_ = nullptr;  // state and time of the last pose marked
    float markedTime_ = -1.0f;
};

}  // namespace engine
