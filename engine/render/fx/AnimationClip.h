#pragma once
// An animation clip: keyed curves that move, turn, scale, tint, show/hide and re-picture objects
// below an animator, and timed events that call scene-callable methods on the animator's object.
//
// JSON (assets/<path>.anim.json, or .json; Resources::Load<AnimationClip>("Animations/CoinJump")):
//   {"length": 1.0,                      seconds; default: the last key or event time
//    "loop": false,                      wraps around at the end (default false)
//    "curves": [
//      {"path": "Coin", "property": "localPosition.y", "keys": [[0, 0], [0.5, 2.0], [1, 0]]},
//      {"path": "Coin", "property": "SpriteRenderer.color.a", "keys": [{"time": 0, "value": 1}],
//       "interpolation": "constant"},  "linear" (default) or "constant" (hold until the next key)
//      {"path": "", "property": "active", "keys": [[0, 1], [0.5, 0]]},
//      {"path": "Hen", "property": "sprite", "keys": [[0, "emoji:🐔"], [0.1, "Sprites/hen2"]]}],
//    "events": [{"time": 0.5, "function": "SpawnSprinkles"}, {"time": 1, "function": "Hit", "arg": 2}]}
// `path` names a transform below the animator's object ("A/B"; "" is the object itself).
// Properties: localPosition.x|y|z (world units), localEulerAngles.x|y|z (degrees),
// localScale.x|y|z, SpriteRenderer.color.r|g|b|a (0..1), active (non-zero shows the object; always
// held, never blended), sprite (keys give sprite resource paths or art ids; held until the next
// key). An event's "arg" (number, string or bool) is passed to a method that takes one.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/data/Json.h"
#include "engine/data/SceneEvent.h"

namespace engine {

class Sprite;

/// What a float curve drives.
enum class ClipProperty {
    LocalPositionX, LocalPositionY, LocalPositionZ,
    LocalEulerX, LocalEulerY, LocalEulerZ,
    LocalScaleX, LocalScaleY, LocalScaleZ,
    ColorR, ColorG, ColorB, ColorA,
    Active,
};

/// One key of a float curve.
struct ClipKey {
    /// Seconds into the clip.
    float time = 0.0f;
    /// The property's value there.
    float value = 0.0f;
};

/// Keys of one property of one object, sorted by time.
struct ClipCurve {
    /// Transform path below the animator's object ("" is the object itself).
    std::string path;
    /// What the keys drive.
    ClipProperty property = ClipProperty::LocalPositionX;
    /// The keys, sorted by time.
    std::vector<ClipKey> keys;
    /// Hold each key's value until the next key instead of blending.
    bool constant = false;

    /// The value at `time` seconds (the first or last key's value outside the keys).
    float Evaluate(float time) const;
};

/// One key of a sprite curve.
struct ClipSpriteKey {
    /// Seconds into the clip.
    float time = 0.0f;
    /// The picture shown from then on.
    AssetRef<Sprite> sprite;
};

/// Pictures shown by one object's sprite renderer over time, sorted by time.
struct ClipSpriteCurve {
    /// Transform path below the animator's object ("" is the object itself).
    std::string path;
    /// The keys, sorted by time.
    std::vector<ClipSpriteKey> keys;

    /// The sprite shown at `time` (the latest key at or before it; the first before any key).
    const AssetRef<Sprite>* Evaluate(float time) const;
};

/// A call at a time into the clip.
struct ClipEvent {
    /// Seconds into the clip.
    float time = 0.0f;
    /// Scene-callable method name on the animator's object.
    std::string function;
    /// Passed to a method that takes an argument.
    SceneEventArg arg;
};

/// A loaded animation clip (an asset, shared).
class AnimationClip {
public:
    /// Name (the file name, or the "name" key).
    std::string name;
    /// Seconds of one pass; at least a millisecond.
    float length = 1.0f;
    /// Wraps around at the end.
    bool loop = false;
    /// Float property curves.
    std::vector<ClipCurve> curves;
    /// Picture curves.
    std::vector<ClipSpriteCurve> spriteCurves;
    /// Sorted by time.
    std::vector<ClipEvent> events;

    /// Builds a clip from its JSON; every problem is logged once (naming `source`) and skipped.
    static std::shared_ptr<AnimationClip> FromJson(const Json& j, std::string_view source);
    /// Registers the Resources loader (.anim.json, .json). Called by RegisterFxTypes().
    static void RegisterLoader();
};

}  // namespace engine
