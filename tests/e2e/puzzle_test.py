"""Solves a puzzle by keys in the real game in a virtual X server: "Puzzles", first in the
menu of the menu's "Training" line, sets up the shipped puzzle rated nearest the new player's rating (the one the game offers
first), the d-pad walks the cursor to each move's cells and A picks them, the opponent's
replies come, and the status line says "solved"; the progress file then holds the puzzle.

Usage: puzzle_test.py [runner...] <varnok-chess executable> <res directory>
A cross-built game is started through its runner (the emulator of its CPU).
"""

import csv
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from play_test import (CELL, Game, cell_origin, cursor_on, fail, in_game_folder, regions_match,  # noqa: E402
                       shows_status)

START_RATING = 1000
# The menu's lines before "Training" with no game begun: the two new games, the level, the clock,
# "Turn board", "Two players".
LINES_BEFORE_TRAINING = 6


def first_puzzle(res):
    """The row the game offers a new player: the nearest rating, the first in the file of those."""
    with open(os.path.join(res, "puzzles", "puzzles.csv")) as f:
        rows = list(csv.DictReader(f))
    return min(rows, key=lambda row: abs(int(row["Rating"]) - START_RATING))


def shows_top(expected, text):
    top = expected.status_line(text)
    return lambda shot: regions_match(shot.region(240, 0, 80, 16), top)


def walk(game, expected, start, cell, flipped):
    """Arrow keys from the cursor's cell to another, on screen; then waits for it there."""
    (x0, y0), (x1, y1) = cell_origin(start, flipped), cell_origin(cell, flipped)
    dx, dy = (x1 - x0) // CELL, (y1 - y0) // CELL
    game.keys(*(["Right"] * dx + ["Left"] * -dx + ["Down"] * dy + ["Up"] * -dy))
    game.wait_for("the cursor on " + cell, cursor_on(expected, cell, flipped))


def solve(command, workdir, display, expected, res):
    row = first_puzzle(res)
    moves = row["Moves"].split()
    black = row["FEN"].split()[1] == "w"  # the opponent's setting move is White's
    game = Game(command, workdir, display)
    try:
        game.find_window()
        game.wait_for("the player's turn", shows_status(expected, "your turn"))
        game.keys("Escape", *(["Down"] * LINES_BEFORE_TRAINING), "Control_L", "Control_L")
        cursor = "d6" if black else "e3"
        game.wait_for("puzzle %s set up, its side at the bottom" % row["PuzzleId"],
                      cursor_on(expected, cursor, black))
        for move in moves[1::2]:
            if len(move) != 4:
                fail("the puzzle's move %s is a promotion, which this test does not choose" % move)
            for cell in (move[:2], move[2:]):
                walk(game, expected, cursor, cell, black)
                game.keys("Control_L")
                cursor = cell
        game.wait_for("\"solved\" after %s" % " ".join(moves[1::2]), shows_top(expected, "solved"))
        game.keys("Escape", "Escape")
        progress = os.path.join(workdir, "varnok-chess-puzzles.txt")
        game.process.terminate()
        game.process.wait(60)
    finally:
        game.stop()
    if not os.path.exists(progress) or row["PuzzleId"] not in open(progress).read():
        fail("the solved puzzle %s is not in the progress file" % row["PuzzleId"])
    return row


def main():
    res = os.path.abspath(sys.argv[-1])
    row = in_game_folder(lambda command, workdir, display, expected: solve(command, workdir, display, expected, res))
    print("PASS: puzzle %s (%s) solved by keys, its reply moves answered, the progress kept"
          % (row["PuzzleId"], row["Moves"]))


if __name__ == "__main__":
    main()
