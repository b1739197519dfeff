#!/bin/sh
# Prints the game's idle processor use and peak memory, measured in a virtual X
# server: the program starts on a saved game out of the opening book, where the
# engine searches its answer at "hard" (its tables are then all in use); then the
# processor time used over an idle spell is read from /proc, and the peak resident
# size (VmHWM) at the end.
# Usage: tools/game_footprint.sh <varnok-chess program> [scale] [idle seconds]
set -eu
program=$(realpath "$1")
scale=${2:-1}
idle=${3:-30}
cd "$(dirname "$0")/.."
work=$(mktemp -d)
ln -s "$PWD/res" "$work/res"
printf 'side: white\ndifficulty: hard\nmoves: a2a3 h7h6 h2h3\n' >"$work/varnok-chess.cfg"
# A display number of the server's own choosing, so that runs never meet. -noreset: SDL
# probes the display with a connection it closes, and a server that starts over when its
# last client leaves would refuse the game's window for that moment, now and then.
Xvfb -displayfd 3 -screen 0 1280x960x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
server=$!
game=""
finish() {
  [ -z "$game" ] || { kill "$game" 2>/dev/null; wait "$game" || true; }
  kill "$server" 2>/dev/null || true
  wait "$server" || true
  rm -rf "$work"
}
trap finish EXIT
while [ ! -s "$work/display" ]; do
  kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
display=":$(cat "$work/display")"
(cd "$work" && DISPLAY="$display" SDL_VIDEODRIVER=x11 exec "$program" --scale "$scale" 2>"$work/stderr") &
game=$!
sleep 10

[ -d "/proc/$game" ] || { echo "the game ended early:" >&2; cat "$work/stderr" >&2; exit 1; }
ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$idle"
after=$(ticks)
awk -v t=$((after - before)) -v hz="$hz" -v s="$idle" -v scale="$scale" \
  'BEGIN { printf "idle processor use at %dx: %.2f %% of a core over %d s\n", scale, 100 * t / hz / s, s }'
awk '/VmHWM/ { printf "peak memory: %.1f MB (VmHWM)\n", $2 / 1024 }' "/proc/$game/status"
