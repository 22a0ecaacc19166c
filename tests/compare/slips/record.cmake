# Makes the recorded texts of the table of slips (slips.cmake): for each slip, types its
# change into a copy of the book's program, compiles it, runs it, and writes what it
# printed beside this file: NAME.out (standard output), NAME.err (standard error, when
# there is any) and NAME.status (how it ended, as CMake says it, when not 0). A slip
# with AGAIN is run a second time, a second later, into NAME.again.out.
#
#   cmake -DCXX=c++ -DWORK=dir -P tests/compare/slips/record.cmake [-DONLY=name]
#
# The texts are then what this system's compiler and C library print: gridmax's values
# are glibc's. A slip that no compiler accepts has no place in the table.

cmake_minimum_required(VERSION 3.16)
get_filename_component(source_dir "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
include("${source_dir}/tools/compare/paths.cmake")
glob_escape("${source_dir}" pattern)
file(GLOB sources "${pattern}/Ejemplos/*/*/main.cpp")
foreach(source IN LISTS sources)
  get_filename_component(folder "${source}" DIRECTORY)
  get_filename_component(program "${folder}" NAME)
  set(source.${program} "${source}")
endforeach()

function(record name)
  get_property(program GLOBAL PROPERTY slip.${name}.program)
  get_property(pairs GLOBAL PROPERTY slip.${name}.TYPED)
  get_property(again GLOBAL PROPERTY slip.${name}.AGAIN)
  get_property(layout GLOBAL PROPERTY slip.${name}.LAYOUT)
  get_property(windows GLOBAL PROPERTY slip.${name}.WINDOWS)
  if(layout)
    return() # the same text as the slip it is named after, checked another way
  endif()
  if(windows)
    message("${name}: recorded by hand, with MinGW and Wine (see slips.cmake)")
    return()
  endif()
  file(READ "${source.${program}}" text)
  set(i 0)
  while(i LESS pairs)
    get_property(find GLOBAL PROPERTY slip.${name}.find.${i})
    get_property(replace GLOBAL PROPERTY slip.${name}.replace.${i})
    string(FIND "${text}" "${find}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: ${program}'s source holds no: ${find}")
    endif()
    string(REPLACE "${find}" "${replace}" text "${text}")
    math(EXPR i "${i} + 1")
  endwhile()
  file(WRITE "${WORK}/${name}.cpp" "${text}")
  execute_process(COMMAND ${CXX} -o "${WORK}/${name}" "${WORK}/${name}.cpp"
    RESULT_VARIABLE rc ERROR_VARIABLE errors TIMEOUT 120)
  if(NOT rc STREQUAL "0")
    message(FATAL_ERROR "${name} does not compile:\n${errors}")
  endif()
  set(runs "")
  if(again)
    set(runs again)
  endif()
  foreach(run "" ${runs})
    set(base "${CMAKE_CURRENT_LIST_DIR}/${name}")
    if(run STREQUAL "again")
      execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1.1)
      set(base "${base}.again")
    endif()
    execute_process(COMMAND sh -c "ulimit -f 2048; exec \"$0\"" "${WORK}/${name}"
      INPUT_FILE /dev/null OUTPUT_FILE "${base}.out" ERROR_FILE "${WORK}/${name}.err"
      RESULT_VARIABLE rc TIMEOUT 5)
  endforeach()
  file(READ "${WORK}/${name}.err" err)
  file(REMOVE "${CMAKE_CURRENT_LIST_DIR}/${name}.err" "${CMAKE_CURRENT_LIST_DIR}/${name}.status")
  if(NOT err STREQUAL "")
    file(COPY "${WORK}/${name}.err" DESTINATION "${CMAKE_CURRENT_LIST_DIR}")
  endif()
  if(NOT rc STREQUAL "0")
    file(WRITE "${CMAKE_CURRENT_LIST_DIR}/${name}.status" "${rc}")
  endif()
  message("${name}: recorded (${rc})")
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/slips.cmake")
get_property(slips GLOBAL PROPERTY slips)
foreach(name IN LISTS slips)
  if(NOT DEFINED ONLY OR name STREQUAL ONLY)
    record(${name})
  endif()
endforeach()
