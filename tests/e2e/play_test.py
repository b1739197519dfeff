"""Plays the real game in a virtual X server: splash, board, one move answered by the
engine, the menu, quitting with the game saved, then the saved game restored and
stored again when the program is told to quit by the system.

Usage: play_test.py <varnok-chess executable> <res directory>
Screens are checked by comparing pixels at known places with the game's own pictures.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_image import read_png  # noqa: E402

WIDTH, HEIGHT = 320, 240
CELL = 26
# 16-bit colour on the way to the screen drops up to 3 low bits per channel.
TOLERANCE = 12
TIMEOUT = 180  # seconds for any one expected screen; generous for sanitizer builds


def fail(message):
    raise SystemExit("FAIL: " + message)


class Picture:
    """An RGB picture with pixel access."""

    def __init__(self, width, height, pixel):
        self.width, self.height, self.pixel = width, height, pixel

    def region(self, x, y, w, h):
        return [self.pixel(x + i, y + j) for j in range(h) for i in range(w)]


def png_picture(path):
    width, height, channels, rows = read_png(path)

    def pixel(x, y):
        p = rows[y][x * channels:(x + 1) * channels]
        return (p[0], p[0], p[0]) if channels == 1 else tuple(p[:3])
    return Picture(width, height, pixel)


def close(a, b):
    return all(abs(p - q) <= TOLERANCE for p, q in zip(a, b))


def regions_match(a, b):
    return all(close(p, q) for p, q in zip(a, b))


def cell_origin(cell):
    """Top-left pixel of a cell on the board seen from White's side."""
    column = ord(cell[0]) - ord("a")
    row = ord("8") - ord(cell[1])
    return 16 + CELL * column, 16 + CELL * row


def is_dark(cell):
    return (ord(cell[0]) - ord("a") + ord("8") - ord(cell[1])) % 2 == 1


