# The tests and check-mine run as many jobs as the processors this process may use, not
# the machine's count: started under `taskset -c 0`, processors() must say 1.
#
#   cmake -DTASKSET=taskset -P processors.cmake

cmake_minimum_required(VERSION 3.16)
include(${CMAKE_CURRENT_LIST_DIR}/plain_words.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/processors.cmake)
if(DEFINED ONE)
  processors(count)
  message("processors: ${count}")
  return()
endif()
cmake_host_system_information(RESULT machine QUERY NUMBER_OF_LOGICAL_CORES)
if(NOT TASKSET)
  skipped("taskset, which sets the processors a command may use, is not installed")
  return()
elseif(machine LESS 2)
  skipped("this machine has one processor: there is no smaller set to start the count on")
  return()
endif()
execute_process(COMMAND "${TASKSET}" -c 0 "${CMAKE_COMMAND}" -DONE=ON -P "${CMAKE_CURRENT_LIST_FILE}"
  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 0 OR NOT out MATCHES "processors: 1\n")
  message(FATAL_ERROR "Under taskset -c 0, on a machine of ${machine} processors, "
    "processors() said (${rc}):\n${out}")
endif()
message("${out}under taskset -c 0, on a machine of ${machine} processors")
