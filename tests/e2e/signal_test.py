"""The system ends the real game: SIGTERM or SIGHUP with the saved game read-only (its player's
choice) stores the game in the user's folder, even with the question "quit without saving?"
on screen, and with nowhere to write says so on stderr; the game ends with status 0 either
way and the read-only file stays as it was. A second copy started on the same folder asks
whether to play without saving, quits on another key, and leaves the first copy's game alone.

Usage: signal_test.py [runner...] <varnok-chess executable> <res directory>
"""

import os
import signal
import stat
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from play_test import (TIMEOUT, Game, VirtualDisplay, close, cursor_on, fail, in_game_folder, saved_text,  # noqa: E402
                       shows_status, wait_for_exit, write_saved_game)

MOVES = "e2e4 e7e5"
KEPT = saved_text("white", "normal", MOVES)


def read(path):
    with open(path) as f:
        return f.read()


def wait_for_stderr(game, words):
    deadline = time.time() + TIMEOUT
    while words not in game.stderr():
        if time.time() > deadline:
            fail("stderr never said %r: %r" % (words, game.stderr()))
        if game.process.poll() is not None:
            fail("the game ended with status %d before saying %r" % (game.process.returncode, words))
        time.sleep(0.05)


def is_splash(expected, shot):
    return all(close(shot.pixel(x, y), expected.splash.pixel(x, y)) for x in range(5, 320, 45) for y in range(5, 240, 35))


def start_restored(command, workdir, display, expected, home):
    os.environ["HOME"] = home
    os.environ.pop("XDG_DATA_HOME", None)
    game = Game(command, workdir, display)
    game.find_window()
    game.wait_for("the restored game", lambda shot: shows_status(expected, "your turn")(shot)
                  and cursor_on(expected, "e3")(shot))
    return game


def signal_with_the_question_up(command, workdir, display, expected):
    saved = os.path.join(workdir, "varnok-chess.cfg")
    write_saved_game(workdir, "white", "normal", MOVES)
    os.chmod(saved, 0o444)
    home = os.path.join(workdir, "home")
    game = start_restored(command, workdir, display, expected, home)
    try:
        game.keys("Escape", "Up", "Control_L")  # "Quit" from the menu
        wait_for_stderr(game, "this game could not be saved")
        game.process.send_signal(signal.SIGTERM)
        wait_for_exit(game, "SIGTERM with the question on screen")
    finally:
        game.stop()
    users = os.path.join(home, ".local", "share", "varnok-chess", "varnok-chess.cfg")
    if "it is saved as %s instead" % users not in game.stderr():
        fail("stderr does not say where the game went: %r" % game.stderr())
    if read(users) != KEPT:
        fail("the game in the user's folder is %r" % read(users))
    if read(saved) != KEPT or stat.S_IMODE(os.stat(saved).st_mode) != 0o444:
        fail("the read-only saved game was changed")

    # Nowhere to write: HOME is a file.
    nowhere = os.path.join(workdir, "a file")
    open(nowhere, "w").close()
    game = start_restored(command, workdir, display, expected, nowhere)
    try:
        game.process.send_signal(signal.SIGHUP)
        wait_for_exit(game, "SIGHUP with nowhere to write")
    finally:
        game.stop()
    if "could not be saved anywhere" not in game.stderr() or "cannot make the folder" not in game.stderr():
        fail("stderr does not say where nothing could be written: %r" % game.stderr())
    if read(saved) != KEPT:
        fail("the read-only saved game was changed")
    os.chmod(saved, 0o644)


def second_copy(command, workdir, display, expected):
    write_saved_game(workdir, "white", "normal", MOVES)
    home = os.path.join(workdir, "home")
    first = start_restored(command, workdir, display, expected, home)
    try:
        with VirtualDisplay() as other:
            second = Game(command, workdir, other.name)
            try:
                second.find_window()
                wait_for_stderr(second, "another copy of Varnok Chess is playing")
                # The question covers the screen in black below its few lines, where the board and
                # the splash are bright; a key before it is up would meet the splash instead.
                second.wait_for("the question over the board", lambda shot: not is_splash(expected, shot) and all(
                    sum(shot.pixel(x, y)) < 40 for x in range(20, 220, 10) for y in range(170, 225, 8)))
                second.keys("Escape")
                wait_for_exit(second, "another key than A on the second copy's question")
            finally:
                second.stop()
        if read(os.path.join(workdir, "varnok-chess.cfg")) != KEPT:
            fail("the second copy changed the first's saved game")
        first.process.send_signal(signal.SIGTERM)
        wait_for_exit(first, "SIGTERM to the first copy")
    finally:
        first.stop()
    if read(os.path.join(workdir, "varnok-chess.cfg")) != KEPT:
        fail("the first copy did not store its game: %r" % read(os.path.join(workdir, "varnok-chess.cfg")))


def main():
    in_game_folder(signal_with_the_question_up)
    in_game_folder(second_copy)
    print("PASS: SIGTERM with the question up stores in the user's folder, SIGHUP with nowhere to write says so, "
          "a second copy asks and leaves the first's game alone")


if __name__ == "__main__":
    main()
