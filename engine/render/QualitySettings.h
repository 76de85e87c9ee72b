#pragma once

namespace engine {

/// The quality level 0..2 (2, the highest, by default), kept per engine by the RenderSystem. It
/// changes only what is cheap: effects read particleBudget() to scale how many particles they
/// emit.
class QualitySettings {
public:
    /// Sets the level; values outside 0..2 are clamped with one logged error.
    static void SetQualityLevel(int level);
    /// The current level (2 without an engine).
    static int GetQualityLevel();
    /// Fraction of their configured particles effects should emit: 0.35, 0.65, 1 for levels 0, 1, 2.
    static float particleBudget();
};

}  // namespace engine
