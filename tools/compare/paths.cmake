# Paths as other tools read them. A folder's name may hold any character a reader's
# system allows, such as C:/Users/O'Brien or D:/clases [2026]: each tool that reads a
# path as more than a name gets it with its own characters made plain.

# glob_escape(path out): path as a file(GLOB) pattern that matches it alone: "[", "]", "*"
# and "?" each inside brackets of their own.
function(glob_escape path out)
  string(ASCII 1 open)
  string(ASCII 2 close)
  string(REPLACE "[" "${open}" path "${path}")
  string(REPLACE "]" "${close}" path "${path}")
  string(REPLACE "${open}" "[[]" path "${path}")
  string(REPLACE "${close}" "[]]" path "${path}")
  string(REPLACE "*" "[*]" path "${path}")
  string(REPLACE "?" "[?]" path "${path}")
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

# sh_quote(text out): text as one word of a POSIX shell's command line, in single quotes
# (each single quote of its own written as '\'').
function(sh_quote text out)
  string(REPLACE "'" "'\\''" text "${text}")
  set(${out} "'${text}'" PARENT_SCOPE)
endfunction()

# typed_path(path out): path as a reader types it in a command the tool shows him: in
# double quotes when it holds a blank, which every shell he may use (bash, cmd,
# PowerShell) takes so.
function(typed_path path out)
  if(path MATCHES " ")
    set(path "\"${path}\"")
  endif()
  set(${out} "${path}" PARENT_SCOPE)
endfunction()
