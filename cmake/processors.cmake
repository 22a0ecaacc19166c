# processors(var): how many processors this process may use. `nproc` counts those of the
# affinity mask (under `taskset -c 0,1` on a larger machine it says 2); where there is no
# nproc, every processor of the machine.

function(processors var)
  set(count "")
  find_program(nproc_program nproc)
  if(nproc_program)
    execute_process(COMMAND "${nproc_program}" OUTPUT_VARIABLE count
      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET TIMEOUT 10)
  endif()
  if(NOT count MATCHES "^[1-9][0-9]*$")
    cmake_host_system_information(RESULT count QUERY NUMBER_OF_LOGICAL_CORES)
  endif()
  set(${var} ${count} PARENT_SCOPE)
endfunction()
