# Which files of a reader's folder (mis-programas/ by default) are his versions of the
# book's programs. Read by cmake/mine/CMakeLists.txt, which makes a target of each, and by
# tools/check_mine.cmake, which looks again on every run.
#
# A program NAME (langtour, dotleader, oddsum, tempchart, gridmax or doubler) is taken from
#   - a file NAME.cpp, in any case (Oddsum.CPP), or with .cc, .cxx or .c++;
#   - the same with .txt after it (oddsum.cpp.txt: Notepad adds it, and hides it);
#   - a folder NAME/ (in any case) holding main.cpp and any other C++ files of his.
# A file saved as UTF-16 is not taken (no compiler reads it); a UTF-8 one with a byte order
# mark is (they all do). Programs and the build's leftovers (oddsum, oddsum.exe, oddsum.o)
# are passed over in silence; for any other file that looks meant for the folder, one line
# says why it is not taken and what to do.

set(mine_book_programs langtour dotleader oddsum tempchart gridmax doubler)

# mine_is_cxx(file out): whether the file name is a C++ source's, with .txt after it or not.
function(mine_is_cxx file out)
  string(TOLOWER "${file}" lower)
  if(lower MATCHES "\\.(cpp|cc|cxx|c\\+\\+)(\\.txt)?$")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# mine_is_utf16(file out): whether the file starts with a UTF-16 byte order mark, or holds
# a NUL byte in its first 64 bytes (UTF-16 without a mark, or not a text at all).
function(mine_is_utf16 file out)
  file(READ "${file}" head HEX LIMIT 64)
  string(TOLOWER "${head}" head)
  string(REGEX REPLACE "(..)" "\\1 " spaced "${head}")
  if(head MATCHES "^(fffe|feff)" OR " ${spaced}" MATCHES " 00 ")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# mine_shown_path(path out): path as the reader knows it: from the project's folder when
# it is inside it, whole otherwise.
function(mine_shown_path path out)
  file(RELATIVE_PATH relative "${mine_project_dir}" "${path}")
  if(relative MATCHES "^\\.\\./" OR IS_ABSOLUTE "${relative}")
    set(relative "${path}")
  endif()
  set(${out} "${relative}" PARENT_SCOPE)
endfunction()

# mine_find(folder): looks at folder and sets in the caller
#   mine_names          the programs taken, in the order of the book
#   mine_sources_<NAME> the files of each, full paths
#   mine_notes          one entry a file not taken (or taken under another name): what is
#                       wrong (taken_txt, utf16, main_alone, looks_like, unknown,
#                       not_source, two, empty_folder), then the name and the value of each
#                       placeholder of its message, separated by "|"
#   mine_refused        TRUE when a file that was meant for a program is not taken
# mine_project_dir must be set to the project's folder (for the paths the notes show).
function(mine_find folder)
  set(notes "")
  set(refused FALSE)
  set(found "")
  foreach(name IN LISTS mine_book_programs)
    set(files_${name} "")
    set(entries_${name} "")
  endforeach()

  set(entries "")
  if(IS_DIRECTORY "${folder}")
    file(GLOB entries LIST_DIRECTORIES true "${folder}/*")
    list(SORT entries)
  endif()
  foreach(entry IN LISTS entries)
    get_filename_component(base "${entry}" NAME)
    string(TOLOWER "${base}" lower)
    mine_shown_path("${entry}" shown)
    if(lower MATCHES "^(\\.|readme)")
      continue()
    endif()
    if(IS_DIRECTORY "${entry}")
      # Only a folder named after a program is looked into: the reader's folder may be
      # his Documents, with folders of every kind in it.
      if(NOT lower IN_LIST mine_book_programs)
        continue()
      endif()
      file(GLOB inside LIST_DIRECTORIES false "${entry}/*")
      list(SORT inside)
      set(sources "")
      foreach(file IN LISTS inside)
        mine_is_cxx("${file}" cxx)
        if(cxx)
          list(APPEND sources "${file}")
        endif()
      endforeach()
      if(sources STREQUAL "")
        list(APPEND notes "empty_folder|folder|${shown}")
        set(refused TRUE)
        continue()
      endif()
      list(APPEND files_${lower} ${sources})
      list(APPEND entries_${lower} "${shown}/")
      continue()
    endif()

    # A program, or what a build leaves, is not his text.
    if(lower MATCHES "\\.(exe|o|obj|out|pdb|ilk|d|dll|so)$" OR NOT lower MATCHES "\\.")
      continue()
    endif()
    string(REGEX REPLACE "\\..*$" "" stem "${lower}")
    mine_is_cxx("${lower}" cxx)
    if(NOT cxx)
      if(stem IN_LIST mine_book_programs)
        list(APPEND notes "not_source|file|${shown}|name|${stem}")
        set(refused TRUE)
      endif()
      continue()
    endif()
    if(stem IN_LIST mine_book_programs)
      list(APPEND files_${stem} "${entry}")
      list(APPEND entries_${stem} "${shown}")
      if(lower MATCHES "\\.txt$")
        string(REGEX REPLACE "\\.[tT][xX][tT]$" "" renamed "${base}")
        list(APPEND notes "taken_txt|file|${shown}|name|${stem}|renamed|${renamed}")
      endif()
    elseif(stem STREQUAL "main")
      list(APPEND notes "main_alone|file|${shown}")
      set(refused TRUE)
    else()
      # A copy, or a second try: "dotleader (1).cpp", "dotleader - copia.cpp", "dotleader2.cpp".
      set(like "")
      foreach(name IN LISTS mine_book_programs)
        string(FIND "${lower}" "${name}" at)
        if(like STREQUAL "" AND NOT at EQUAL -1)
          set(like ${name})
        endif()
      endforeach()
      if(like STREQUAL "")
        list(APPEND notes "unknown|file|${shown}|stem|${stem}")
      else()
        list(APPEND notes "looks_like|file|${shown}|name|${like}")
      endif()
      set(refused TRUE)
    endif()
  endforeach()

  foreach(name IN LISTS mine_book_programs)
    list(LENGTH entries_${name} count)
    if(count GREATER 1)
      list(JOIN entries_${name} " + " both)
      list(APPEND notes "two|files|${both}|name|${name}")
      set(refused TRUE)
      continue()
    elseif(count EQUAL 0)
      continue()
    endif()
    set(utf16 FALSE)
    foreach(file IN LISTS files_${name})
      mine_is_utf16("${file}" is_utf16)
      if(is_utf16)
        mine_shown_path("${file}" shown)
        list(APPEND notes "utf16|file|${shown}")
        set(utf16 TRUE)
      endif()
    endforeach()
    if(utf16)
      set(refused TRUE)
      continue()
    endif()
    list(APPEND found ${name})
    set(mine_sources_${name} "${files_${name}}" PARENT_SCOPE)
  endforeach()

  set(mine_names "${found}" PARENT_SCOPE)
  set(mine_notes "${notes}" PARENT_SCOPE)
  set(mine_refused ${refused} PARENT_SCOPE)
endfunction()
