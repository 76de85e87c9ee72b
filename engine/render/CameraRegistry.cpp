/*
 * Keeps a duplicate-free, ordered list of weak camera references and drops dead entries whenever a
 * camera is removed or the list is read.
 */
#include "engine/render/CameraRegistry.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace engine {

void CameraRegistry::Add(Camera* camera) {
    if (!camera) return;
    for (auto& c : cameras_)
        if (c.get() == camera) return;
    cameras_.emplace_back(camera);
}

void CameraRegistry::Remove(Camera* camera) {
    std::erase_if(cameras_, [camera](const Ref<Camera>& c) { return !c || c.get() == camera; });
}

std::vector<Camera*> CameraRegistry::cameras() {
    // Purging first means no null gets into the returned snapshot.
    std::erase_if(cameras_, [](const Ref<Camera>& c) { return !c; });
    std::vector<Camera*> out;
    out.reserve(cameras_.size());
    for (auto& c : cameras_) out.push_back(c.get());
    return out;
}

}  // namespace engine
