"""The desktop install as its users meet it: `cmake --install` of the build into an empty prefix
puts both programs in bin/, the game's pictures, font and book below share/varnok-chess/res, a
menu entry that desktop-file-validate accepts and its 32x32 icon (tests/packaging checks the
rest of what packagers get); then the installed game, the prefix read-only as root's install is
to its users, started from an empty folder with an empty HOME, shows the board, plays a move,
quits, and its saved game lands in $HOME/.local/share/varnok-chess; run again, it resumes a game
from there, mates, and records the finished game beside it.

Usage: install_test.py [runner...] <cmake> <build directory> <res directory>
A cross-built game is started through its runner (the emulator of its CPU).
"""

import filecmp
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from installed_game import check_icon, check_program, desktop_entry, play_from, scratch_folder  # noqa: E402
from play_test import VirtualDisplay, fail  # noqa: E402

LAUNCHER_ICONS = "icons"


def check_resources(res, installed):
    """Every file of the project's res/ installed as it is, but the launchers' icons."""
    for folder, subfolders, files in os.walk(res):
        if folder == res:
            subfolders.remove(LAUNCHER_ICONS)
        for name in files:
            source = os.path.join(folder, name)
            copy = os.path.join(installed, os.path.relpath(source, res))
            if not (os.path.isfile(copy) and filecmp.cmp(source, copy, shallow=False)):
                fail("%s is not installed as %s" % (source, copy))


def main():
    *runner, cmake, build, res = sys.argv[1:]
    with scratch_folder("varnok-install-") as scratch:
        prefix = os.path.join(scratch, "prefix")
        installed = subprocess.run([cmake, "--install", build, "--prefix", prefix], capture_output=True)
        if installed.returncode != 0:
            fail("cmake --install: " + installed.stderr.decode(errors="replace"))
        for program in ("varnok-chess", "quillfern"):
            check_program(os.path.join(prefix, "bin", program))
        check_resources(res, os.path.join(prefix, "share", "varnok-chess", "res"))

        applications = os.path.join(prefix, "share", "applications")
        entry_file = os.path.join(applications, "org.varnok.chess.desktop")
        entry = desktop_entry(entry_file)
        validated = subprocess.run(["desktop-file-validate", entry_file], capture_output=True)
        if validated.returncode != 0 or validated.stdout.strip():
            fail("desktop-file-validate: " + validated.stdout.decode(errors="replace"))
        exec_words = entry["Exec"].split()
        check_program(os.path.join(prefix, "bin", exec_words[0]))
        check_icon(os.path.join(prefix, "share", "icons", "hicolor", "32x32", "apps", entry["Icon"] + ".png"))

        elsewhere = os.path.join(scratch, "elsewhere")
        os.makedirs(elsewhere)
        with VirtualDisplay() as display:
            command = runner + [os.path.join(prefix, "bin", "varnok-chess")]
            saved = play_from(command, prefix, elsewhere, os.path.join(scratch, "home"), res, display.name)
            print("PASS: installed to a prefix with entry, icon and res/; the installed game, run read-only "
                  "from another folder, played e2e4 (answered %s) and saved in $HOME/.local/share/varnok-chess"
                  % saved.split()[-1])


if __name__ == "__main__":
    main()
