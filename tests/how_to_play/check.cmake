# Checks that a player's text, HOW-TO-PLAY.txt, speaks to its own system: its
# line ends (CR LF on Windows, LF alone on Linux), every section it is made
# from, how to start its own program, the price table, the menu, the
# verdicts and the notes on file names and rows, and no command or word of
# the other system.
#
# Both systems' texts, written from README.md into WORK:
#   cmake -DREADME=<README.md> -DSCRIPT=<how_to_play.cmake> -DWORK=<folder> -P check.cmake
# One text as it stands (an archive's):
#   cmake -DTEXT=<HOW-TO-PLAY.txt> -DSYSTEM=<Windows|Linux> -P check.cmake
cmake_minimum_required(VERSION 3.20)

# The sections come from the script that writes the text, so that a section
# added there is checked here too.
if(NOT DEFINED SCRIPT)
  set(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/../../cmake/how_to_play.cmake)
endif()
set(HOW_TO_PLAY_SECTIONS_ONLY ON)
include(${SCRIPT})

# Texts every player's text holds, whatever its system.
set(shared
  # A line of each section, so that a section dropped from the list of the
  # writer, which the check of the headings below shares, is still seen.
  "At each menu choose a task by its number"
  "| task 6, all three traits        | $42 + $5 |"
  "- Before task 3 (the F2 plants): 1, 2 and 3."
  "The new line meets the standards for both protein and Fhb"
  # The standards as shown, to two decimals, in the first paragraph and in
  # "What the release judges".
  "judged by its true genotypic values as shown, to two"
  "protein from 9.00 to 12.00 percent and Fhb severity at most 5.00"
  "judges the values as shown, to two decimals"
  "from 9.00 to 12.00 percent, and Fhb severity at most 5.00 percent"
  # A missing Results.csv.
  "it cannot read one when you press <Enter>"
  "to this window and press <Enter> to continue\" again, without any other"
  "the game's folder, close it, then press <Enter>"
  # An entry brought back, and the Line_IDs the release takes.
  "An ID typed back into the first column brings its entry back"
  "charges only for the entries kept at the time"
  "The release takes any Line_ID from 1 to the number of entries"
  "including that of an entry dropped earlier"
  # A row of bare commas in Crosses.csv.
  "and no row \",,\" (two bare"
  "for an empty line or a row \",,\"")
# The judged bounds beyond two decimals, which the text does not show.
set(shared_lacks "8.995" "12.00499" "5.00499")
set(Windows_has "Playing on Windows" "double-click tillerfold.exe"
                "waits for <Enter> before the window closes"
                "as Crosses.csv.txt is not found"
                "\"All files (*.*)\" as \"Save as type\""
                "tick \"File name extensions\" in Explorer's View tab")
set(Windows_lacks "./tillerfold" "tar " "cd " "terminal" "Linux" ".sh" "sudo")
set(Linux_has "Playing on Linux" "./tillerfold" "tar xzf tillerfold-1.0-linux.tar.gz"
              "File names on Linux are case-sensitive"
              "CROSSES.CSV or crosses.csv, beside a Crosses.csv or in its place, is")
set(Linux_lacks "tillerfold.exe" "double-click" "cmd" "Explorer" ".zip" "Windows")

set(problems "")

# check_line_ends(<system> <file>): every line of the Windows text ends in
# CR LF, the last one too, and it holds no other CR; every line of the Linux
# text ends in LF, and it holds no CR. The bytes are read as hex, since
# file(READ) drops the CR of a CR LF: each as two digits and a blank, each
# CR LF as "L ".
function(check_line_ends system text_file)
  file(READ ${text_file} hex HEX)
  string(REGEX REPLACE "(..)" "\\1 " bytes "${hex}")
  string(REPLACE "0d 0a " "L " bytes "${bytes}")
  if(system STREQUAL "Windows")
    set(faults "0a " "ends in LF without CR" "0d " "holds a CR without LF")
  else()
    set(faults "L " "ends in CR LF" "0d " "holds a CR")
  endif()
  while(faults)
    list(POP_FRONT faults fault says)
    string(FIND "${bytes}" "${fault}" at)
    if(NOT at EQUAL -1)
      string(SUBSTRING "${bytes}" 0 ${at} before)
      string(REGEX MATCHALL "L |0a " ends "${before}")
      list(LENGTH ends line)
      math(EXPR line "${line} + 1")
      string(APPEND problems "\n  ${system}: line ${line} ${says}")
    endif()
  endwhile()
  if(NOT bytes MATCHES "(L|0a) $")
    string(APPEND problems "\n  ${system}: its last line has no line end")
  endif()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

# require(<needle> <label>), within check_text: notes the text of `system`
# as lacking `label` where it does not hold `needle`.
function(require needle label)
  string(FIND "${text}" "${needle}" at)
  if(at EQUAL -1)
    set(problems "${problems}\n  ${system}: lacks ${label}" PARENT_SCOPE)
  endif()
endfunction()

# check_text(<system> <file>): what `file` lacks or holds against its system.
function(check_text system text_file)
  check_line_ends(${system} ${text_file})
  # Read as text: file(READ) ends every line in LF.
  file(READ ${text_file} text)
  how_to_play_sections(sections ${system})
  foreach(section IN LISTS sections)
    string(LENGTH "${section}" width)
    string(REPEAT "-" ${width} rule)
    require("\n\n${section}\n${rule}\n\n" "the section \"${section}\" (heading and underline)")
  endforeach()
  foreach(wanted IN LISTS shared ${system}_has)
    require("${wanted}" "\"${wanted}\"")
  endforeach()
  foreach(unwanted IN LISTS shared_lacks ${system}_lacks)
    string(FIND "${text}" "${unwanted}" at)
    if(NOT at EQUAL -1)
      string(APPEND problems "\n  ${system}: holds \"${unwanted}\"")
    endif()
  endforeach()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

if(DEFINED TEXT)
  if(NOT SYSTEM MATCHES "^(Windows|Linux)$")
    message(FATAL_ERROR "check.cmake: SYSTEM must be Windows or Linux, not \"${SYSTEM}\"")
  endif()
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
