#pragma once
#include <string_view>

namespace engine {

/// Screen pixels of pointer movement per unit of a pointer axis (0.1 unit per pixel).
inline constexpr float kPointerAxisSensitivity = 0.1f;

/// The pointer movement axes by name: "Mouse X" and "Mouse Y" read this frame's movement of the
/// primary pointer (the first touch, else the mouse) in screen pixels, right and up positive,
/// times kPointerAxisSensitivity. Any other name logs an error and reads 0.
float GetPointerAxis(std::string_view name);

}  // namespace engine
