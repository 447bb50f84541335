// The price table that players read (README.md, and from it HOW-TO-PLAY.txt)
// against the game's own cost table: a price changed in one and not in the
// other fails here.
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "state/fixed_data.h"
#include "state/tables.h"

namespace tf {
namespace {

// The dollar amounts of a table row, "$42 + $5" as 42 and 5.
std::vector<float> prices_of(const std::string& row) {
  std::vector<float> prices;
  for (std::size_t at = row.find('$'); at != std::string::npos; at = row.find('$', at + 1)) {
    prices.push_back(std::stof(row.substr(at + 1)));
  }
  return prices;
}

// The rows of the first table under `heading` ("\n## Title\n"), its column
// names and rule left out.
std::vector<std::string> table_rows(const std::string& text, const std::string& heading) {
  std::istringstream in(text.substr(text.find(heading) + 1));
  std::vector<std::string> rows;
  std::string line;
  std::getline(in, line);  // the heading
  while (std::getline(in, line)) {
    if (line.rfind("## ", 0) == 0) break;
    if (line.rfind('|', 0) == 0) {
      rows.push_back(line);
    } else if (!rows.empty()) {
      break;
    }
  }
  if (rows.size() >= 2) rows.erase(rows.begin(), rows.begin() + 2);  // names and rule
  return rows;
}

TEST(PriceTable, ReadmeShowsTheCostTable) {
  std::ifstream in(std::string(TF_SOURCE_DIR) + "/README.md", std::ios::binary);
  ASSERT_TRUE(in) << "README.md not found";
  std::ostringstream readme;
  readme << in.rdbuf();
  ASSERT_NE(readme.str().find("\n## What each step costs\n"), std::string::npos);

  struct Row {
    const char* step;  // how the row begins
    std::vector<TaskCode> priced;
  };
  const std::vector<Row> expected{
      {"| a cross", {TaskCode::kStartCharge}},
      {"| task 1,", {TaskCode::kMarkerScreening}},
      {"| task 2,", {TaskCode::kGenomewidePredictions}},
      {"| task 3,", {TaskCode::kInbredLines}},
      {"| task 4,", {TaskCode::kYieldProteinTrial}},
      {"| task 5,", {TaskCode::kFhbTrial}},
      {"| task 6,", {TaskCode::kYieldProteinTrial, TaskCode::kFhbTrial}},
  };
  const std::vector<std::string> rows = table_rows(readme.str(), "\n## What each step costs\n");
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    SCOPED_TRACE(rows[r]);
    EXPECT_EQ(rows[r].rfind(expected[r].step, 0), 0U);
    std::vector<float> costs;
    for (const TaskCode code : expected[r].priced) costs.push_back(COST[code]);
    EXPECT_EQ(prices_of(rows[r]), costs);
  }
}

}  // namespace
}  // namespace tf
