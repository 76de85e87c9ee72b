#pragma once
#include <string>

#include "sdk/common/HostSlot.h"

/// What the level reports read from the game they describe. The game's service object implements
/// it and installs itself when it wakes; the analytics library knows nothing else of the game.
class AnalyticsHost : public sdk::HostSlot<AnalyticsHost> {
public:
    /// The level being played (stored level number).
    virtual int CurrentLevel() const = 0;
    /// The stored sequence id of this launch.
    virtual int SequenceId() const = 0;
    /// The art path of a level's record ("Sprites/.../L12Name"), empty when it has none.
    virtual std::string LevelArtPath(int level) = 0;

protected:
    ~AnalyticsHost() = default;
};
