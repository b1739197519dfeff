#include "tools/soak/game_record.h"

#include <algorithm>

#include "engine/core/movegen.h"
#include "engine/core/notation.h"

GameRecord::GameRecord() : pos(StartPosition, 0) { keys.push_back(pos.get_key()); }

std::vector<Move> GameRecord::legal_moves() const {
  MoveStack moves[MaxMovesPerPosition];
  const MoveStack* last = generate_moves(pos, moves);
  std::vector<Move> list;
  for (const MoveStack* m = moves; m != last; ++m)
    list.push_back(m->move);
  return list;
}

Move GameRecord::legal_move(const std::string& text) const {
  const Move named = move_from_string(pos, text);
  if (named == MoveNone)
    return MoveNone;
  for (Move m : legal_moves())
    if (m == named)
      return m;
  return MoveNone;
}

void GameRecord::play(Move m) {
  moveTexts.push_back(move_to_string(m));
  states.emplace_back();
  pos.do_move(m, states.back());
  keys.push_back(pos.get_key());
}

int GameRecord::repetitions() const {
  // Only positions since the last capture or pawn move can recur, with the same side to move.
  const int window = std::min(pos.rule_50_counter(), int(keys.size()) - 1);
  int count = 0;
  for (int back = 2; back <= window; back += 2)
    count += keys[keys.size() - 1 - back] == pos.get_key();
  return count;
}

bool GameRecord::insufficient_material() const {
  if (pos.pieces(Pawn) | pos.pieces(Rook) | pos.pieces(Queen))
    return false;
  if (count_1s(pos.pieces(Knight) | pos.pieces(Bishop)) <= 1)
    return true;
  if (pos.pieces(Knight))
    return false;
  // Bishops only, all on squares of one colour: no mate is possible.
  int onDark = 0, onLight = 0;
  for (Square s = SquareA1; s <= SquareH8; ++s)
    if (pos.type_of_piece_on(s) == Bishop)
      (square_color(s) == Dark ? onDark : onLight)++;
  return onDark == 0 || onLight == 0;
}

GameRecord::Outcome GameRecord::outcome() const {
  if (legal_moves().empty())
    return pos.is_check() ? Checkmate : Stalemate;
  if (pos.rule_50_counter() >= 100)
    return FiftyMoves;
  if (repetitions() >= 2)
    return Threefold;
  if (insufficient_material())
    return InsufficientMaterial;
  return Ongoing;
}

std::string GameRecord::move_text() const {
  std::string text;
  for (const std::string& m : moveTexts)
    text += (text.empty() ? "" : " ") + m;
  return text;
}

const char* outcome_name(GameRecord::Outcome outcome) {
  switch (outcome) {
    case GameRecord::Checkmate: return "checkmate";
    case GameRecord::Stalemate: return "stalemate";
    case GameRecord::FiftyMoves: return "fifty-move rule";
    case GameRecord::Threefold: return "threefold repetition";
    case GameRecord::InsufficientMaterial: return "insufficient material";
    case GameRecord::Ongoing: break;
  }
  return "ongoing";
}
