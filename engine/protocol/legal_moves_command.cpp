/*
 * Answers with one sorted line of moves, made by generating the moves of the kept position,
 * filtering them by origin square and sorting their texts.
 */
#include "engine/protocol/legal_moves_command.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/movegen.h"
#include "engine/core/notation.h"
#include "engine/core/position.h"
#include "engine/protocol/interpreter.h"
#include "engine/protocol/uci_command.h"

namespace {

// The length is tested before either character is read. "e4" becomes File(4) and Rank(3); "E4" or
// "e9" gives SquareNone.
Square square_from_name(const std::string& name) {
  if (name.size() != 2 || name[0] < 'a' || name[0] > 'h' || name[1] < '1' || name[1] > '8')
    return SquareNone;
  return make_square(File(name[0] - 'a'), Rank(name[1] - '1'));
}

}  // namespace

void list_legal_moves(UCI_Command& channel) {
  Square from = SquareNone;
  std::string name;
  if (channel >> name) {
    from = square_from_name(name);
    // SquareNone also means "no filter" below, so a bad name has to end here or it would list
    // every move.
    if (from == SquareNone) {
      channel << "Invalid square: " << name << endl;
      return;
    }
  }

  MoveStack moves[MaxMovesPerPosition];
  const MoveStack* last = generate_moves(RootPosition, moves);
  std::vector<std::string> texts;
  for (const MoveStack* cur = moves; cur != last; ++cur)
    if (from == SquareNone || move_from(cur->move) == from)
      texts.push_back(move_to_string(cur->move));
  std::sort(texts.begin(), texts.end());

  std::string line;
  for (const std::string& text : texts)
    line += (line.empty() ? "" : " ") + text;
  channel << line << endl;
}
