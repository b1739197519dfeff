"""How quillfern is linked, read from its ELF headers (so a cross-built one is checked without
running it): "static", the default, is a fixed-address program with no loader; "dynamic-pie",
what VARNOK_DYNAMIC_ENGINE builds for distributions, is position-independent and loaded with
its shared libraries.

Usage: linkage_test.py <program> static|dynamic-pie
"""

import struct
import sys

ET_EXEC, ET_DYN = 2, 3
PT_DYNAMIC, PT_INTERP = 2, 3


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def elf_layout(path):
    """The file type and the types of the program headers."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"\x7fELF":
        fail(path + " is not an ELF file")
    wide, order = data[4] == 2, "<" if data[5] == 1 else ">"
    (kind,) = struct.unpack_from(order + "H", data, 16)
    if wide:
        (table,) = struct.unpack_from(order + "Q", data, 32)
        entry_size, count = struct.unpack_from(order + "HH", data, 54)
    else:
        (table,) = struct.unpack_from(order + "I", data, 28)
        entry_size, count = struct.unpack_from(order + "HH", data, 42)
    segments = {struct.unpack_from(order + "I", data, table + i * entry_size)[0] for i in range(count)}
    return kind, segments


def main():
    program, wanted = sys.argv[1:]
    kind, segments = elf_layout(program)
    loaded = PT_INTERP in segments and PT_DYNAMIC in segments
    found = {(ET_EXEC, False): "static", (ET_DYN, True): "dynamic-pie"}.get((kind, loaded), "something else")
    if found != wanted:
        fail("%s is linked %s (ELF type %d, %s loader), not %s" % (program, found, kind,
                                                                   "a" if PT_INTERP in segments else "no", wanted))
    print("PASS: %s is linked %s" % (program, wanted))


if __name__ == "__main__":
    main()
