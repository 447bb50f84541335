// Runs of the built program through the shell under a frozen clock: built
// only where a POSIX shell runs; the clock needs faketime's library.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

#include "support/dialogue.h"
#include "text/try_again.h"

namespace tf::test {

std::string unprivileged_wrapper() {
  return ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
}

bool frozen_clock_available() {
#ifdef TF_FAKETIME_LIBRARY
  std::error_code ec;
  return std::filesystem::exists(TF_FAKETIME_LIBRARY, ec);
#else
  return false;
#endif
}

namespace {

// The path of a copy of the built program that a user whom file permissions
// bind may run: a copy in a folder of its own under the temporary folder,
// made once per test program, as the build may lie where another user cannot
// go (/root).
std::string reachable_binary() {
  static const std::filesystem::path copy = [] {
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("tillerfold-bin-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path binary = folder / "tillerfold";
    fs::copy_file(TF_BINARY, binary, fs::copy_options::overwrite_existing);
    const auto everyone = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                          fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(folder, everyone);
    fs::permissions(binary, everyone);
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(fs::temp_directory_path() / ("tillerfold-bin-" + std::to_string(::getpid())),
                     ec);
    });
    return binary;
  }();
  return copy.string();
}

// What goes in front of the program to freeze its clock at `clock`:
// faketime's library preloaded, set through `env` for the program alone and
// not for the shell or the wrapper. Preloaded this way the library makes its
// shared state only under a name that is free and runs without it
// otherwise: nothing that earlier runs left in the system stops a run.
std::string frozen_clock([[maybe_unused]] const std::string& clock) {
#ifdef TF_FAKETIME_LIBRARY
  if (frozen_clock_available()) {
#ifdef __APPLE__
    const std::string preload =
        "DYLD_INSERT_LIBRARIES='" TF_FAKETIME_LIBRARY "' DYLD_FORCE_FLAT_NAMESPACE=1";
#else
    const std::string preload = "LD_PRELOAD='" TF_FAKETIME_LIBRARY "'";
#endif
    return "env TZ=UTC FAKETIME='" + clock + "' " + preload;
  }
#endif
  throw std::logic_error("no frozen clock here: the test should have been skipped");
}

// The shell command of a run in `dir`, its output into .stdout and .stderr
// unless `to_files` is false.
std::string program_command(const TempDir& dir, const std::string& clock,
                            const std::string& wrapper, bool to_files = true) {
  const std::string binary = wrapper.empty() ? std::string(TF_BINARY) : reachable_binary();
  // faketime's library is loaded ahead of the sanitizers' runtime; the
  // sanitizer build accepts that order.
  return "cd '" + dir.path().string() + "' && ASAN_OPTIONS=verify_asan_link_order=0 " + wrapper +
         " " + frozen_clock(clock) + " '" + binary + "'" +
         (to_files ? " > .stdout 2> .stderr" : "");
}

// Starts `command` in the shell with `input` as its standard input, and
// `output` and `error` as its standard output and error; the child's
// process id.
pid_t start_shell(const std::string& command, int input, int output = STDOUT_FILENO,
                  int error = STDERR_FILENO) {
  const pid_t child = ::fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (child == 0) {
    const int ends[3] = {input, output, error};
    for (int fd = 0; fd < 3; ++fd) {
      if (ends[fd] != fd) {
        ::dup2(ends[fd], fd);
        ::close(ends[fd]);
      }
    }
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return child;
}

RunResult collect(const TempDir& dir, int raw) {
  RunResult result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = dir.read(".stdout");
  result.err = dir.read(".stderr");
  std::filesystem::remove(dir.path() / ".stdout");
  std::filesystem::remove(dir.path() / ".stderr");
  return result;
}

// Whether the program's output holds `step.after` `step.times` times,
// waiting for it a minute at most, and no longer than the program runs
// (`ended` and the status `raw` once it has ended).
bool shown(const TempDir& dir, const Step& step, pid_t child, int& raw, bool& ended) {
  for (int tries = 0; tries < 6000; ++tries) {
    if (count_of(dir.read(".stdout"), step.after) >= step.times) return true;
    if (ended) return false;  // the output read after the end is all there is
    if (::waitpid(child, &raw, WNOHANG) == child) {
      ended = true;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  return false;
}

void fail_on(bool failed, const char* call) {
  if (failed) throw std::system_error(errno, std::generic_category(), call);
}

// Makes `fd` non-blocking, as another program may leave a terminal or pipe.
void set_nonblocking(int fd) {
  fail_on(::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK) == -1, "fcntl");
}

// The raw status of `child` once it has ended.
int waited(pid_t child) {
  int raw = 0;
  while (::waitpid(child, &raw, 0) < 0 && errno == EINTR) {
  }
  return raw;
}

// A pipe whose write end is non-blocking, and full when `full` is true: the
// pipe's own size in bytes, not known here, is written into it until the
// system answers "try again" to a single byte.
struct NonBlockingPipe {
  int read_end = -1;
  int write_end = -1;
  std::size_t filler = 0;  // the bytes in it, for the reader to pass over
};

NonBlockingPipe nonblocking_pipe(bool full) {
  int ends[2];
  fail_on(::pipe(ends) != 0, "pipe");
  NonBlockingPipe pipe{ends[0], ends[1], 0};
  fail_on(::fcntl(pipe.read_end, F_SETFD, FD_CLOEXEC) == -1, "fcntl");
  set_nonblocking(pipe.write_end);
  if (!full) return pipe;
  const std::string filler(4096, '#');
  for (const std::size_t size : {filler.size(), std::size_t{1}}) {
    for (;;) {
      const ssize_t wrote = ::write(pipe.write_end, filler.data(), size);
      if (wrote < 0 && try_again(errno)) break;
      fail_on(wrote < 0, "write");
      pipe.filler += static_cast<std::size_t>(wrote);
    }
  }
  return pipe;
}

// Reads both pipes until the program has closed them, each past its filler.
void read_to_end(NonBlockingPipe& out, std::string& out_text, NonBlockingPipe& err,
                 std::string& err_text) {
  pollfd ends[2] = {{out.read_end, POLLIN, 0}, {err.read_end, POLLIN, 0}};
  std::string* texts[2] = {&out_text, &err_text};
  char chunk[1 << 16];
  int open_ends = 2;
  while (open_ends > 0) {
    if (::poll(ends, 2, -1) < 0) {
      fail_on(errno != EINTR, "poll");
      continue;
    }
    for (int i = 0; i < 2; ++i) {
      if (ends[i].fd < 0 || ends[i].revents == 0) continue;
      const ssize_t got = ::read(ends[i].fd, chunk, sizeof chunk);
      if (got < 0 && errno == EINTR) continue;
      fail_on(got < 0, "read");
      if (got == 0) {
        ::close(ends[i].fd);
        ends[i].fd = -1;
        --open_ends;
      } else {
        texts[i]->append(chunk, static_cast<std::size_t>(got));
      }
    }
  }
  out_text.erase(0, out.filler);
  err_text.erase(0, err.filler);
}

// The run of `command` with its output to two non-blocking pipes, read after
// a pause, the error pipe full from the start.
RunResult run_with_paused_output(const std::string& command) {
  NonBlockingPipe out = nonblocking_pipe(false);
  NonBlockingPipe err = nonblocking_pipe(true);
  const pid_t child = start_shell(command, STDIN_FILENO, out.write_end, err.write_end);
  ::close(out.write_end);
  ::close(err.write_end);
  std::this_thread::sleep_for(std::chrono::seconds(2));
  RunResult result;
  read_to_end(out, result.out, err, result.err);
  const int raw = waited(child);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return result;
}

}  // namespace

RunResult run_built_program(const TempDir& dir, const std::string& input, const std::string& clock,
                            const std::string& wrapper, Output mode) {
  dir.write(".stdin", input);
  const bool to_files = mode == Output::kFiles;
  const std::string command = program_command(dir, clock, wrapper, to_files) + " < .stdin";
  RunResult result;
  if (to_files) {
    result = collect(dir, std::system(command.c_str()));
  } else {
    result = run_with_paused_output(command);
  }
  std::filesystem::remove(dir.path() / ".stdin");
  return result;
}

RunResult run_built_program_steps(const TempDir& dir, const std::vector<Step>& steps,
                                  const std::string& clock, const std::string& wrapper,
                                  Stdin mode) {
  const std::string command = program_command(dir, clock, wrapper);
  int ends[2];
  fail_on(::pipe(ends) != 0, "pipe");
  if (mode == Stdin::kNonBlocking) set_nonblocking(ends[0]);
  ::fcntl(ends[1], F_SETFD, FD_CLOEXEC);  // the program's input ends when this end closes
  const pid_t child = start_shell(command, ends[0]);
  ::close(ends[0]);
  // A program that ended early closes the pipe: the write then fails rather
  // than killing the test.
  const auto old_handler = std::signal(SIGPIPE, SIG_IGN);
  std::FILE* in = ::fdopen(ends[1], "w");
  if (in == nullptr) throw std::system_error(errno, std::generic_category(), "fdopen");
  int raw = 0;
  bool ended = false;
  for (const Step& step : steps) {
    if (!shown(dir, step, child, raw, ended)) {
      ADD_FAILURE() << "the program never showed \"" << step.after << "\" " << step.times
                    << " times" << (ended ? " before it ended" : " within a minute");
      if (ended) break;
    }
    if (step.before) step.before();
    std::fputs((step.text + (step.line_end ? "\n" : "")).c_str(), in);
    std::fflush(in);
  }
  std::fclose(in);
  if (!ended) raw = waited(child);
  std::signal(SIGPIPE, old_handler);
  return collect(dir, raw);
}

}  // namespace tf::test
