# check-mine's cases on the files of the reader's folder that are not what they seem:
# included by CMakeLists.txt here, with its variables.
