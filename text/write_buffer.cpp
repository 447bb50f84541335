/*
 * Gathers output in the object's own block and hands it to the C file whenever overflow finds the
 * block full or sync is called; a short write pauses and continues only on a try-again answer.
 */
#include "text/write_buffer.h"

#include <cerrno>

#include "text/try_again.h"

namespace tf {

WriteBuffer::WriteBuffer(std::FILE* out) : out_(out) {
  setp(block_.data(), block_.data() + block_.size());
}

std::size_t WriteBuffer::write_some(const char* bytes, std::size_t count) {
  const std::size_t wrote = std::fwrite(bytes, 1, count, out_);
  if (wrote < count) {
    // The file's error flag is cleared, so that the next write is made.
    const int error = errno;
    std::clearerr(out_);
    errno = error;
  }
  return wrote;
}

bool WriteBuffer::write_gathered() {
  const char* next = pbase();
  auto left = static_cast<std::size_t>(pptr() - pbase());
  // The block is emptied before writing, so a failed flush drops the bytes not yet written.
  setp(block_.data(), block_.data() + block_.size());
  while (left > 0) {
    errno = 0;
    const std::size_t wrote = write_some(next, left);
    next += wrote;
    left -= wrote;
    if (left == 0) break;
    // A short write that left errno unset becomes EIO, which is no try-again, so the flush fails.
    const int error = errno != 0 ? errno : EIO;
    if (!try_again(error)) {
      errno = error;
      return false;
    }
    pause_before_retry();
  }
  return true;
}

std::streambuf::int_type WriteBuffer::overflow(int_type c) {
  if (!write_gathered()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int WriteBuffer::sync() { return write_gathered() ? 0 : -1; }

}  // namespace tf
