#include "game/seeder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <vector>

namespace tf {
namespace {

TEST(Seeder, SeedComesFromTheClockAndLeavesTheFlag) {
  // A stream already started and advanced by three draws.
  RandomStream s;
  s.idum = -1;
  for (int i = 0; i < 3; ++i) ran2(s);
  std::int32_t errflag = 7;
  seeder(s, errflag);
  EXPECT_GE(s.idum, -1118);
  EXPECT_LE(s.idum, 0);
  EXPECT_EQ(errflag, 7);
  const std::int32_t seed = clock_seed();
  EXPECT_GE(seed, -1118);
  EXPECT_LE(seed, 0);
}

// The time point of a local time of day on 15 January 2024.
std::chrono::system_clock::time_point local_time(int hour, int minute, int second, int millis) {
  std::tm fields{};
  fields.tm_year = 2024 - 1900;
  fields.tm_mon = 0;
  fields.tm_mday = 15;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = second;
  fields.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&fields)) +
         std::chrono::milliseconds(millis);
}

TEST(Seeder, SeedIsMinusTheSumOfMinuteSecondAndMillisecond) {
  struct Case {
    int hour, minute, second, millis;
    std::int32_t seed;
  };
  const std::vector<Case> cases = {
      {10, 5, 7, 0, -12},
      {10, 5, 7, 250, -262},
      {10, 5, 7, 999, -1011},  // the second is not rounded up
      {23, 5, 7, 250, -262},   // the hour does not enter
      {0, 0, 0, 0, 0},
      {23, 59, 59, 999, -1117},  // the most that a time without a leap second gives
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.hour << ":" << c.minute << ":" << c.second << "." << c.millis);
    EXPECT_EQ(clock_seed(local_time(c.hour, c.minute, c.second, c.millis)), c.seed);
  }
}

}  // namespace
}  // namespace tf
