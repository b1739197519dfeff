#!/bin/sh
# Nodes per second of the engine program's parallel search by thread count (option Threads),
# each count searching the same few positions for a fixed time. On a shared machine single runs
# say little: every round runs each position at every count back to back, the order of the counts
# reversing each round so that a change of load hits them alike; a round's figure for a count is
# its nodes over its search time summed over the positions, and the medians over the rounds are
# compared with the first count's, beside the median of the ratios within each round.
# With -p, each count N above 1 is also run as N one-thread programs searching side by side,
# which share nothing: their summed nodes/s is what the machine itself allows N threads (a
# virtual machine's cores may slow each other down), the ceiling for the search's own figure.
# Usage: bench/thread_scaling.sh [-n rounds] [-t movetime ms] [-p] <quillfern> [thread counts...]
#        (default 3 rounds, 3000 ms, counts 1 2)
set -eu
usage() {
  echo "usage: bench/thread_scaling.sh [-n rounds] [-t movetime ms] [-p] <quillfern> [thread counts...]" >&2
  exit 2
}
. "$(dirname "$0")/median.sh"
rounds=3
movetime=3000
side_by_side=no
while [ $# -ge 2 ]; do
  case "$1" in
    -n) rounds=$2 ;;
    -t) movetime=$2 ;;
    -p) side_by_side=yes; shift; continue ;;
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

# "<nodes> <ms>" of n one-thread searches at once: nodes summed, the longest search's time.
programs() {
  dir=$(mktemp -d)
  i=1
  while [ "$i" -le "$1" ]; do
    search 1 "$2" >"$dir/$i" &
    i=$((i + 1))
  done
  wait
  cat "$dir"/* | awk -v n="$1" '{ nodes += $1; if ($2 > ms) ms = $2 }
    END { if (NR != n) exit 1; print nodes, ms }'
  status=$?
  rm -rf "$dir"
  return $status
}

# Labels: a thread count, or "<n>p" for n one-thread programs side by side.
labels=$counts
if [ "$side_by_side" = yes ]; then
  for c in $counts; do
    if [ "$c" -gt 1 ]; then labels="$labels ${c}p"; fi
  done
fi

results=$(mktemp)
trap 'rm -f "$results"' EXIT
echo "threads $counts, $rounds rounds of $(echo "$positions" | wc -l) positions, go movetime $movetime"
echo "load before: $(uptime | sed 's/.*load average: //')"
round=1
while [ "$round" -le "$rounds" ]; do
  order=$(round_order "$round" $labels)
  echo "$positions" | while read -r fen; do
    for label in $order; do
      case "$label" in
        *p) figures=$(programs "${label%p}" "$fen") || figures= ;;
        *) figures=$(search "$label" "$fen") || figures= ;;
      esac
      if [ -z "$figures" ]; then
        echo "no search summary at $label for $fen" >&2
        exit 1
      fi
      echo "$round $label $figures" >>"$results"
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
for label in $labels; do
  m=$(speeds "$label" | median)
  r=$(echo "$per_round" | awk -v c="$label" -v b="$base" '$2 == b { v[$1] = $3 } $2 == c { w[$1] = $3 }
    END { for (i in w) print w[i] / v[i] }' | median)
  case "$label" in
    *p) name="${label%p} programs of 1 thread side by side" ;;
    *) name="Threads $label" ;;
  esac
  echo "$name: nodes/s $(speeds "$label" | tr '\n' ' ')" \
    "median $(awk -v m="$m" 'BEGIN { printf "%.3f M", m / 1e6 }')," \
    "x$(awk -v m="$m" -v b="$base_median" 'BEGIN { printf "%.2f", m / b }') of Threads $base" \
    "(median of round ratios $(awk -v r="$r" 'BEGIN { printf "%.2f", r }'))"
done
