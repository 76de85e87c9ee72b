#include "engine/render/gl/FramePacer.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::gl {

namespace {

bool Signalled(GLenum waitResult) { return waitResult == GL_ALREADY_SIGNALED || waitResult == GL_CONDITION_SATISFIED; }

}  // namespace

FramePacer::FramePacer(std::size_t limit, std::size_t drainTo)
    : limit_(std::max<std::size_t>(limit, 1)), drainTo_(std::min(drainTo, limit_ - 1)) {}

void FramePacer::DeleteOldest() {
    glDeleteSync(fences_.front());
    fences_.pop_front();
}

void FramePacer::Release() {
    for (GLsync f : fences_) glDeleteSync(f);
    fences_.clear();
}

void FramePacer::FramePresented() {
    if (GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)) {
        fences_.push_back(fence);
    } else if (!reported_) {
        LogError("frame pacer: glFenceSync failed; frames go unpaced");
        reported_ = true;
    }
    // Frames already drawn go without waiting; a wait only over the limit.
    while (!fences_.empty() && Signalled(glClientWaitSync(fences_.front(), 0, 0))) DeleteOldest();
    if (fences_.size() > limit_) Drain();
}

void FramePacer::Drain() {
    // A context's fences signal in order: waiting on the newest one that must finish covers the
    // older ones, so there is one wait.
    while (fences_.size() > drainTo_ + 1) DeleteOldest();
    const GLenum r = glClientWaitSync(fences_.front(), GL_SYNC_FLUSH_COMMANDS_BIT, kWaitTimeoutNs);
    DeleteOldest();
    if (Signalled(r)) return;
    ++timeouts_;
    // A slow or busy machine, not a fault: the frame goes on, and a driver that really failed
    // shows in the GL error check after the present.
    if (!reported_)
        LogWarning("frame pacer: a frame was still being drawn after {} ms (wait result 0x{:x}); going on",
                   kWaitTimeoutNs / 1'000'000, static_cast<unsigned>(r));
    reported_ = true;
}

}  // namespace engine::gl
