# Checks that a player's text, HOW-TO-PLAY.txt, speaks to its own system: how
# to start its own program, the price table, the menu and the verdicts, and
# no command of the other system.
#
# Both systems' texts, written from README.md into WORK:
#   cmake -DREADME=<README.md> -DSCRIPT=<how_to_play.cmake> -DWORK=<folder> -P check.cmake
# One text as it stands (an archive's):
#   cmake -DTEXT=<HOW-TO-PLAY.txt> -DSYSTEM=<Windows|Linux> -P check.cmake
cmake_minimum_required(VERSION 3.20)

# Texts every player's text holds, whatever its system.
set(shared
  "What each step costs"
  "| task 6, all three traits        | $42 + $5 |"
  "What the menu offers when"
  "What the release judges"
  "The new line meets the standards for both protein and Fhb")
set(Windows_has "Playing on Windows" "double-click tillerfold.exe"
                "waits for <Enter> before the window closes")
set(Windows_lacks "./tillerfold" "tar " "cd " "terminal" "Linux" ".sh" "sudo")
set(Linux_has "Playing on Linux" "./tillerfold" "tar xzf tillerfold-1.0-linux.tar.gz")
set(Linux_lacks "tillerfold.exe" "double-click" "cmd" "Explorer" ".zip" "Windows")

set(problems "")

# check_text(<system> <file>): what `file` lacks or holds against its system.
function(check_text system text_file)
  file(READ ${text_file} text)
  foreach(wanted IN LISTS shared ${system}_has)
    string(FIND "${text}" "${wanted}" at)
    if(at EQUAL -1)
      string(APPEND problems "\n  ${system}: lacks \"${wanted}\"")
    endif()
  endforeach()
  foreach(unwanted IN LISTS ${system}_lacks)
    string(FIND "${text}" "${unwanted}" at)
    if(NOT at EQUAL -1)
      string(APPEND problems "\n  ${system}: holds \"${unwanted}\"")
    endif()
  endforeach()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

if(DEFINED TEXT)
  check_text(${SYSTEM} ${TEXT})
else()
  foreach(system Windows Linux)
    set(text_file ${WORK}/HOW-TO-PLAY-${system}.txt)
    if(system STREQUAL "Windows")
      set(crlf ON)
    else()
      set(crlf OFF)
    endif()
    execute_process(
      COMMAND ${CMAKE_COMMAND} -DREADME=${README} -DOUTPUT=${text_file} -DSYSTEM=${system}
              -DCRLF=${crlf} -P ${SCRIPT}
      RESULT_VARIABLE status)
    if(status EQUAL 0)
      check_text(${system} ${text_file})
    else()
      string(APPEND problems "\n  ${system}: the text could not be written")
    endif()
  endforeach()
endif()

if(problems)
  message(FATAL_ERROR "HOW-TO-PLAY.txt:${problems}")
endif()
