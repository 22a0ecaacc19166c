# check-mine's cases on its build: the build folder, the build's limits, a second
# check-mine at once. Included by CMakeLists.txt here, with its variables.
