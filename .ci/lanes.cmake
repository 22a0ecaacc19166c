# Prints the name of every test preset that CMakePresets.json defines for a lane (the
# presets that are not hidden), one per line: the list that `cmake --list-presets=test`
# must show in full on the CI machine.
#
#   cmake -P .ci/lanes.cmake

cmake_minimum_required(VERSION 3.19)
file(READ "${CMAKE_CURRENT_LIST_DIR}/../CMakePresets.json" presets)
string(JSON count LENGTH "${presets}" testPresets)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${presets}" testPresets ${i} name)
  string(JSON hidden ERROR_VARIABLE no_hidden GET "${presets}" testPresets ${i} hidden)
  if(NOT hidden)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${name}")
  endif()
endforeach()
