# The cases of the folder each program runs in, the work folders and what a program
# leaves behind. Included by CMakeLists.txt here, with its variables.
