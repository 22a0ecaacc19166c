# CMake colours what message() writes where it takes its output for a terminal's: when
# CLICOLOR_FORCE is set, and under GNU make whose output is a terminal (make says so to
# every command below it, CTest's cases too, in MAKE_TERMOUT and MAKE_TERMERR). The cases
# read CMake's words: the CMake they start must write them plain.
foreach(var CLICOLOR_FORCE MAKE_TERMOUT MAKE_TERMERR)
  set(ENV{${var}} "")
endforeach()
