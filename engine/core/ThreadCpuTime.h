#pragma once

namespace engine {

/// This thread's CPU time in milliseconds since an arbitrary start: what per-frame work budgets
/// are measured in. Waits (a software GL driver blocking an upload until the previous frame is
/// drawn, a slow disk) are not work and do not count.
double ThreadCpuMs();

}  // namespace engine
