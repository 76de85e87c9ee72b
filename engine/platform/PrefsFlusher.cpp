/*
 * Decides once per frame whether the process-wide store is due for a write, comparing its write
 * count with the remembered one to notice saves made elsewhere during the frame.
 */
#include "engine/platform/PrefsFlusher.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/platform/KeyValueStore.h"

namespace engine {

void PrefsFlusher::EndOfFrame() {
    KeyValueStore* store = Prefs::existing();
    if (!store) return;
    const double now = Time::unscaledTimeAsDouble();
    const long long writes = store->writes();
    const bool wroteThisFrame = writesSeen_ >= 0 && writes != writesSeen_;
    writesSeen_ = writes;
    if (!store->dirty()) {
        dirtySince_.reset();
        return;
    }
    if (!dirtySince_) dirtySince_ = now;
    if (wroteThisFrame || now < retryAt_) return;
    if (!store->saveRequested() && now - *dirtySince_ < kMaxUnsavedSeconds) return;
    if (store->Save()) {
        dirtySince_.reset();
        retryAt_ = 0;
        retryWait_ = kRetrySeconds;
    } else {
        retryAt_ = now + retryWait_;
        retryWait_ = std::min(retryWait_ * 2, kMaxRetrySeconds);
    }
    // Counts the write just made as seen, so the next frame does not take it for its own.
    writesSeen_ = store->writes();
}

}  // namespace engine
