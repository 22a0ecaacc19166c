# sh logged.sh LOG COMMAND...: runs COMMAND and prints what it printed, as the build would,
# and keeps it in the file LOG, after a first line "status N" with its exit status. LOG is
# written once the command is over (and removed when it starts), so that it is always the
# output of the last run that finished. tools/check_mine.cmake reads it to show a
# program's warnings again on a run that had nothing to compile.
log=$1
shift
rm -f "$log"
"$@" >"$log.part" 2>&1
status=$?
cat "$log.part"
{ echo "status $status"; cat "$log.part"; } >"$log.new" && mv -f "$log.new" "$log"
rm -f "$log.part"
exit $status
