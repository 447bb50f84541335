// The lines of an input stream, from which the free-format reader and the
// read-back take their values.
#pragma once

#include <cstdint>
#include <istream>
#include <streambuf>
#include <string>
#include <utility>

namespace tf {

// Lines of an input stream, as the reader sees them: every carriage return is
// dropped wherever it stands, and a tab becomes blanks up to the next column
// that is a multiple of 8. A source of zero bytes holds no line. What follows
// the last line feed is a line of a file, but not of the console: there a
// fragment that was never ended by <Enter> is the end of the input.
//
// The bytes are taken from the stream's buffer directly, so that nothing
// stands between a failure and the reader: an exception of the buffer (a
// refused read) reaches the caller as it was thrown, never as the end of the
// input. A line is held once, in the caller's string. Memory that runs out
// while a line is held is the fatal report of the source's read operation
// ("Reading a line from the console"), once the partial line has been let go.
class LineSource {
 public:
  enum class LastFragment { kIsLine, kIsEnd };

  // `operation`: the third line of the fatal report for a read of this
  // source.
  LineSource(std::streambuf& in, std::string operation, LastFragment last = LastFragment::kIsLine)
      : in_(&in), operation_(std::move(operation)), last_(last) {}
  LineSource(std::istream& in, std::string operation, LastFragment last = LastFragment::kIsLine)
      : LineSource(*in.rdbuf(), std::move(operation), last) {}

  // The next line into `line`; false when the source has no line left.
  bool next_line(std::string& line);

  // How many lines have been taken: the number, counted from 1, of the line
  // taken last.
  std::int64_t lines_taken() const { return lines_taken_; }

  const std::string& operation() const { return operation_; }

  // Memory ran out inside a read of this source: lets the held `line` go,
  // so that the report can be made, and throws the report of the read.
  [[noreturn]] void memory_exhausted(std::string& line) const;

 private:
  std::streambuf* in_;
  std::string operation_;
  LastFragment last_;
  std::int64_t lines_taken_ = 0;
};

}  // namespace tf
