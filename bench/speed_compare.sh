#!/bin/sh
# Bench speed of two engine programs side by side, e.g. a plain release build of main against an
# optimised one. On a shared machine single runs say little: the two are run in turns (the order
# swapping each round, so that a change of load hits both alike), and the medians are compared,
# with the load before and after. Bench's own figure counts wall time, which other programs' load
# takes its share of; nodes per second of the program's user CPU time (start-up included) is less
# exposed to it, and is printed beside. Both must search the same number of nodes: a faster build
# that searches differently is a different engine.
# Either program may be given as a git revision of this repository instead: a Release build of
# its quillfern is made first, in a temporary worktree (e.g. bench/speed_compare.sh a267c8e
# build/release/quillfern).
# Usage: bench/speed_compare.sh [-n rounds] <quillfern or revision A> <quillfern or revision B>
# (default 7 rounds)
set -eu
usage() {
  echo "usage: bench/speed_compare.sh [-n rounds] <quillfern or revision A> <quillfern or revision B>" >&2
  exit 2
}
rounds=7
if [ "${1:-}" = "-n" ]; then
  [ $# -ge 2 ] || usage
  rounds=$2
  shift 2
fi
case "$rounds" in
  "" | 0 | *[!0-9]*) usage ;;
esac
[ $# -eq 2 ] || usage

builds=$(mktemp -d)
results=$(mktemp)
cpu=$(mktemp)
output=$(mktemp)
trap 'rm -rf "$builds" "$results" "$cpu" "$output"' EXIT

# The program itself, or the quillfern of a revision built into $builds/<name>.
program_of() {
  if [ -f "$1" ] && [ -x "$1" ]; then
    echo "$1"
    return
  fi
  repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
  git -C "$repo" rev-parse --verify -q "$1^{commit}" >/dev/null || usage
  tree=$builds/$2
  echo "building $1 in $tree" >&2
  git -C "$repo" worktree add -q --detach "$tree/source" "$1" >&2
  if cmake -S "$tree/source" -B "$tree/build" -DCMAKE_BUILD_TYPE=Release -DVARNOK_GAME=OFF -DVARNOK_TESTS=OFF \
    >/dev/null && cmake --build "$tree/build" -j2 --target quillfern >/dev/null; then
    cp "$tree/build/quillfern" "$tree/quillfern"
  fi
  git -C "$repo" worktree remove --force "$tree/source"
  [ -x "$tree/quillfern" ] || exit 1
  echo "$tree/quillfern"
}
a=$(program_of "$1" a)
b=$(program_of "$2" b)

# "<nodes> <nodes per second> <nodes per user CPU second>" of one bench run. Input stays open
# until the bench has printed its figures: older programs end a search at the end of their input,
# which would cut their bench short. A program that never prints them gets ten minutes.
bench() {
  : >"$output"
  # shellcheck disable=SC2094 # the feeder waits for what the program writes
  {
    echo bench
    polls=0
    until grep -q '^Nodes/second:' "$output" || [ $polls -ge 3000 ]; do
      sleep 0.2
      polls=$((polls + 1))
    done
    echo quit
  } |
    /usr/bin/time -f %U -o "$cpu" "$1" >"$output"
  awk -v cpu="$(cat "$cpu")" '/^Nodes searched:/ { n = $3 } /^Nodes\/second:/ { r = $2 }
    END { if (n == "" || r == "" || cpu + 0 == 0) exit 1; printf "%s %s %.0f\n", n, r, n / cpu }' "$output"
}

. "$(dirname "$0")/median.sh"

echo "load before: $(uptime | sed 's/.*load average: //')"
round=1
while [ "$round" -le "$rounds" ]; do
  if [ $((round % 2)) -eq 1 ]; then order="a b"; else order="b a"; fi
  for which in $order; do
    if [ "$which" = a ]; then program=$a; else program=$b; fi
    if ! figures=$(bench "$program"); then
      echo "$program printed no bench figures" >&2
      exit 1
    fi
    echo "$round $which $figures" >>"$results"
  done
  round=$((round + 1))
done
echo "load after:  $(uptime | sed 's/.*load average: //')"

nodes=$(awk '{ print $3 }' "$results" | sort -u)
if [ "$(echo "$nodes" | wc -l)" -ne 1 ]; then
  echo "NODE COUNTS DIFFER:" >&2
  awk '{ print $2, $3 }' "$results" | sort | uniq -c >&2
  exit 1
fi
speeds() { awk -v w="$1" -v f="$2" '$2 == w { print $f }' "$results"; }
# B/A of the medians, and the median of the ratios within each round (less exposed to load that
# changes between rounds).
ratios() {
  median_a=$(speeds a "$1" | median)
  median_b=$(speeds b "$1" | median)
  r=$(awk -v f="$1" '{ v[$1, $2] = $f } END { for (i = 1; i <= '"$rounds"'; i++) print v[i, "b"] / v[i, "a"] }' "$results" | median)
  awk -v a="$median_a" -v b="$median_b" -v r="$r" 'BEGIN { printf "A %.3f M, B %.3f M; B/A %.3f (median of round ratios %.3f)", a / 1e6, b / 1e6, b / a, r }'
}
echo "A $a: nodes/s $(speeds a 4 | tr '\n' ' ')"
echo "B $b: nodes/s $(speeds b 4 | tr '\n' ' ')"
echo "bench nodes $nodes, medians of $rounds runs:"
echo "  nodes/s:               $(ratios 4)"
echo "  nodes/user CPU second: $(ratios 5)"
