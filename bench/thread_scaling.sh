#!/bin/sh
# Nodes per second of the engine program's parallel search by thread count (option Threads),
# each count searching the same few positions for a fixed time. On a shared machine single runs
# say little: every round runs each position at every count back to back, the order of the counts
# reversing each round so that a change of load hits them alike; a round's figure for a count is
# its nodes over its search time summed over the positions, and the medians over the rounds are
# compared with the first count's, beside the median of the ratios within each round.
# Usage: bench/thread_scaling.sh [-n rounds] [-t movetime ms] <quillfern> [thread counts...]
#        (default 3 rounds, 3000 ms, counts 1 2)
set -eu
usage() {
  echo "usage: bench/thread_scaling.sh [-n rounds] [-t movetime ms] <quillfern> [thread counts...]" >&2
  exit 2
}
number() {
  case "$1" in
    "" | 0 | *[!0-9]*) usage ;;
  esac
}
rounds=3
movetime=3000
while [ $# -ge 2 ]; do
  case "$1" in
    -n) rounds=$2 ;;
    -t) movetime=$2 ;;
    *) break ;;
  esac
  shift 2
done
number "$rounds"
number "$movetime"
if [ $# -lt 1 ] || [ ! -x "$1" ]; then
  usage
fi
program=$1
shift
counts=${*:-1 2}
for c in $counts; do number "$c"; done
. "$(dirname "$0")/median.sh"

# Opening, middlegame with both kings castled, an open tactical position and a pawn endgame.
positions='rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1
r1bq1rk1/pp2bppp/2n1pn2/2pp4/3P4/2PBPN2/PP1N1PPP/R1BQ1RK1 w - - 0 9
r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1
8/5k2/3p4/1p1Pp2p/pP2Pp1P/P4P1K/8/8 b - - 0 1'

# "<nodes> <ms>" of one search: the summary line the program prints before its bestmove.
search() {
  { printf 'uci\nsetoption name Threads value %s\nisready\nposition fen %s\ngo movetime %s\n' "$1" "$2" "$movetime"
    sleep $((movetime / 1000 + 2))
    echo quit; } | "$program" | awk '/^info nodes / { for (i = 2; i < NF; i += 2) v[$i] = $(i + 1) }
      /^info string/ { print > "/dev/stderr" }
      END { if (v["nodes"] == "" || v["time"] + 0 == 0) exit 1; print v["nodes"], v["time"] }'
}

results=$(mktemp)
trap 'rm -f "$results"' EXIT
reversed=$(for c in $counts; do echo "$c"; done | tac | tr '\n' ' ')
echo "threads $counts, $rounds rounds of $(echo "$positions" | wc -l) positions, go movetime $movetime"
echo "load before: $(uptime | sed 's/.*load average: //')"
round=1
while [ "$round" -le "$rounds" ]; do
  if [ $((round % 2)) -eq 1 ]; then order=$counts; else order=$reversed; fi
  echo "$positions" | while read -r fen; do
    for threads in $order; do
      if ! figures=$(search "$threads" "$fen"); then
        echo "no search summary at Threads $threads for $fen" >&2
        exit 1
      fi
      echo "$round $threads $figures" >>"$results"
    done
  done
  round=$((round + 1))
done
echo "load after:  $(uptime | sed 's/.*load average: //')"

# One line per round and count: "<round> <threads> <nodes/s>".
per_round=$(awk '{ n[$1, $2] += $3; t[$1, $2] += $4; k[$1, $2] = $1 " " $2 }
  END { for (i in k) printf "%s %.0f\n", k[i], n[i] * 1000 / t[i] }' "$results" | sort -n)
base=${counts%% *}
speeds() { echo "$per_round" | awk -v c="$1" '$2 == c { print $3 }'; }
base_median=$(speeds "$base" | median)
for threads in $counts; do
  m=$(speeds "$threads" | median)
  r=$(echo "$per_round" | awk -v c="$threads" -v b="$base" '$2 == b { v[$1] = $3 } $2 == c { w[$1] = $3 }
    END { for (i in w) print w[i] / v[i] }' | median)
  echo "Threads $threads: nodes/s $(speeds "$threads" | tr '\n' ' ')" \
    "median $(awk -v m="$m" 'BEGIN { printf "%.3f M", m / 1e6 }')," \
    "x$(awk -v m="$m" -v b="$base_median" 'BEGIN { printf "%.2f", m / b }') of Threads $base" \
    "(median of round ratios $(awk -v r="$r" 'BEGIN { printf "%.2f", r }'))"
done