class Expected:
    """What the screen should show, drawn from the game's own resource pictures."""

    def __init__(self, res):
        self.splash = png_picture(os.path.join(res, "splash.png"))
        self.cells = png_picture(os.path.join(res, "chess_board.png"))
        self.font = png_picture(os.path.join(res, "font_monospace_14.png"))

    def plain_cell(self, cell):
        return self.cells.region(0, CELL if is_dark(cell) else 0, CELL, CELL)

    def cursor_corner(self, cell):
        """The inner corner pixel of the marked and of the blinking cursor cell."""
        y = (CELL if is_dark(cell) else 0) + 1
        return [self.cells.pixel(view * CELL + 1, y) for view in (1, 2)]

    def status_line(self, text):
        """The 80x16 status strip with white text on black: the glyph coverage as grey."""
        glyphs = "0123456789 !?:;#$%&()+-*/="
        cells = []
        for c in text:
            if "A" <= c <= "Z":
                cells.append((0, ord(c) - ord("A")))
            elif "a" <= c <= "z":
                cells.append((16, ord(c) - ord("a")))
            else:
                cells.append((32, glyphs.find(c) if c in glyphs else 10))

        def pixel(x, y):
            if x // 8 >= len(cells):
                return (0, 0, 0)
            band, index = cells[x // 8]
            return self.font.pixel(8 * index + x % 8, band + y)
        return [pixel(x, y) for y in range(16) for x in range(80)]


class VirtualDisplay:
    def __init__(self):
        read_end, write_end = os.pipe()
        # -noreset: a server reset after the first game closes would refuse the second one.
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "640x480x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as f:
            number = f.readline().strip()
        if not number:
            fail("Xvfb did not start")
        self.name = ":" + number

    def close(self):
        self.server.terminate()
        self.server.wait()


class Game:
    def __init__(self, program, workdir, display):
        self.env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11")
        self.process = subprocess.Popen([program], cwd=workdir, env=self.env)
        self.window = None

    def tool(self, *args):
        return subprocess.run(args, env=self.env, capture_output=True)

    def find_window(self):
        deadline = time.time() + TIMEOUT
        while time.time() < deadline:
            found = self.tool("xdotool", "search", "--name", "Varnok Chess").stdout.split()
            for window in found:
                geometry = self.tool("xdotool", "getwindowgeometry", window).stdout.decode()
                if "320x240" in geometry:
                    self.window = window.decode()
                    return
            if self.process.poll() is not None:
                fail("the game ended with status %d before showing its window" % self.process.returncode)
            time.sleep(0.1)
        fail("no 320x240 game window appeared")

    def screenshot(self):
        shot = self.tool("import", "-window", self.window, "-depth", "8", "rgb:-").stdout
        if len(shot) != WIDTH * HEIGHT * 3:
            return None
        return Picture(WIDTH, HEIGHT, lambda x, y: tuple(shot[(y * WIDTH + x) * 3:(y * WIDTH + x) * 3 + 3]))

    def wait_for(self, what, test):
        """Polls screenshots until test(picture) holds; returns that picture."""
        deadline = time.time() + TIMEOUT
        while time.time() < deadline:
            if self.process.poll() is not None:
                fail("the game ended with status %d while waiting for %s" % (self.process.returncode, what))
            shot = self.screenshot()
            if shot and test(shot):
                return shot
            time.sleep(0.05)
        fail("timed out waiting for " + what)

    def keys(self, *names):
        self.tool("xdotool", "windowfocus", "--sync", self.window)
        for name in names:
            self.tool("xdotool", "key", name)

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def shows_status(expected, text):
    bottom = expected.status_line(text)
    return lambda shot: regions_match(shot.region(240, 224, 80, 16), bottom)


def cursor_on(expected, cell):
    x, y = cell_origin(cell)
    return lambda shot: any(close(shot.pixel(x + 1, y + 1), c) for c in expected.cursor_corner(cell))


def wait_for_exit(game, why):
    try:
        status = game.process.wait(TIMEOUT)
    except subprocess.TimeoutExpired:
        fail("the game did not end after " + why)
    if status != 0:
        fail("the game ended with status %d after %s" % (status, why))


def saved_game(workdir):
    with open(os.path.join(workdir, "varnok-chess.cfg")) as f:
        return f.read()


def play_first_move(program, workdir, display, expected):
    """Splash, board, e2e4 answered, then "Quit" from the menu; returns the saved game."""
    game = Game(program, workdir, display)
    try:
        game.find_window()
        splash_points = [(x, y) for x in range(5, WIDTH, 45) for y in range(5, HEIGHT, 35)]
        game.wait_for("the splash picture", lambda shot: all(
            close(shot.pixel(x, y), expected.splash.pixel(x, y)) for x, y in splash_points))

        your_turn = shows_status(expected, "your turn")
        start = game.wait_for("the board with the cursor on e3 and \"your turn\"",
                              lambda shot: your_turn(shot) and cursor_on(expected, "e3")(shot))
        ex, ey = cell_origin("e2")
        if regions_match(start.region(ex, ey, CELL, CELL), expected.plain_cell("e2")):
            fail("no pawn on e2 at the start")

        # Keys outside the button table change nothing.
        game.keys("space", "Return")
        game.keys("Down", "Control_L", "Up", "Up", "Control_L")
        black_half = [c + r for c in "abcdefgh" for r in "5678"]

        def answered(shot):
            """Back to the player after e2e4, and a black piece has moved."""
            return (your_turn(shot) and cursor_on(expected, "e4")(shot)
                    and regions_match(shot.region(ex, ey, CELL, CELL), expected.plain_cell("e2"))
                    and not all(regions_match(shot.region(*cell_origin(c), CELL, CELL),
                                              start.region(*cell_origin(c), CELL, CELL)) for c in black_half))
        after = game.wait_for("\"your turn\" after e2e4 and the engine's answer, with the cursor on e4", answered)

        # The menu darkens its box over the board.
        probe = (200, 75)  # on h6, above the menu's first line
        bright = sum(after.pixel(*probe))
        game.keys("Escape")
        game.wait_for("the menu", lambda shot: sum(shot.pixel(*probe)) < bright * 0.4)
        game.keys("Up", "Control_L")  # from the first item up to "Quit"
        wait_for_exit(game, "\"Quit\"")
    finally:
        game.stop()
    saved = saved_game(workdir)
    lines = saved.split("\n")
    if lines[0] != "side: white" or lines[1] != "difficulty: easy" or not lines[2].startswith("moves: e2e4 "):
        fail("unexpected saved game: %r" % saved)
    return saved


def resume_and_terminate(program, workdir, display, expected, saved):
    """The saved game comes back on the board; a quit event from the system stores it again."""
    game = Game(program, workdir, display)
    try:
        game.find_window()
        your_turn = shows_status(expected, "your turn")
        ex, ey = cell_origin("e2")
        game.wait_for("the restored game with e2 empty",
                      lambda shot: your_turn(shot) and cursor_on(expected, "e3")(shot)
                      and regions_match(shot.region(ex, ey, CELL, CELL), expected.plain_cell("e2")))
        os.remove(os.path.join(workdir, "varnok-chess.cfg"))
        game.process.terminate()  # SDL turns the signal into its quit event
        wait_for_exit(game, "a quit event")
    finally:
        game.stop()
    if saved_game(workdir) != saved:
        fail("the game stored on a quit event differs: %r" % saved_game(workdir))


def main():
    program, res = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    expected = Expected(res)
    workdir = tempfile.mkdtemp(prefix="varnok-e2e-")
    shutil.copytree(res, os.path.join(workdir, "res"))
    display = VirtualDisplay()
    try:
        saved = play_first_move(program, workdir, display.name, expected)
        resume_and_terminate(program, workdir, display.name, expected, saved)
        print("PASS: splash, board, e2e4 answered (%s), menu, quit, saved game restored and stored on a quit event"
              % saved.split()[-1])
    finally:
        display.close()
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    main()
