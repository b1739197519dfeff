#include <string>
#include <vector>

#include "engine/core/movegen.h"
#include "engine/core/notation.h"
#include "engine/core/position.h"
#include "engine/protocol/board_commands.h"
#include "engine/protocol/interpreter.h"
#include "engine/protocol/uci_command.h"

namespace {

std::string square_name(Square s) { return {char('a' + square_file(s)), char('1' + square_rank(s))}; }

// What must follow a piece letter so that no other legal move of the same kind of
// piece to the same square fits: nothing, the origin's file, its rank, or both.
std::string origin_hint(const Position& pos, Move m) {
  const Square from = move_from(m), to = move_to(m);
  bool rival = false, sameFile = false, sameRank = false;
  MoveStack moves[MaxMovesPerPosition];
  const MoveStack* last = generate_moves(pos, moves);
  for (const MoveStack* cur = moves; cur != last; ++cur) {
    const Square other = move_from(cur->move);
    if (other == from || move_to(cur->move) != to || move_is_castle(cur->move) ||
        pos.type_of_piece_on(other) != pos.type_of_piece_on(from))
      continue;
    rival = true;
    sameFile |= square_file(other) == square_file(from);
    sameRank |= square_rank(other) == square_rank(from);
  }
  const std::string name = square_name(from);
  if (!rival)
    return "";
  if (!sameFile)
    return name.substr(0, 1);
  if (!sameRank)
    return name.substr(1, 1);
  return name;
}

// The move as short algebraic text, without the check mark; pos is before the move.
std::string san_body(const Position& pos, Move m) {
  if (move_is_castle(m))
    return move_to(m) > move_from(m) ? "O-O" : "O-O-O";
  const Square from = move_from(m);
  const PieceType piece = pos.type_of_piece_on(from);
  const bool capture = pos.move_is_capture(m);
  std::string text;
  if (piece == Pawn) {
    if (capture)
      text = square_name(from).substr(0, 1);
  } else
    text = std::string(1, piece_type_to_char(piece, true)) + origin_hint(pos, m);
  if (capture)
    text += 'x';
  text += square_name(move_to(m));
  if (move_is_promotion(m))
    text += std::string("=") + piece_type_to_char(move_promotion(m), true);
  return text;
}

}  // namespace

void write_san(UCI_Command& channel) {
  std::vector<std::string> words;
  std::string word;
  while (channel >> word)
    if (!word.empty())  // double and trailing spaces separate nothing
      words.push_back(word);

  Position pos;
  pos.Create(RootPosition, 0);
  size_t first = 0;
  if (!words.empty() && words[0] == "startpos") {
    pos.from_fen(StartPosition);
    first = 1;
  }

  // One record per move: the position refers back to all of them.
  std::vector<StateInfo> states(words.size());
  std::string line;
  for (size_t i = first; i < words.size(); ++i) {
    const Move move = move_from_string(pos, words[i]);
    if (!move_is_legal(pos, move)) {
      channel << words[i] << ": illegal move" << endl;
      return;
    }
    std::string san = san_body(pos, move);
    pos.do_move(move, states[i]);
    if (pos.is_mate())
      san += '#';
    else if (pos.is_check())
      san += '+';
    line += (line.empty() ? "" : " ") + san;
  }
  channel << line << endl;
}
