# How the messages of compare.cmake are kept and said: the table itself is messages.cmake.
#
#   catalogue(KEY [PLURAL count] en "English" ["English, plural"] es "Spanish" ["Spanish, plural"])
#
# adds a message. A placeholder is a name in braces, such as {line}; the English and the
# Spanish text of a key hold the same placeholders. With PLURAL, each language gives two
# texts: the first for a count of 1, the second for any other count (0 too), as English
# and Spanish both say it; the count is the placeholder named after PLURAL.
#
#   say(out KEY [name value]...)
#
# sets out to the message in the reader's language (compare_language: en or es), each
# placeholder replaced by its value. A value is put in as it is, and never read again for
# placeholders of its own.
#
# The messages live in global properties, so that they read the same from any function.

function(catalogue key)
  set(language "")
  set(plural "")
  set(forms "")
  math(EXPR last "${ARGC} - 1")
  set(i 1)
  while(i LESS_EQUAL last)
    set(arg "${ARGV${i}}")
    if(i EQUAL 1 AND arg STREQUAL "PLURAL")
      math(EXPR i "${i} + 1")
      set(plural "${ARGV${i}}")
    elseif(arg MATCHES "^(en|es)$")
      set(language "${arg}")
      set(form one)
      set_property(GLOBAL APPEND PROPERTY compare.msg.${key}.languages ${language})
    elseif(language STREQUAL "")
      message(FATAL_ERROR "catalogue(${key}): a text comes before its language")
    else()
      set_property(GLOBAL PROPERTY compare.msg.${key}.${language}.${form} "${arg}")
      set(form other)
    endif()
    math(EXPR i "${i} + 1")
  endwhile()
  set_property(GLOBAL PROPERTY compare.msg.${key}.plural "${plural}")
  set_property(GLOBAL APPEND PROPERTY compare.keys ${key})
endfunction()

function(say out key)
  set(names "")
  math(EXPR last "${ARGC} - 1")
  set(i 2)
  while(i LESS last)
    set(name "${ARGV${i}}")
    math(EXPR i "${i} + 1")
    set(value.${name} "${ARGV${i}}")
    list(APPEND names ${name})
    math(EXPR i "${i} + 1")
  endwhile()
  compose(text ${key} "${names}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# compose(out key names): the message key in the reader's language, each placeholder
# {name} of names replaced by the variable value.<name> of the caller.
function(compose out key names)
  get_property(languages GLOBAL PROPERTY compare.msg.${key}.languages)
  if(NOT languages)
    message(FATAL_ERROR "compare.cmake: the message catalogue has no key '${key}'")
  endif()
  set(language "${compare_language}")
  if(NOT language IN_LIST languages)
    set(language en)
  endif()
  set(form one)
  get_property(plural GLOBAL PROPERTY compare.msg.${key}.plural)
  if(NOT plural STREQUAL "" AND NOT "${value.${plural}}" STREQUAL "1")
    set(form other)
  endif()
  get_property(template GLOBAL PROPERTY compare.msg.${key}.${language}.${form})
  set(text "")
  while(template MATCHES "^([^{]*)[{]([a-z0-9_]+)[}](.*)$")
    set(rest "${CMAKE_MATCH_3}")
    set(placeholder "${CMAKE_MATCH_2}")
    string(APPEND text "${CMAKE_MATCH_1}")
    if(NOT placeholder IN_LIST names)
      message(FATAL_ERROR "compare.cmake: message '${key}' wants {${placeholder}}")
    endif()
    string(APPEND text "${value.${placeholder}}")
    set(template "${rest}")
  endwhile()
  set(${out} "${text}${template}" PARENT_SCOPE)
endfunction()

# catalogue_placeholders(key language form out): the placeholders of one text, sorted.
function(catalogue_placeholders key language form out)
  get_property(template GLOBAL PROPERTY compare.msg.${key}.${language}.${form})
  string(REGEX MATCHALL "[{][a-z0-9_]+[}]" found "${template}")
  list(REMOVE_DUPLICATES found)
  list(SORT found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()
