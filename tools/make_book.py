#!/usr/bin/env python3
"""Builds a Polyglot opening book from lines of coordinate moves.

Usage: tools/make_book.py <lines.txt> <book.bin>

Each input line is a game opening from the initial position, moves in coordinate
form separated by blanks (e2e4 e7e5 g1f3 ...; castling as the king's two-square
step, e1g1). Text after '#' is a comment. Every position along a line gets an
entry for the move played there; a move's weight is the number of lines that play
it. The random numbers are read from engine/search/book_keys.cpp, so the book and
the engine agree by construction.
"""
import os
import re
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MAX_WEIGHT = 0xFFFF


def load_random64():
    with open(os.path.join(ROOT, "engine", "search", "book_keys.cpp")) as f:
        keys = [int(k, 16) for k in re.findall(r"0x([0-9A-Fa-f]{16})ULL", f.read())]
    if len(keys) != 781:
        sys.exit(f"book_keys.cpp holds {len(keys)} numbers instead of 781")
    return keys


def square(name):
    if len(name) != 2 or name[0] not in "abcdefgh" or name[1] not in "12345678":
        raise ValueError(f"bad square {name!r}")
    return "abcdefgh".index(name[0]) + 8 * (int(name[1]) - 1)


class Board:
    """Just enough of chess to follow opening lines: placement, side, castling, en passant."""

    START = "rnbqkbnrpppppppp" + "." * 32 + "PPPPPPPPRNBQKBNR"

    def __init__(self):
        rows = [self.START[i:i + 8] for i in range(0, 64, 8)]
        self.squares = list("".join(reversed(rows)))  # a1 first
        self.white = True
        self.castling = {"K", "Q", "k", "q"}
        self.ep = None

    def key(self, random64):
        kinds = "pPnNbBrRqQkK"  # Polyglot's piece kind order
        k = 0
        for s, p in enumerate(self.squares):
            if p != ".":
                k ^= random64[64 * kinds.index(p) + s]
        for i, right in enumerate("KQkq"):
            if right in self.castling:
                k ^= random64[768 + i]
        if self.ep is not None and self.pawn_can_take_ep():
            k ^= random64[772 + self.ep % 8]
        if self.white:
            k ^= random64[780]
        return k

    def pawn_can_take_ep(self):
        pawn, rank_offset = ("P", -8) if self.white else ("p", 8)
        behind = self.ep + rank_offset
        return any(0 <= s < 64 and abs(s % 8 - self.ep % 8) == 1 and self.squares[s] == pawn
                   for s in (behind - 1, behind + 1))

    def play(self, text):
        """Plays a move and returns its Polyglot encoding."""
        frm, to = square(text[0:2]), square(text[2:4])
        piece = self.squares[frm]
        if piece == "." or piece.isupper() != self.white:
            raise ValueError(f"{text}: no piece of the side to move on {text[0:2]}")
        target = self.squares[to]
        if target != "." and target.isupper() == self.white:
            raise ValueError(f"{text}: own piece on {text[2:4]}")

        promotion = 0
        encoded_to = to
        if piece in "Kk" and abs(to - frm) == 2:
            rook_from = frm + 3 if to > frm else frm - 4
            rook_to = frm + 1 if to > frm else frm - 1
            self.squares[rook_to], self.squares[rook_from] = self.squares[rook_from], "."
            encoded_to = rook_from  # the format stores castling as the king taking its rook
        if piece in "Pp" and to == self.ep:
            self.squares[to - 8 if self.white else to + 8] = "."
        if len(text) == 5:
            promotion = "nbrq".index(text[4]) + 1
            piece = text[4].upper() if self.white else text[4]

        self.squares[to], self.squares[frm] = piece, "."
        self.ep = (frm + to) // 2 if piece in "Pp" and abs(to - frm) == 16 else None
        for s, rights in ((4, "KQ"), (60, "kq"), (0, "Q"), (7, "K"), (56, "q"), (63, "k")):
            if s in (frm, to):
                self.castling -= set(rights)
        self.white = not self.white
        return encoded_to | (frm << 6) | (promotion << 12)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    random64 = load_random64()
    weights = {}
    with open(sys.argv[1]) as f:
        for number, line in enumerate(f, 1):
            board = Board()
            for text in line.split("#")[0].split():
                try:
                    key, move = board.key(random64), board.play(text)
                except ValueError as error:
                    sys.exit(f"{sys.argv[1]}:{number}: {error}")
                weights[(key, move)] = min(weights.get((key, move), 0) + 1, MAX_WEIGHT)

    # Sorted by key as the format requires; the most played move first within a key.
    entries = sorted(weights.items(), key=lambda e: (e[0][0], -e[1], e[0][1]))
    with open(sys.argv[2], "wb") as out:
        for (key, move), weight in entries:
            out.write(struct.pack(">QHHI", key, move, weight, 0))
    print(f"{len(entries)} entries written to {sys.argv[2]}")


if __name__ == "__main__":
    main()
