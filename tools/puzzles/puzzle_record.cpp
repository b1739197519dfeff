#include "tools/puzzles/puzzle_record.h"

#include <cctype>
#include <cstdint>

#include "tools/puzzles/board_facts.h"

const char* const PuzzleCsvHeader =
    "PuzzleId,FEN,Moves,Rating,RatingDeviation,Popularity,NbPlays,Themes,GameUrl,OpeningTags";

namespace {

// Solver moves of lichess's length themes; above the last, "veryLong".
const char* const LengthThemes[] = {"oneMove", "short", "long"};
// Up to mate in five a mate has its own theme.
constexpr int MateThemeMax = 5;
// The lead from which lichess calls a position crushing rather than an advantage.
constexpr int CrushingCentipawns = 600;
// Pieces beside kings and pawns at which a game is an endgame; plies within the opening.
constexpr int EndgamePieces = 6;
constexpr int OpeningPlies = 20;

std::string join(const std::vector<std::string>& words, char separator) {
  std::string text;
  for (const std::string& w : words) text += (text.empty() ? "" : std::string(1, separator)) + w;
  return text;
}

// The letters of U+00C0 to U+00FF without their accents ('-' where none fits), so that
// "Réti" is tagged "Reti" as lichess tags it.
const char LatinLetters[] = "AAAAAAACEEEEIIIIDNOOOOO-OUUUUYTsaaaaaaaceeeeiiiidnooooo-ouuuuyty";

// Letters and digits kept, spaces as underscores, other signs dropped, as lichess writes them.
std::string tag_word(const std::string& text) {
  std::string tag;
  for (size_t i = 0; i < text.size(); i++) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // A two-byte UTF-8 letter of Latin-1: 0xC3 then 0x80 to 0xBF.
    if (c == 0xC3 && i + 1 < text.size()) c = static_cast<unsigned char>(LatinLetters[text[++i] & 0x3F]);
    if (std::isalnum(c))
      tag += char(c);
    else if (c == ' ' && !tag.empty() && tag.back() != '_')
      tag += '_';
  }
  while (!tag.empty() && tag.back() == '_') tag.pop_back();
  return tag;
}

}  // namespace

std::vector<std::string> puzzle_themes(const PuzzleLine& line, const std::string& startFen, int gamePly) {
  std::vector<std::string> themes;
  const int solverMoves = int(line.moves.size() + 1) / 2;
  if (line.mateIn) {
    themes.push_back("mate");
    if (solverMoves <= MateThemeMax) themes.push_back("mateIn" + std::to_string(solverMoves));
  } else
    themes.push_back(line.startCentipawns >= CrushingCentipawns ? "crushing" : "advantage");
  const int lengths = int(sizeof LengthThemes / sizeof *LengthThemes);
  themes.push_back(solverMoves <= lengths ? LengthThemes[solverMoves - 1] : "veryLong");
  const int pieces = piece_count(startFen);
  themes.push_back(pieces <= EndgamePieces ? "endgame" : gamePly < OpeningPlies ? "opening" : "middlegame");
  for (size_t i = 0; i < line.moves.size(); i += 2)
    if (line.moves[i].size() == 5) {
      themes.push_back("promotion");
      break;
    }
  return themes;
}

std::string opening_tags(const std::string& openingName) {
  const size_t colon = openingName.find(':');
  const std::string family = tag_word(openingName.substr(0, colon));
  if (colon == std::string::npos) return family;
  return family + " " + tag_word(openingName);
}

std::string puzzle_id(const Puzzle& puzzle, int attempt) {
  // FNV-1a over the position, the moves and the attempt that resolves a clash.
  uint64_t hash = 14695981039346656037ull;
  const std::string text = puzzle.fen + " " + join(puzzle.moves, ' ') + " " + std::to_string(attempt);
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  static const char Digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  std::string id;
  for (int i = 0; i < 5; i++, hash /= 62) id += Digits[hash % 62];
  return id;
}

std::string csv_row(const std::string& id, const Puzzle& puzzle) {
  return id + "," + puzzle.fen + "," + join(puzzle.moves, ' ') + "," + std::to_string(puzzle.rating) + "," +
         std::to_string(puzzle.ratingDeviation) + ",0,0," + join(puzzle.themes, ' ') + ",," + puzzle.openingTags;
}
