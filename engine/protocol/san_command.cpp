#include "engine/protocol/san_command.h"

#include <string>
#include <vector>

#include "engine/core/movegen.h"
#include "engine/core/notation.h"
#include "engine/core/position.h"
#include "engine/protocol/interpreter.h"
#include "engine/protocol/pgn_text.h"
#include "engine/protocol/uci_command.h"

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
    line += (line.empty() ? "" : " ") + move_to_san(pos, move);
    pos.do_move(move, states[i]);
  }
  channel << line << endl;
}
