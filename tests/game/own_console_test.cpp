// A console window of the game's own closes when the run ends: there a run
// that ends with a report waits for <Enter> after it, so that the report can
// be read; on any other console, and after the ending sequence, the run ends
// as it always has.
#include <gtest/gtest.h>

#include <string>

#include "intake_texts.h"
#include "support/dialogue.h"

namespace tf {
namespace {

using test::kBanner;
using test::kClosedPrompt;
using test::kCreating;
using test::TempDir;

const std::string kExitWait = "  Press <Enter> to EXIT\n";
const std::string kHeaderRowReport =
    "? Tillerfold stopped: a file or console operation failed\n"
    "? Illegal character in numeric input\n"
    "? Reading Crosses.csv on the file channel\n";

TEST(OwnConsole, ReportIsFollowedByTheExitWaitOnlyOnAConsoleOfTheGamesOwn) {
  struct Case {
    const char* name;
    const char* crosses;
    const char* input;
    int status;
    std::string out;  // on any other console
    std::string err;
    const char* unread;        // on any other console
    bool waits;                // on the game's own console
    const char* unread_after;  // on the game's own console
  };
  const Case cases[] = {
      {"a header row in Crosses.csv", "Parent1,Parent2,Size\n1,2,3\n", "\n\nnot read\n", 255,
       kBanner + kClosedPrompt + kCreating, kHeaderRowReport, "\nnot read\n", true, "not read\n"},
      {"a byte-order mark, the input ending at the wait",
       "\xEF\xBB\xBF"
       "1,2,3\n",
       "\n", 255, kBanner + kClosedPrompt + kCreating, kHeaderRowReport, "", true, ""},
      {"the input ending where the game waits for Crosses.csv", nullptr, "\n", 255,
       kBanner + "  The CROSSES.CSV file cannot be found\n"
                 "  Double check, then press <Enter> to continue\n"
                 "   \n"
                 "  The CROSSES.CSV file cannot be found\n"
                 "  Double check, then press <Enter> to continue\n",
       "? Tillerfold stopped: a file or console operation failed\n"
       "? Attempt to read past end of file\n"
       "? Reading a line from the console\n",
       "", true, ""},
      {"invalid crosses: the ending sequence", "1,2,10\n3,16,5\n", "\nend\nnot read\n", 0,
       kBanner + kClosedPrompt + kCreating +
           "   \n"
           "  ERROR:\n"
           "    Parent numbers must be 1 to 15 and cross sizes 0 to 2000\n"
           "    Modify the CROSSES.CSV file accordingly\n"
           "   \n"
           "   \n" +
           kExitWait + "   \n",
       "", "not read\n", false, "not read\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool own : {false, true}) {
      SCOPED_TRACE(own ? "own console" : "shared console");
      TempDir dir;
      if (c.crosses != nullptr) dir.write("Crosses.csv", c.crosses);
      const test::RunResult r = test::run_in_process(dir, c.input, -12, own);
      const bool waits = own && c.waits;
      EXPECT_EQ(r.status, c.status);
      EXPECT_EQ(r.out, waits ? c.out + kExitWait : c.out);
      EXPECT_EQ(r.err, c.err);
      EXPECT_EQ(r.unread, own ? c.unread_after : c.unread);
    }
  }
}

}  // namespace
}  // namespace tf
