"""Review in the real game in a virtual X server: the player, as Black, blunders into a
mate, goes over the lost game from the menu, waits for the engine's judgement and steps
back to the losing move, whose label "??" and explanation below the moves are read by pixels
in the side panel, turns to the game's graph (Win% areas, the ply on show, the blunder's dot)
and back, and adds the annotated game to the record. Then the review without a
window (--review): twice in two processes it writes the same annotated games, and its
annotation of the game is the one the screen's review recorded.

Usage: review_test.py [runner...] <varnok-chess executable> <res directory>
A cross-built game is started through its runner (the emulator of its CPU).
"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from feedback_test import AMBER, FIRST_MOVE_Y, LINE, PANEL_X, WHITE, panel_text  # noqa: E402
from play_test import (CELL, Game, cell_origin, close, in_game_folder, regions_match, shows_status,  # noqa: E402
                       wait_for_exit, write_saved_game)

BLUNDER = 5  # the ply of 3... Nf6??, and its line in the panel
PANEL_BOTTOM, PANEL_COLUMNS = 224, 10
# The graph in the board's square: its plot, and the colours of White's and Black's shares,
# of the ply on show and of a blunder's dot.
PLOT_LEFT, PLOT_TOP, PLOT_RIGHT, PLOT_BOTTOM = 8, 24, 232, 232
GRAPH_WHITE, GRAPH_DARK, BLUNDER_RED = (238, 238, 238), (40, 40, 40), (219, 48, 49)
# Morphy's opera game, as another program would write it.
OPERA_GAME = """[Event "Paris"]
[White "Morphy"]
[Black "Duke Karl / Count Isouard"]
[Result "1-0"]

1. e4 e5 2. Nf3 d6 3. d4 Bg4 4. dxe5 Bxf3 5. Qxf3 dxe5 6. Bc4 Nf6 7. Qb3 Qe7 8. Nc3 c6
9. Bg5 b5 10. Nxb5 cxb5 11. Bxb5+ Nbd7 12. O-O-O Rd8 13. Rxd7 Rxd7 14. Rd1 Qe6
15. Bxd7+ Nxd7 16. Qb8+ Nxb8 17. Rd8# 1-0
"""


def wrapped(text, columns):
    """The panel's lines of a text whose words fit a line, as the game wraps it."""
    lines, line = [], ""
    for word in text.split():
        if line and len(line) + 1 + len(word) > columns:
            lines.append(line)
            line = ""
        line = line + " " + word if line else word
    return lines + [line]


