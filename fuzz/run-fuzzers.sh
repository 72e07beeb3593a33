#!/usr/bin/env bash
# Builds the fuzzers with clang and runs each for a bounded number of inputs.
#
#   fuzz/run-fuzzers.sh [--build DIR] [--runs N] [--seed S] [--warnings-as-errors] [teamfile] [season] [innings] [statsfile]
#
# With no fuzzer named, runs all four. Each tries N inputs: by default 100000 team files and
# 100000 game files (each one accepted is also written and read back), 200000 settings files
# and 100000 files of statistics to import. The build goes to
# DIR (build/fuzz by default). The inputs a run adds go to DIR/corpus/<fuzzer>, fresh every
# run, so fuzz/corpus only changes by hand; a failing input is written to DIR/artifacts/.
# The seed is fixed unless given (0 picks one at random), so a run can be repeated exactly.
# FUZZ_CXX names the compiler (clang++ by default). --warnings-as-errors makes a compiler warning
# fail the build, as the main build's TALLYHAND_WARNINGS_AS_ERRORS does.
#
# Exit status: 0 clean, 77 when clang or libFuzzer is missing (CTest reports it skipped),
# anything else a failure.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$here/../build/fuzz"
runs=
seed=20240601
fuzzers=()
werror=OFF

while (($#)); do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    --warnings-as-errors) werror=ON; shift ;;
    teamfile|season|innings|statsfile) fuzzers+=("$1"); shift ;;
    *) echo "run-fuzzers.sh: unknown argument '$1'" >&2; exit 2 ;;
  esac
done
((${#fuzzers[@]})) || fuzzers=(teamfile season innings statsfile)

skip() {
  echo "SKIPPED: $*"
  exit 77
}

cxx="${FUZZ_CXX:-clang++}"
cxx_path="$(command -v "$cxx" 2>/dev/null)" ||
  skip "$cxx not found; the fuzzers need clang with libFuzzer (Debian: apt-get install clang libclang-rt-14-dev)"

mkdir -p "$build"
build="$(cd "$build" && pwd)"

# The CTest tests may start at once: one of them builds, the others wait for it.
{
  flock 9
  # A build made with another compiler, or with warnings treated otherwise, is started again.
  configuration="$cxx_path warnings-as-errors=$werror"
  if [ "$(cat "$build/compiler.txt" 2>/dev/null)" != "$configuration" ]; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
    cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER="$cxx_path" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DTALLYHAND_WARNINGS_AS_ERRORS="$werror" \
      >"$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
    echo "$configuration" >"$build/compiler.txt"
  fi
  if [ "$(cat "$build/fuzzers-available.txt" 2>/dev/null)" != ON ]; then
    skip "$cxx cannot build libFuzzer targets; they need clang and its runtime (Debian: apt-get install clang libclang-rt-14-dev)"
  fi
  cmake --build "$build" -j "$(nproc)" >"$build/build.log" 2>&1 || { cat "$build/build.log"; exit 1; }
} 9>"$build/.lock"

# A leak is a failure like a crash.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

status=0
for fuzzer in "${fuzzers[@]}"; do
  case "$fuzzer" in
    teamfile) inputs="${runs:-100000}" max_len=16384 dict=(-dict="$here/teamfile.dict") ;;
    season) inputs="${runs:-100000}" max_len=16384 dict=(-dict="$here/season.dict") ;;
    innings) inputs="${runs:-200000}" max_len=256 dict=() ;;
    statsfile) inputs="${runs:-100000}" max_len=8192 dict=(-dict="$here/statsfile.dict") ;;
  esac
  work="$build/corpus/$fuzzer"
  rm -rf "$work"
  mkdir -p "$work" "$build/artifacts"
  echo "== fuzz_$fuzzer: $inputs inputs, seed $seed"
  if ! "$build/fuzz_$fuzzer" -runs="$inputs" -seed="$seed" -max_len="$max_len" -timeout=10 \
      -rss_limit_mb=2048 -verbosity=0 -print_final_stats=1 "${dict[@]}" \
      -artifact_prefix="$build/artifacts/$fuzzer-" "$work" "$here/corpus/$fuzzer"; then
    echo "fuzz_$fuzzer FAILED; the input is in $build/artifacts/ (run it again with" \
         "$build/fuzz_$fuzzer <file>)"
    status=1
  fi
done
exit "$status"
