/*
 * Checks how LineSource cuts a stream into lines: it drops every carriage return wherever it
 * stands, expands each tab to the next column that is a multiple of 8, gives a last line that has
 * no line feed, and lets an exception from the stream's buffer pass through unchanged.
 */
#include "text/line_source.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

namespace tf {
namespace {

// Every line of `bytes`, as a file's source gives them.
std::vector<std::string> all_lines(const std::string& bytes) {
  std::istringstream in(bytes);
  LineSource source(in, "Reading the lines");
  std::vector<std::string> lines;
  std::string line;
  while (source.next_line(line)) lines.push_back(line);
  return lines;
}

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(LineSourceTest, SplitsLinesDropsCarriageReturnsExpandsTabs) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  // Tab stops fall every 8 columns: "a\tb" puts b at column 8 after 7 blanks, "abcdefg\tb" needs
  // one blank, and "abcdefgh\tb", already at a stop, gets 8. In "a\rb\r\r\n\r" the returns vanish,
  // giving "ab", and the final lone return makes an empty last line.
  const Case cases[] = {
      {"", {}},
      {"\n", {""}},
      {"\n\n", {"", ""}},
      {"a\nb\n", {"a", "b"}},
      {"a\nlast", {"a", "last"}},  // a last line without a line feed
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\r\r\n\r", {"ab", ""}},
      {"\tx", {blanks(8) + "x"}},
      {"a\tb", {"a" + blanks(7) + "b"}},
      {"abcdefg\tb", {"abcdefg b"}},
      {"abcdefgh\tb", {"abcdefgh" + blanks(8) + "b"}},
      {"ab\r\tc", {"ab" + blanks(6) + "c"}},  // the dropped byte takes no column
      {"\t\t1", {blanks(16) + "1"}},
      {"1,\t2\n", {"1," + blanks(6) + "2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "bytes: " << testing::PrintToString(c.bytes));
    EXPECT_EQ(all_lines(c.bytes), c.lines);
  }
}

TEST(LineSourceTest, LongLineIsReadWhole) {
  const std::string long_line(100000, '7');
  EXPECT_EQ(all_lines(long_line + "\nnext\n"), (std::vector<std::string>{long_line, "next"}));
}

// Input whose buffer fails after its first line, as a refused read does.
class FailingAfterFirstLine : public std::streambuf {
 protected:
  int_type underflow() override {
    if (given_) throw std::runtime_error("read refused");
    given_ = true;
    // Gives the two bytes "1\n" once; the next call throws as a refused read would.
    setg(first_, first_, first_ + 2);
    return traits_type::to_int_type(*gptr());
  }

 private:
  char first_[2] = {'1', '\n'};
  bool given_ = false;
};

TEST(LineSourceTest, FailureOfTheBufferLeavesTheReadAsThrown) {
  // In either mode for a last fragment the thrown error reaches the caller instead of ending the
  // input.
  for (const auto last : {LineSource::LastFragment::kIsLine, LineSource::LastFragment::kIsEnd}) {
    FailingAfterFirstLine buffer;
    LineSource source(buffer, "Reading the buffer", last);
    std::string line;
    ASSERT_TRUE(source.next_line(line));
    EXPECT_EQ(line, "1");
    EXPECT_THROW(source.next_line(line), std::runtime_error);
  }
}

}  // namespace
}  // namespace tf
