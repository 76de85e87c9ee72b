#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"

namespace engine {
template <typename T> class Schema;
}

namespace Velmora::Trickset::AntinaSettle {

TRICKSET_ENUM(SFX, None = 0, antennaRadioNoise = 1, antennaRadioMusic = 2, antennaRadioTuning = 3)

/// The radio's antenna, turned by a sideways drag at the pointer's speed: a marker slides along
/// the dial with it; in the band of 18..26 degrees the static gives way to tuning (music and notes
/// in 20..22), and letting go in the band wins.
class AntennaRotation : public engine::Behaviour {
public:
    /// Shown in the sweet spot and on the win.
    engine::Ref<engine::GameObject> musicalNotes;
    /// Slides along the dial as the antenna turns.
    engine::Ref<engine::GameObject> signalObject;
    /// Hidden at the completion.
    engine::Ref<engine::GameObject> maskobj;
    /// Degrees per pixel of sideways travel at one frame a second (about 0.1 degree a pixel).
    float baseRotationSpeed = 0.1f;
    /// Limits of the tilt, degrees.
    float minRotationZ = -30.0f;
    float maxRotationZ = 30.0f;
    /// The last tilt lay in the 18..26 band.
    bool AntennaSettled = false;
    bool isDragging = false;
    /// Time of the last accepted pointer sample, seconds.
    float lastMouseTime = 0.0f;
    /// Pointer x at that sample, pixels.
    float lastMouseX = 0.0f;
    /// Marker local x at the highest and at the lowest tilt.
    float signalMaxX = -2.5f;
    float signalMinX = -0.7f;
    /// The tuning clip / the music has played in this visit to the band.
    bool tuneOnce = false;
    bool musicOnce = false;

    static void Describe(engine::Schema<AntennaRotation>& s);

protected:
    void Start() override;
    void Update() override;

private:
    bool PressedOnAntenna() const;
    void Drag(float x);
    void MoveMarker(float tilt);
    void BandTest(float tilt);
};

}  // namespace Velmora::Trickset::AntinaSettle
