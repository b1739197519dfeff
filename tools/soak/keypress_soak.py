"""Key-press soak of the real game: thousands of random key presses in a virtual X server,
the game ended every few hundred presses (by turns: "Quit" from the menu, SIGTERM, closing
the window), the saved game checked with saved_game_check after every end, then the game
restarted on its saved game. Runs on a temporary copy of res/, so the tree is not touched.

Usage: keypress_soak.py [--presses N] [--restart-every N] [--seed N] [--build DIR] [--res DIR]
Exit status 1 on any fault (a death by a signal or a non-zero status, an end that did not
come, a missing or unloadable saved game).
"""

import argparse
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from play_test import Game, VirtualDisplay  # noqa: E402
from window_close import close_window  # noqa: E402

SAVED = "varnok-chess.cfg"
# Single buttons (README key table) and keys the game does not use, by weight, and a few
# pick-and-drop gestures so that random play also makes moves (pawn pushes, diagonals, knights);
# each steps down first, so that the cursor does not drift up the board.
KEYS = ([((k,), w) for k, w in (("Up", 6), ("Down", 6), ("Left", 6), ("Right", 6), ("Control_L", 4),
                                 ("Alt_L", 1), ("Escape", 0.5), ("Tab", 1), ("BackSpace", 1))]
        + [((k,), 0.2) for k in ("space", "Return", "a", "q", "x", "1", "F1", "Shift_L", "Home", "Delete",
                                 "Control_R", "Alt_R", "KP_Enter", "Page_Down")]
        + [(("Down",) * path.count("Up") + ("Control_L",) + path + ("Control_L",), w)
           for path, w in ((("Up",), 3), (("Up", "Up"), 1), (("Up", "Left"), 1), (("Up", "Right"), 1),
                           (("Up", "Up", "Left"), 1))])
ENDINGS = ("menu quit", "SIGTERM", "window close")
END_TIMEOUT = 60  # seconds for the game to exit once told to
MENU_BOX = (29, 70, 211, 154)  # the menu's dimmed rectangle, bottom-right exclusive


class Fault(Exception):
    pass


