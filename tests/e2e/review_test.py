"""Review in the real game in a virtual X server: the player, as Black, blunders into a
mate, goes over the lost game from the menu, waits for the engine's judgement and steps
back to the losing move, whose label "??" is read by pixels in the side panel.

Usage: review_test.py [runner...] <varnok-chess executable> <res directory>
A cross-built game is started through its runner (the emulator of its CPU).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from feedback_test import AMBER, FIRST_MOVE_Y, LINE, PANEL_X, WHITE, panel_text  # noqa: E402
from play_test import (CELL, Game, cell_origin, in_game_folder, regions_match, shows_status,  # noqa: E402
                       wait_for_exit)

BLUNDER = 5  # the ply of 3... Nf6??, and its line in the panel


def shows_line(expected, line, text, colour):
    """One of the panel's move lines."""
    wanted = panel_text(expected, text, colour)
    return lambda shot: regions_match(shot.region(PANEL_X, FIRST_MOVE_Y + LINE * line, 80, LINE), wanted)


def click_cell(game, cell):
    x, y = cell_origin(cell, flipped=True)
    game.click(x + CELL // 2, y + CELL // 2)


def lose_and_review(command, workdir, display, expected):
    with open(os.path.join(workdir, "varnok-chess.cfg"), "w") as f:
        f.write("side: black\ndifficulty: easy\nmoves: e2e4 e7e5 f1c4 b8c6 d1h5\n")
    game = Game(command, workdir, display)
    try:
        game.find_window()
        game.wait_for("the player's turn", shows_status(expected, "your turn"))
        click_cell(game, "g8")
        click_cell(game, "f6")
        game.wait_for("the engine's mate", shows_status(expected, "you lose"))
        # The menu after the end suggests a new game as Black; two lines down is the review.
        game.keys("Control_L", "Down", "Down", "Control_L")
        game.wait_for("the review at the last ply", shows_status(expected, "7/7"))
        game.wait_for("the engine's label on 3... Nf6", shows_line(expected, BLUNDER, "   Nf6??", WHITE))
        game.keys("Left")
        game.wait_for("the losing move on show, labelled a blunder",
                      lambda shot: shows_status(expected, "6/7")(shot)
                      and shows_line(expected, BLUNDER, "   Nf6??", AMBER)(shot))
        # Out of review; the menu after the end suggests a new game as Black, two lines below "Quit".
        game.keys("Escape", "Escape", "Up", "Up", "Control_L")
        wait_for_exit(game, "\"Quit\"")
    finally:
        game.stop()


def main():
    in_game_folder(lose_and_review)
    print("PASS: a lost game reviewed, the engine's label of the losing move read by pixels")


if __name__ == "__main__":
    main()
