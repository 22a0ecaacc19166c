# The reader's language: en or es. In this order, the first that answers decides:
#
#  1. COMPARE_LANGUAGE, given with -D before -P (cmake -DCOMPARE_LANGUAGE=es -P ...).
#  2. The locale, as programs translated with gettext choose: the first of LC_ALL,
#     LC_MESSAGES and LANG that is set and not empty. Where it is not C or POSIX, the
#     first entry of LANGUAGE (a list such as fr:es) that we have wins, then the
#     locale's own language; a language we do not have means English.
#  3. On Windows, where those are rarely set: the user's display language (registry
#     HKCU\Control Panel\Desktop, PreferredUILanguages) where it is set, else the
#     regional format (HKCU\Control Panel\International, LocaleName, such as es-ES).
#  4. English.
#
# Spanish is es and the other languages of Spain: ca, gl, eu.

# language_of(name out): en or es for a language or locale name (es_ES.UTF-8, ca-ES, en,
# Spanish), or "" for one we do not have.
function(language_of name out)
  string(TOLOWER "${name}" name)
  if(name MATCHES "^(es|ca|gl|eu|spanish|catalan|galician|basque)([-_.@]|$)")
    set(${out} es PARENT_SCOPE)
  elseif(name MATCHES "^(en|english)([-_.@]|$)")
    set(${out} en PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# locale_language(out): the language the environment's locale asks for, as gettext reads
# it; "none" when no locale is set at all, and en for C and POSIX.
function(locale_language out)
  set(locale "")
  foreach(var LC_ALL LC_MESSAGES LANG)
    if(locale STREQUAL "" AND NOT "$ENV{${var}}" STREQUAL "")
      set(locale "$ENV{${var}}")
    endif()
  endforeach()
  if(locale STREQUAL "")
    set(${out} none PARENT_SCOPE)
    return()
  endif()
  if(locale MATCHES "^(C|POSIX)([.@]|$)")
    set(${out} en PARENT_SCOPE)
    return()
  endif()
  string(REPLACE ":" ";" wanted "$ENV{LANGUAGE}")
  foreach(entry IN LISTS wanted)
    language_of("${entry}" language)
    if(NOT language STREQUAL "")
      set(${out} ${language} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  language_of("${locale}" language)
  if(language STREQUAL "")
    set(language en)
  endif()
  set(${out} ${language} PARENT_SCOPE)
endfunction()

# registry_value(key value out): a value of the user's registry on Windows, as text (a
# list for a list of texts), or "" when it is not there.
function(registry_value key value out)
  set(found "")
  if(NOT CMAKE_VERSION VERSION_LESS 3.24)
    cmake_host_system_information(RESULT found QUERY WINDOWS_REGISTRY "HKCU/${key}"
      VALUE ${value} ERROR_VARIABLE error)
    if(NOT error STREQUAL "")
      set(found "")
    endif()
  else()
    string(REPLACE "/" "\\" windows_key "HKCU/${key}")
    execute_process(COMMAND reg query "${windows_key}" /v ${value}
      OUTPUT_VARIABLE text ERROR_QUIET RESULT_VARIABLE rc TIMEOUT 10)
    if(rc STREQUAL "0" AND text MATCHES "${value}[ \t]+REG_[A-Z_]+[ \t]+([^\r\n]*)")
      string(REPLACE "\\0" ";" found "${CMAKE_MATCH_1}")
    endif()
  endif()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# windows_language(out): the user's language from the registry, or "".
function(windows_language out)
  set(${out} "" PARENT_SCOPE)
  registry_value("Control Panel/Desktop" PreferredUILanguages names)
  if(names STREQUAL "")
    registry_value("Control Panel/International" LocaleName names)
  endif()
  list(LENGTH names count)
  if(count GREATER 0)
    list(GET names 0 first)
    language_of("${first}" language)
    if(language STREQUAL "")
      set(language en)
    endif()
    set(${out} ${language} PARENT_SCOPE)
  endif()
endfunction()

# choose_language(out): en or es, as the list at the top of this file says; or "" with
# COMPARE_LANGUAGE set to a language we do not have.
function(choose_language out)
  if(NOT "${COMPARE_LANGUAGE}" STREQUAL "")
    language_of("${COMPARE_LANGUAGE}" language)
    set(${out} "${language}" PARENT_SCOPE)
    return()
  endif()
  locale_language(language)
  if(language STREQUAL "none" AND CMAKE_HOST_WIN32)
    windows_language(language)
  endif()
  if(language STREQUAL "none" OR language STREQUAL "")
    set(language en)
  endif()
  set(${out} ${language} PARENT_SCOPE)
endfunction()
