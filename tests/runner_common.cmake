# What the runners of the cases share: how a run is bounded, and how a case says that it
# was skipped or failed. Before including it, set write_blocks (the most a run may write
# into a file, in blocks of 1024 bytes), and EMULATOR and SH as the runner was given them.
#
# It sets wine (the programs start under Wine), stdin_args (a standard input that gives
# nothing, where there is /dev/null) and bounded (the command that runs a program under
# that limit, where a POSIX shell can set it).

set(wine FALSE)
if(EMULATOR MATCHES "(^|[/;])wine(64)?(;|$)")
  set(wine TRUE)
endif()
set(stdin_args "")
if(EXISTS /dev/null)
  set(stdin_args INPUT_FILE /dev/null)
endif()
# The limit on what a run writes is set by the shell that then starts the program. Not
# under Wine: a program there may start Wine's server, which saves the registry of its
# prefix, over 1 MiB, under the same limit; there the time limit alone holds, as on Windows.
set(bounded "")
if(SH AND NOT wine)
  set(bounded "${SH}" -c "ulimit -f ${write_blocks} && exec \"$@\"" sh)
endif()

# skip(why): ends the check as one this host cannot make, with the reason on one line.
macro(skip why)
  skipped("${why}")
  return()
endmacro()

# quoted(var text): text with every line shown after "  | ", so that no line of it starts
# at the first column of the runner's output, and with its last line end marked.
function(quoted var text)
  string(REGEX REPLACE "\n$" "" body "${text}")
  string(REPLACE "\n" "\n  | " body "${body}")
  set(${var} "  | ${body}\n" PARENT_SCOPE)
endfunction()

# fail(summary [label var]...): ends the case as failed: the text in each variable var
# shown quoted under its label (an empty one left out), then the summary.
function(fail summary)
  set(shown "")
  set(rest ${ARGN})
  while(rest)
    list(POP_FRONT rest label var)
    if(NOT "${${var}}" STREQUAL "")
      quoted(text "${${var}}")
      string(APPEND shown "${label}\n${text}")
    endif()
  endwhile()
  if(NOT shown STREQUAL "")
    message("${shown}")
  endif()
  message(FATAL_ERROR "${summary}")
endfunction()

# untraced_leaks(): the runs that follow look for no leaks, as LeakSanitizer cannot run
# under ptrace (strace).
macro(untraced_leaks)
  if(DEFINED ENV{ASAN_OPTIONS})
    set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")
  else()
    set(ENV{ASAN_OPTIONS} "detect_leaks=0")
  endif()
endmacro()
