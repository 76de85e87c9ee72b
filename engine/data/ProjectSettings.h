#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"

namespace engine {

/// Project-wide names the data refers to: the 32 physics layer names, the tags, the sorting layers
/// in rank order, and which 2D layers collide (all pairs by default). Loaded from
/// assets/Data/ProjectSettings.json at start-up; until then (and after Reset) the built-in
/// defaults hold. The file also gives the scene build list, which goes to the current engine's
/// SceneManager (build lists belong to an engine, so Reset leaves them alone).
///
/// File: {"layers": ["Default", "TransparentFX", "IgnoreRaycast", "", "Water", "UI", ...],
///        "tags": ["Untagged", ...], "sortingLayers": ["Default", ...],
///        "ignoredCollisions2D": [["LayerA", "LayerB"], ...],
///        "scenes": ["Bootstrap", {"name": "Menu", "path": "Scenes/Menus/Main"}, ...]}
/// A scene given by name alone loads from Scenes/<name>; "path" is a resource path without
/// extension. Scenes are listed in build-index order; a bad entry is left out with one error.
class ProjectSettings {
public:
    /// Loads a settings file by resource path (no extension). A missing or bad file gets one
    /// error and the defaults stay; a bad part keeps its defaults.
    static bool Load(std::string_view path = "Data/ProjectSettings");
    /// Applies parsed settings; `source` names them in messages.
    static bool Apply(const Json& settings, std::string_view source);
    /// Back to the built-in defaults.
    static void Reset();

    /// Tags in declaration order ("Untagged" first).
    static const std::vector<std::string>& tags();
    /// True when the tag is declared.
    static bool IsTag(std::string_view tag);

    /// Sorting layers in rank order (drawn first to last).
    static const std::vector<std::string>& sortingLayers();
    /// Rank of a sorting layer, or -1 when no sorting layer has that name.
    static int SortingLayerRank(std::string_view name);

    /// True when 2D colliders on these layers do not touch.
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    /// Switches collisions between two layers off (or back on); symmetric.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    /// Mask of the layers that collide with `layer`.
    static int GetLayerCollisionMask(int layer);
};

}  // namespace engine
