// Checks a saved game ("varnok-chess.cfg") the way the game will read it back: three
// lines "side: white|black", "difficulty: <a level's word>", "moves: <coordinate moves>",
// every move legal in turn from the start position.
// Usage: saved_game_check <file>; prints one line, exit status 0 when the file is sound.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/protocol/application.h"
#include "game/difficulty.h"
#include "tools/soak/game_record.h"

namespace {

int bad(const std::string& file, const std::string& why) {
  std::printf("BAD %s: %s\n", file.c_str(), why.c_str());
  return 1;
}

// The value after "key: " when the line has that key.
bool value_of(const std::string& line, const std::string& key, std::string& value) {
  const std::string prefix = key + ": ";
  if (line.compare(0, prefix.size(), prefix) != 0)
    return false;
  value = line.substr(prefix.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: saved_game_check <varnok-chess.cfg>\n");
    return 2;
  }
  const std::string file = argv[1];
  std::ifstream in(file, std::ios::binary);
  if (!in)
    return bad(file, "cannot be opened");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  if (lines.size() != 3)
    return bad(file, "has " + std::to_string(lines.size()) + " lines instead of 3");

  std::string side, difficulty, moves;
  if (!value_of(lines[0], "side", side) || (side != "white" && side != "black"))
    return bad(file, "first line is not \"side: white|black\": \"" + lines[0] + "\"");
  bool known = false;
  if (value_of(lines[1], "difficulty", difficulty))
    for (int i = 0; difficulty_names[i]; i++)
      known = known || difficulty == difficulty_names[i];
  if (!known)
    return bad(file, "second line is not \"difficulty: easy|normal|hard\": \"" + lines[1] + "\"");
  if (!value_of(lines[2], "moves", moves))
    return bad(file, "third line is not \"moves: ...\": \"" + lines[2] + "\"");

  Application::initialize();
  GameRecord record;
  std::istringstream words(moves);
  for (std::string text; words >> text;) {
    // Draws by rule are the game's to judge (it asks the engine); no move follows mate or stalemate.
    const GameRecord::Outcome outcome = record.outcome();
    if (outcome == GameRecord::Checkmate || outcome == GameRecord::Stalemate)
      return bad(file, "move " + std::to_string(record.ply() + 1) + " \"" + text + "\" after " + outcome_name(outcome));
    const Move m = record.legal_move(text);
    if (m == MoveNone)
      return bad(file, "move " + std::to_string(record.ply() + 1) + " \"" + text + "\" is not legal after \"" +
                           record.move_text() + "\"");
    record.play(m);
  }
  std::printf("OK %s: side %s, difficulty %s, %d moves, %s\n", file.c_str(), side.c_str(), difficulty.c_str(),
              record.ply(), outcome_name(record.outcome()));
  Application::free_resources();
  return 0;
}
