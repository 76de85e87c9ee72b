#pragma once
#include <string>
#include <vector>

namespace bench {

/// Notes a measurement over its budget; the run goes on. A repetition skipped with an error
/// reports no counters, and the benchmark library's statistics over the repetitions then
/// read past the end of the first one's, so budgets are not failed that way. The bench's own
/// main lists every note at the end and exits 1.
void NoteOverBudget(std::string note);

/// The notes so far, in the order they were made.
const std::vector<std::string>& OverBudgetNotes();

}  // namespace bench
