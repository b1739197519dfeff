#include "engine/protocol/san_command.h"

#include <string>
#include <vector>

#include "engine/core/movegen.h"
#include "engine/core/notation.h"
#include "engine/core/position.h"
#include "engine/core/san_reading.h"
#include "engine/protocol/interpreter.h"
#include "engine/protocol/pgn_text.h"
#include "engine/protocol/start_words.h"
#include "engine/protocol/uci_command.h"

namespace {

// The moves of the command, played in turn from the kept position (or from the initial one
// after "startpos", or from a FEN after "fen"), each read by `read` and written by `write` on one line; the first word
// that names no legal move is reported instead. The kept position does not change.
void translate_moves(UCI_Command& channel, Move (*read)(const Position&, const std::string&),
                     std::string (*write)(const Position&, Move)) {
  std::vector<std::string> words;
  std::string word;
  while (channel >> word)
    if (!word.empty())  // double and trailing spaces separate nothing
      words.push_back(word);

  Position pos;
  pos.Create(RootPosition, 0);
  size_t first = 0;
  if (!read_start(words, pos, first)) {
    channel << "fen: illegal position" << endl;
    return;
  }

  // One record per move: the position refers back to all of them.
  std::vector<StateInfo> states(words.size());
  std::string line;
  for (size_t i = first; i < words.size(); ++i) {
    const Move move = read(pos, words[i]);
    if (move == MoveNone || !move_is_legal(pos, move)) {
      channel << words[i] << ": illegal move" << endl;
      return;
    }
    line += (line.empty() ? "" : " ") + write(pos, move);
    pos.do_move(move, states[i]);
  }
  channel << line << endl;
}

Move read_coordinates(const Position& pos, const std::string& text) { return move_from_string(pos, text); }
std::string write_coordinates(const Position&, Move move) { return move_to_string(move); }

}  // namespace

void write_san(UCI_Command& channel) { translate_moves(channel, read_coordinates, move_to_san); }

void read_san(UCI_Command& channel) { translate_moves(channel, move_from_san, write_coordinates); }
