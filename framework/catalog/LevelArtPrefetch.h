#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Behaviour;
}

namespace Velmora::Core {

/// The sprites a level object's data names: every string (or list of strings) under a field whose
/// name contains "sprite", in any object of the file. Empty when the file cannot be read or parsed.
std::vector<std::string> LevelSpriteIds(std::string_view levelObjectPath);

/// The sprites loading scene `scenePath` ("Scenes/GamePlayScene") makes: those its file names (as
/// LevelSpriteIds reads them), and those of every prefab it refers to ("Prefabs/..." paths,
/// followed to their own references), where any "Sprites/..." path counts too. Data assets
/// ("Data/...") count only fields named for a sprite; their other "Sprites/..." values and their
/// "Prefabs/..." paths do not: records name what they show to load on use (LazyAssetRef), such as
/// the reward levels, cards and hints the gameplay scene's offer card names. Each file is read once.
/// With `textScale` > 0 the art of every text in those files counts too, as a root canvas of that
/// scale factor draws it (engine::Text::ArtId).
std::vector<std::string> SceneSpriteIds(std::string_view scenePath, float textScale = 0.0f);

/// Starts making the art of catalogued level `levelNumber` ahead of its entry (a few sprites a
/// frame), with the gameplay scene's own (so a first entry, or a reload of the scene, finds it made
/// too); the art of an earlier request is let go. Nothing for a number the catalog lacks.
void PrefetchLevelArt(int levelNumber);

/// Starts making the sprites loading scene `scenePath` makes (SceneSpriteIds, with its texts at
/// `textScale`) ahead of it, as PrefetchLevelArt does for a level: the start screen makes the
/// grid's while it shows.
void PrefetchSceneArt(std::string_view scenePath, float textScale = 0.0f);

/// True while art asked for by PrefetchLevelArt is still being made.
bool LevelArtPending();

/// Frames a scene change waits at most for the art made ahead (a third of a second at 60 frames
/// a second): art that takes longer is made by the level's own load.
inline constexpr int kMaxArtWaitFrames = 20;

/// Loads scene `scene` once the art made ahead is ready, so the level's first frame finds its
/// art made: the frame on screen stays until then (a routine on `owner`, at most
/// kMaxArtWaitFrames frames). With nothing pending, or no owner, the load starts at once.
void LoadSceneWhenLevelArtIsMade(engine::Behaviour* owner, const std::string& scene);

}  // namespace Velmora::Core
