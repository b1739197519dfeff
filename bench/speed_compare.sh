#!/bin/sh
# Bench speed of two engine programs side by side, e.g. a plain release build of main against an
# optimised one. On a shared machine single runs say little: the two are run in turns (the order
# swapping each round, so that a change of load hits both alike), and the medians are compared,
# with the load before and after. Bench's own figure counts wall time, which other programs' load
# takes its share of; nodes per second of the program's user CPU time (start-up included) is less
# exposed to it, and is printed beside. Both must search the same number of nodes: a faster build
# that searches differently is a different engine.
# Usage: bench/speed_compare.sh [-n rounds] <quillfern A> <quillfern B>   (default 7 rounds)
set -eu
usage() {
  echo "usage: bench/speed_compare.sh [-n rounds] <quillfern A> <quillfern B>" >&2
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
if [ $# -ne 2 ] || [ ! -x "$1" ] || [ ! -x "$2" ]; then
  usage
fi
a=$1 b=$2

# "<nodes> <nodes per second> <nodes per user CPU second>" of one bench run.
bench() {
  output=$(echo bench | /usr/bin/time -f %U -o "$cpu" "$1")
  echo "$output" | awk -v cpu="$(cat "$cpu")" '/^Nodes searched:/ { n = $3 } /^Nodes\/second:/ { r = $2 }
    END { if (n == "" || r == "" || cpu + 0 == 0) exit 1; printf "%s %s %.0f\n", n, r, n / cpu }'
}

. "$(dirname "$0")/median.sh"

results=$(mktemp)
cpu=$(mktemp)
trap 'rm -f "$results" "$cpu"' EXIT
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
