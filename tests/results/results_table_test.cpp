/*
 * Checks the table that output writes to the results file through a ScriptedGame: three header
 * lines (location counts, LSDs, column heads), then one row per kept entry in entry order, each
 * column taking 13 characters with its separator. add_column fills the next value column by hand
 * before each call, and lines_of splits the written file so that line sizes and comma counts can
 * be checked. Other cases cover values too wide for their field, a longer old file, a column count
 * out of range, and opens for writing that are refused until the player closes the file.
 */
#include "results/results_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/internal_error.h"
#include "support/scripted_game.h"
#include "text/fatal.h"
#include "text/text_format.h"

namespace tf {
namespace {

using test::ScriptedGame;

// Splits after each line feed, and each piece keeps its '\n', so the sizes checked below include
// it; an empty text gives no lines.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start + 1));
    start = end + 1;
  }
  return lines;
}

// Names, locations and LSDs for the first `ncol` value columns.
void add_column(ResultColumns& columns, const char* name, std::int32_t nloc, float lsd) {
  // ncol is read and then incremented, so the new column's index is the old count; its head goes
  // at 3 + c because heads 0 to 2 are Line_ID, Parent_1 and Parent_2.
  const std::size_t c = static_cast<std::size_t>(columns.ncol++);
  columns.colhead[3 + c] = text_field(name, 12);
  columns.nlocs[c] = nloc;
  columns.lsd[c] = lsd;
}

// Seven entries, with only ids 2 and 7 kept, so the rows come from pheno[1] and pheno[6]; of the
// two entries given parents 1 and 9, only index 6 is shown.
TEST(Output, ExampleTableAfterAThreeTraitTrial) {
  ScriptedGame g(7);
  EntryTable& entries = g.game.entries;
  for (std::size_t e = 5; e < 7; ++e) entries.plantpar[e] = {1, 9};
  g.keep_only({2, 7});
  ResultColumns& columns = g.game.columns;
  add_column(columns, "Yield_Y1", 4, 11.42F);
  add_column(columns, "Protein_Y1", 4, 1.31F);
  add_column(columns, "Fhb_Y1", 2, 4.07F);
  entries.pheno[1] = {97.25, 13.1, 9.87};
  entries.pheno[6] = {101.4, 12.63, 0.0};
  entries.pheno[3] = {1.0e9, 2.0, 3.0};  // dropped: not looked at

  output(g.con, g.files, entries, columns);
  const std::string expected =
      "--          ,--          ,[N_Locs=>]  ,  4,  4,  2\n"
      "--          ,--          ,[LSD(10%)=>],   11.42,    1.31,    4.07\n"
      "Line_ID     ,Parent_1    ,Parent_2    ,Yield_Y1    ,Protein_Y1  ,Fhb_Y1      \n"
      "     2, 3,12,       97.25,       13.10,        9.87\n"
      "     7, 1, 9,      101.40,       12.63,        0.00\n";
  EXPECT_EQ(g.results(), expected);
  std::vector<std::size_t> sizes;
  for (const std::string& line : lines_of(g.results())) sizes.push_back(line.size());
  // Traced: the three header blocks take 39 characters, plus 11 for '  4,  4,  2' and 1 for the
  // line feed, giving 51; a row is 13 for the id and parents plus 13 per value, giving 52.
  EXPECT_EQ(sizes, (std::vector<std::size_t>{51, 66, 78, 52, 52}));
  // files holds no open file once output returns.
  EXPECT_FALSE(g.files.is_open());
}

