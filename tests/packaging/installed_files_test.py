"""What a distribution packages: `cmake --install` of the build into an empty prefix, then one
check of what landed there, by name:

  files        the manual pages, the AppStream metainfo, the menu entry, the icon at every size
               (each as large as its folder says), the licence; no icon among the game's data;
               and one version in the programs' --version, the metainfo's release and the pages
  desktop      desktop-file-validate on the menu entry, whose program and icon are installed
  appstream    appstreamcli validate of the metainfo (no issue, not even a pedantic hint), and
               validate-tree of the prefix (the entry and the icons it names are there)
  man          man -l renders each page without a warning, with its sections and both options

Usage: installed_files_test.py [runner...] <cmake> <build directory> <check>
A cross-built program is started through its runner (the emulator of its CPU).
"""

import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "e2e"))
from installed_game import desktop_entry, scratch_folder  # noqa: E402
from play_test import fail  # noqa: E402
from png_image import read_png  # noqa: E402

APP_ID = "org.varnok.chess"
PROGRAMS = ("quillfern", "varnok-chess")
ICON_SIZES = (32, 64, 128, 256)
MAN_SECTIONS = ("NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "FILES", "EXIT STATUS", "SEE ALSO")
ISSUE_LINE = re.compile(r"^\s*[EWIP]: ", re.MULTILINE)


def share(prefix, *path):
    return os.path.join(prefix, "share", *path)


def metainfo_path(prefix):
    return share(prefix, "metainfo", APP_ID + ".metainfo.xml")


def entry_path(prefix):
    return share(prefix, "applications", APP_ID + ".desktop")


def man_page(prefix, program):
    return share(prefix, "man", "man6", program + ".6")


def run(command):
    done = subprocess.run(command, capture_output=True, text=True)
    return done.returncode, done.stdout, done.stderr


def require_file(path):
    if not os.path.isfile(path):
        fail("not installed: " + path)
    return path


def check_files(prefix, runner):
    for program in PROGRAMS:
        require_file(man_page(prefix, program))
    require_file(share(prefix, "doc", "varnok-chess", "LICENSE"))
    require_file(entry_path(prefix))
    for size in ICON_SIZES:
        icon = require_file(share(prefix, "icons", "hicolor", "%dx%d" % (size, size), "apps", APP_ID + ".png"))
        width, height, _, _ = read_png(icon)
        if (width, height) != (size, size):
            fail("%s is %dx%d" % (icon, width, height))
    if os.path.exists(share(prefix, "varnok-chess", "res", "icons")):
        fail("the launchers' icons are installed among the game's data")

    release = ElementTree.parse(require_file(metainfo_path(prefix))).find("releases/release")
    if release is None or not re.fullmatch(r"\d+\.\d+\.\d+", release.get("version", "")):
        fail("the metainfo's first release has no version X.Y.Z")
    version = release.get("version")
    for program, name in (("quillfern", "Quillfern"), ("varnok-chess", "Varnok Chess")):
        status, out, err = run(runner + [os.path.join(prefix, "bin", program), "--version"])
        if (status, out, err) != (0, "%s %s\n" % (name, version), ""):
            fail("%s --version: status %d, %r, %r; the metainfo says %s" % (program, status, out, err, version))
        with open(man_page(prefix, program), encoding="utf-8") as f:
            title = f.readline()
        if '"Varnok Chess %s"' % version not in title:
            fail("%s.6 is not of version %s: %s" % (program, version, title.strip()))
    return "man pages, metainfo, entry, icons at %s px and licence installed; version %s throughout" % (
        "/".join(map(str, ICON_SIZES)), version)


def check_desktop(prefix, _):
    entry_file = require_file(entry_path(prefix))
    status, out, err = run(["desktop-file-validate", entry_file])
    if status != 0 or out.strip() or err.strip():
        fail("desktop-file-validate: " + out + err)
    entry = desktop_entry(entry_file)
    require_file(os.path.join(prefix, "bin", entry["Exec"].split()[0]))
    for size in ICON_SIZES:
        require_file(share(prefix, "icons", "hicolor", "%dx%d" % (size, size), "apps", entry["Icon"] + ".png"))
    return "desktop-file-validate passes on %s; its program and icons are installed" % os.path.basename(entry_file)


def check_appstream(prefix, _):
    metainfo = require_file(metainfo_path(prefix))
    for command in (["validate", metainfo], ["validate-tree", prefix]):
        status, out, err = run(["appstreamcli"] + command[:1] + ["--no-net", "--strict", "--pedantic"] + command[1:])
        if status != 0 or ISSUE_LINE.search(out + err):
            fail("appstreamcli %s: status %d\n%s%s" % (command[0], status, out, err))
    component = ElementTree.parse(metainfo).getroot()
    if component.findtext("id") != APP_ID or component.findtext("launchable") != APP_ID + ".desktop":
        fail("the metainfo's id or launchable is not " + APP_ID)
    return "appstreamcli validate and validate-tree pass on %s without a hint" % os.path.basename(metainfo)


def check_man(prefix, _):
    for program in PROGRAMS:
        page = require_file(man_page(prefix, program))
        environment = dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8")
        done = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", page], capture_output=True, text=True,
                              env=environment)
        if done.returncode != 0 or done.stderr.strip():
            fail("man -l %s: status %d\n%s" % (page, done.returncode, done.stderr))
        text = re.sub(".\b", "", done.stdout)  # overstrikes, should the pager's formatting stay
        for heading in MAN_SECTIONS:
            if not re.search("^" + heading + "$", text, re.MULTILINE):
                fail("%s.6 has no section %s" % (program, heading))
        for option in ("--help", "--version"):
            if option not in text:
                fail("%s.6 does not tell of %s" % (program, option))
    return "man -l renders %s without a warning" % " and ".join(p + ".6" for p in PROGRAMS)


CHECKS = {"files": check_files, "desktop": check_desktop, "appstream": check_appstream, "man": check_man}


def main():
    *runner, cmake, build, check = sys.argv[1:]
    if check not in CHECKS:
        fail("no check %r; the checks: %s" % (check, ", ".join(CHECKS)))
    with scratch_folder("varnok-packaging-") as scratch:
        prefix = os.path.join(scratch, "prefix")
        status, _, err = run([cmake, "--install", build, "--prefix", prefix])
        if status != 0:
            fail("cmake --install: " + err)
        print("PASS: " + CHECKS[check](prefix, runner))


if __name__ == "__main__":
    main()
