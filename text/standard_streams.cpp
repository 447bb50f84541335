#include "text/standard_streams.h"

#include <csignal>
#include <cstdio>

#include "text/console.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace tf {

namespace {

// Done before a byte is read or written.
std::FILE* prepared_streams() {
#ifdef _WIN32
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  // The output is gathered in the game's own buffers, which keep the bytes
  // of a write that must wait.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  std::setvbuf(stderr, nullptr, _IONBF, 0);
#ifdef SIGPIPE
  // A reader of the output that has gone is a failed console write, reported
  // like any other, rather than a silent end of the process.
  std::signal(SIGPIPE, SIG_IGN);
#endif
#ifdef SIGXFSZ
  // Likewise a write past the file-size limit fails (EFBIG) and is reported,
  // rather than ending the process.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  return stdout;
}

}  // namespace

StandardOutput::StandardOutput()
    : out_buffer_(prepared_streams()),
      err_buffer_(stderr),
      out_(&out_buffer_),
      err_(&err_buffer_) {}

StandardInput::StandardInput(const StandardOutput&)
    : in_buffer_(stdin, Console::kReadOperation, ReadBuffer::Reads::kLines), in_(&in_buffer_) {}

}  // namespace tf
