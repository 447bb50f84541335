// The console of the real program: standard input, output and error.
//
// The output is made first: its set-up prepares all three streams, and it
// allocates nothing and cannot fail, so that the report of any failure after
// it (exhausted memory included) has somewhere to go. On Windows the three
// streams are put in binary mode: bytes pass as they are, no carriage return
// is added to a line feed, and a byte 26 is no end of input. Standard output
// and error are written through the game's own buffers, which wait on output
// that another program left non-blocking.
//
// Standard input is read through the C library a line at a time, so that a
// refused read (standard input that is a folder, or closed) ends the run
// with the operating system's text rather than as the end of the input.
#pragma once

#include <istream>
#include <ostream>

#include "text/read_buffer.h"
#include "text/write_buffer.h"

namespace tf {

class StandardOutput {
 public:
  StandardOutput();
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

  std::ostream& out() { return out_; }
  std::ostream& err() { return err_; }

 private:
  WriteBuffer out_buffer_;
  WriteBuffer err_buffer_;
  std::ostream out_;
  std::ostream err_;
};

class StandardInput {
 public:
  // Made after the output, whose set-up has put standard input in binary
  // mode before a byte of it is read.
  explicit StandardInput(const StandardOutput& prepared);
  StandardInput(const StandardInput&) = delete;
  StandardInput& operator=(const StandardInput&) = delete;

  std::istream& in() { return in_; }

 private:
  ReadBuffer in_buffer_;
  std::istream in_;
};

}  // namespace tf
