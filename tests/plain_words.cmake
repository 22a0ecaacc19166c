# Plain words for the scripts of the cases: the CMake they start writes plain, as
# tools/compare/plain_words.cmake has it; and the line that makes CTest count a case as
# skipped goes out through `cmake -E echo`, which never colours: a CMake may have chosen
# at its start to colour its own words (CMake 4 does, under make in a terminal), and a
# coloured line would not start with "SKIPPED: ".
include(${CMAKE_CURRENT_LIST_DIR}/../tools/compare/plain_words.cmake)

# skipped(why): writes the runner's line "SKIPPED: why", on one line.
function(skipped why)
  string(REGEX REPLACE "[\r\n]+" " " one_line "${why}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "SKIPPED: ${one_line}")
endfunction()
