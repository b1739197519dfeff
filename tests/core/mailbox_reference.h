/*
 * Reads a FEN string into a board, lists its legal moves and counts the leaves of the move tree.
 * The constructor fills the whole state: squares, side to move, castling rooks and en-passant
 * square. legal_moves takes candidates from pseudo_moves and tries each with make on a copy; perft
 * repeats that ply by ply. make does not check its argument, so it expects a move generated for
 * that same board, and there is no undo because callers keep the old board.
 */
#ifndef VARNOK_TESTS_CORE_MAILBOX_REFERENCE_H
#define VARNOK_TESTS_CORE_MAILBOX_REFERENCE_H

// A deliberately plain second move generator for checking the engine's: a square array,
// moves found by stepping in directions, legality by making the move on a copy and
// asking whether the own king is attacked. It shares no code with the engine. Castling
// follows the Chess960 rules (standard chess is a special case of them).

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace mailbox {

// Squares count from a1 = 0 along the ranks to h8 = 63. When castling, to is the king's final
// square and castleRook the rook's starting one.
struct Move {
  int from, to;
  char promotion;  // 0, or 'n', 'b', 'r', 'q'
  bool enPassant;
  int castleRook;  // square of the castling rook, -1 when the move is no castling
};

class Board {
public:
  // Reads the first four FEN fields; "KQkq" name the outermost rooks, file letters name
  // the castling rook's file.
  explicit Board(const std::string& fen) {
    for (char& c : squares)
      c = '.';
    size_t i = 0;
    int rank = 7, file = 0;
    // FEN starts at a8: in r3k2r the first r goes to 56, 3 moves the file from 1 to 4, k lands on
    // 60 and the last r on 63.
    for (; fen[i] != ' '; i++) {
      char c = fen[i];
      if (c == '/') {
        rank--;
        file = 0;
      } else if (c >= '1' && c <= '8')
        file += c - '0';
      else
        squares[rank * 8 + file++] = c;
    }
    white = fen[++i] == 'w';
    i += 2;
    for (; fen[i] != ' '; i++) {
      char c = fen[i];
      if (c == '-')
        continue;
      const int color = c >= 'a' ? 1 : 0;
      const int first = color ? 56 : 0;
      const char rook = color ? 'r' : 'R';
      const int king = king_square(color);
      const char lower = char(c | 0x20);
      if (lower == 'k') {
        // Scans from the h-file towards the king, so the first rook met is the outermost.
        for (int s = first + 7; s > king; s--)
          if (squares[s] == rook) {
            add_castle_rook(color, s);
            break;
          }
      } else if (lower == 'q') {
        for (int s = first; s < king; s++)
          if (squares[s] == rook) {
            add_castle_rook(color, s);
            break;
          }
      } else
        add_castle_rook(color, first + (lower - 'a'));
    }
    i++;
    // For d6 this gives 3 + 8 * 5 = 43.
    epSquare = fen[i] == '-' ? -1 : (fen[i] - 'a') + 8 * (fen[i + 1] - '1');
  }

  std::vector<Move> legal_moves() const {
    std::vector<Move> result;
    for (const Move& m : pseudo_moves()) {
      Board next = *this;
      next.make(m);
      // make flipped the side in the copy; this board's white still names the mover, whose king
      // must not be attacked.
      if (!next.attacked(next.king_square(white ? 0 : 1), white ? 1 : 0))
        result.push_back(m);
    }
    return result;
  }

  void make(const Move& m) {
    const int us = white ? 0 : 1;
    const char piece = squares[m.from];
    if (m.castleRook >= 0) {
      const bool kingSide = m.castleRook > m.from;
      const int first = us ? 56 : 0;
      // Both squares are cleared before either piece is placed. With king f1 and rook g1 the two
      // swap places, and moving them one after the other would erase one.
      squares[m.from] = '.';
      squares[m.castleRook] = '.';
      squares[first + (kingSide ? 6 : 2)] = us ? 'k' : 'K';
      squares[first + (kingSide ? 5 : 3)] = us ? 'r' : 'R';
      castleRooks[us].clear();
    } else {
      // The captured pawn stands behind the target: for White's e5d6, 43 - 8 = 35 is d5.
      if (m.enPassant)
        squares[m.to + (white ? -8 : 8)] = '.';
      squares[m.to] = m.promotion ? (white ? char(m.promotion - 32) : m.promotion) : piece;
      squares[m.from] = '.';
      if (piece == 'K' || piece == 'k')
        castleRooks[us].clear();
    }
    // Both sides' rights are looked at: from covers a rook that moves away, to one that is
    // captured. The index stays put after an erase because the next entry slides into it.
    for (auto& rooks : castleRooks)
      for (size_t i = 0; i < rooks.size();)
        if (rooks[i] == m.from || rooks[i] == m.to)
          rooks.erase(rooks.begin() + long(i));
        else
          i++;
    // Set after every double step, even when no pawn can take: e2e4 gives (12 + 28) / 2 = 20,
    // which is e3.
    epSquare = (piece == 'P' || piece == 'p') && std::abs(m.to - m.from) == 16 ? (m.from + m.to) / 2 : -1;
    white = !white;
  }

  // Coordinate text with castling as king square to rook square.
  static std::string text(const Move& m) {
    // A king on f1 castling with h1 ends on g1, the same square as a plain step; naming the rook's
    // square keeps f1h1 and f1g1 apart.
    const int to = m.castleRook >= 0 ? m.castleRook : m.to;
    std::string s = {char('a' + m.from % 8), char('1' + m.from / 8), char('a' + to % 8), char('1' + to / 8)};
    if (m.promotion)
      s += m.promotion;
    return s;
  }

private:
  static bool on_board(int file, int rank) { return file >= 0 && file < 8 && rank >= 0 && rank < 8; }
  static bool is_white(char c) { return c >= 'A' && c <= 'Z'; }
  static bool is_black(char c) { return c >= 'a' && c <= 'z'; }
  bool own(char c) const { return white ? is_white(c) : is_black(c); }
  bool enemy(char c) const { return white ? is_black(c) : is_white(c); }

  void add_castle_rook(int color, int s) { castleRooks[color].push_back(s); }

  int king_square(int color) const {
    for (int s = 0; s < 64; s++)
      if (squares[s] == (color ? 'k' : 'K'))
        return s;
    return -1;
  }

  // Whether a piece of the given colour (0 white) attacks s.
  bool attacked(int s, int byColor) const {
    // Looks outward from s: a piece attacks s when its own step or ray, walked backwards, meets
    // it. The side to move plays no part, so either colour can be asked about.
    const int file = s % 8, rank = s / 8;
    auto piece_at = [&](int f, int r) { return on_board(f, r) ? squares[r * 8 + f] : '.'; };
    auto is = [&](char c, char whiteLetter) { return c == (byColor ? char(whiteLetter + 32) : whiteLetter); };
    // Pawns capture forwards, so a white one attacking e4 stands a rank below, on d3 or f3.
    const int pawnRank = byColor ? rank + 1 : rank - 1;
    if (is(piece_at(file - 1, pawnRank), 'P') || is(piece_at(file + 1, pawnRank), 'P'))
      return true;
    for (auto& d : KnightSteps)
      if (is(piece_at(file + d[0], rank + d[1]), 'N'))
        return true;
    for (auto& d : KingSteps)
      if (is(piece_at(file + d[0], rank + d[1]), 'K'))
        return true;
    for (int k = 0; k < 8; k++) {
      const bool diagonal = KingSteps[k][0] && KingSteps[k][1];
      for (int f = file + KingSteps[k][0], r = rank + KingSteps[k][1]; on_board(f, r);
           f += KingSteps[k][0], r += KingSteps[k][1]) {
        char c = squares[r * 8 + f];
        if (c == '.')
          continue;
        if (is(c, 'Q') || is(c, diagonal ? 'B' : 'R'))
          return true;
        break;
      }
    }
    return false;
  }

  void add_pawn_move(std::vector<Move>& moves, int from, int to, bool enPassant) const {
    // A promotion counts as four moves. En passant never ends on a last rank, so its flag can be
    // false here.
    if (to / 8 == 0 || to / 8 == 7)
      for (char p : {'q', 'r', 'b', 'n'})
        moves.push_back({from, to, p, false, -1});
    else
      moves.push_back({from, to, 0, enPassant, -1});
  }

  std::vector<Move> pseudo_moves() const {
    std::vector<Move> moves;
    const int forward = white ? 1 : -1;
    for (int s = 0; s < 64; s++) {
      const char c = squares[s];
      if (!own(c))
        continue;
      const int file = s % 8, rank = s / 8;
      const char type = char(c | 0x20);
      if (type == 'p') {
        const int r1 = rank + forward;
        if (on_board(file, r1) && squares[r1 * 8 + file] == '.') {
          add_pawn_move(moves, s, r1 * 8 + file, false);
          // Used as an index only after the rank test below; from the start rank it is on the
          // board.
          const int r2 = r1 + forward;
          if (rank == (white ? 1 : 6) && squares[r2 * 8 + file] == '.')
            moves.push_back({s, r2 * 8 + file, 0, false, -1});
        }
        for (int df : {-1, 1}) {
          if (!on_board(file + df, r1))
            continue;
          const int to = r1 * 8 + file + df;
          if (enemy(squares[to]))
            add_pawn_move(moves, s, to, false);
          else if (to == epSquare)
            add_pawn_move(moves, s, to, true);
        }
      } else if (type == 'n' || type == 'k') {
        for (auto& d : type == 'n' ? KnightSteps : KingSteps)
          if (on_board(file + d[0], rank + d[1]) && !own(squares[(rank + d[1]) * 8 + file + d[0]]))
            moves.push_back({s, (rank + d[1]) * 8 + file + d[0], 0, false, -1});
      } else {
        for (int k = 0; k < 8; k++) {
          const bool diagonal = KingSteps[k][0] && KingSteps[k][1];
          if ((type == 'b' && !diagonal) || (type == 'r' && diagonal))
            continue;
          for (int f = file + KingSteps[k][0], r = rank + KingSteps[k][1]; on_board(f, r);
               f += KingSteps[k][0], r += KingSteps[k][1]) {
            // An own piece stops the ray before its square, an enemy piece after it, as a capture.
            if (own(squares[r * 8 + f]))
              break;
            moves.push_back({s, r * 8 + f, 0, false, -1});
            if (squares[r * 8 + f] != '.')
              break;
          }
        }
      }
    }
    add_castling(moves);
    return moves;
  }

  // The king and the rook may only cross empty squares (or each other's), and the
  // king may not start, pass or land in check; landing is checked by legal_moves.
  void add_castling(std::vector<Move>& moves) const {
    const int us = white ? 0 : 1;
    const int king = king_square(us);
    const int first = us ? 56 : 0;
    for (int rook : castleRooks[us]) {
      const bool kingSide = rook > king;
      const int kingTo = first + (kingSide ? 6 : 2), rookTo = first + (kingSide ? 5 : 3);
      // The span covers both paths: king b1 with rook a1 castles to c1 and d1, so a1 to d1 is
      // examined and c1 and d1 must be empty.
      const int low = std::min(std::min(king, kingTo), std::min(rook, rookTo));
      const int high = std::max(std::max(king, kingTo), std::max(rook, rookTo));
      bool ok = true;
      for (int s = low; s <= high && ok; s++)
        ok = s == king || s == rook || squares[s] == '.';
      // The rook is still in place here and can hide an attacker: with king d1, rook b1 and an
      // enemy rook on a1, c1 looks free, but once the rook has gone to d1 the king on c1 is
      // attacked, which legal_moves finds.
      for (int s = std::min(king, kingTo); s <= std::max(king, kingTo) && ok; s++)
        ok = !attacked(s, 1 - us);
      if (ok)
        moves.push_back({king, kingTo, 0, false, rook});
    }
  }

  static constexpr int KnightSteps[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
  // Each pair is file, then rank. These are also the eight ray directions; a step with both parts
  // non-zero is a diagonal.
  static constexpr int KingSteps[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {-1, 1}, {1, -1}};

  char squares[64];
  bool white = true;
  int epSquare = -1;
  std::vector<int> castleRooks[2];
};

// depth must be at least 1, where the recursion ends. The last ply is counted by the length of the
// move list, without making those moves.
inline uint64_t perft(const Board& board, int depth) {
  const std::vector<Move> moves = board.legal_moves();
  if (depth == 1)
    return moves.size();
  uint64_t nodes = 0;
  for (const Move& m : moves) {
    Board next = board;
    next.make(m);
    nodes += perft(next, depth - 1);
  }
  return nodes;
}

}  // namespace mailbox

#endif
