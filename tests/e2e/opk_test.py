"""The handheld package as the OpenDingux family's launchers meet it: the OPK image unpacked
with unsquashfs, its launcher entry (default.gcw0.desktop, its comment ending in the version)
and 32x32 icon checked, then the game started as the entry says from the unpacked tree,
read-only as the device mounts it, with an empty HOME: it shows the board, plays a move, quits,
and its saved game lands in $HOME/.local/share/varnok-chess.

Usage: opk_test.py [runner...] <package.opk>
The runner is the emulator of the package's CPU (build/bundle-<target>/run-on-target).
"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from installed_game import check_icon, check_program, desktop_entry, play_from, scratch_folder  # noqa: E402
from play_test import VirtualDisplay, fail  # noqa: E402


def main():
    *runner, package = sys.argv[1:]
    # The game starts in the unpacked tree: a runner given by a relative path is found from here.
    runner = [os.path.abspath(word) if "/" in word else word for word in runner]
    with scratch_folder("varnok-opk-") as scratch:
        tree = os.path.join(scratch, "opk")
        unpacked = subprocess.run(["unsquashfs", "-no-xattrs", "-d", tree, package], capture_output=True)
        if unpacked.returncode != 0:
            fail("unsquashfs: " + unpacked.stderr.decode(errors="replace"))
        entry = desktop_entry(os.path.join(tree, "default.gcw0.desktop"))
        if entry["Categories"] != "games;":
            fail("Categories=%s: the launcher's games section is \"games;\"" % entry["Categories"])
        if not re.search(r"\(version \d+\.\d+\.\d+\)$", entry["Comment"]):
            fail("Comment=%s does not end in the version" % entry["Comment"])
        # Exec and Icon name files at the package's root; the icon without its .png.
        exec_words = entry["Exec"].split()
        program = os.path.join(tree, exec_words[0])
        check_program(program)
        check_icon(os.path.join(tree, entry["Icon"] + ".png"))

        with VirtualDisplay() as display:
            saved = play_from(runner + [program] + exec_words[1:], tree, tree, os.path.join(scratch, "home"),
                              os.path.join(tree, "res"), display.name)
            print("PASS: %s unpacked, its entry and icon checked; the game run from the read-only tree "
                  "played e2e4 (answered %s) and saved in $HOME/.local/share/varnok-chess"
                  % (os.path.basename(package), saved.split()[-1]))


if __name__ == "__main__":
    main()
