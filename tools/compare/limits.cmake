# The bounds of every run the reader's check and check-mine make, each named once. A
# beginner's loop that never ends must stop soon and fill no disk, and a file that is not
# a program's text must not keep the compiler busy.
set(run_seconds 10)     # seconds a program may run (COMPARE_TIMEOUT gives another)
set(write_blocks 4096)  # blocks a program may write into one file, where there is a
                        # POSIX shell (512 bytes each for sh, dash, or bash in its POSIX
                        # mode: 2 MiB)
set(room_kib 8192)      # KiB that all the files a program writes in its folder may hold
set(read_limit 65536)   # bytes read at most of a text, a stderr or a report
set(build_seconds 60)   # seconds the build of one program may take
set(source_limit 65536) # bytes a source of the reader's may hold (the book's largest
                        # holds under 2,000)
set(stale_age 3600)     # seconds a work folder whose run has ended stays, at least
                        # (COMPARE_STALE_AGE gives another)
