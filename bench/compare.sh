#!/usr/bin/env bash
# Compares one benchmark program of two trees of the program, built the same way (Release, bench
# on, tests off), by timed rounds that run the two binaries alternately, or by instruction counts.
#
#   bench/compare.sh [options] OLD NEW
#
# OLD and NEW are each a directory holding a checkout, used as it is, or a commit of this
# repository, checked out (detached) into $COMPARE_DIR/<commit> (default: build-compare/ in
# this checkout) with this checkout's bench/ and testserver/ copied over its own, so that both
# programs serve and read the same reply bytes. Each tree is built in its build-rel/.
#
# Options:
#   --rounds N       timed rounds (default 8); each round runs both binaries, the one that goes
#                    first alternating from round to round
#   --bench NAME     the benchmark program (default SearchEndToEndBench)
#   --filter REGEX   the benchmarks of the program (default: every one)
#   --instructions   instead of timed rounds, the instructions of one iteration of each
#                    benchmark under callgrind (steady on a busy machine; slow; needs valgrind):
#                    only what the GUI thread does in the parts the benchmarks time (marked
#                    with bench::Counted, bench/Counted.h) counts, not their set-up
#   --busy           the busy mode: each binary keeps every core busy with burner threads of its
#                    own while it measures (the programs' --busy)
#   --warmup S       seconds each benchmark runs untimed before it is measured (default 1; not
#                    for SearchStallBench, whose first search is cold by design, nor with
#                    --instructions)
#   --no-build       use the binaries already built
#   -j N             build jobs (default 4)
#
# The timed figures are medians of CPU time over the rounds (of the time a benchmark measures
# itself, for one with manual time), with the lowest and highest ratio of a round; each
# benchmark is also given over the floor of the same size (the benchmark whose name holds
# "Floor") in the same binary, and the counters a benchmark reports in milliseconds (names
# ending in "_ms") follow as medians over the rounds.
#
# Both trees are built with ccache as compiler launcher where ccache is installed, and without
# one where it is not (scripts/deps.sh does not install it).
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
rounds=8
bench=SearchEndToEndBench
filter=.
instructions=0
build=1
jobs=4
busy=()
warmup=1
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds="$2"; shift 2 ;;
    --bench) bench="$2"; shift 2 ;;
    --filter) filter="$2"; shift 2 ;;
    --instructions) instructions=1; shift ;;
    --busy) busy=(--busy); shift ;;
    --warmup) warmup="$2"; shift 2 ;;
    --no-build) build=0; shift ;;
    -j) jobs="$2"; shift 2 ;;
    -h|--help) sed -n '2,36p' "$0"; exit 0 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
