# Writes HOW-TO-PLAY.txt for each system from README.md and checks that each
# speaks to its own system: how to start its own program, the price table,
# and no command of the other system.
#
#   cmake -DREADME=<README.md> -DSCRIPT=<how_to_play.cmake> -DWORK=<folder> -P check.cmake
cmake_minimum_required(VERSION 3.20)

set(problems "")
# Texts every player's text holds, whatever its system.
set(shared
  "What each step costs"
  "| task 6, all three traits        | $42 + $5 |"
  "What the menu offers when"
  "What the release judges"
  "The new line meets the standards for both protein and Fhb")
set(Windows_has "Playing on Windows" "double-click tillerfold.exe" "waits for <Enter> before the window closes")
set(Windows_lacks "./tillerfold" "tar " "cd " "terminal" "Linux" ".sh" "sudo")
set(Linux_has "Playing on Linux" "./tillerfold" "tar xzf tillerfold-1.0-linux.tar.gz")
set(Linux_lacks "tillerfold.exe" "double-click" "cmd" "Explorer" ".zip" "Windows")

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
  if(NOT status EQUAL 0)
    string(APPEND problems "\n  ${system}: the text could not be written")
    continue()
  endif()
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
endforeach()

if(problems)
  message(FATAL_ERROR "HOW-TO-PLAY.txt:${problems}")
endif()
