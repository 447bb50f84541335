/*
 * Derives the random stream's seed from the local clock time, and seeder stores it in the stream's
 * idum.
 */
#include "game/seeder.h"

#include <chrono>
#include <ctime>

namespace tf {

std::int32_t clock_seed(std::chrono::system_clock::time_point now) {
  using std::chrono::system_clock;
  const std::time_t seconds = system_clock::to_time_t(now);
  const std::tm local = *std::localtime(&seconds);  // one thread: the shared result is safe
  const auto since_epoch = now.time_since_epoch();
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(since_epoch).count() % 1000;
  // For example, at minute 34, second 56 and millisecond 789, the sum is 34 + 56 + 789 = 879, so
  // the seed is -879.
  return -static_cast<std::int32_t>(local.tm_min + local.tm_sec + millis);
}

std::int32_t clock_seed() { return clock_seed(std::chrono::system_clock::now()); }

void seeder(RandomStream& s, std::int32_t& /*errflag*/) { s.idum = clock_seed(); }

}  // namespace tf
