# shellcheck shell=sh
# Sourced by the bench scripts: median() prints the median of the numbers it reads, one a line.
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
