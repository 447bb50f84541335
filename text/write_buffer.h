// A C library file open for writing, as a stream buffer that gathers what is
// written in a block of its own and hands it to the file at each flush (and
// when the block is full). The file itself is meant to be unbuffered: on a
// refused write the C library drops the unwritten part of its own buffer,
// while this one keeps every byte it has not written.
//
// On output that another program left non-blocking (a terminal, whose input
// and output share one open file, or a pipe whose reader pauses), a write
// that the system answers "try again" waits and writes the rest, until the
// whole block has gone. Any other failure makes the flush fail, with errno
// set to the error: the stream goes bad, and its user reports the error.
//
// The block is part of the object: writing allocates nothing, so that the
// report of exhausted memory can go through it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <streambuf>

namespace tf {

class WriteBuffer : public std::streambuf {
 public:
  // `out` stays open and is the caller's. Bytes never flushed are never
  // written: the console flushes every line, the report its lines.
  explicit WriteBuffer(std::FILE* out);
  WriteBuffer(const WriteBuffer&) = delete;
  WriteBuffer& operator=(const WriteBuffer&) = delete;

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

  // One write of the C library: how many of the `count` bytes the file
  // took. Short of `count`, errno says why. (A seam for the tests.)
  virtual std::size_t write_some(const char* bytes, std::size_t count);

 private:
  static constexpr std::size_t kBlock = 4096;

  // Writes the bytes gathered so far and empties the block: false, with
  // errno set, when a write failed otherwise than "try again" (the bytes
  // not yet written are dropped then).
  bool write_gathered();

  std::FILE* out_;
  std::array<char, kBlock> block_;
};

}  // namespace tf
