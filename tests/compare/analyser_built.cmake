# The reader's check in a build of the project whose analyser is not built yet:
#
#   cmake -DSOURCE=dir -DWORK=dir -DGENERATOR=name -DCXX=compiler -DPROGRAM=doubler
#         [-DSKIP=why] -P analyser_built.cmake
#
# A copy of the project is configured in WORK (without its tests) and nothing built; the
# check of the book's doubler must say that it builds the analyser there, then give its
# verdict; a second check must find it built, and say nothing of building.

cmake_minimum_required(VERSION 3.16)
if(DEFINED SKIP)
  message("SKIPPED: ${SKIP}")
  return()
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/project")
foreach(part CMakeLists.txt cmake tools Ejemplos tests)
  file(COPY "${SOURCE}/${part}" DESTINATION "${WORK}/project"
    PATTERN "tests/*/work" EXCLUDE)
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${WORK}/project" -B "${WORK}/build"
    -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX}" -DBUILD_TESTING=OFF
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 240)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the copy of the project did not configure (${rc}):\n${out}")
endif()
set(problems "")
foreach(run first second)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DCOMPARE_LANGUAGE=en
      -P "${WORK}/project/tools/compare.cmake" doubler "${PROGRAM}" "${WORK}/build"
    WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out
    TIMEOUT 240)
  set(building "Building the check's analysis in ${WORK}/build first")
  string(FIND "${out}" "${building}" at)
  if(run STREQUAL "first" AND at EQUAL -1)
    string(APPEND problems "the first check did not say: ${building}\n")
  elseif(run STREQUAL "second" AND NOT at EQUAL -1)
    string(APPEND problems "the second check built the analyser again\n")
  endif()
  if(NOT rc EQUAL 0 OR NOT out MATCHES "doubler: the same text as the book")
    string(APPEND problems "the ${run} check did not find the book's text (${rc})\n")
  endif()
  if(NOT problems STREQUAL "")
    message(FATAL_ERROR "${problems}What the ${run} check printed:\n${out}")
  endif()
endforeach()
message("The check built its analyser once, then found it built")