def visible_line(ply, plies, footer_lines):
    """The panel line of a ply on show, the list scrolled as the panel scrolls it."""
    room = (PANEL_BOTTOM - LINE * footer_lines - FIRST_MOVE_Y) // LINE
    if plies <= room:
        return ply
    return ply - min(max(ply - room // 2, 0), plies - room)


def shows_footer(expected, lines):
    """The lines below the moves that the font draws from its own cells (no full stops)."""
    strips = [(i, panel_text(expected, text, AMBER)) for i, text in enumerate(lines) if "." not in text]
    top = PANEL_BOTTOM - LINE * len(lines)
    return lambda shot: all(regions_match(shot.region(PANEL_X, top + LINE * i, 80, LINE), s) for i, s in strips)


def movetext(pgn):
    """The movetexts of a PGN text's games, on one line each."""
    return [" ".join(game.split()) for game in re.findall(r"\n\n(.*?)\n\n", pgn, re.S)]


def review_headless(command, workdir, name):
    """The annotated games that --review writes for a file of the working folder."""
    done = subprocess.run(command + ["--review", name], cwd=workdir, capture_output=True, text=True, timeout=600)
    if done.returncode != 0:
        raise AssertionError("--review %s ended with %d: %s" % (name, done.returncode, done.stderr))
    return done.stdout


def graph_column(position, positions):
    return PLOT_LEFT + position * (PLOT_RIGHT - PLOT_LEFT - 1) // (positions - 1)


def shows_graph(positions, shown, blunder):
    """The graph with the game even at the start, the ply on show marked, and the blunder's
    dot, ringed dark, near the top where it let White's Win% rise to a mate's."""
    def test(shot):
        start = graph_column(0, positions) + 1
        marker = graph_column(shown, positions)
        dot = graph_column(blunder, positions)
        red = [y for y in range(PLOT_TOP - 4, PLOT_TOP + 16) if close(shot.pixel(dot, y), BLUNDER_RED)]
        centre = (red[0] + red[-1]) // 2 if red else 0
        return (close(shot.pixel(start, PLOT_TOP + 4), GRAPH_DARK)
                and close(shot.pixel(start, PLOT_BOTTOM - 4), GRAPH_WHITE)
                and close(shot.pixel(marker, (PLOT_TOP + PLOT_BOTTOM) // 2 + 20), AMBER)
                and len(red) == 7
                and close(shot.pixel(dot + 2, centre), BLUNDER_RED)
                and close(shot.pixel(dot + 4, centre), GRAPH_DARK))
    return test


def shows_line(expected, line, text, colour):
    """One of the panel's move lines."""
    wanted = panel_text(expected, text, colour)
    return lambda shot: regions_match(shot.region(PANEL_X, FIRST_MOVE_Y + LINE * line, 80, LINE), wanted)


def click_cell(game, cell):
    x, y = cell_origin(cell, flipped=True)
    game.click(x + CELL // 2, y + CELL // 2)


def lose_and_review(command, workdir, display, expected):
    write_saved_game(workdir, "black", "easy", "e2e4 e7e5 f1c4 b8c6 d1h5")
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
        # The explanation: the verdict and better move as the review without a window gives
        # them, and the mate that follows; the moves above it scroll to keep the move on show.
        with open(os.path.join(workdir, "scholar.pgn"), "w") as f:
            f.write("1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 4. Qxf7# 1-0\n")
        annotated = " ".join(review_headless(command, workdir, "scholar.pgn").split())
        comment = re.search(r"Nf6\?\? \{[^}]*\} \{([^}]*)\}", annotated).group(1)
        lines = wrapped(comment + " 4. Qxf7# follows.", PANEL_COLUMNS)
        game.keys("Left")
        game.wait_for("the losing move on show, labelled a blunder, explained: " + " / ".join(lines),
                      lambda shot: shows_status(expected, "6/7")(shot)
                      and shows_line(expected, visible_line(BLUNDER, 7, len(lines)), "   Nf6??", AMBER)(shot)
                      and shows_footer(expected, lines)(shot))
        # Y turns to the graph: 8 positions, the sixth ply on show, the blunder its move.
        game.keys("space")
        game.wait_for("the game's graph with the ply on show and the blunder's dot", shows_graph(8, 6, 6))
        game.keys("space")
        game.wait_for("the board back", lambda shot: shows_line(expected, visible_line(BLUNDER, 7, len(lines)),
                                                                "   Nf6??", AMBER)(shot)
                      and not shows_graph(8, 6, 6)(shot))
        game.keys("Tab")
        game.wait_for("the annotated game recorded", lambda shot: recorded(workdir))
        game.keys("Control_L")
        # Out of review; the menu after the end suggests a new game as Black, two lines below "Quit".
        game.keys("Escape", "Escape", "Up", "Up", "Control_L")
        wait_for_exit(game, "\"Quit\"")
    finally:
        game.stop()


def recorded(workdir):
    path = os.path.join(workdir, "varnok-chess.pgn")
    return os.path.exists(path) and "[Annotator " in open(path).read()


def review_without_window(command, workdir):
    with open(os.path.join(workdir, "opera.pgn"), "w") as f:
        f.write(OPERA_GAME)
    first, second = (review_headless(command, workdir, "opera.pgn") for _ in range(2))
    if first != second:
        raise AssertionError("two processes wrote different reviews:\n%s\n%s" % (first, second))
    for wanted in ('[Annotator "', '[White "Morphy"]', "[%eval ", "17. Rd8# {checkmate} 1-0"):
        if wanted not in " ".join(first.split()):
            raise AssertionError("%s missing from the review:\n%s" % (wanted, first))
    # The record holds the lost game and the screen's annotated copy: both reviewed here give
    # the copy's movetext, since a reader skips its annotations.
    record = open(os.path.join(workdir, "varnok-chess.pgn")).read()
    screen = movetext(record)[-1]
    headless = movetext(review_headless(command, workdir, "varnok-chess.pgn"))
    if headless != [screen, screen]:
        raise AssertionError("the screen's review:\n%s\nwithout a window:\n%s" % (screen, "\n".join(headless)))


def main():
    in_game_folder(lambda command, workdir, display, expected: (lose_and_review(command, workdir, display, expected),
                                                                review_without_window(command, workdir)))
    print("PASS: a lost game reviewed, the engine's label and explanation of the losing move and the game's "
          "graph read by pixels; "
          "the review without a window the same in two processes and the same as the screen's")


if __name__ == "__main__":
    main()
