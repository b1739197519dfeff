"""The two programs' command lines: --help and --version (and -h, -v) print on standard output
and exit 0 without reading a line of input or opening a window; any other argument is named on
standard error with the usage, and the status is 2; quillfern without arguments speaks UCI.
Both programs give the same version.

Usage: command_line_test.py [runner...] <quillfern> <varnok-chess>
A cross-built program is started through its runner (the emulator of its CPU).
"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "e2e"))
from play_test import fail  # noqa: E402

USAGE = {
    "quillfern": "usage: quillfern [--help | --version]\n",
    "varnok-chess": "usage: varnok-chess [--scale N] [--review GAME.pgn] [--help] [--version]\n",
}
NAME = {"quillfern": "Quillfern", "varnok-chess": "Varnok Chess"}
# What a GUI would send: a program that printed and left must not have answered it.
UCI_INPUT = "uci\nisready\nquit\n"
TIME_LIMIT = 60

HELP, VERSION, ERROR = "help", "version", "error"
CASES = [
    ("quillfern", ["--help"], HELP),
    ("quillfern", ["-h"], HELP),
    ("quillfern", ["--version"], VERSION),
    ("quillfern", ["-v"], VERSION),
    ("quillfern", ["--version", "--help"], HELP),
    ("quillfern", ["--bogus"], ERROR),
    ("quillfern", ["uci"], ERROR),  # a UCI command is no argument
    ("quillfern", [""], ERROR),
    ("quillfern", ["-x", "--help"], ERROR),
    ("quillfern", ["--help", "-x"], ERROR),
    ("varnok-chess", ["--help"], HELP),
    ("varnok-chess", ["-h"], HELP),
    ("varnok-chess", ["--version"], VERSION),
    ("varnok-chess", ["-v"], VERSION),
    ("varnok-chess", ["--scale", "2", "--help"], HELP),
    ("varnok-chess", ["--bogus"], ERROR),
    ("varnok-chess", ["--scale", "9"], ERROR),
    ("varnok-chess", ["--help", "--scale"], ERROR),
]


def run(command, arguments):
    # No display: printing must not need one.
    environment = {key: value for key, value in os.environ.items() if key != "DISPLAY"}
    try:
        done = subprocess.run(command + arguments, input=UCI_INPUT, capture_output=True, text=True,
                              timeout=TIME_LIMIT, env=environment)
    except subprocess.TimeoutExpired:
        fail("%s %s did not end within %d s" % (command[-1], " ".join(arguments), TIME_LIMIT))
    return done.returncode, done.stdout, done.stderr


def expected_error(program, arguments):
    """The first argument the program refuses, and why."""
    if program == "varnok-chess" and "--scale" in arguments:
        return "--scale needs a whole number from 1 to 8"
    refused = next(word for word in arguments if word not in ("-h", "--help", "-v", "--version"))
    return 'unknown argument "%s"' % refused


def check_case(program, command, arguments, kind):
    """The version a version case printed, else None."""
    status, out, err = run(command, arguments)
    said = "%s %s: status %d, stdout %r, stderr %r" % (program, " ".join(arguments), status, out, err)
    if kind == ERROR:
        wanted = "%s: %s\n%s" % (program, expected_error(program, arguments), USAGE[program])
        if (status, out, err) != (2, "", wanted):
            fail(said + "; wanted status 2 and stderr %r" % wanted)
        return None
    if status != 0 or err:
        fail(said)
    if kind == HELP:
        if not out.startswith(USAGE[program] + "\n") or "--version" not in out or "%s(6)" % program not in out:
            fail(said + "; wanted the usage, the options and the manual page")
        return None
    version = re.fullmatch(re.escape(NAME[program]) + r" (\d+\.\d+\.\d+)\n", out)
    if not version:
        fail(said + "; wanted %s and a version X.Y.Z" % NAME[program])
    return version.group(1)


def main():
    *runner, quillfern, game = sys.argv[1:]
    commands = {"quillfern": runner + [quillfern], "varnok-chess": runner + [game]}
    versions = set()
    for program, arguments, kind in CASES:
        version = check_case(program, commands[program], arguments, kind)
        if version:
            versions.add(version)
    if len(versions) != 1:
        fail("the programs give different versions: " + ", ".join(sorted(versions)))
    (version,) = versions

    status, out, err = run(commands["quillfern"], [])
    if status != 0 or not out.startswith("id name Quillfern %s\n" % version) or "uciok\n" not in out \
            or not out.endswith("readyok\n"):
        fail("quillfern without arguments: status %d, stdout %r, stderr %r" % (status, out, err))
    print("PASS: %d command lines of the two programs, version %s; without arguments quillfern speaks UCI"
          % (len(CASES), version))


if __name__ == "__main__":
    main()