if [ $# -ne 2 ]; then
  sed -n '2,36p' "$0" >&2
  exit 2
fi
compare_dir="${COMPARE_DIR:-$here/build-compare}"

# A tree for OLD or NEW: the directory itself, or a fresh checkout of the commit.
tree_of() {
  local what="$1"
  if [ -d "$what" ]; then
    (cd "$what" && pwd)
    return
  fi
  local commit
  commit="$(git -C "$here" rev-parse --verify --short "$what^{commit}")"
  local dir="$compare_dir/$commit"
  if [ ! -d "$dir" ]; then
    mkdir -p "$compare_dir"
    git -C "$here" worktree add --detach "$dir" "$commit" >&2
    rm -rf "$dir/bench" "$dir/testserver"
    cp -r "$here/bench" "$here/testserver" "$dir/"
  fi
  echo "$dir"
}

# An empty launcher also clears one that an earlier configure left in the cache.
launcher=""
if command -v ccache >/dev/null 2>&1; then
  launcher=ccache
fi

build_tree() {
  cmake -S "$1" -B "$1/build-rel" -DCMAKE_BUILD_TYPE=Release -DVELLAMOR_BUILD_TESTS=OFF \
        -DVELLAMOR_BUILD_BENCH=ON -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" >/dev/null
  cmake --build "$1/build-rel" -j"$jobs" --target "$bench" >/dev/null
}

if [ "$instructions" = 1 ] && ! command -v valgrind >/dev/null 2>&1; then
  echo "--instructions needs valgrind (callgrind), which scripts/deps.sh does not install" >&2
  exit 2
fi

old="$(tree_of "$1")"
new="$(tree_of "$2")"
if [ "$build" = 1 ]; then
  build_tree "$old"
  build_tree "$new"
fi
old_bin="$old/build-rel/bench/$bench"
new_bin="$new/build-rel/bench/$bench"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen
# The commit of a tree that is a checkout of its own ("?" for a plain copy of one).
commit_of() {
  if [ "$(git -C "$1" rev-parse --show-toplevel 2>/dev/null)" = "$1" ]; then
    git -C "$1" log -1 --format=%h
  else
    echo '?'
  fi
}
echo "old: $old ($(commit_of "$old"))"
echo "new: $new ($(commit_of "$new"))"

if [ "$instructions" = 1 ]; then
  names="$("$new_bin" --benchmark_list_tests=true --benchmark_filter="$filter" 2>/dev/null)"
  printf '%-48s %16s %16s %8s\n' benchmark "old instr." "new instr." new/old
  for name in $names; do
    counts=()
    for bin in "$old_bin" "$new_bin"; do
      # Collection starts off; the benchmark's bench::Counted marks turn it on for its timed parts.
      valgrind --tool=callgrind --callgrind-out-file="$out/cg" --collect-atstart=no \
        "$bin" --benchmark_filter="^${name}\$" --benchmark_min_time=0.000001 >/dev/null 2>&1
      count="$(sed -n 's/^totals: *//p' "$out/cg")"
      counts+=("${count:-0}")
    done
    if [ "${counts[0]}" = 0 ] || [ "${counts[1]}" = 0 ]; then
      printf '%-48s %16s %16s %8s\n' "$name" "${counts[0]}" "${counts[1]}" "-"
      echo "  (nothing counted: the benchmark marks no timed part with bench::Counted)" >&2
      continue
    fi
    printf '%-48s %16s %16s %8s\n' "$name" "${counts[0]}" "${counts[1]}" \
      "$(python3 -c "print(f'{${counts[1]}/${counts[0]}:.3f}')")"
  done
  exit 0
fi

# A warm-up before each benchmark is measured: one search of 200,000 rows can take over half a
# second on a busy machine, and a repetition would then time a single iteration, the first, cold.
warm=(--benchmark_min_warmup_time="$warmup")
if [ "$bench" = SearchStallBench ]; then
  warm=()
fi
for ((r = 0; r < rounds; r++)); do
  if ((r % 2 == 0)); then order="old new"; else order="new old"; fi
  for side in $order; do
    if [ "$side" = old ]; then bin="$old_bin"; else bin="$new_bin"; fi
    "$bin" "${busy[@]}" "${warm[@]}" --benchmark_filter="$filter" --benchmark_format=json \
      --benchmark_out="$out/$side-$r.json" --benchmark_out_format=json >/dev/null 2>&1
  done
done

python3 - "$out" "$rounds" <<'EOF'
import json, statistics, sys
out, rounds = sys.argv[1], int(sys.argv[2])
times = {"old": {}, "new": {}}
counters = {"old": {}, "new": {}}
names = []
for side in times:
    for r in range(rounds):
        with open(f"{out}/{side}-{r}.json") as f:
            for b in json.load(f)["benchmarks"]:
                if b.get("run_type", "iteration") != "iteration":
                    continue
                # A benchmark that times itself (manual time) reports what it measured as real time.
                value = b["real_time"] if b["name"].endswith("/manual_time") else b["cpu_time"]
                times[side].setdefault(b["name"], []).append(value)
                for key, counter in b.items():
                    if key.endswith("_ms") and isinstance(counter, (int, float)):
                        counters[side].setdefault((b["name"], key), []).append(counter)
                if b["name"] not in names:
                    names.append(b["name"])
print(f"{'benchmark (CPU ms, median of %d rounds)' % rounds:<52} {'old':>9} {'new':>9} {'new/old':>8}  range")
for n in names:
    o, w = times["old"].get(n), times["new"].get(n)
    if not o or not w:
        continue
    ratios = [b / a for a, b in zip(o, w)]
    mo, mn = statistics.median(o), statistics.median(w)
    print(f"{n:<52} {mo:9.1f} {mn:9.1f} {mn / mo:8.2f}  ({min(ratios):.2f}-{max(ratios):.2f})")
# Each benchmark over the floor of the same size in the same binary.
floors = {n.split("/")[1]: n for n in names if "Floor" in n}
for n in names:
    parts = n.split("/")
    if "Floor" in n or len(parts) < 2 or parts[1] not in floors:
        continue
    f = floors[parts[1]]
    ro = statistics.median(times["old"][n]) / statistics.median(times["old"][f])
    rn = statistics.median(times["new"][n]) / statistics.median(times["new"][f])
    print(f"{n + ' / its floor':<52} {ro:9.2f} {rn:9.2f}")
# The counters in milliseconds, median over the rounds, with the lowest and highest of each side.
for n in names:
    shown = [(key, o, counters["new"][(name, key)]) for (name, key), o in counters["old"].items()
             if name == n and (name, key) in counters["new"]]
    if not shown:
        continue
    print(f"{n + ' counters':<52} {'old':>9} {'new':>9} {'new/old':>8}  old range / new range")
    for key, o, w in shown:
        mo, mn = statistics.median(o), statistics.median(w)
        ratio = f"{mn / mo:8.2f}" if mo else f"{'-':>8}"
        print(f"{'  ' + key:<52} {mo:9.1f} {mn:9.1f} {ratio}  ({min(o):.1f}-{max(o):.1f} / {min(w):.1f}-{max(w):.1f})")
EOF
