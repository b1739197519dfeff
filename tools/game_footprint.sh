#!/bin/sh
# Prints the game's idle processor use and peak memory, measured in a virtual X
# server: the program starts, the player plays e2e4 and the engine answers, then
# the processor time used over an idle spell is read from /proc, and the peak
# resident size (VmHWM) at the end.
# Usage: tools/game_footprint.sh <varnok-chess program> [scale] [idle seconds]
set -eu
program=$(realpath "$1")
scale=${2:-1}
idle=${3:-30}
cd "$(dirname "$0")/.."
work=$(mktemp -d)
ln -s "$PWD/res" "$work/res"
Xvfb :77 -screen 0 1280x960x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill "$game" "$server" 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
(cd "$work" && DISPLAY=:77 SDL_VIDEODRIVER=x11 exec "$program" --scale "$scale") &
game=$!
sleep 4
window=$(DISPLAY=:77 xdotool search --name "Varnok Chess" | head -n 1)
DISPLAY=:77 xdotool windowfocus --sync "$window" key Down Control_L Up Up Control_L
sleep 5

ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$idle"
after=$(ticks)
awk -v t=$((after - before)) -v hz="$hz" -v s="$idle" -v scale="$scale" \
  'BEGIN { printf "idle processor use at %dx: %.2f %% of a core over %d s\n", scale, 100 * t / hz / s, s }'
awk '/VmHWM/ { printf "peak memory: %.1f MB (VmHWM)\n", $2 / 1024 }' "/proc/$game/status"
