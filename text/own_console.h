// Whether the game has a console window of its own: on Windows, a program
// started from the Explorer gets a console that closes the moment the
// program ends, so that whatever it wrote last is gone before anyone reads
// it.
#pragma once

namespace tf {

// True where the game is the only process attached to its console and its
// standard input, output and error are that console (Windows, started by a
// double click); false from a command prompt, with any stream redirected,
// and on every other system.
bool console_is_own();

}  // namespace tf
