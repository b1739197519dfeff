#ifndef VARNOK_GAME_REVIEW_ANALYSIS_H
#define VARNOK_GAME_REVIEW_ANALYSIS_H

#include <string>
#include <vector>

// The engine's command that sets the position after the moves from the start ("startpos" or
// "fen <FEN>", as after "position ").
std::string PositionCommand(const std::vector<std::string>& moves, const std::string& start = "startpos");

// What the engine made of one position of a reviewed game.
struct ePositionAnalysis
{
  // For the side to move; as the rules score it when the game is over there.
  int score = 0;
  // The engine's best move and the line it expects, in coordinates and in SAN; empty when the
  // position has no move.
  std::vector<std::string> line, lineSan;
  // Where the move played here was the engine's choice: the score of the best other move.
  bool hasSecond = false;
  int second = 0;
  // This position and every one before it are in the opening book.
  bool book = false;
  // How the game ended here by the rules ("checkmate", "stalemate"); empty otherwise.
  std::string ending;

  std::string Best() const { return line.empty() ? "" : line[0]; }
};

// The engine's analysis of every position of a game, the first before any move, in small
// searches that a caller runs between frames, or all at once. Each position starts from an
// empty table and gets the same node budget, so the same moves get the same analysis on
// every run, whatever was searched before. The engine's position is moved on one move at a
// time; a caller that sets it for something else says so with PositionTaken.
class eReviewAnalysis
{
public:
  explicit eReviewAnalysis(const std::vector<std::string>& moves, const std::string& start = "startpos");

  bool Complete() const { return analysed == positions.size(); }
  // Positions analysed in full, from the first.
  size_t Analysed() const { return analysed; }
  const ePositionAnalysis& Position(size_t k) const { return positions[k]; }
  size_t Positions() const { return positions.size(); }
  // One small search of the next position, or its end.
  void Step();
  // Steps until the whole game is analysed.
  void Finish();
  // The engine's position was set by someone else.
  void PositionTaken() { engineAt = NoPosition; }

private:
  static const size_t NoPosition = size_t(-1);
  void SetEnginePosition(size_t k);
  // The searches of position k are over: its line in SAN, and whether the book holds it.
  void Conclude(size_t k);

  std::vector<std::string> moves;
  std::string start;
  std::vector<ePositionAnalysis> positions;
  size_t analysed = 0;
  // The nodes searched so far in the position under analysis.
  long long nodesSpent = 0;
  size_t engineAt = NoPosition;
  // While the other moves than the one played are searched: those moves; else empty.
  std::string otherMoves;
};

#endif
