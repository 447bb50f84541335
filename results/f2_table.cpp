#include "results/f2_table.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "results/results_table.h"
#include "state/fixed_data.h"
#include "text/text_format.h"

namespace tf {

namespace {

// The first cell of the header row names the ID column, which the read-back
// checks.
constexpr std::string_view kIdName = "Plant_ID";

}  // namespace

void write_f2_table(Console& con, FileChannel& files, const EntryTable& entries) {
  // The ID column, the parent columns of the results table and a prediction
  // column per trait.
  std::string header = text_field(kIdName, COLWIDTH);
  for (std::size_t c = 1; c < NFIXEDCOL; ++c) header += ',' + text_field(FIXEDCOLHEAD[c], COLWIDTH);
  for (const std::string_view name : TRAITNAME[0]) header += ',' + text_field(name, COLWIDTH);
  header += '\n';

  open_results_for_write(con, files);
  files.write(header);
  for (std::size_t e = 0; e < entries.nplant(); ++e) {
    if (entries.keep[e] == 1) {
      files.write(entry_row(entries, e, entries.pred_f2[e].data(), entries.pred_f2[e].size()));
    }
  }
  files.close();
}

const ReadbackLayout& f2_readback() {
  using Kind = ConsoleItem::Kind;
  static const std::string says =
      " first column in the header row says \"" + std::string(kIdName) + '"';
  static const ReadbackLayout layout{
      {header_check(kIdName)},
      " - Do NOT change or delete the header row",
      {
          {Kind::kSpacer, {}},
          {Kind::kFree, " Header row has been changed; make sure the"},
          {Kind::kFree, says},
          {Kind::kSpacer, {}},
      },
      AfterHeaderFailure::kBackToStepA,
      kIdName,
  };
  return layout;
}

}  // namespace tf
