# tree_sums(path out [UNREAD name...]): what path holds, so that a case can tell whether a
# run changed it: each file under it with its SHA-256, a folder as such, a link as the
# name of its target (never followed), one list item each. Named alone, never opened: a
# file named lock (on Linux and macOS a process that opens and closes a file loses its
# lock on it, and a case may hold one), a file this process may not read, and the names
# given after UNREAD (a pipe, which an open would wait on). Needs glob_escape
# (tools/compare/paths.cmake).
function(tree_sums path out)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "UNREAD")
  set(sums "")
  if(IS_SYMLINK "${path}")
    file(READ_SYMLINK "${path}" target)
    set(sums "link:${target}")
  elseif(IS_DIRECTORY "${path}")
    glob_escape("${path}" pattern)
    file(GLOB_RECURSE files LIST_DIRECTORIES true "${pattern}/*")
    list(SORT files)
    foreach(file IN LISTS files)
      file(RELATIVE_PATH name "${path}" "${file}")
      if(IS_SYMLINK "${file}")
        file(READ_SYMLINK "${file}" target)
        list(APPEND sums "${name}:link:${target}")
      elseif(IS_DIRECTORY "${file}")
        list(APPEND sums "${name}:folder")
      elseif(name MATCHES "(^|/)lock$")
        list(APPEND sums "${name}:lock")
      elseif(name IN_LIST arg_UNREAD OR NOT EXISTS "${file}")
        list(APPEND sums "${name}:not read")
      else()
        file(SHA256 "${file}" sum)
        list(APPEND sums "${name}:${sum}")
      endif()
    endforeach()
  elseif(EXISTS "${path}")
    file(SHA256 "${path}" sums)
  endif()
  set(${out} "${sums}" PARENT_SCOPE)
endfunction()
