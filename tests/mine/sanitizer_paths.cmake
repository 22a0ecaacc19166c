# The sanitizers' options name the folder of their logs whatever characters its path
# holds, as check-mine writes them (sanitizer_options, tools/compare/room.cmake): a
# program that check-mine built, with AddressSanitizer, which reads past an array, runs
# with its log in folders whose names hold a blank, a comma, a colon, an apostrophe, a
# double quote, and both kinds of quote (where the system allows them), and each log
# must be where it was named.
#
#   cmake -DTOOL_DIR=tools -DCHECK_DIR=dir -DWORK=dir [-DCONFIG=name] -P sanitizer_paths.cmake
#
# CHECK_DIR is the folder of a check-mine run whose gridmax reads past an array.

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/../plain_words.cmake")
foreach(part limits paths room)
  include("${TOOL_DIR}/compare/${part}.cmake")
endforeach()

set(sanitizers "")
if(EXISTS "${CHECK_DIR}/build/sanitizers.txt")
  file(READ "${CHECK_DIR}/build/sanitizers.txt" sanitizers)
endif()
if(NOT sanitizers)
  skipped("this compiler has no sanitizers here")
  return()
endif()
file(READ "${CHECK_DIR}/build/programs-${CONFIG}/gridmax.txt" program)

set(names "plain" "a blank" "a, comma" "O'Brien's files")
if(NOT CMAKE_HOST_WIN32) # Windows allows no double quote in a name, nor a colon
  list(APPEND names "a:colon" "say \"hi\"" "O'Brien's \"files\", 2:1")
endif()
file(REMOVE_RECURSE "${WORK}")
set(problems "")
foreach(name IN LISTS names)
  set(dir "${WORK}/${name}")
  file(MAKE_DIRECTORY "${dir}/room")
  sanitizer_options("${dir}/report" "${dir}/room" log)
  set(ENV{ASAN_OPTIONS} "${log}abort_on_error=1:detect_leaks=0:symbolize=0")
  set(ENV{UBSAN_OPTIONS} "${log}print_stacktrace=1") # both runtimes read log_path
  execute_process(COMMAND "${program}" WORKING_DIRECTORY "${dir}/room"
    OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 20)
  glob_escape("${dir}" pattern)
  file(GLOB reports "${pattern}/report*")
  set(text "")
  if(NOT reports STREQUAL "")
    list(GET reports 0 report)
    file(READ "${report}" text LIMIT 4096)
  endif()
  if(NOT text MATCHES "AddressSanitizer|runtime error")
    string(APPEND problems "${name}: ASAN_OPTIONS=$ENV{ASAN_OPTIONS} left no log there (${rc}):\n${err}\n")
  endif()
endforeach()
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
