// The console's output buffer over writes that the system takes in part:
// "try again" is waited on and the rest written, and any other error is the
// report of a failed console write.
#include "text/write_buffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ostream>
#include <sstream>
#include <string>

#include "text/console.h"
#include "text/fatal.h"

namespace tf {
namespace {

// Output whose system, for its first 8 writes, takes at most `most` bytes a
// write and none at every third, answering `error` whenever it takes less
// than it is offered; later writes take all.
class PartialWrites : public WriteBuffer {
 public:
  PartialWrites(std::size_t most, int error) : WriteBuffer(nullptr), most_(most), error_(error) {}
  const std::string& written() const { return written_; }

 protected:
  std::size_t write_some(const char* bytes, std::size_t count) override {
    ++calls_;
    std::size_t took = count;
    if (calls_ <= 8) took = calls_ % 3 == 0 ? 0 : std::min(count, most_);
    written_.append(bytes, took);
    if (took < count) errno = error_;
    return took;
  }

 private:
  std::size_t most_;
  int error_;
  int calls_ = 0;
  std::string written_;
};

TEST(WriteBuffer, TryAgainWritesTheRestAndOtherErrorsAreTheConsoleReport) {
  struct Case {
    const char* name;
    int error;
    int reported;               // the error of the report, 0 for none
    std::size_t written_bytes;  // of the dialogue, when the write fails
  };
  const Case cases[] = {
      {"try again (EAGAIN)", EAGAIN, 0, 0},
      {"try again (EWOULDBLOCK)", EWOULDBLOCK, 0, 0},
      // The first line goes whole; the long one fails after its first part.
      {"a reader that has gone", EPIPE, EPIPE, 11 + 1500},
      {"a failure without errno", 0, EIO, 11 + 1500},
  };
  // Lines short and longer than the buffer's block, of numbers counted up,
  // so that a byte lost, doubled or moved shows.
  std::string long_line;
  for (int i = 0; long_line.size() < 10000; ++i) long_line += std::to_string(i) + ' ';
  const std::string lines[] = {"first line", long_line, "last"};
  std::string dialogue;
  for (const std::string& line : lines) dialogue += line + '\n';

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PartialWrites buffer(1500, c.error);
    std::ostream out(&buffer);
    std::istringstream in;
    Console con(in, out);
    try {
      for (const std::string& line : lines) con.formatted_line(line);
      EXPECT_EQ(c.reported, 0) << "no report";
      EXPECT_TRUE(buffer.written() == dialogue) << buffer.written().size() << " bytes written";
    } catch (const FatalIoError& e) {
      EXPECT_EQ(e.header(), FatalIoError::kSystemHeader);
      EXPECT_EQ(e.message(), std::strerror(c.reported));
      EXPECT_EQ(e.operation(), "Writing to the console");
      EXPECT_TRUE(buffer.written() == dialogue.substr(0, c.written_bytes))
          << buffer.written().size() << " bytes written";
    }
  }
}

}  // namespace
}  // namespace tf
