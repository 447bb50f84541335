/*
 * Splits the stream buffer's bytes into lines, dropping carriage returns and widening tabs, and
 * counts each line handed out; memory that runs out mid-line becomes the source's fatal report.
 */
#include "text/line_source.h"

#include <cerrno>
#include <new>

#include "text/fatal.h"

namespace tf {

bool LineSource::next_line(std::string& line) {
  using Traits = std::streambuf::traits_type;
  line.clear();
  Traits::int_type c = in_->sbumpc();
  // With no byte left there is no line, and the count stays as it was.
  if (Traits::eq_int_type(c, Traits::eof())) return false;
  try {
    for (; !Traits::eq_int_type(c, Traits::eof()); c = in_->sbumpc()) {
      const char byte = Traits::to_char_type(c);
      if (byte == '\n') {
        ++lines_taken_;
        return true;
      }
      if (byte == '\r') continue;
      if (byte == '\t') {
        // A tab pads to the next multiple of 8: at size 5 it adds 3 blanks, at size 8 a full 8.
        line.append(8 - line.size() % 8, ' ');
      } else {
        line.push_back(byte);
      }
    }
  } catch (const std::bad_alloc&) {
    memory_exhausted(line);
  }
  // The input ended inside a line.
  if (last_ == LastFragment::kIsEnd) return false;
  ++lines_taken_;
  return true;
}

void LineSource::memory_exhausted(std::string& line) const {
  std::string().swap(line);
  throw FatalIoError::system(ENOMEM, operation_);
}

}  // namespace tf
