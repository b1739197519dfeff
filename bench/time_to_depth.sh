#!/bin/sh
# How much sooner the engine program's parallel search reaches a depth by thread count (option
# Threads): every round runs `go depth D` on each position at every count, a fresh program each
# time, the order of the counts reversing each round so that a change of load hits them alike.
# Per count and position it prints the medians over the rounds of the time to bestmove and of
# the nodes all threads searched, the speed-up against the first count (its median time over
# this one's) and the node overhead (this count's median nodes over the first's: what the
# helpers search twice). The totals sum the medians over the positions; "worst" is the
# position with the smallest speed-up; the last lines give each round's speed-up over all
# positions, for the spread. On a shared machine the load matters: it is printed
# before and after, and the node figures, which it changes least, stand beside the times.
# Usage: bench/time_to_depth.sh [-n rounds] [-d depth] [-H hash MB] <quillfern> [thread counts...]
#        (default 3 rounds, depth 16, Hash 256, counts 1 2 4 8)
set -eu
usage() {
  echo "usage: bench/time_to_depth.sh [-n rounds] [-d depth] [-H hash MB] <quillfern> [thread counts...]" >&2
  exit 2
}
. "$(dirname "$0")/median.sh"
rounds=3
depth=16
hash=256
while getopts n:d:H: option; do
  case $option in
    n) rounds=$OPTARG ;;
    d) depth=$OPTARG ;;
    H) hash=$OPTARG ;;
    *) usage ;;
  esac
done
shift $((OPTIND - 1))
for value in "$rounds" "$depth" "$hash"; do number "$value"; done
if [ $# -lt 1 ] || [ ! -x "$1" ]; then
  usage
fi
program=$1
shift
counts=${*:-1 2 4 8}
for c in $counts; do number "$c"; done

# Middlegames of several kinds (closed, open, blocked, both kings castled, tactical) and two
# endgames, where a search to a fixed depth takes a few seconds on one thread.
positions='r1bq1rk1/pp2bppp/2n1pn2/2pp4/3P4/2PBPN2/PP1N1PPP/R1BQ1RK1 w - - 0 9
r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1
r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10
2q1rr1k/3bbnnp/p2p1pp1/2pPp3/PpP1P1P1/1P2BNNP/2BQ1PRK/7R b - - 0 1
r1b2rk1/2q1b1pp/p2ppn2/1p6/3QP3/1BN1B3/PPP3PP/R4RK1 w - - 0 1
2rqrn1k/pb4pp/1p2pp2/n2P4/2P3N1/P2B2Q1/1B3PPP/2R1R1K1 w - - 0 1
r1bqk2r/pp2bppp/2n1pn2/3p4/2PP4/2N2N2/PP2BPPP/R1BQK2R w KQkq - 0 7
4r1k1/p1qr1p2/2pb1Bp1/1p5p/3P1n1R/1B3P2/PP3PK1/2Q4R w - - 0 1
8/p7/1ppk1n2/5ppp/P1PP4/2P1K1P1/5N1P/8 b - - 0 1
3r1k2/4npp1/1ppr3p/p6P/P2PPPP1/1NR5/5K2/2R5 w - - 0 1'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# "<ms> <nodes>" of one search to the depth: the summary line printed before its bestmove.
# The input stays open until the bestmove, so that nothing but the depth ends the search.
search() {
  rm -f "$work/in" "$work/out"
  mkfifo "$work/in"
  "$program" <"$work/in" >"$work/out" &
  engine=$!
  exec 3>"$work/in"
  printf 'uci\nsetoption name Threads value %s\nsetoption name Hash value %s\nisready\nucinewgame\nposition fen %s\ngo depth %s\n' \
    "$1" "$hash" "$2" "$depth" >&3
  while ! grep -q '^bestmove' "$work/out"; do
    if ! kill -0 "$engine" 2>/dev/null; then break; fi
    sleep 0.05
  done
  echo quit >&3
  exec 3>&-
  wait "$engine" || true
  awk '/^info nodes / { for (i = 2; i < NF; i += 2) v[$i] = $(i + 1) }
    END { if (v["nodes"] == "") exit 1; print v["time"], v["nodes"] }' "$work/out"
}

results=$work/results
echo "threads $counts, $rounds rounds of $(echo "$positions" | wc -l) positions, go depth $depth, Hash $hash"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
round=1
while [ "$round" -le "$rounds" ]; do
  order=$(round_order "$round" $counts)
  p=1
  echo "$positions" | while read -r fen; do
    for c in $order; do
      figures=$(search "$c" "$fen") || { echo "no search summary at $c threads for $fen" >&2; exit 1; }
      echo "$p $c $figures $round" >>"$results"
    done
    p=$((p + 1))
  done
  round=$((round + 1))
done
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"

# "<position> <count> <median ms> <median nodes>" per position and count.
medians=$work/medians
base=${counts%% *}
for c in $counts; do
  p=1
  while [ "$p" -le "$(echo "$positions" | wc -l)" ]; do
    ms=$(awk -v p="$p" -v c="$c" '$1 == p && $2 == c { print $3 }' "$results" | median)
    nodes=$(awk -v p="$p" -v c="$c" '$1 == p && $2 == c { print $4 }' "$results" | median)
    echo "$p $c $ms $nodes" >>"$medians"
    p=$((p + 1))
  done
done
awk -v base="$base" -v counts="$counts" '
  { ms[$1, $2] = $3; nodes[$1, $2] = $4; if ($1 > n) n = $1 }
  END {
    k = split(counts, c, " ")
    for (j = 1; j <= k; j++) {
      t = c[j]; sumMs = 0; sumNodes = 0; baseMs = 0; baseNodes = 0; worst = 0; line = ""
      for (p = 1; p <= n; p++) {
        sumMs += ms[p, t]; sumNodes += nodes[p, t]; baseMs += ms[p, base]; baseNodes += nodes[p, base]
        s = ms[p, t] > 0 ? ms[p, base] / ms[p, t] : 0
        if (worst == 0 || s < worst) { worst = s; worstAt = p }
        line = line sprintf(" %d:%dms/%.1fM/x%.2f", p, ms[p, t], nodes[p, t] / 1e6, s)
      }
      printf "Threads %s:%s\n", t, line
      printf "Threads %s total: %d ms, %.1f M nodes, speed-up x%.2f, node overhead x%.2f, worst x%.2f (position %d)\n",
        t, sumMs, sumNodes / 1e6, baseMs / sumMs, sumNodes / baseNodes, worst, worstAt
    }
  }' "$medians"
# The spread: each round's speed-up over all positions (its summed times against the first
# count's in the same round), lowest to highest.
awk -v base="$base" -v counts="$counts" '
  { ms[$2, $5] += $3; if ($5 > rounds) rounds = $5 }
  END {
    k = split(counts, c, " ")
    for (j = 2; j <= k; j++) {
      n = 0
      for (r = 1; r <= rounds; r++) s[++n] = ms[base, r] / ms[c[j], r]
      for (a = 1; a <= n; a++) for (b = a + 1; b <= n; b++) if (s[b] < s[a]) { t = s[a]; s[a] = s[b]; s[b] = t }
      line = ""
      for (a = 1; a <= n; a++) line = line sprintf(" x%.2f", s[a])
      printf "Threads %s speed-up by round:%s\n", c[j], line
    }
  }' "$results"
