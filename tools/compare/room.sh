# Runs one program in the folder it is started in (its room), and leaves nothing of it
# running. POSIX sh; the glue in room.cmake starts it with that folder as its current one:
#
#   sh room.sh INFO TAG ROOM_KIB WRITE_BLOCKS SWEEP FILE COMMAND [ARG...]
#   sh room.sh --sweep INFO TAG
#
# INFO is a folder outside the room, for what the run tells the glue; TAG the random
# value of the variable EJEMPLOS_ROOM that the program alone gets in its environment;
# ROOM_KIB what the room may hold, in KiB (0: not measured); WRITE_BLOCKS the cap on
# each file the program writes (ulimit -f); SWEEP 1 to stop what the program left
# running, 0 not to (under Wine, whose own processes live on after a program); FILE the
# program's file, checked before it starts ("-" where an emulator starts it).
#
# What it writes in INFO:
#   cannot   "noexec" when FILE cannot be started (no x bit, a mount without exec): the
#            program did not run, and the status is 127
#   session  the number of the program's session (the program's own pid)
#   full     the KiB the room held when the program was stopped for holding too much
#   left     the names of the processes left running and stopped, one a line
#
# The program gets a session of its own (setsid), and the processes it starts stay in it
# unless they leave it; those carry the marker in their environment all the same, unless
# they clear it. When the program has ended, what is left of either kind is stopped
# (SIGKILL), and named in INFO/left; --sweep does the same after a time-out, when the glue
# had the run stopped. Its exit status is the program's; a program that died of a signal
# has this shell die of the same signal, so that the glue reads the same words.

sweep() {
  # $1: the session, or "". A few rounds: a child may start another while it is stopped.
  killed=" "
  rounds=0
  while [ $rounds -lt 8 ]; do
    rounds=$((rounds + 1))
    found=""
    # The session's members, where its first process group still has one (kill -0 asks
    # at no cost; a read of every /proc/PID/stat costs 10 ms): pid (comm) state ppid pgrp
    # session ..., in one grep, since a read by the shell goes a byte at a time. A zombie
    # (Z) or a dead one (X) has ended. One that left the group and cleared its environment
    # is not found.
    if [ -n "$1" ] && kill -0 "-$1" 2>/dev/null; then
      # The group frozen first: one that forks and ends, again and again, would outrun a
      # kill of each pid it had.
      kill -STOP "-$1" 2>/dev/null
      for pid in $(grep -h -s -a -E "\) [^ZX] -?[0-9]+ -?[0-9]+ $1 " /proc/[0-9]*/stat |
                   sed 's/ .*//'); do
        found="$found $pid"
      done
    fi
    for environ in $(grep -l -s -a "EJEMPLOS_ROOM=$tag" /proc/[0-9]*/environ); do
      pid=${environ#/proc/}
      found="$found ${pid%/environ}"
    done
    new=""
    for pid in $found; do
      [ "$pid" = "$$" ] && continue
      case $killed in *" $pid "*) continue ;; esac
      name=""
      { read -r name < "/proc/$pid/comm"; } 2>/dev/null
      kill -9 "$pid" 2>/dev/null || continue
      killed="$killed$pid "
      new="$new$pid "
      printf '%s\n' "${name:-?}" >> "$info/left"
    done
    [ -z "$new" ] && break
  done
}

# The tools this script uses (grep, sed, du, setsid, sleep) are found where the system
# keeps them too, whatever PATH the run was given; the program gets that PATH as it was.
given_path=$PATH
PATH=$PATH:/usr/bin:/bin

if [ "$1" = "--sweep" ]; then
  info=$2 tag=$3
  session=""
  [ -f "$info/session" ] && { read -r session < "$info/session"; } 2>/dev/null
  sweep "$session"
  exit 0
fi

info=$1 tag=$2 kib=$3 blocks=$4 sweeping=$5 file=$6
shift 6
if [ "$file" != - ] && [ ! -x "$file" ]; then
  echo noexec > "$info/cannot"
  exit 127
fi
ulimit -c 0 # no core file in the room
ulimit -f "$blocks" || exit 125

# The program in the background, so that its pid is known; its standard input given again,
# since a background job's would be /dev/null. (As any background job of a shell without
# job control, it starts with SIGINT and SIGQUIT ignored; in a session of its own, no
# terminal would send them anyway.)
exec 3<&0
if setsid=$(command -v setsid 2>/dev/null); then
  EJEMPLOS_ROOM=$tag PATH=$given_path "$setsid" -w "$@" <&3 3<&- &
else
  EJEMPLOS_ROOM=$tag PATH=$given_path "$@" <&3 3<&- &
fi
pid=$!
exec 3<&-
echo "$pid" > "$info/session"

# Stopped itself (Ctrl-C in the terminal, which reaches this shell and not the program, in
# a session of its own; or the end of the terminal), it stops the program and what it
# left first, then ends as the signal has it end.
watcher=""
stopped() {
  kill -9 "-$pid" "$pid" 2>/dev/null
  [ -n "$watcher" ] && kill "$watcher" 2>/dev/null
  [ "$sweeping" = 1 ] && sweep "$pid"
  trap - "$1"
  kill "-$1" "$$"
  exit 1
}
trap 'stopped INT' INT
trap 'stopped TERM' TERM
trap 'stopped HUP' HUP

# The watcher: what the room holds, 20 times at once (du takes a millisecond or two),
# then every 0.01 s for half a second and every 0.05 s after: a program that writes
# files as fast as the disk's cache takes them fills 10 MiB in 0.01 s. Past the bound,
# the program's group is stopped. It ends when the program has ended, or when this shell
# is stopped.
if [ "$kib" -gt 0 ]; then
  (
    turns=0
    while kill -0 "$pid" 2>/dev/null; do
      # A folder its owner may not read is not measured: where du fails, made readable
      # again, then measured again.
      used=$(du -sk . 2>/dev/null) || {
        find . -type d ! -perm -500 -exec chmod u+rwx {} + 2>/dev/null
        used=$(du -sk . 2>/dev/null)
      }
      set -- $used
      if [ "${1:-0}" -gt "$kib" ]; then
        echo "$1" > "$info/full"
        kill -9 "-$pid" "$pid" 2>/dev/null
        break
      fi
      turns=$((turns + 1))
      if [ "$turns" -le 20 ]; then
        : # at once again
      elif [ "$turns" -le 70 ]; then
        sleep 0.01 2>/dev/null || sleep 1
      else
        sleep 0.05 2>/dev/null || sleep 1
      fi
    done
  ) < /dev/null > /dev/null 2>&1 &
  watcher=$!
fi

wait "$pid" 2>/dev/null # (dash names a signal that ended a job)
rc=$?
trap - INT TERM HUP
[ -n "$watcher" ] && kill "$watcher" 2>/dev/null
if [ "$sweeping" = 1 ]; then
  sweep "$pid"
fi
# What it left, made removable: a folder without write or search permission keeps its files.
find . -type d ! -perm -700 -exec chmod u+rwx {} + 2>/dev/null
if [ -f "$info/full" ]; then
  exit 1
fi
# (A status from 129 to 159 is taken for a signal's: a program that ends with exit(139)
# reads as one that crashed. The stops, 19 to 22, never end a program.)
if [ "$rc" -gt 128 ] && [ "$rc" -lt 160 ]; then
  signal=$((rc - 128))
  case $signal in
    19|20|21|22) ;;
    *) trap - "$signal"; kill "-$signal" "$$" ;;
  esac
fi
exit "$rc"
