"""A game on a clock in the real game in a virtual X server: a saved game on a clock of a few
seconds is resumed, both clocks show on the panel (the player's running, in amber), the
player's time runs out with nothing pressed, and the game is lost on time: the status says so,
the record holds the time control, each move's clock and the loss, and the next start begins
a new game on the same clock.

Usage: clock_test.py [runner...] <varnok-chess executable> <res directory>
A cross-built game is started through its runner (the emulator of its CPU).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from feedback_test import AMBER, FIRST_MOVE_Y, LINE, PANEL_X, WHITE, panel_text  # noqa: E402
from play_test import Game, in_game_folder, regions_match, saved_game, saved_text, shows_status  # noqa: E402
from play_test import wait_for_exit  # noqa: E402

# Seconds on each clock: long enough to see the board first, short enough not to wait.
BASE = 6
MOVES = "e2e4 e7e5"


def shows_clock(expected, line, text, colour):
    """One of the two clock lines above the moves."""
    wanted = panel_text(expected, text, colour)
    return lambda shot: regions_match(shot.region(PANEL_X, FIRST_MOVE_Y + LINE * line, 80, LINE), wanted)


def lose_on_time(command, workdir, display, expected):
    millis = "%d %d" % (BASE * 1000, BASE * 1000)
    with open(os.path.join(workdir, "varnok-chess.cfg"), "w") as f:
        f.write(saved_text("white", "easy", MOVES) +
                "time control: %d\nclocks: %s\nmove times: %s\n" % (BASE, millis, millis))
    game = Game(command, workdir, display)
    try:
        game.find_window()
        game.wait_for("Black's clock standing at 0:0%d" % BASE, shows_clock(expected, 1, "B 0:0%d" % BASE, WHITE))
        game.wait_for("White's clock running", lambda shot: any(
            shows_clock(expected, 0, "W 0:0%d" % s, AMBER)(shot) for s in range(BASE)))
        game.wait_for("the loss on time", lambda shot: shows_status(expected, "you lose")(shot)
                      and shows_clock(expected, 0, "W 0:00", WHITE)(shot))
        game.process.terminate()  # SDL turns the signal into its quit event
        wait_for_exit(game, "a quit event")
    finally:
        game.stop()
    record = open(os.path.join(workdir, "varnok-chess.pgn")).read()
    for wanted in ('[TimeControl "%d"]' % BASE, '[Result "0-1"]', "1. e4 {[%%clk 0:00:0%d]} e5 {[%%clk 0:00:0%d]}"
                   % (BASE, BASE), "{White loses on time} 0-1"):
        if wanted not in " ".join(record.split()):
            raise AssertionError("%s missing from the record:\n%s" % (wanted, record))
    saved = saved_game(workdir)
    if "moves: \n" not in saved or "time control: %d\n" % BASE not in saved:
        raise AssertionError("the next game is not a new one on the same clock:\n" + saved)


def main():
    in_game_folder(lose_on_time)
    print("PASS: a resumed game on a %d s clock shows both clocks, is lost on time, recorded with its clocks, "
          "and the next start is a new game on the same clock" % BASE)


if __name__ == "__main__":
    main()
