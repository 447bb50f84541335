// Results.csv as the F2 prediction table: the marker-based predictions of the
// kept F2 plants in a table of their own, from which the player selects plants.
#pragma once

#include "results/readback.h"
#include "state/tables.h"
#include "text/console.h"
#include "text/file_channel.h"

namespace tf {

// Writes Results.csv as the F2 prediction table: a header row ("Plant_ID",
// the names of the parent columns and the prediction column names of
// TRAITNAME), then one row per kept plant in entry order with its ID,
// parents and three predictions.
void write_f2_table(Console& con, FileChannel& files, const EntryTable& entries);

// The F2 prediction table's read-back: one header row whose first value is
// "Plant_ID"; a changed header row sends the dialogue back to step A.
const ReadbackLayout& f2_readback();

}  // namespace tf
