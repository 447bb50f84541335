// Console streams that another program left non-blocking: the system answers
// a read or a write "try again" until the input is there or the output has
// room, and the console waits rather than ending the run.
#pragma once

#include <cerrno>
#include <chrono>
#include <thread>

namespace tf {

// Whether `error` is that answer.
inline bool try_again(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

// The pause before the read or write is made again.
inline void pause_before_retry() { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }

}  // namespace tf
