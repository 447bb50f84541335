#include "text/own_console.h"

#ifdef _WIN32
#include <initializer_list>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

namespace tf {

bool console_is_own() {
#ifdef _WIN32
  // A stream that is the console is a character device whose console mode
  // can be read; a file, a pipe or the NUL device fails one of the two.
  for (const DWORD stream : {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE}) {
    const HANDLE handle = GetStdHandle(stream);
    DWORD mode = 0;
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE ||
        GetFileType(handle) != FILE_TYPE_CHAR || GetConsoleMode(handle, &mode) == 0) {
      return false;
    }
  }
  // A console shared with a command prompt (or any other process) stays
  // open after the game.
  DWORD processes[2];
  return GetConsoleProcessList(processes, 2) == 1;
#else
  return false;
#endif
}

}  // namespace tf
