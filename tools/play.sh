#!/bin/sh
# Sets everything up, builds and starts the game. It runs from the project root,
# below which it finds its pictures, its opening book and its saved game.
set -eu
cd "$(dirname "$0")/.."
tools/setup.sh build/release -DCMAKE_BUILD_TYPE=Release -DVARNOK_TESTS=OFF

virtual_display_help() {
  cat >&2 <<'HELP'
The game needs an X display for its 320x240 window.
Without a screen, run it in a virtual X server:
  xvfb-run -s "-screen 0 640x480x24" tools/play.sh
To drive and watch it there, start the virtual server on a display of your choice:
  Xvfb :5 -screen 0 640x480x24 &
  DISPLAY=:5 tools/play.sh &
  DISPLAY=:5 xdotool key Down Control_L      # buttons: arrow keys, left Ctrl (A), left Alt (B), Escape (menu)
  DISPLAY=:5 import -window root screen.png  # a picture of the screen
HELP
}

if [ -z "${DISPLAY:-}" ]; then
  echo "No display: DISPLAY is not set." >&2
  virtual_display_help
  exit 1
fi
# Without X, SDL would quietly fall back to drawing text art in the terminal.
SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-x11}"
export SDL_VIDEODRIVER
status=0
build/release/varnok-chess || status=$?
if [ "$status" -eq 1 ]; then
  echo "The game could not open a window on display $DISPLAY." >&2
  virtual_display_help
fi
exit "$status"
