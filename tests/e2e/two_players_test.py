"""Two players on one device in the real game in a virtual X server: "Two players" from the
menu, fool's mate played by the buttons for both sides, the board turned to the side to move
after each move, the engine never moving, the end recorded under the players' names.

Usage: two_players_test.py [runner...] <varnok-chess executable> <res directory>
A cross-built game is started through its runner (the emulator of its CPU).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from play_test import (CELL, Game, cell_origin, fail, in_game_folder, regions_match,  # noqa: E402
                       saved_game, shows_status, wait_for_exit)

FOOLS_MATE = ["f2f3", "e7e5", "g2g4", "d8h4"]
# Lines of the menu without a game in progress down to "Two players".
MENU_LINES_TO_TWO_PLAYERS = 4


def keys_between(start, target, flipped):
    """The d-pad presses that take the cursor from one cell to another; the screen's
    directions are the board's turned round when it is seen from Black's side."""
    files, ranks = ord(target[0]) - ord(start[0]), ord(target[1]) - ord(start[1])
    if flipped:
        files, ranks = -files, -ranks
    return (["Right"] * files + ["Left"] * -files) + (["Up"] * ranks + ["Down"] * -ranks)


def shows_top(expected, text):
    top = expected.status_line(text)
    return lambda shot: regions_match(shot.region(240, 0, 80, 16), top)


def occupied(expected, cell, flipped):
    """The cell, where it is on the board seen from that side, holds a piece."""
    x, y = cell_origin(cell, flipped)
    return lambda shot: not regions_match(shot.region(x, y, CELL, CELL), expected.plain_cell(cell))


def fools_mate(command, workdir, display, expected):
    game = Game(command, workdir, display)
    cursor, flipped = "e3", False
    try:
        game.find_window()
        game.wait_for("the board and \"your turn\"", shows_status(expected, "your turn"))
        game.keys("Escape", *(["Down"] * MENU_LINES_TO_TWO_PLAYERS), "Control_L")
        game.wait_for("a two-player game, White to move", shows_status(expected, "white turn"))
        for ply, move in enumerate(FOOLS_MATE):
            origin, target = move[:2], move[2:]
            game.keys(*keys_between(cursor, origin, flipped), "Control_L",
                      *keys_between(origin, target, flipped), "Control_L")
            cursor = target
            if ply + 1 < len(FOOLS_MATE):
                flipped = not flipped
                turn = shows_status(expected, "black turn" if flipped else "white turn")
                # The moved piece seen from the side now to move: the board has turned.
                game.wait_for("%s played and the board turned" % move,
                              lambda shot: turn(shot) and occupied(expected, target, flipped)(shot))
        mated = shows_top(expected, "checkmate")
        game.wait_for("checkmate, Black the winner",
                      lambda shot: mated(shot) and shows_status(expected, "black wins")(shot))
        # The menu after the end proposes another two-player game; below it are "Puzzles",
        # "Past games", "Settings", the rating and "Quit".
        game.keys("Escape", *(["Down"] * 5), "Control_L")
        wait_for_exit(game, "\"Quit\"")
    finally:
        game.stop()
    with open(os.path.join(workdir, "varnok-chess.pgn")) as f:
        record = f.read()
    for wanted in ('[White "White"]\n[Black "Black"]\n[Result "0-1"]\n', "1. f3 e5 2. g4 Qh4# {checkmate} 0-1"):
        if wanted not in record:
            fail("the record lacks %r: %r" % (wanted, record))
    if os.path.exists(os.path.join(workdir, "varnok-chess-rating.txt")):
        fail("a two-player game moved the player's rating")
    saved = saved_game(workdir)
    if saved != "side: white\ndifficulty: easy\nmoves: %s\nwhite: White\nblack: Black\n" % " ".join(FOOLS_MATE):
        fail("the saved game is not the two players' game: %r" % saved)


def main():
    in_game_folder(fools_mate)
    print("PASS: a two-player game from the menu, fool's mate by the buttons, the board turned to "
          "each side to move, the record under both names, no rating, the game saved")


if __name__ == "__main__":
    main()
