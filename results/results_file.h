// The file that the player edits between tasks: the results table and the
// F2 prediction table write it, the read-back reads the player's selection
// from it.
#pragma once

namespace tf {

constexpr const char* kResultsFile = "Results.csv";

}  // namespace tf
