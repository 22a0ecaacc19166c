# Checks how tools/compare.cmake chooses the reader's language from the environment:
#
#   cmake -DTOOL_DIR=tools -P language.cmake
#
# Each case sets the variables it names, and clears the others, in this process alone.
# The registry of Windows is tried by the windows-compare lane of CI, under Wine.

cmake_minimum_required(VERSION 3.16)
include("${TOOL_DIR}/compare/language.cmake")

#   option (-D)  LC_ALL        LC_MESSAGES   LANG          LANGUAGE   chosen
set(cases
  "es          | -           | -           | en_US.UTF-8 | -        | es"
  "en          | -           | -           | es_ES.UTF-8 | es       | en"
  "es_ES       | en_GB.UTF-8 | -           | -           | -        | es"
  "fr          | -           | -           | es_ES.UTF-8 | -        | (none)"
  "-           | -           | -           | es_ES.UTF-8 | -        | es"
  "-           | -           | -           | ca_ES.UTF-8 | -        | es"
  "-           | -           | -           | gl_ES.UTF-8 | -        | es"
  "-           | -           | -           | eu_ES.UTF-8 | -        | es"
  "-           | -           | -           | es_MX       | -        | es"
  "-           | -           | -           | en_US.UTF-8 | -        | en"
  "-           | -           | -           | fr_FR.UTF-8 | -        | en"
  "-           | en_US.UTF-8 | -           | es_ES.UTF-8 | -        | en"
  "-           | -           | es_ES.UTF-8 | en_US.UTF-8 | -        | es"
  "-           | es_ES.UTF-8 | en_US.UTF-8 | en_US.UTF-8 | -        | es"
  "-           | -           | -           | en_US.UTF-8 | fr:es    | es"
  "-           | -           | -           | en_US.UTF-8 | es_ES:en | es"
  "-           | -           | -           | es_ES.UTF-8 | en       | en"
  "-           | -           | -           | es_ES.UTF-8 | fr:de    | es"
  "-           | -           | -           | fr_FR.UTF-8 | de:fr    | en"
  "-           | -           | -           | C           | es       | en"
  "-           | -           | -           | POSIX       | es       | en"
  "-           | -           | -           | C.UTF-8     | es       | en"
  "-           | C           | -           | es_ES.UTF-8 | -        | en")
# With no locale at all, Linux programs speak English; Windows asks the registry.
if(NOT CMAKE_HOST_WIN32)
  list(APPEND cases
  "-           | -           | -           | -           | es       | en"
  "-           | -           | -           | -           | -        | en")
endif()

set(problems "")
foreach(case IN LISTS cases)
  string(REGEX REPLACE " *\\| *" ";" fields "${case}")
  list(GET fields 0 option)
  list(GET fields 5 wanted)
  set(i 1)
  foreach(var LC_ALL LC_MESSAGES LANG LANGUAGE)
    list(GET fields ${i} value)
    if(value STREQUAL "-")
      unset(ENV{${var}})
    else()
      set(ENV{${var}} "${value}")
    endif()
    math(EXPR i "${i} + 1")
  endforeach()
  unset(COMPARE_LANGUAGE)
  if(NOT option STREQUAL "-")
    set(COMPARE_LANGUAGE ${option})
  endif()
  choose_language(chosen)
  if(chosen STREQUAL "")
    set(chosen "(none)")
  endif()
  if(NOT chosen STREQUAL wanted)
    string(APPEND problems "${case}: chose ${chosen}\n")
  endif()
endforeach()
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "compare.cmake chose the wrong language:\n${problems}")
endif()