TEST(Output, SizesFollowTheColumnsAndRows) {
  struct Case {
    int ncol;
    std::vector<std::int32_t> kept;
    std::vector<std::size_t> header_sizes;
  };
  // One column adds 4, 9 and 13 to the 39 of each header line; twelve columns give 87, 147 and
  // 195; with no kept rows the three headers are still written.
  const std::vector<Case> cases = {
      {1, {}, {43, 48, 52}},
      {1, {1, 4}, {43, 48, 52}},
      {12, {2, 3, 5}, {87, 147, 195}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.ncol << " columns, " << c.kept.size() << " rows");
    ScriptedGame g(5);
    g.keep_only(c.kept);
    for (int i = 0; i < c.ncol; ++i) add_column(g.game.columns, "Yield_Y1", 3, 2.5F);
    output(g.con, g.files, g.game.entries, g.game.columns);
    const std::string file = g.results();
    const std::size_t k = c.kept.size();
    const std::size_t ncol = static_cast<std::size_t>(c.ncol);
    // The headers sum to 117 + 26 × ncol and each row is 13 × (ncol + 1); for 12 columns and 3
    // rows that is 117 + 312 + 507 = 936.
    EXPECT_EQ(file.size(), 117 + 26 * ncol + 13 * k * (ncol + 1));
    const std::vector<std::string> lines = lines_of(file);
    ASSERT_EQ(lines.size(), 3 + k);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(lines[i].size(), c.header_sizes[i]);
    for (const std::string& line : lines) {
      // Each line has the three commas after its first blocks and one between each pair of values:
      // 2 + ncol.
      EXPECT_EQ(static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')), 2 + ncol);
      EXPECT_EQ(line.back(), '\n');
    }
    for (std::size_t r = 0; r < k; ++r) {
      EXPECT_EQ(lines[3 + r].size(), 13 * (ncol + 1));
      // Row r begins with the r-th kept id right-aligned in six characters, so the rows follow the
      // kept order.
      EXPECT_EQ(lines[3 + r].substr(0, 6), int_field(c.kept[r], 6));
    }
  }
}

// A column with zero locations and zero LSD still prints both, as '  0' and '    0.00'.
TEST(Output, PredictionColumnShowsZeroLocationsAndLsd) {
  ScriptedGame g(1);
  add_column(g.game.columns, "Yield_Pred", 0, 0.0F);
  g.game.entries.pheno[0][0] = 96.41;
  output(g.con, g.files, g.game.entries, g.game.columns);
  EXPECT_EQ(g.results(),
            "--          ,--          ,[N_Locs=>]  ,  0\n"
            "--          ,--          ,[LSD(10%)=>],    0.00\n"
            "Line_ID     ,Parent_1    ,Parent_2    ,Yield_Pred  \n"
            "     1, 3,12,       96.41\n");
}

TEST(Output, ValuesAtTheirLimitsAndRowsInEntryOrder) {
  ScriptedGame g(4);
  EntryTable& entries = g.game.entries;
  for (int i = 0; i < 4; ++i) add_column(g.game.columns, "Yield_Y1", 1, 0.0F);
  // Entry 1 is marked 2 and dropped, so the rows are ids 1, 3 and 4, the last renumbered 1000000.
  entries.keep = {1, 2, 1, 1};  // only 1 means kept
  entries.plantpar[3] = {-10, 100};
  entries.pheno[0] = {-0.004, 5.0, -3.7, -0.005};
  entries.pheno[2] = {0.125, 123456789.0, -123456789.0, 1.0e12};
  entries.pheno[3] = {0.0, 0.0, 0.0, 0.0};
  entries.id[3] = 1000000;
  output(g.con, g.files, entries, g.game.columns);
  const std::vector<std::string> lines = lines_of(g.results());
  ASSERT_EQ(lines.size(), 6U);
  // -0.004 shows as 0.00 with no sign, while -0.005 becomes -0.01.
  EXPECT_EQ(lines[3], "     1, 3,12,        0.00,        5.00,       -3.70,       -0.01\n");
  // 0.125 shows as 0.13; 123456789.00 fills exactly twelve characters, while the negative value
  // and 1.0e12 do not fit and become twelve asterisks.
  EXPECT_EQ(lines[4], "     3, 3,12,        0.13,123456789.00,************,************\n");
  // A seven-digit id overflows its six characters, and parents -10 and 100 overflow their two;
  // each such field fills with asterisks.
  EXPECT_EQ(lines[5], "******,**,**,        0.00,        0.00,        0.00,        0.00\n");
}

TEST(Output, ShorterTableLeavesNothingOfTheOldFile) {
  ScriptedGame g(2);
  // The old file is over 20000 bytes; the four-line table must replace all of it.
  g.set_results(std::string(20000, 'x') + "\n5,3,12\n");
  add_column(g.game.columns, "Fhb_Y1", 2, 1.0F);
  g.keep_only({2});
  output(g.con, g.files, g.game.entries, g.game.columns);
  EXPECT_EQ(g.results(),
            "--          ,--          ,[N_Locs=>]  ,  2\n"
            "--          ,--          ,[LSD(10%)=>],    1.00\n"
            "Line_ID     ,Parent_1    ,Parent_2    ,Fhb_Y1      \n"
            "     2, 3,12,        0.00\n");
}

TEST(Output, ColumnCountOutsideTheTableIsRefusedBeforeAnythingIsWritten) {
  for (const std::int32_t ncol : {-1, MAXCOL + 1}) {
    SCOPED_TRACE(ncol);
    ScriptedGame g(1);
    g.set_results("as saved\n");
    g.game.columns.ncol = ncol;
    // A count below zero or past MAXCOL throws InternalError, and the saved contents stay as they
    // were.
    EXPECT_THROW(output(g.con, g.files, g.game.entries, g.game.columns), InternalError);
    EXPECT_EQ(g.results(), "as saved\n");
  }
}

// Printed once for each refused open for writing.
const std::string kCloseIt =
    "  Make sure the RESULTS.CSV file is closed\n"
    "  Press <Enter> to continue\n";

// A spreadsheet that holds the file (or a read-only file) refuses the open
// for writing: the player is asked to close it, as often as it takes.
TEST(Output, FileHeldByAnotherProgramIsWrittenOnceClosed) {
  for (const int refusals : {1, 2}) {
    SCOPED_TRACE(refusals);
    ScriptedGame g(1);
    g.set_results("held\n");
    // The first `refusals` opens in "wb" fail with EACCES; each scripted Enter first checks that
    // the file is still untouched.
    g.files.fail_opens("wb", 0, refusals, EACCES);
    for (int i = 0; i < refusals; ++i) {
      g.enter([&g] { EXPECT_EQ(g.results(), "held\n"); });
    }
    add_column(g.game.columns, "Fhb_Y1", 2, 1.0F);
    output(g.con, g.files, g.game.entries, g.game.columns);
    std::string asked;
    for (int i = 0; i < refusals; ++i) asked += kCloseIt;
    EXPECT_EQ(g.out.str(), asked);
    EXPECT_EQ(g.input.taken(), static_cast<std::size_t>(refusals));
    EXPECT_EQ(lines_of(g.results()).size(), 4U);
  }
}

TEST(Output, ConsoleInputEndingWhileTheFileIsHeldIsFatal) {
  ScriptedGame g(1);
  g.set_results("held\n");
  g.files.fail_opens("wb", 0, 1, EACCES);
  // No Enter is scripted, so the input ends at the prompt and FatalIoError is thrown with the file
  // unchanged.
  EXPECT_THROW(output(g.con, g.files, g.game.entries, g.game.columns), FatalIoError);
  EXPECT_EQ(g.out.str(), kCloseIt);
  EXPECT_EQ(g.results(), "held\n");
}

// A refusal for a file that is not there is no file to close: fatal.
TEST(Output, RefusedOpenOfAMissingFileIsFatal) {
  ScriptedGame g(1);
  g.files.fail_opens("wb", 0, 1, EACCES);
  try {
    output(g.con, g.files, g.game.entries, g.game.columns);
    FAIL() << "no fatal report";
  } catch (const FatalIoError& e) {
    EXPECT_EQ(e.message(), std::strerror(EACCES));
    EXPECT_EQ(e.operation(), "Opening Results.csv on the file channel");
  }
  EXPECT_EQ(g.out.str(), "");
}

}  // namespace
}  // namespace tf
