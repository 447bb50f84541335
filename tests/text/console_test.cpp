/*
 * Checks how a console reads answers from one stream and writes prompts to another. answer_prompt
 * writes its prompt and skips blank lines to the next line that holds anything. It reads one value
 * from the start of that line and reports a value, a null or an unreadable line, changing the
 * integer only for a value. enter_wait takes one whole line. Input that ends, even after a
 * fragment with no line feed, throws FatalIoError, and a game run whose console output fails must
 * end with one report and no read.
 */
#include "text/console.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>

#include "game/main_program.h"
#include "support/dialogue.h"
#include "text/fatal.h"
#include "text/own_console.h"

namespace tf {
namespace {

class ConsoleTest : public testing::Test {
 protected:
  // Replaces the whole input and clears the stream's end and failure flags, which an earlier case
  // may have set; without clear() every read after the first case would fail at once.
  void type(const std::string& text) {
    in_.str(text);
    in_.clear();
  }

  std::istringstream in_;
  std::ostringstream out_;
  // Declared after in_ and out_, so both streams exist before the console is built from them.
  Console console_{in_, out_};
};

struct AnswerCase {
  std::string typed;
  Answer answer;
  std::int32_t value;  // 77 before the prompt
};

TEST_F(ConsoleTest, AnswerPromptByWhatIsTyped) {
  // Only the first value of the first line that is not blank counts, and the rest of that line is
  // dropped: "4 5" and "4/" give 4, "2*4" is a repeat count giving 4, and a lone sign gives 0. A
  // leading comma or slash is a null that keeps 77, and "2147483648", one past the largest 32-bit
  // integer, is unreadable.
  const AnswerCase cases[] = {
      {"4\n", Answer::kValue, 4},           {"  4\n", Answer::kValue, 4},
      {"+4\n", Answer::kValue, 4},          {"-4\n", Answer::kValue, -4},
      {"4,5\n", Answer::kValue, 4},         {"4 5\n", Answer::kValue, 4},
      {"4 x\n", Answer::kValue, 4},         {"4/\n", Answer::kValue, 4},
      {"2*4\n", Answer::kValue, 4},         {"+\n", Answer::kValue, 0},
      {"-\n", Answer::kValue, 0},           {"4\r\n", Answer::kValue, 4},
      {"\t4\n", Answer::kValue, 4},         {"4\n5", Answer::kValue, 4},
      {",\n", Answer::kNull, 77},           {",4\n", Answer::kNull, 77},
      {"/\n", Answer::kNull, 77},           {"/4\n", Answer::kNull, 77},
      {"\n\n   \n4\n", Answer::kValue, 4},  {"3.5\n", Answer::kUnreadable, 77},
      {"4.\n", Answer::kUnreadable, 77},    {"1e2\n", Answer::kUnreadable, 77},
      {"x\n", Answer::kUnreadable, 77},     {"four\n", Answer::kUnreadable, 77},
      {"\"4\"\n", Answer::kUnreadable, 77}, {"'4'\n", Answer::kUnreadable, 77},
      {"4x\n", Answer::kUnreadable, 77},    {"2147483648\n", Answer::kUnreadable, 77},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "typed: " << testing::PrintToString(c.typed));
    type(c.typed);
    // Emptied for each case so that the check below sees this prompt alone.
    out_.str("");
    std::int32_t answer = 77;
    EXPECT_EQ(console_.answer_prompt("  Task : ", answer), c.answer);
    EXPECT_EQ(answer, c.value);
    EXPECT_EQ(out_.str(), "  Task : ");  // the prompt and nothing else
  }
}

TEST_F(ConsoleTest, AnswerPromptAtEndOfInputIsFatal) {
  // A last fragment never ended by <Enter> is not an answer.
  for (const char* typed : {"", "\n", "  \n\n", "4", "\n4", "x"}) {
    SCOPED_TRACE(testing::Message() << "typed: " << testing::PrintToString(typed));
    type(typed);
    std::int32_t answer = 77;
    try {
      console_.answer_prompt("? ", answer);
      ADD_FAILURE() << "no fatal error";
    } catch (const FatalIoError& e) {
      EXPECT_EQ(e.header(), FatalIoError::kHeader);
      EXPECT_EQ(e.message(), "Attempt to read past end of file");
    }
    // The error comes before any assignment, so the target keeps its value.
    EXPECT_EQ(answer, 77);
  }
}

TEST_F(ConsoleTest, EachAnswerBeginsOnANewLine) {
  // The second answer is a null from ",6" whose 6 is never read; the blank line is skipped without
  // a new prompt, as the output check shows, and "7 8" gives 7.
  type("4 5\n,6\n\n7 8\nx\n9\n");
  std::int32_t answer = 0;
  EXPECT_EQ(console_.answer_prompt("A: ", answer), Answer::kValue);
  EXPECT_EQ(answer, 4);
  EXPECT_EQ(console_.answer_prompt("A: ", answer), Answer::kNull);
  EXPECT_EQ(answer, 4);
  EXPECT_EQ(console_.answer_prompt("A: ", answer), Answer::kValue);
  EXPECT_EQ(answer, 7);
  EXPECT_EQ(console_.answer_prompt("A: ", answer), Answer::kUnreadable);
  EXPECT_EQ(console_.answer_prompt("A: ", answer), Answer::kValue);
  EXPECT_EQ(answer, 9);
  EXPECT_EQ(out_.str(), "A: A: A: A: A: ");
}

TEST_F(ConsoleTest, EnterWaitTakesOneLineWhateverItHolds) {
  // The first wait takes the empty line and the second takes "12 x" unread, so the answer comes
  // from "5"; with no line left the third wait is fatal.
  type("\n12 x\n5\n");
  console_.enter_wait();
  console_.enter_wait();
  std::int32_t answer = 0;
  EXPECT_EQ(console_.answer_prompt("", answer), Answer::kValue);
  EXPECT_EQ(answer, 5);
  EXPECT_THROW(console_.enter_wait(), FatalIoError);
}

TEST_F(ConsoleTest, EnterWaitAtALastFragmentIsTheEndOfInput) {
  // The first wait takes the empty line; the trailing "x" has no line feed and counts as the end
  // of input.
  type("\nx");
  console_.enter_wait();
  EXPECT_THROW(console_.enter_wait(), FatalIoError);
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

using test::TempDir;

// Output that the console cannot take: every write fails.
class FullDevice : public std::streambuf {
 protected:
  // Returning end of file from overflow and taking no bytes in xsputn makes each write through the
  // stream fail.
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// On a console of the game's own, the line of the exit wait that follows the
// report fails too: the run ends at once, with one report, reading nothing.
TEST(MainProgram, ConsoleOutputThatFailsEndsTheRun) {
  // Both kinds of console are checked, since on one of the game's own an exit wait follows the
  // report.
  for (const bool own_console : {false, true}) {
    SCOPED_TRACE(own_console ? "own console" : "shared console");
    TempDir dir;
    FullDevice full;
    std::ostream out(&full);
    std::istringstream in("\n");
    std::ostringstream err;
    EXPECT_EQ(run_game(GameIo{in, out, err, dir.path(), -1, own_console}), 255);
    EXPECT_EQ(err.str().substr(0, 16), "? System Error:\n");
    const std::string last = "? Writing to the console\n";
    // The report ends with this line: nothing is written to the error stream after it.
    EXPECT_EQ(err.str().find(last), err.str().size() - last.size());
    // The input's position is still 0: not even the single line feed given was read.
    EXPECT_EQ(in.tellg(), 0);
  }
}

#ifndef _WIN32
// Only on Windows does a program get a console window that closes with it.
TEST(OwnConsole, NeverOutsideWindows) { EXPECT_FALSE(console_is_own()); }
#endif

}  // namespace
}  // namespace tf
