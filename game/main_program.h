// One run of the program is one game: start-up, task loop, ending.
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>

#include "game/ending.h"

namespace tf {

// Where a game talks and keeps its files. The real program passes the
// standard streams, the working directory (an empty path: names relative to
// it), no seed (the clock seeds the stream) and whether the console window
// is the game's own; tests pass their own.
struct GameIo {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  std::filesystem::path dir;
  std::optional<std::int32_t> seed;
  // The console window closes when the run ends (text/own_console.h).
  bool own_console = false;
};

// One game on `io`, ending with one of the exit statuses of game/ending.h;
// every failure that leaves it (a fatal I/O error, exhausted memory, an
// internal error) is reported on `io.err`. On a console of the game's own
// the report is followed by the exit wait, so that it can be read before
// the window closes; whatever ends that wait ends the run with the report's
// status and nothing more.
int run_game(const GameIo& io);

// The real program: one game on the standard streams in the working
// directory, seeded from the clock, with the same report for a failure of
// the set-up itself.
int run_program();

}  // namespace tf
