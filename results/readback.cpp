#include "results/readback.h"

#include <cstddef>
#include <optional>
#include <string>

#include "results/results_file.h"
#include "state/tables.h"
#include "text/free_format.h"
#include "text/text_format.h"

namespace tf {

namespace {

// Step B's check of the open file: every header row is read, whatever the
// rows before it gave.
bool headers_match(LineSource& source, const ReadbackLayout& layout) {
  bool match = true;
  std::string line;
  for (const HeaderCheck& check : layout.headers) {
    std::string value;
    if (read_value(source, Item::text(value, check.width), line) != ValueRead::kValue ||
        value != text_field(check.expected, check.width)) {
      match = false;
    }
  }
  return match;
}

// Whether the open file still holds its header rows, taking a first value
// for each of them. A file that runs out within them is being saved anew by
// another program.
bool holds_header_rows(LineSource& source, const ReadbackLayout& layout) {
  std::string line;
  std::string discarded;
  for (std::size_t h = 0; h < layout.headers.size(); ++h) {
    if (read_value(source, Item::text(discarded, COLWIDTH), line) == ValueRead::kEnd) return false;
  }
  return true;
}

// Step C's count: the lines after the header rows, empty ones included; none
// when the file runs out within its header rows.
std::optional<std::int64_t> count_data_lines(LineSource& source, const ReadbackLayout& layout) {
  if (!holds_header_rows(source, layout)) return std::nullopt;
  std::string line;
  while (source.next_line(line)) continue;
  return source.lines_taken() - static_cast<std::int64_t>(layout.headers.size());
}

// What step D's reading of the open file found.
struct IdRead {
  enum class Outcome {
    kRead,         // the counted rows, or as many as the file still holds
    kHeadersGone,  // the file ran out within the header rows
    kNoId,         // a row whose first value is no integer, at `row`
  };
  Outcome outcome;
  std::int64_t row;  // the line number (counted from 1) of the row without an ID
};

// Step D's reading of the open file: up to `ndata` rows with a first value
// after the header rows. Marks each ID in 1..NPLANT in `marked`.
IdRead read_ids(LineSource& source, const ReadbackLayout& layout, std::int64_t ndata,
                std::vector<char>& marked) {
  if (!holds_header_rows(source, layout)) return {IdRead::Outcome::kHeadersGone, 0};
  std::string line;
  std::int32_t id = 0;
  for (std::int64_t reads = 0; reads < ndata; ++reads) {
    switch (read_value(source, Item::integer(id), line)) {
      case ValueRead::kEnd:
        return {IdRead::Outcome::kRead, 0};
      case ValueRead::kUnreadable:
        return {IdRead::Outcome::kNoId, source.lines_taken()};
      case ValueRead::kValue:
        if (id >= 1 && static_cast<std::size_t>(id) <= marked.size()) {
          marked[index_of(id)] = 1;
        }
        break;
      case ValueRead::kNull:
        // The ID of the row before stays and would only be marked again.
        break;
    }
  }
  return {IdRead::Outcome::kRead, 0};
}

void print_block(Console& con, const std::vector<ConsoleItem>& block) {
  for (const ConsoleItem& item : block) {
    switch (item.kind) {
      case ConsoleItem::Kind::kSpacer:
        con.spacer();
        break;
      case ConsoleItem::Kind::kRule:
        con.rule();
        break;
      case ConsoleItem::Kind::kFree:
        con.free_line(item.text);
        break;
    }
  }
}

}  // namespace

void editing_instructions(Console& con, const ReadbackLayout& layout) {
  con.free_line(" - Open the RESULTS.CSV file in Excel");
  con.free_line(layout.header_instruction);
  con.free_line(" - Delete the rows for the entries you do not wish to keep");
}

void read_back(Console& con, FileChannel& files, std::vector<std::int32_t>& keep,
               const ReadbackLayout& layout) {
  bool instructions = true;
  for (;;) {
    // Step A.
    if (instructions) {
      con.free_line(" - After making your selections, SAVE and CLOSE the CSV file");
      con.free_line("   then return to this window and press <Enter> to continue");
      con.enter_wait();
    }
    instructions = true;

    // Step B.
    if (!files.try_open_read(kResultsFile)) continue;
    const bool match = headers_match(files.source(), layout);
    files.close();
    if (!match) {
      print_block(con, layout.failure_block);
      if (layout.after_failure == AfterHeaderFailure::kWaitThenCheckAgain) {
        con.enter_wait();
        instructions = false;
      }
      continue;
    }

    // Step C. A file replaced since step B by one still being saved is read
    // as an open that failed, not counted as a selection of nothing.
    if (!files.try_open_read(kResultsFile)) continue;
    const std::optional<std::int64_t> ndata = count_data_lines(files.source(), layout);
    files.close();
    if (!ndata) continue;

    // Step D.
    files.open_read(kResultsFile);
    std::vector<char> marked(keep.size(), 0);
    const IdRead got = read_ids(files.source(), layout, *ndata, marked);
    files.close();
    switch (got.outcome) {
      case IdRead::Outcome::kRead:
        break;
      case IdRead::Outcome::kHeadersGone:
        // Replaced since the count by a file still being saved: read as an
        // open that failed, not as a selection of nothing.
        continue;
      case IdRead::Outcome::kNoId:
        con.formatted_line("  Row " + std::to_string(got.row) +
                           " of the CSV file does not begin with a " + std::string(layout.id_name) +
                           " number");
        continue;
    }
    for (std::size_t e = 0; e < keep.size(); ++e) keep[e] = marked[e] != 0 ? 1 : 0;
    return;
  }
}

}  // namespace tf