class Soak:
    def __init__(self, args, workdir, display):
        self.args, self.workdir, self.display = args, workdir, display
        self.program = os.path.join(args.build, "varnok-chess")
        self.checker = os.path.join(args.build, "tools", "soak", "saved_game_check")
        self.rng = random.Random(args.seed)
        self.presses = 0
        self.ends = {name: 0 for name in ENDINGS + ("quit among the keys",)}
        self.checks = 0
        self.faults = []
        self.session = []  # keys sent since the last start, for a reproduction
        self.game = None

    def start(self):
        self.session = []
        self.game = Game([self.program], self.workdir, self.display)
        try:
            self.game.find_window()
        except SystemExit as e:
            raise Fault("restart failed: %s" % e)

    def send(self, keys, delay):
        self.game.tool("xdotool", "windowfocus", "--sync", self.game.window)
        self.game.tool("xdotool", "key", "--delay", str(delay), *keys)
        self.session.extend(keys)
        self.presses += len(keys)

    def random_keys(self, count):
        gestures, weights = zip(*KEYS)
        sent = 0
        while sent < count:
            chosen = self.rng.choices(gestures, weights, k=self.rng.randint(1, 4))
            batch = [key for gesture in chosen for key in gesture][:count - sent]
            self.send(batch, self.rng.randint(5, 60))
            sent += len(batch)
            time.sleep(self.rng.uniform(0, 0.2))
            status = self.game.process.poll()
            if status is not None:
                self.ended("quit among the keys", status)
                return False
        return True

    def menu_brightness(self):
        shot = self.game.screenshot()
        if not shot:
            return None
        x0, y0, x1, y1 = MENU_BOX
        values = [sum(shot.pixel(x, y)) for x in range(x0, x1, 4) for y in range(y0, y1, 4)]
        return sum(values) / len(values)

    def quit_by_menu(self):
        """Opens the menu (its dimmed box tells whether it is open) and chooses "Quit"."""
        for _ in range(10):
            before = self.menu_brightness()
            self.send(["Escape"], 20)
            time.sleep(0.3)
            after = self.menu_brightness()
            if before and after is not None and after < 0.7 * before:
                self.send(["Up", "Control_L"], 50)  # a new menu starts on its first item; up wraps to "Quit"
                return
            if before and after and after > 1.3 * before:
                continue  # that closed an open menu; the next Escape opens it
            self.send(["Alt_L"], 20)  # cancels a promotion choice; the splash may also still be up
            time.sleep(0.3)
            if self.game.process.poll() is not None:
                return
        raise Fault("the menu never opened")

    def end(self, how):
        if self.game.process.poll() is None:
            if how == "menu quit":
                self.quit_by_menu()
            elif how == "SIGTERM":
                self.game.process.send_signal(signal.SIGTERM)
            else:
                close_window(self.display, self.game.window)
        try:
            status = self.game.process.wait(END_TIMEOUT)
        except subprocess.TimeoutExpired:
            self.game.stop()
            raise Fault("the game did not exit within %d s after %s" % (END_TIMEOUT, how))
        self.ended(how, status)

    def ended(self, how, status):
        if status != 0:
            why = "signal %s" % signal.Signals(-status).name if status < 0 else "status %d" % status
            raise Fault("the game ended by %s (%s)" % (why, how))
        self.ends[how] += 1
        path = os.path.join(self.workdir, SAVED)
        if not os.path.exists(path):
            raise Fault("no saved game after %s" % how)
        if os.path.exists(path + ".tmp"):
            raise Fault("a temporary saved game was left behind after %s" % how)
        check = subprocess.run([self.checker, path], capture_output=True, text=True)
        if check.returncode != 0:
            raise Fault("saved game rejected after %s: %s%s" % (how, check.stdout.strip(), check.stderr.strip()))
        self.checks += 1
        print("  %-16s after %5d presses: %s" % (how, self.presses, check.stdout.strip()), flush=True)

    def fault(self, error):
        log = os.path.join(self.args.log_dir, "fault-%d.txt" % (len(self.faults) + 1))
        with open(log, "w") as f:
            saved = os.path.join(self.workdir, SAVED)
            f.write("fault: %s\nkeys since the game started (%d):\n%s\n" % (error, len(self.session),
                                                                           " ".join(self.session)))
            if os.path.exists(saved):
                with open(saved) as s:
                    f.write("saved game:\n" + s.read())
        self.faults.append("%s (keys in %s)" % (error, log))
        print("FAULT: %s; last keys: %s" % (error, " ".join(self.session[-40:])), flush=True)

    def run(self):
        ending = 0
        self.start()
        while self.presses < self.args.presses:
            try:
                span = self.rng.randint(self.args.restart_every // 2, self.args.restart_every * 3 // 2)
                if self.random_keys(min(span, self.args.presses - self.presses)):
                    self.end(ENDINGS[ending % len(ENDINGS)])
                    ending += 1
            except Fault as error:
                self.fault(str(error))
                self.game.stop()
            try:
                self.start()
            except Fault as error:
                self.fault(str(error))
                self.game.stop()
                break
        self.game.stop()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--presses", type=int, default=5000)
    parser.add_argument("--restart-every", type=int, default=400, help="presses between ends, on average")
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "soak"))
    parser.add_argument("--res", default=os.path.join(ROOT, "res"))
    parser.add_argument("--log-dir", default=None, help="where fault key logs go (default: a new temporary folder)")
    args = parser.parse_args()
    if args.presses < 1 or args.restart_every < 2:
        parser.error("--presses must be at least 1 and --restart-every at least 2")
    if args.seed is None:
        args.seed = random.randrange(1 << 30)
    args.build = os.path.abspath(args.build)
    for program in ("varnok-chess", "tools/soak/saved_game_check"):
        if not os.access(os.path.join(args.build, program), os.X_OK):
            parser.error("%s not built in %s" % (program, args.build))
    args.log_dir = args.log_dir or tempfile.mkdtemp(prefix="keypress-soak-log-")
    os.makedirs(args.log_dir, exist_ok=True)

    with tempfile.TemporaryDirectory(prefix="keypress-soak-") as workdir, VirtualDisplay() as display:
        shutil.copytree(args.res, os.path.join(workdir, "res"))
        print("keypress_soak: %d presses, an end every ~%d, seed %d, display %s, work in %s"
              % (args.presses, args.restart_every, args.seed, display.name, workdir), flush=True)
        started = time.time()
        soak = Soak(args, workdir, display.name)
        soak.run()
    ends = ", ".join("%s %d" % item for item in soak.ends.items())
    print("SUMMARY presses %d, restarts survived %d (%s), saved-game checks passed %d, faults %d, elapsed %.0f s"
          % (soak.presses, sum(soak.ends.values()), ends, soak.checks, len(soak.faults), time.time() - started))
    for fault in soak.faults:
        print("  fault: " + fault)
    sys.exit(1 if soak.faults else 0)


if __name__ == "__main__":
    main()
