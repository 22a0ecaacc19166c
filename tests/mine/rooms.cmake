# check-mine's cases on the folder each of the reader's programs runs in. Included by
# CMakeLists.txt here, with its variables.
