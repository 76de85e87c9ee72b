#pragma once

namespace Velmora::Trickset {

/// Process-wide gates that every level controller reads before it handles the pointer.
/// Never instantiated.
struct GameBase {
    /// While true no level controller and no shared input component reacts to the pointer.
    static inline bool isInputDisabled = false;
    /// True while the no-network notice is shown.
    static inline bool isInternetPanel = false;
    /// True on a tablet-sized screen.
    static inline bool isTab = false;

    /// Number of records in the level table (builds the table on first use; 0 without one).
    static int levelsCount();
};

}  // namespace Velmora::Trickset
