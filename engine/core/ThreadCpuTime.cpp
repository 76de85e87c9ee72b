/*
 * Reads the calling thread's CPU clock and joins seconds and nanoseconds into milliseconds.
 */
#include "engine/core/ThreadCpuTime.h"

#include <ctime>

namespace engine {

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

}  // namespace engine
