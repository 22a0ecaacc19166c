# What the target mine-NAME does where the reader's folder holds no file taken as his
# NAME: it says so, in his language, and the target's next command fails. The project makes
# the six targets whatever his folder holds (cmake/mine/CMakeLists.txt), so that a file he
# adds later builds with --target mine-NAME alone: the build looks at the folder again
# first, and the target is then his program.
#
#   cmake -DNAME=name -DFOLDER=folder [-DCOMPARE_LANGUAGE=en|es] -P no_program.cmake
#
# The language is chosen as check-mine chooses it: COMPARE_LANGUAGE, given when the
# project was configured, else the locale, else on Windows the registry.

cmake_minimum_required(VERSION 3.16)
foreach(part catalogue messages language)
  include(${CMAKE_CURRENT_LIST_DIR}/${part}.cmake)
endforeach()
choose_language(compare_language)
if(compare_language STREQUAL "")
  set(compare_language en)
endif()
say(text mine_no_file name "${NAME}" folder "${FOLDER}")
message("${text}")
