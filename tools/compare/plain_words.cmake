# CMake colours what message() writes where it takes its output for a terminal's: when
# CLICOLOR_FORCE is set, and under GNU make whose output is a terminal (make says so to
# every command below it in MAKE_TERMOUT and MAKE_TERMERR). A script that reads the words
# of a CMake it starts includes this first, so that they come plain: check_mine.cmake,
# and the scripts of the tests.
foreach(var CLICOLOR_FORCE MAKE_TERMOUT MAKE_TERMERR)
  set(ENV{${var}} "")
endforeach()
