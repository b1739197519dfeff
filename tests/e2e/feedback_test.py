"""Takeback, hint and the side panel in the real game in a virtual X server: a saved game
comes back with its moves in short notation beside the board, R (BackSpace) takes back a
full move, L (Tab) marks the engine's hint without playing it, and the stored game follows.

Usage: feedback_test.py [runner...] <varnok-chess executable> <res directory>
A cross-built game is started through its runner (the emulator of its CPU).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from play_test import (CELL, Game, cell_origin, fail, in_game_folder, regions_match,  # noqa: E402
                       saved_game, saved_text, shows_status, wait_for_exit, write_saved_game)

PANEL_X, FIRST_MOVE_Y, LINE = 240, 52, 16
WHITE, AMBER = (255, 255, 255), (246, 200, 80)


def panel_text(expected, text, colour):
    """The 80x16 panel line of text in colour on black, as the font blends it."""
    glyphs = "0123456789 !?:;#$%&()+-*/="

    def glyph(c):
        if "A" <= c <= "Z":
            return 0, ord(c) - ord("A")
        if "a" <= c <= "z":
            return 16, ord(c) - ord("a")
        return 32, glyphs.find(c) if c in glyphs else 10

    def pixel(x, y):
        if x // 8 >= len(text):
            return (0, 0, 0)
        band, index = glyph(text[x // 8])
        coverage = expected.font.pixel(8 * index + x % 8, band + y)[0]
        return tuple(c * coverage // 255 for c in colour)
    return [pixel(x, y) for y in range(LINE) for x in range(80)]


def shows_moves(expected, lines):
    """The panel's move lines, the latest in amber, and nothing below them."""
    wanted = [panel_text(expected, text, AMBER if i == len(lines) - 1 else WHITE) for i, text in enumerate(lines)]
    blank = panel_text(expected, "", WHITE)

    def test(shot):
        for i, strip in enumerate(wanted + [blank]):
            if not regions_match(shot.region(PANEL_X, FIRST_MOVE_Y + LINE * i, 80, LINE), strip):
                return False
        return True
    return test


def shows_heading(expected, first, second):
    strips = [panel_text(expected, first, WHITE), panel_text(expected, second, WHITE)]
    return lambda shot: all(regions_match(shot.region(PANEL_X, 16 + LINE * i, 80, LINE), s)
                            for i, s in enumerate(strips))


def hinted_cells(shot):
    """Cells whose ring pixel is violet: the hint's origin and target."""
    cells = []
    for f in "abcdefgh":
        for r in "12345678":
            x, y = cell_origin(f + r)
            red, green, blue = shot.pixel(x + 2, y + 5)
            if red > green + 40 and blue > green + 40:
                cells.append(f + r)
    return cells


def takeback_and_hint(command, workdir, display, expected):
    write_saved_game(workdir, "white", "easy", "e2e4 e7e5 g1f3 b8c6")
    game = Game(command, workdir, display)
    try:
        game.find_window()
        your_turn = shows_status(expected, "your turn")
        game.wait_for("the side panel with the side, the level and four plies",
                      lambda shot: your_turn(shot) and shows_heading(expected, "you: white", "easy")(shot)
                      and shows_moves(expected, [" 1 e4", "   e5", " 2 Nf3", "   Nc6"])(shot))

        game.keys("BackSpace")
        gx, gy = cell_origin("g1")
        fx, fy = cell_origin("f3")
        game.wait_for("the knights back home and two plies in the panel after a takeback",
                      lambda shot: shows_moves(expected, [" 1 e4", "   e5"])(shot)
                      and regions_match(shot.region(fx, fy, CELL, CELL), expected.plain_cell("f3"))
                      and not regions_match(shot.region(gx, gy, CELL, CELL), expected.plain_cell("g1")))

        game.keys("Tab")
        shot = game.wait_for("two cells marked by the hint", lambda shot: your_turn(shot) and len(hinted_cells(shot)) == 2)
        if not shows_moves(expected, [" 1 e4", "   e5"])(shot):
            fail("the hint played a move")

        game.keys("BackSpace", "BackSpace")  # the second finds nothing to take back
        game.wait_for("an empty move list", shows_moves(expected, []))
        ex, ey = cell_origin("e4")
        shot = game.wait_for("e4 empty again", lambda shot: regions_match(shot.region(ex, ey, CELL, CELL),
                                                                          expected.plain_cell("e4")))
        if hinted_cells(shot):
            fail("the hint outlived the takeback")
        game.keys("Escape", "Up", "Control_L")  # "Quit"
        wait_for_exit(game, "\"Quit\"")
    finally:
        game.stop()
    saved = saved_game(workdir)
    # Taken back and hinted, the game stays unrated when resumed.
    if saved != saved_text("white", "easy", "") + "unrated: yes\n":
        fail("the saved game did not follow the takebacks: %r" % saved)


def main():
    in_game_folder(takeback_and_hint)
    print("PASS: side panel moves read by pixels, takeback of full moves back to the start, hint shown "
          "and not played, the saved game following")


if __name__ == "__main__":
    main()
