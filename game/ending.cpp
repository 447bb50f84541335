/*
 * Ends a game on the console: spacers around the EXIT prompt's Enter wait, then exit status 0.
 */
#include "game/ending.h"

namespace tf {

void exit_wait(Console& con) {
  con.free_line(" Press <Enter> to EXIT");
  con.enter_wait();
}

int ending_sequence(Console& con) {
  con.spacer();
  con.spacer();
  exit_wait(con);
  con.spacer();
  return kExitNormal;
}

}  // namespace tf
