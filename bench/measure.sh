#!/usr/bin/env bash
# Measures what each program costs: the instructions it executes from start to exit
# (callgrind, which counts the same on a busy machine as on an idle one), against /bin/true
# and against an empty program that includes <iostream>, in the default build and in the
# static-runtime build; and the number of write calls its text reaches stdout in (strace).
#
#   bash bench/measure.sh [build-folder-prefix]     (default: build-bench)
set -euo pipefail
cd "$(dirname "$0")/.."
# The ratios are computed and printed with a decimal point, whatever the caller's locale.
export LC_ALL=C
prefix=${1:-build-bench}
# How long one measured run may take, and how much it may write to a file (blocks of
# 1024 bytes): a program whose loop never ends is stopped instead of filling the disk.
time_limit=30
write_blocks=128
exec 3>&2 # for what bounded says, whatever the caller does with stderr

# bounded COMMAND...: runs COMMAND within those limits; a run stopped by one fails.
bounded()
{
    (
        ulimit -f "$write_blocks"
        exec timeout "$time_limit" "$@"
    ) || { echo "measure.sh: '$*' failed or was stopped (status $?: 124 when it ran past ${time_limit} s, 153 when it wrote past the limit)" >&3; return 1; }
}

for tool in valgrind strace; do
    if ! command -v "$tool" >/dev/null; then
        if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
            apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$tool" >/dev/null
        else
            echo "measure.sh needs $tool (on Debian or Ubuntu: sudo apt-get install $tool)" >&2
            exit 1
        fi
    fi
done

# The programs in book order, each with the number of flushes its text needs, as the
# test table gives them: "program_tests(name WRITES count ...)".
programs=$(sed -n 's/^program_tests(\([a-z0-9]*\) *WRITES \([0-9]*\).*/\1:\2/p' tests/CMakeLists.txt)
[ -n "$programs" ] || { echo "measure.sh: no program_tests rows in tests/CMakeLists.txt" >&2; exit 1; }

# build DIR [static]: the programs, and the empty program built the same way.
build()
{
    local static=${2:+ON}
    cmake -S . -B "$1" -DBUILD_TESTING=OFF -DEJEMPLOS_STATIC_RUNTIME="${static:-OFF}" >/dev/null
    cmake --build "$1" >/dev/null
    "$(compiler "$1")" ${2:+-static} bench/empty.cpp -o "$1/empty"
}
compiler() { sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$1/CMakeCache.txt"; }
build "$prefix-default"
build "$prefix-static" static

# instructions EXE: the instructions EXE executes, as callgrind counts them.
instructions()
{
    bounded valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 >/dev/null |
        sed -n 's/.*Collected : *//p'
}

# writes EXE: the write calls EXE makes to stdout.
writes()
{
    local log
    log=$(mktemp)
    bounded strace -qq -e trace=write -o "$log" "$1" >/dev/null
    grep -c '^write(1, ' "$log" || true
    rm -f "$log"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
mark() { awk -v r="$1" -v limit="$2" 'BEGIN { print (r <= limit ? "ok" : "MISS") }'; }

true_ir=$(instructions /bin/true)
empty_ir=$(instructions "$prefix-default/empty")
empty_static_ir=$(instructions "$prefix-static/empty")

echo "Measured $(date -u '+%Y-%m-%d') on $(uname -sm), $(sed -n 's/^model name[^:]*: //p' /proc/cpuinfo | head -n 1)"
echo "$("$(compiler "$prefix-default")" --version | head -n 1), $(ldd --version 2>/dev/null | head -n 1 | sed 's/^ldd //')," \
     "$(valgrind --version), $(strace -V | head -n 1 | sed 's/ -- version//')"
echo
echo "| program | instructions | x empty iostream (target 1.10) | static build | x /bin/true (target 1.6) | writes (target) |"
echo "|---|--:|--:|--:|--:|--:|"
echo "| /bin/true | $true_ir | | | 1.000 | |"
echo "| empty iostream program | $empty_ir | 1.000 | $empty_static_ir | $(ratio "$empty_static_ir" "$true_ir") | |"
for entry in $programs; do
    name=${entry%%:*}
    flushes=${entry#*:}
    ir=$(instructions "$prefix-default/$name")
    static_ir=$(instructions "$prefix-static/$name")
    r1=$(ratio "$ir" "$empty_ir")
    r2=$(ratio "$static_ir" "$true_ir")
    n=$(writes "$prefix-default/$name")
    w=$([ "$n" = "$flushes" ] && echo ok || echo MISS)
    echo "| $name | $ir | $r1 $(mark "$r1" 1.10) | $static_ir | $r2 $(mark "$r2" 1.6) | $n ($flushes) $w |"
done
