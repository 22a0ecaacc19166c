# sh logged.sh SECONDS LOG COMMAND...: runs COMMAND, with SECONDS of processor time at most
# where the shell can bound it (ulimit -t), and prints what it printed, as the build would,
# and keeps it in the file LOG, after a first line "status N" with its exit status and the
# two lines of the shell's `times`: its own processor time, then that of the command (user
# and system each). LOG is written once the command is over (and removed when it starts),
# so that it is always the output of the last run that finished; LOG.part is there while
# the command runs. tools/check_mine.cmake reads LOG to show a program's warnings again on
# a run that had nothing to compile, and to tell a compile stopped for its time.
# Started by its path where PATH may lack the system's tools (rm, cat, mv), as it lacks sh:
# they are looked for in their usual folders too.
PATH=${PATH:+$PATH:}/usr/bin:/bin
limit=$1
log=$2
shift 2
rm -f "$log"
(
    ulimit -t "$limit" 2>/dev/null
    exec "$@"
) >"$log.part" 2>&1
status=$?
cat "$log.part"
{ echo "status $status"; times; cat "$log.part"; } >"$log.new" && mv -f "$log.new" "$log"
rm -f "$log.part"
exit $status
