#!/usr/bin/env bash
# Runs every benchmark of bench/ twice on this machine and prints, in markdown, the "How fast"
# table of README.md from the first run (with the date, the machine and the command), then how
# the second run's ratios compare with the first's.
#
#   bench/run-table.sh [build folder]          the build folder defaults to build/default
#
# REPETITIONS (default 9) sets tallyhand_bench's repetitions (its figures include adding a game,
# games_bench.cpp, and loading a team with its .season, season_bench.cpp), STARTS (default 31)
# the timed starts of startup_harness. Every program timed runs on the cores CORES names (default
# 12-14, the cores this machine keeps for timing; CORES= runs them anywhere), through taskset.
# Everything runs on the offscreen platform; the start-up is timed once more under Xvfb when
# Xvfb is installed. Takes some 15 minutes.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build=${1:-build/default}
repetitions=${REPETITIONS:-9}
starts=${STARTS:-31}
for program in "$build/bench/tallyhand_bench" "$build/bench/startup_harness" \
  "$build/bench/bare_window" "$build/src/tallyhand"; do
  [ -x "$program" ] || { echo "$program is missing: build first" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Folders of their own for the programs timed, empty: what other runs left in the user's (a
# recovery copy, say) would stop the program's start at a question before its first paint.
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"

export QT_QPA_PLATFORM=offscreen
load=$(cut -d' ' -f1-3 /proc/loadavg)

# An X server of our own for the second start-up figure, when there is one to start.
xvfb_display=
if command -v Xvfb >/dev/null; then
  for number in $(seq 90 99); do
    [ -e "/tmp/.X11-unix/X$number" ] && continue
    Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
      [ -e "/tmp/.X11-unix/X$number" ] && break
      sleep 0.1
    done
    [ -e "/tmp/.X11-unix/X$number" ] && xvfb_display=":$number"
    break
  done
fi

cores=${CORES-12-14}
pinned=
if [ -n "$cores" ]; then
  command -v taskset >/dev/null || { echo "taskset is missing: install util-linux or set CORES=" >&2; exit 1; }
  pinned="taskset -c $cores "
fi
bench_command="${pinned}$build/bench/tallyhand_bench --benchmark_repetitions=$repetitions"
harness_command="${pinned}$build/bench/startup_harness --runs=$starts $build/src/tallyhand $build/bench/bare_window"

# One full run: the table's lines, tab-separated, into $1; what the programs print into $1.log.
full_run() {
  $bench_command --table_out="$1" >"$1.log" 2>&1
  $harness_command --tsv >>"$1" 2>>"$1.log"
  if [ -n "$xvfb_display" ]; then
    DISPLAY=$xvfb_display QT_QPA_PLATFORM=xcb $harness_command --tsv --label="xcb on Xvfb" \
      >>"$1" 2>>"$1.log"
  fi
}

started=$(date '+%Y-%m-%d %H:%M')
full_run "$work/run1"
full_run "$work/run2"

cpu=$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')
echo "Measured on $started on this machine: $cpu, $(nproc) cores, shared (load average"
echo "$load at the start), $(. /etc/os-release && echo "$PRETTY_NAME"), $(uname -r), with"
echo
echo '```sh'
echo "bench/run-table.sh $build    # REPETITIONS=$repetitions STARTS=$starts CORES=$cores"
echo '```'
echo
echo "which runs, twice, \`QT_QPA_PLATFORM=offscreen $bench_command\`"
echo "and \`$harness_command\`${xvfb_display:+ (and the latter once more on Xvfb)}."
echo "The table is the first run's; medians."
echo
echo '| figure | Tallyhand | baseline | ratio | target | met |'
echo '|---|---:|---:|---:|---:|---|'
awk -F'\t' '{ printf "| %s | %s | %s | %s | %s | %s |\n", $1, $2, $3, $4, $5, $6 }' "$work/run1"
echo
echo "The second run beside the first. \"noise\" is the interquartile range of the ratios of the"
echo "repetitions (of the starts, for the process start), each program's figure over its floor's"
echo "taken in turns with it, over their median: the larger of the two runs' and at least 2%."
echo
echo '| figure | ratio, run 1 | ratio, run 2 | change | noise | within the noise |'
echo '|---|---:|---:|---:|---:|---|'
awk -F'\t' '
  NR == FNR { ratio[$1] = $8; noise[$1] = $9; next }
  ($1 in ratio) {
    change = ratio[$1] > 0 ? ($8 - ratio[$1]) / ratio[$1] : 0
    worst = noise[$1] > $9 ? noise[$1] : $9
    if (worst < 0.02) worst = 0.02  # no figure here is read finer than 2%
    size = change < 0 ? -change : change
    printf "| %s | %.2fx | %.2fx | %+.0f%% | %.0f%% | %s |\n", $1, ratio[$1], $8, change * 100,
      worst * 100, size <= worst ? "yes" : "no"
  }' "$work/run1" "$work/run2"
