/*
 * Converts coordinate moves to standard algebraic notation and numbers them as PGN movetext.
 * print_pgn_movetext gathers the words, lets read_start set up a local position and find the first
 * move, then for each word checks legality, writes the move and plays it. move_to_san builds the
 * text of one move from the position before it, asking disambiguation for the origin and
 * check_mark for the ending.
 */
#include "engine/protocol/pgn_text.h"

#include <cstdlib>
#include <vector>

#include "engine/core/movegen.h"
#include "engine/core/notation.h"
#include "engine/core/position.h"
#include "engine/protocol/start_words.h"
#include "engine/protocol/uci_command.h"

namespace {

// Indexed directly by piece type, so the order of the letters must follow the values of the types.
const char PieceLetters[] = " PNBRQK";
// Of "fen" and its fields, the word that holds the full-move number.
const size_t MoveNumberWord = 6;

std::string square_text(Square s) {
  return {char('a' + square_file(s)), char('1' + square_rank(s))};
}

// File, rank or both of the origin, when another piece of the same kind reaches the same square.
std::string disambiguation(const Position& pos, Move m) {
  MoveStack moves[MaxMovesPerPosition];
  const MoveStack* last = generate_moves(pos, moves);
  const Square from = move_from(m);
  bool rival = false, sameFile = false, sameRank = false;
  for (const MoveStack* cur = moves; cur != last; ++cur) {
    const Square other = move_from(cur->move);
    // Moves from the same origin are no rivals, and comparing whole pieces keeps other kinds out.
    if (other == from || move_to(cur->move) != move_to(m) || pos.piece_on(other) != pos.piece_on(from))
      continue;
    rival = true;
    sameFile |= square_file(other) == square_file(from);
    sameRank |= square_rank(other) == square_rank(from);
  }
  // The file is preferred, then the rank, then both. Knights on b1 and f3 reaching d2 differ in
  // file, so the first is "Nbd2"; rooks on a1 and a5 reaching a3 share it, so the first is "R1a3".
  if (!rival)
    return "";
  if (!sameFile)
    return std::string(1, char('a' + square_file(from)));
  if (!sameRank)
    return std::string(1, char('1' + square_rank(from)));
  return square_text(from);
}

// Plays the move on a copy, so pos stays as the caller has it.
std::string check_mark(const Position& pos, Move m) {
  Position after(pos, 0);
  StateInfo state;
  after.do_move(m, state);
  if (!after.is_check())
    return "";
  return after.is_mate() ? "#" : "+";
}

}  // namespace

std::string move_to_san(const Position& pos, Move m) {
  const Square from = move_from(m), to = move_to(m);
  std::string san;
  if (move_is_castle(m))
    san = to > from ? "O-O" : "O-O-O";
  else if (pos.type_of_piece_on(from) == Pawn) {
    // A pawn capture names its file of origin, as in "exd5", which is why pawns skip
    // disambiguation.
    if (pos.move_is_capture(m))
      san = std::string(1, char('a' + square_file(from))) + "x";
    san += square_text(to);
    if (move_is_promotion(m))
      san += std::string("=") + PieceLetters[move_promotion(m)];
  } else {
    san = PieceLetters[pos.type_of_piece_on(from)] + disambiguation(pos, m);
    if (pos.move_is_capture(m))
      san += "x";
    san += square_text(to);
  }
  return san + check_mark(pos, m);
}

void print_pgn_movetext(UCI_Command& channel) {
  std::vector<std::string> words;
  for (std::string word; channel >> word;)
    if (!word.empty())
      words.push_back(word);
  Position pos(StartPosition, 0);
  size_t first = 0;
  if (!read_start(words, pos, first)) {
    channel << "fen: illegal position" << endl;
    return;
  }
  // A game set up from a FEN is numbered from its move number, "12..." when Black begins.
  const int counted = first > MoveNumberWord ? std::atoi(words[MoveNumberWord].c_str()) : 0;
  // A missing, zero or unreadable move number counts as 1.
  const int firstNumber = counted > 0 ? counted : 1;
  const int blackFirst = pos.side_to_move() == Black;
  std::string text;
  for (size_t i = first; i < words.size(); ++i) {
    const std::string& word = words[i];
    // Counted from White's half of the first move, so even plies are White's. With Black to move
    // at 12, the first ply is 1 and prints "12..."; the next is 2 and prints 12 + 2 / 2 = "13.".
    const int ply = int(i - first) + blackFirst;
    const Move m = move_from_string(pos, word);
    if (!move_is_legal(pos, m)) {
      channel << word << ": illegal move" << endl;
      return;
    }
    if (ply % 2 == 0)
      text += (text.empty() ? "" : " ") + std::to_string(firstNumber + ply / 2) + ".";
    else if (text.empty())
      text += std::to_string(firstNumber) + "...";
    // Must come before do_move, since the notation describes the move from the position it is
    // played in.
    text += " " + move_to_san(pos, m);
    // Detached, the position keeps no pointer into the one reused state record.
    StateInfo state;
    pos.do_move(m, state);
    pos.detach();
  }
  channel << "pgn " << text << endl;
}
