"""What the package and install tests share: the launcher's entry read as a launcher reads it,
and the game run as its users run it, from a tree it cannot write (a handheld mounts its package
read-only; a desktop install belongs to root), with a home folder of its own for the player's files.
"""

import contextlib
import os
import shutil
import subprocess
import tempfile

from play_test import (CELL, Expected, Game, cell_origin, fail, play_first_move, shows_status, wait_for_exit,
                       write_saved_game)
from png_image import read_png

ICON_SIZE = 32


def desktop_entry(path):
    """The keys of the [Desktop Entry] group of a .desktop file."""
    if not os.path.isfile(path):
        fail("no desktop entry " + path)
    with open(path, encoding="utf-8") as f:
        lines = [line.strip() for line in f if line.strip() and not line.startswith("#")]
    if not lines or lines[0] != "[Desktop Entry]":
        fail("%s does not start with [Desktop Entry]" % path)
    entry = {}
    for line in lines[1:]:
        if line.startswith("["):
            break
        key, equals, value = line.partition("=")
        if not equals:
            fail("%s: not a key=value line: %r" % (path, line))
        entry[key.strip()] = value.strip()
    for key in ("Type", "Name", "Comment", "Exec", "Icon", "Categories"):
        if not entry.get(key):
            fail("%s has no %s" % (path, key))
    if entry["Type"] != "Application":
        fail("%s: Type=%s" % (path, entry["Type"]))
    return entry


def check_icon(path):
    if not os.path.isfile(path):
        fail("no icon " + path)
    width, height, _, _ = read_png(path)
    if (width, height) != (ICON_SIZE, ICON_SIZE):
        fail("the icon %s is %dx%d, not %dx%d" % (path, width, height, ICON_SIZE, ICON_SIZE))


def check_program(path):
    if not (os.path.isfile(path) and os.access(path, os.X_OK)):
        fail("no program " + path)


def read_only(tree, command):
    """The command run with the tree read-only. Mode bits stop no write of root's, so root gets
    a read-only bind mount of it in a mount namespace of the game's own, as a mounted package is."""
    if os.geteuid() != 0:
        subprocess.run(["chmod", "-R", "a-w", tree], check=True)
        return command
    # The working folder is entered again by name: the one held from before the mount is the
    # writable folder beneath it.
    remount = 'mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" "$0" && cd "$(pwd -P)" && exec "$@"'
    wrapped = ["unshare", "--mount", "sh", "-c", remount, tree]
    probe = subprocess.run(wrapped + ["sh", "-c", "! touch \"$0\"/.written 2>/dev/null", tree],
                           capture_output=True)
    if probe.returncode != 0:
        fail("cannot mount %s read-only: %s" % (tree, probe.stderr.decode(errors="replace")))
    return wrapped + command


def play_from(command, tree, workdir, home, res, display):
    """The game, run read-only from the tree in the working folder with an empty home, plays a
    move and quits, then resumes a game and finishes it; the saved game and the record of games
    must land in the per-user folder and nowhere else."""
    os.makedirs(home)
    os.environ["HOME"] = home
    os.environ.pop("XDG_DATA_HOME", None)
    saves = os.path.join(home, ".local", "share", "varnok-chess")
    saved = play_first_move(read_only(tree, command), workdir, display, Expected(res), saves)
    finish_saved_game(command, tree, workdir, saves, display, Expected(res))
    for folder in (tree, workdir):
        for name in ("varnok-chess.cfg", "varnok-chess.pgn"):
            if os.path.exists(os.path.join(folder, name)):
                fail("%s was written in %s" % (name, folder))
    return saved


def finish_saved_game(command, tree, workdir, saves, display, expected):
    """A saved game one move from mate in the per-user folder is resumed by the read-only game;
    the mate is played, and the finished game is recorded beside it."""
    write_saved_game(saves, "white", "easy", "e2e4 e7e5 f1c4 b8c6 d1h5 g8f6")
    game = Game(read_only(tree, command), workdir, display)
    try:
        game.find_window()
        game.wait_for("the saved game resumed", shows_status(expected, "your turn"))
        for cell in ("h5", "f7"):
            x, y = cell_origin(cell)
            game.click(x + CELL // 2, y + CELL // 2)
        game.wait_for("the mate", shows_status(expected, "you win"))
        game.keys("Escape", "Up", "Control_L")  # "Quit"
        wait_for_exit(game, "\"Quit\"")
    finally:
        game.stop()
    record = os.path.join(saves, "varnok-chess.pgn")
    if not os.path.isfile(record):
        fail("the finished game was not recorded in " + saves)
    with open(record) as f:
        if "4. Qxf7# {checkmate} 1-0" not in f.read():
            fail("the record does not hold the mate")


@contextlib.contextmanager
def scratch_folder(prefix):
    """A fresh folder, removed afterwards even where read_only left it without write bits."""
    folder = tempfile.mkdtemp(prefix=prefix)
    try:
        yield folder
    finally:
        subprocess.run(["chmod", "-R", "u+w", folder], check=False)
        shutil.rmtree(folder, ignore_errors=True)
