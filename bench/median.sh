# shellcheck shell=sh
# Sourced by the bench scripts: median() prints the median of the numbers it reads, one a line;
# number() calls the script's own usage() unless its argument is a whole number above 0;
# round_order() prints the words after the round's number in order in odd rounds and reversed
# in even ones, so that a change of load hits every word alike.
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
number() {
  case "$1" in
    "" | 0 | *[!0-9]*) usage ;;
  esac
}
round_order() {
  if [ $(($1 % 2)) -eq 1 ]; then
    shift
    echo "$@"
  else
    shift
    for word in "$@"; do echo "$word"; done | tac | tr '\n' ' '
  fi
}
