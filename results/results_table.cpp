/*
 * Writes Results.csv as the results table and supplies the layout its read-back checks. output
 * builds three header rows, for location counts, LSDs and column names, each with one cell per
 * result column after the fixed ones. It then appends one row per kept entry through entry_row,
 * which the F2 table writer also uses. results_readback builds its layout on the first call and
 * returns the same object after that.
 */
#include "results/results_table.h"

#include <string>

#include "base/internal_error.h"
#include "results/results_file.h"
#include "text/closed_file.h"
#include "text/text_format.h"

namespace tf {

namespace {

// The cells of the locations and LSD rows above the fixed columns.
std::string header_cells(std::string_view third) {
  // The three leading cells of the location and LSD rows: a header mark twice, then the row's
  // label, each padded to COLWIDTH.
  return text_field(kHeaderMark, COLWIDTH) + ',' + text_field(kHeaderMark, COLWIDTH) + ',' +
         text_field(third, COLWIDTH);
}

}  // namespace

std::string entry_row(const EntryTable& entries, std::size_t e, const double* values,
                      std::size_t count) {
  std::string row;
  // An estimate only; the string still grows if the fields come out wider.
  row.reserve((COLWIDTH + 1) * (count + 1));
  row += int_field(entries.id[e], kIdWidth);
  row += ',';
  row += int_field(entries.plantpar[e][0], kParentWidth);
  row += ',';
  row += int_field(entries.plantpar[e][1], kParentWidth);
  for (std::size_t c = 0; c < count; ++c) {
    row += ',';
    // Each value gets kDecimals decimals in a COLWIDTH field, and count must not exceed the values
    // behind `values`.
    row += fixed_field(values[c], COLWIDTH, kDecimals);
  }
  row += '\n';
  return row;
}

void open_results_for_write(Console& con, FileChannel& files) {
  open_write_when_closed(con, files, kResultsFile, "RESULTS.CSV");
}

void output(Console& con, FileChannel& files, const EntryTable& entries,
            const ResultColumns& columns) {
  // ncol may be 0, which leaves every row with only its fixed cells.
  TF_BUG_ASSERT(columns.ncol >= 0 && columns.ncol <= MAXCOL);
  const std::size_t ncol = static_cast<std::size_t>(columns.ncol);

  std::string locations = header_cells("[N_Locs=>]");
  std::string lsds = header_cells("[LSD(10%)=>]");
  std::string names = text_field(columns.colhead[0], COLWIDTH);
  for (std::size_t c = 1; c < NFIXEDCOL; ++c) {
    names += ',' + text_field(columns.colhead[c], COLWIDTH);
  }
  for (std::size_t c = 0; c < ncol; ++c) {
    locations += ',' + int_field(columns.nlocs[c], kLocationsWidth);
    lsds += ',' + fixed_field(columns.lsd[c], kLsdWidth, kDecimals);
    names += ',' + text_field(columns.colhead[NFIXEDCOL + c], COLWIDTH);
  }

  // The file channel gathers the rows and writes them in large blocks.
  open_results_for_write(con, files);
  files.write(locations + '\n');
  files.write(lsds + '\n');
  files.write(names + '\n');
  for (std::size_t e = 0; e < entries.nplant(); ++e) {
    // Only entries whose keep is exactly 1 get a row, in entry order.
    if (entries.keep[e] == 1) files.write(entry_row(entries, e, entries.pheno[e].data(), ncol));
  }
  files.close();
}

const ReadbackLayout& results_readback() {
  using Kind = ConsoleItem::Kind;
  // The correction block quotes the first cell of each header row.
  const auto quoted = [](int row, std::string_view first) {
    return "   Row " + std::to_string(row) + ": \"" + std::string(first) + '"';
  };
  // Static, so the text that the layout's string_views point at lives as long as the layout.
  static const std::string row1 = quoted(1, kHeaderMark);
  static const std::string row2 = quoted(2, kHeaderMark);
  static const std::string row3 = quoted(3, kIdColumnName);
  // Unlike the F2 layout, a failed check waits for <Enter> and checks again without repeating step
  // A's lines.
  static const ReadbackLayout layout{
      {header_check(kHeaderMark), header_check(kHeaderMark), header_check(kIdColumnName)},
      " - Do NOT change or delete the 3 header rows",
      {
          {Kind::kSpacer, {}},
          {Kind::kRule, {}},
          {Kind::kSpacer, {}},
          {Kind::kFree, " Header rows have been changed; make sure the"},
          {Kind::kFree, " first 3 rows have the following in the first column:"},
          {Kind::kSpacer, {}},
          {Kind::kFree, row1},
          {Kind::kFree, row2},
          {Kind::kFree, row3},
          {Kind::kSpacer, {}},
          {Kind::kFree, " - After making the corrections, SAVE and CLOSE the CSV file"},
          {Kind::kFree, "   then return to this window and press <Enter> to continue"},
      },
      AfterHeaderFailure::kWaitThenCheckAgain,
      kIdColumnName,
  };
  return layout;
}

}  // namespace tf
