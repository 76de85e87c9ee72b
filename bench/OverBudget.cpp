/*
 * Keeps over-budget notes in one static list, created on first use, which both functions reach
 * through Notes().
 */
#include "OverBudget.h"

namespace bench {
namespace {

std::vector<std::string>& Notes() {
    static std::vector<std::string> notes;
    return notes;
}

}  // namespace

void NoteOverBudget(std::string note) { Notes().push_back(std::move(note)); }

const std::vector<std::string>& OverBudgetNotes() { return Notes(); }

}  // namespace bench
