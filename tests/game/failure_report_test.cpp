// The reports that end a run, told apart: a fault of the program itself
// (a broken check, any other exception) is an internal error, reported with
// the check's place; a failed console operation and exhausted memory keep
// their own report. The program's allocations fail from the fault on, so the
// reports show that they allocate nothing.
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>

#include "base/internal_error.h"
#include "game/main_program.h"
#include "support/dialogue.h"
#include "support/failing_allocation.h"

namespace tf {
namespace {

using test::FailingAllocations;

// Console input whose reads meet `fault`: it may let every allocation fail
// from then on, and the read gets an empty line when it returns true, else
// the end of the input.
class FaultyInput : public std::streambuf {
 public:
  using Fault = bool (*)(std::optional<FailingAllocations>& failing);
  explicit FaultyInput(Fault fault) : fault_(fault) {}
  void allow_allocations() { failing_.reset(); }

 protected:
  int_type underflow() override {
    if (!fault_(failing_)) return traits_type::eof();
    setg(&line_end_, &line_end_, &line_end_ + 1);
    return traits_type::to_int_type(line_end_);
  }

 private:
  Fault fault_;
  std::optional<FailingAllocations> failing_;
  char line_end_ = '\n';
};

// Error output into a fixed buffer: writing to it allocates nothing.
class FixedOutput : public std::streambuf {
 public:
  FixedOutput() { setp(bytes_.data(), bytes_.data() + bytes_.size()); }
  std::string text() const { return std::string(pbase(), pptr()); }

 private:
  std::array<char, 1024> bytes_{};
};

int check_line = 0;  // the line of the check below
bool broken_check_at_the_read(std::optional<FailingAllocations>& failing) {
  const int lines_left = 0;
  failing.emplace(1);
  check_line = __LINE__ + 1;
  TF_BUG_ASSERT(lines_left > 0);
  return false;
}

bool other_exception_at_the_read(std::optional<FailingAllocations>& failing) {
  const std::runtime_error error("a stream buffer failed its own way");
  failing.emplace(1);
  throw error;
}

bool end_of_input_at_the_read(std::optional<FailingAllocations>&) { return false; }

// Memory is exhausted from the first read on; that read still gets its
// <Enter>, as it needs no allocation, and the next step of the game (the open
// of Crosses.csv) cannot allocate.
bool memory_exhausted_after_the_read(std::optional<FailingAllocations>& failing) {
  if (failing) return false;
  failing.emplace(1);
  return true;
}

TEST(FailureReport, FaultsOfTheProgramAreInternalErrorsApartFromTheIoAndMemoryReports) {
  struct Case {
    const char* name;
    FaultyInput::Fault fault;
    std::string (*report)();
    const char* shown_after_the_wait = "";
  };
  const Case cases[] = {
      {"broken check", broken_check_at_the_read,
       [] {
         return "? Tillerfold stopped: internal error\n"
                "? Check failed: lines_left > 0\n"
                "? At tests/game/failure_report_test.cpp:" +
                std::to_string(check_line) +
                "\n"
                "? This is a fault of the program: please report these lines\n";
       }},
      {"other exception", other_exception_at_the_read,
       [] {
         return std::string(
             "? Tillerfold stopped: internal error\n"
             "? a stream buffer failed its own way\n"
             "? This is a fault of the program: please report these lines\n");
       }},
      {"end of the input", end_of_input_at_the_read,
       [] {
         return std::string(
             "? Tillerfold stopped: a file or console operation failed\n"
             "? Attempt to read past end of file\n"
             "? Reading a line from the console\n");
       }},
      {"memory exhausted after the read", memory_exhausted_after_the_read,
       [] {
         return "? System Error:\n? " + std::string(std::strerror(ENOMEM)) +
                "\n? Allocating memory\n";
       },
       "   \n"},
  };
  const std::string first_wait =
      "  The CROSSES.CSV file cannot be found\n"
      "  Double check, then press <Enter> to continue\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // On a console of the game's own the exit wait follows the report, and
    // its read meets the fault again, with allocations still failing: the
    // wait ends there, without a second report.
    for (const bool own_console : {false, true}) {
      SCOPED_TRACE(own_console ? "own console" : "shared console");
      test::TempDir dir;
      FaultyInput input(c.fault);
      std::istream in(&input);
      FixedOutput out_bytes;
      std::ostream out(&out_bytes);
      FixedOutput err_bytes;
      std::ostream err(&err_bytes);
      const int status = run_game({in, out, err, dir.path(), -1, own_console});
      input.allow_allocations();
      EXPECT_EQ(status, 255);
      EXPECT_EQ(err_bytes.text(), c.report());
      // The fault met the wait for Crosses.csv, the game's first read, or
      // came just after it.
      const std::string shown = out_bytes.text();
      const std::string end =
          first_wait + c.shown_after_the_wait + (own_console ? "  Press <Enter> to EXIT\n" : "");
      ASSERT_GE(shown.size(), end.size());
      EXPECT_EQ(shown.substr(shown.size() - end.size()), end);
    }
  }
}

// A table group that cannot be created says so and waits for <Enter> before
// the run ends with status 2: on a console of the game's own too, it waits
// once, and leaves the next line unread.
TEST(FailureReport, TableGroupThatCannotBeCreatedWaitsOnceOnAnyConsole) {
  std::string crosses;
  for (int parent = 2; parent <= 11; ++parent) crosses += "1," + std::to_string(parent) + ",2000\n";
  for (const bool own_console : {false, true}) {
    SCOPED_TRACE(own_console ? "own console" : "shared console");
    test::TempDir dir;
    dir.add_genome_files();
    dir.write("Crosses.csv", crosses);
    std::istringstream in("\n\nnot read\n");
    std::ostringstream out;
    std::ostringstream err;
    int status = 0;
    {
      // The entry table of 20000 plants, and nothing before it.
      const FailingAllocations fail(1u << 20);
      status = run_game({in, out, err, dir.path(), -1, own_console});
    }
    EXPECT_EQ(status, 2);
    EXPECT_EQ(err.str(), "");
    const std::string end =
        "  Creating F2 plants within each cross ...\n"
        "  Allocation error, Main 2\n"
        "  Press <Enter> to exit\n";
    ASSERT_GE(out.str().size(), end.size());
    EXPECT_EQ(out.str().substr(out.str().size() - end.size()), end);
    std::string rest;
    std::getline(in, rest);
    EXPECT_EQ(rest, "not read");
  }
}

}  // namespace
}  // namespace tf
