"""Plays the real game in a virtual X server: splash, board, one move answered by the
engine, the menu, quitting with the game saved, then the saved game restored and
stored again when the program is told to quit by the system; a saved game with CRLF
line ends restored exactly; a move made with mouse clicks in the 2x window; a missing
picture named on stderr and on screen, ending with status 2 and the saved game untouched.

Usage: play_test.py [runner...] <varnok-chess executable> <res directory>
A cross-built game is started through its runner (the emulator of its CPU).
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


def cell_origin(cell, flipped=False):
    """Top-left pixel of a cell on the board seen from White's side, or from Black's."""
    column = ord(cell[0]) - ord("a")
    row = ord("8") - ord(cell[1])
    if flipped:
        column, row = 7 - column, 7 - row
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

    def cursor_pixels(self, cell):
        """Where in a cell to look for the cursor, and its colours there (marked and blinking):
        the inner corner, which no piece reaches, and the middle of the left edge, which a
        capture's target mark (the corners) leaves free."""
        top = CELL if is_dark(cell) else 0
        return [((dx, dy), [self.cells.pixel(view * CELL + dx, top + dy) for view in (1, 2)])
                for dx, dy in ((1, 1), (1, CELL // 2))]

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

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()


class Game:
    def __init__(self, command, workdir, display, scale=1):
        self.env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11")
        self.scale = scale
        arguments = list(command) + (["--scale", str(scale)] if scale > 1 else [])
        self.errors = tempfile.TemporaryFile()
        self.process = subprocess.Popen(arguments, cwd=workdir, env=self.env, stderr=self.errors)
        self.window = None

    def stderr(self):
        self.errors.seek(0)
        return self.errors.read().decode(errors="replace")

    def tool(self, *args):
        return subprocess.run(args, env=self.env, capture_output=True)

    def find_window(self):
        deadline = time.time() + TIMEOUT
        while time.time() < deadline:
            found = self.tool("xdotool", "search", "--name", "Varnok Chess").stdout.split()
            for window in found:
                geometry = self.tool("xdotool", "getwindowgeometry", window).stdout.decode()
                if "%dx%d" % (WIDTH * self.scale, HEIGHT * self.scale) in geometry:
                    self.window = window.decode()
                    return
            if self.process.poll() is not None:
                fail("the game ended with status %d before showing its window" % self.process.returncode)
            time.sleep(0.1)
        fail("no %dx%d game window appeared" % (WIDTH * self.scale, HEIGHT * self.scale))

    def screenshot(self):
        """The window as frame pixels: at a scale, the top-left screen pixel of each square."""
        shot = self.tool("import", "-window", self.window, "-depth", "8", "rgb:-").stdout
        s, width = self.scale, WIDTH * self.scale
        if len(shot) != width * HEIGHT * s * 3:
            return None

        def pixel(x, y):
            at = (y * s * width + x * s) * 3
            return tuple(shot[at:at + 3])
        return Picture(WIDTH, HEIGHT, pixel)

    def click(self, x, y):
        """A left click on a frame pixel."""
        self.tool("xdotool", "mousemove", "--window", self.window, str(x * self.scale + self.scale // 2),
                  str(y * self.scale + self.scale // 2), "click", "1")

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


def cursor_on(expected, cell, flipped=False):
    x, y = cell_origin(cell, flipped)
    return lambda shot: any(close(shot.pixel(x + dx, y + dy), c)
                            for (dx, dy), colours in expected.cursor_pixels(cell) for c in colours)


def wait_for_exit(game, why, expected=0):
    try:
        status = game.process.wait(TIMEOUT)
    except subprocess.TimeoutExpired:
        fail("the game did not end after " + why)
    if status != expected:
        fail("the game ended with status %d after %s" % (status, why))


def saved_text(side, level, moves):
    """A saved game's text by its fields, as the game writes it."""
    return "side: %s\ndifficulty: %s\nmoves: %s\n" % (side, level, moves)


def write_saved_game(folder, side, level, moves):
    with open(os.path.join(folder, "varnok-chess.cfg"), "w") as f:
        f.write(saved_text(side, level, moves))


def saved_game(workdir):
    path = os.path.join(workdir, "varnok-chess.cfg")
    if not os.path.isfile(path):
        fail("no saved game " + path)
    with open(path) as f:
        return f.read()


def play_first_move(command, workdir, display, expected, saves=None):
    """Splash, board, e2e4 answered, then "Quit" from the menu; returns the saved game, read
    from the folder of the player's files (by default the working folder)."""
    game = Game(command, workdir, display)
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
    saved = saved_game(saves or workdir)
    lines = saved.split("\n")
    if lines[0] != "side: white" or lines[1] != "difficulty: easy" or not lines[2].startswith("moves: e2e4 "):
        fail("unexpected saved game: %r" % saved)
    return saved


def resume_and_terminate(command, workdir, display, expected, saved):
    """The saved game comes back on the board; a quit event from the system stores it again."""
    game = Game(command, workdir, display)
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


def occupied_cells(moves):
    """The cells that hold a piece after the coordinate moves (castling included, no en passant)."""
    board = {f + r for f in "abcdefgh" for r in "1278"}
    for move in moves.split():
        board.discard(move[:2])
        board.add(move[2:4])
        if move in ("e1c1", "e8c8"):
            board.discard("a" + move[1])
            board.add("d" + move[1])
        elif move in ("e1g1", "e8g8"):
            board.discard("h" + move[1])
            board.add("f" + move[1])
    return board


def restore_crlf_game(command, workdir, display, expected):
    """A CRLF saved game comes back exactly: side, position, and the clean file stored again."""
    moves = ("e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 a7a6 c1e3 e7e5 d4b3 c8e6 f2f3 f8e7 d1d2 e8g8 "
             "e1c1 b8d7 g2g4 b7b5 g4g5")
    with open(os.path.join(workdir, "varnok-chess.cfg"), "wb") as f:
        f.write(("Side: black\r\ndifficulty: hard\r\nmoves: " + moves + " \r\n").encode())
    occupied = occupied_cells(moves)
    # The last move's cells are tinted, whether a piece stands there or not.
    tinted = {moves.split()[-1][:2], moves.split()[-1][2:4]}
    game = Game(command, workdir, display)
    try:
        game.find_window()
        your_turn = shows_status(expected, "your turn")

        def restored(shot):
            if not your_turn(shot):
                return False
            for cell in (f + r for f in "abcdefgh" for r in "12345678" if f + r not in tinted):
                x, y = cell_origin(cell, flipped=True)
                plain = regions_match(shot.region(x + 2, y + 2, CELL - 4, CELL - 4),
                                      [p for j, p in enumerate(expected.plain_cell(cell))
                                       if 2 <= j % CELL < CELL - 2 and 2 <= j // CELL < CELL - 2])
                if plain == (cell in occupied):
                    return False
            return True
        game.wait_for("the CRLF game restored on the board seen from Black's side", restored)
        game.process.terminate()
        wait_for_exit(game, "a quit event")
    finally:
        game.stop()
    stored = saved_game(workdir)
    if stored != saved_text("black", "hard", moves):
        fail("the restored CRLF game was stored as %r" % stored)
    if os.path.exists(os.path.join(workdir, "varnok-chess.cfg.bad")):
        fail("a readable saved game was kept aside as damaged")


def click_a_move(command, workdir, display, expected):
    """In the 2x window, clicks on e2 and e4 play the move and the engine answers."""
    os.remove(os.path.join(workdir, "varnok-chess.cfg"))
    game = Game(command, workdir, display, scale=2)
    try:
        game.find_window()
        your_turn = shows_status(expected, "your turn")
        game.wait_for("the board in the 2x window", lambda shot: your_turn(shot) and cursor_on(expected, "e3")(shot))
        for cell in ("e2", "e4"):
            x, y = cell_origin(cell)
            game.click(x + CELL // 2, y + CELL // 2)
        ex, ey = cell_origin("e2")
        game.wait_for("e2e4 played by clicks and answered",
                      lambda shot: your_turn(shot) and cursor_on(expected, "e4")(shot)
                      and regions_match(shot.region(ex, ey, CELL, CELL), expected.plain_cell("e2")))
        game.process.terminate()
        wait_for_exit(game, "a quit event")
    finally:
        game.stop()
    if not saved_game(workdir).startswith(saved_text("white", "easy", "e2e4 ").rstrip("\n")):
        fail("the clicked move was not stored: %r" % saved_game(workdir))


def missing_picture(command, workdir, display):
    """Without the board picture the game names it on stderr and on screen, then ends with status 2."""
    picture = os.path.join(workdir, "res", "chess_board.png")
    kept = picture + ".away"
    os.rename(picture, kept)
    saved = saved_game(workdir)
    game = Game(command, workdir, display)
    try:
        game.find_window()
        # The splash is bright too: only once the failure is on stderr does a key meet the message, not the splash.
        game.wait_for("the message on screen", lambda shot: "cannot start" in game.stderr() and sum(
            1 for x in range(0, WIDTH, 2) for y in range(0, 48) if sum(shot.pixel(x, y)) > 600) > 20)
        game.keys("Control_L")
        wait_for_exit(game, "a key on the message", expected=2)
        message = "res/chess_board.png: No such file or directory"
        if message not in game.stderr():
            fail("stderr does not name the missing picture: %r" % game.stderr())
    finally:
        game.stop()
        os.rename(kept, picture)
    if saved_game(workdir) != saved:
        fail("the saved game changed although the game could not start")


def in_game_folder(scenario):
    """Runs scenario(command, workdir, display, expected) for the game named by the arguments,
    in a fresh working folder holding a copy of res/, in a virtual X server of its own."""
    *runner, program, res = sys.argv[1:]
    command, res = runner + [os.path.abspath(program)], os.path.abspath(res)
    expected = Expected(res)
    with tempfile.TemporaryDirectory(prefix="varnok-e2e-") as workdir, VirtualDisplay() as display:
        shutil.copytree(res, os.path.join(workdir, "res"))
        return scenario(command, workdir, display.name, expected)


def main():
    *runner, program, res = sys.argv[1:]
    command, res = runner + [os.path.abspath(program)], os.path.abspath(res)
    expected = Expected(res)
    with tempfile.TemporaryDirectory(prefix="varnok-e2e-") as workdir, VirtualDisplay() as display:
        shutil.copytree(res, os.path.join(workdir, "res"))
        saved = play_first_move(command, workdir, display.name, expected)
        resume_and_terminate(command, workdir, display.name, expected, saved)
        restore_crlf_game(command, workdir, display.name, expected)
        click_a_move(command, workdir, display.name, expected)
        missing_picture(command, workdir, display.name)
        print("PASS: splash, board, e2e4 answered (%s), menu, quit, saved game restored and stored on a quit event, "
              "CRLF game restored exactly, a move by mouse clicks at 2x, a missing picture named with status 2"
              % saved.split()[-1])


if __name__ == "__main__":
    main()
