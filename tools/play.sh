#!/bin/sh
# Sets everything up, builds and starts the game. It runs from the project root,
# below which it finds its pictures, its opening book and its saved game.
# The 320x240 screen is shown at the largest whole scale that fits the desktop
# (2x or 3x on common screens); "--scale N" chooses it. The mouse plays too:
# click a piece, then its target; the right button is B.
set -eu
cd "$(dirname "$0")/.."

usage() {
  echo "usage: tools/play.sh [--scale N]   (N from 1 to 8; default: what fits the desktop)" >&2
  exit 2
}
scale=""
while [ $# -gt 0 ]; do
  case "$1" in
    --scale)
      [ $# -ge 2 ] || usage
      scale="$2"
      shift 2
      ;;
    *) usage ;;
  esac
done
case "$scale" in
  "" | [1-8]) ;;
  *) usage ;;
esac

tools/setup.sh build/release -DCMAKE_BUILD_TYPE=Release -DVARNOK_TESTS=OFF

virtual_display_help() {
  cat >&2 <<'HELP'
The game needs an X display for its 320x240 window.
Without a screen, run it in a virtual X server (-noreset: without it the server
starts over, refusing new windows for a moment, each time its last client leaves):
  xvfb-run -s "-screen 0 1280x960x24 -noreset" tools/play.sh
To drive and watch it there, start the virtual server on a display of your choice:
  Xvfb :5 -screen 0 1280x960x24 -noreset &
  DISPLAY=:5 tools/play.sh &
  DISPLAY=:5 xdotool key Down Control_L      # buttons: arrow keys, left Ctrl (A), left Alt (B), Escape (menu), Tab (hint), BackSpace (takeback)
  DISPLAY=:5 import -window root screen.png  # a picture of the screen
HELP
}

if [ -z "${DISPLAY:-}" ]; then
  echo "No display: DISPLAY is not set." >&2
  virtual_display_help
  exit 1
fi
# An X server started without -noreset (xvfb-run's way) starts over whenever its last client
# leaves and refuses connections meanwhile: the display probe below, closing first, would leave
# the game's window to that moment. A client that stays connected until the game ends keeps the
# server from starting over. It is connected once it has said that the property it watches is
# unset; one that could not connect (a server still starting) is started again, for 5 seconds.
holder=""
hold_display() {
  said=$(mktemp)
  tries=0
  while [ "$tries" -lt 20 ]; do
    xprop -root -spy VARNOK_CHESS_HOLD >"$said" 2>&1 &
    holder=$!
    until [ -s "$said" ] || ! kill -0 "$holder" 2>/dev/null; do
      sleep 0.05
    done
    grep -q VARNOK_CHESS_HOLD "$said" && break
    kill "$holder" 2>/dev/null || true
    holder=""
    tries=$((tries + 1))
    sleep 0.25
  done
  rm -f "$said"
}
release_display() {
  if [ -n "$holder" ]; then
    kill "$holder" 2>/dev/null || true
    wait "$holder" 2>/dev/null || true
  fi
}
trap release_display EXIT
# Interrupted, the shell still ends through its EXIT trap: no holder stays on the display.
trap 'exit 130' INT
trap 'exit 143' TERM
hold_display

# The largest whole scale whose window, title bar and panels included, fits the screen.
fitting_scale() {
  size=$(xdpyinfo 2>/dev/null | awk '/dimensions:/ { print $2; exit }')
  width=${size%x*}
  height=${size#*x}
  case "$width$height" in
    "" | *[!0-9]*) echo 2; return ;;
  esac
  by_width=$((width * 9 / 10 / 320))
  by_height=$((height * 85 / 100 / 240))
  fit=$((by_width < by_height ? by_width : by_height))
  [ "$fit" -gt 8 ] && fit=8
  [ "$fit" -lt 1 ] && fit=1
  echo "$fit"
}
[ -n "$scale" ] || scale=$(fitting_scale)

# Without X, SDL would quietly fall back to drawing text art in the terminal.
SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-x11}"
export SDL_VIDEODRIVER
status=0
build/release/varnok-chess --scale "$scale" || status=$?
if [ "$status" -eq 1 ]; then
  echo "The game could not open a window on display $DISPLAY." >&2
  virtual_display_help
fi
exit "$status"
