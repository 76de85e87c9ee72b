#include "engine/core/Math.h"

namespace engine::math {

Quaternion Euler(Vector3 d) {
    const Vector3 r = d * Deg2Rad;
    const Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
    return qy * qx * qz;
}

Vector3 ToEuler(const Quaternion& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto R = [&](int row, int col) { return m[col][row]; };  // glm is column-major
    const float sx = Clamp(-R(1, 2), -1.0f, 1.0f);
    float x, y, z;
    if (std::fabs(sx) > 0.99999f) {
        // Gimbal lock: fold z into y.
        x = std::asin(sx);
        z = 0;
        y = std::atan2(-R(2, 0), R(0, 0));
    } else {
        x = std::asin(sx);
        y = std::atan2(R(0, 2), R(2, 2));
        z = std::atan2(R(1, 0), R(1, 1));
    }
    auto clean = [](float rad) {
        float deg = Repeat360(rad * Rad2Deg);
        // Snap values within float noise of a whole degree so 90 reads back as 90, not 89.99998.
        const float rounded = std::round(deg);
        if (std::fabs(deg - rounded) < 1e-4f) deg = rounded;
        return deg >= 360.0f ? deg - 360.0f : deg;
    };
    return {clean(x), clean(y), clean(z)};
}

}  // namespace engine::math
