#ifndef VARNOK_GAME_CHESS_GAME_H
#define VARNOK_GAME_CHESS_GAME_H

#include <cstddef>
#include <string>
#include <vector>

#include "game/move.h"

// How the game stands after its last move, or how it ended.
enum eResult
{
  ResultNone = 0,
  ResultCheck = 1,
  ResultMate = 2,
  ResultStalemate = 3,
  ResultDraw = 4,
  ResultResigned = 5, // by the player
  ResultDrawAgreed = 6
};

// The game itself, what a takeback or a saved game restores: who plays which side at
// which level from which position, the moves, and how it ended. The saved game, the PGN
// record, review and takeback read it; the views only show it.
struct eChessGame
{
  bool playerBlack = false;
  int level = 0; // index into difficulty_names
  // The engine's words for the start after "position ": "startpos" or "fen <FEN>".
  std::string start = "startpos";
  std::vector<eMove> moves;
  eResult result = ResultNone;
  // The engine's words for how the game ended ("checkmate", "draw by repetition",
  // "Black resigns"); empty while it goes on.
  std::string outcome;
  // Why the game was drawn, when the engine said so ("repetition").
  std::string drawReason;
  // A takeback or a hint in this game: it does not move the player's rating.
  bool unrated = false;
  // Two people at one device move both sides; the engine only judges and hints, and the
  // game moves no rating. Their names, as the record gives them.
  bool twoPlayers = false;
  std::string whiteName = DefaultWhiteName;
  std::string blackName = DefaultBlackName;

  static constexpr const char* DefaultWhiteName = "White";
  static constexpr const char* DefaultBlackName = "Black";

  size_t Plies() const { return moves.size(); }
  // Black has the move at the start: a FEN start that says so.
  bool BlackStarts() const;
  // Black has the move after the first `plies` moves.
  bool BlackToMoveAfter(size_t plies) const { return (plies + BlackStarts()) % 2 == 1; }
  bool BlackToMove() const { return BlackToMoveAfter(moves.size()); }
  // In a two-player game the side to move is always a player's.
  bool PlayerToMove() const { return twoPlayers || BlackToMove() == playerBlack; }
  // The side the one at the keys plays: in a two-player game the side to move.
  bool PlayerBlack() const { return twoPlayers ? BlackToMove() : playerBlack; }
  bool Finished() const { return result >= ResultMate; }
  // A game that a new one would throw away.
  bool InProgress() const { return !moves.empty() && !Finished(); }
  // The moves with single spaces between them.
  std::string MoveText() const;
  // The last move played; no move at the start.
  eMove LastMove() const;
  // The command that sets the engine to the position after the first `plies` moves.
  std::string PositionCommand(size_t plies) const;
  std::string PositionCommand() const { return PositionCommand(moves.size()); }
  // The game's result in PGN: "1-0", "0-1", "1/2-1/2", or "*" while it goes on.
  std::string PgnResult() const;
  // The bottom line of a finished game: who won, or why nobody did (a draw's rule is the
  // side panel's).
  std::string EndText() const;
  // The game back before the player's last move, at the player's turn, still going on (one
  // ply back in a two-player game); false when the player has no move to take back.
  bool TakenBack(eChessGame& before) const;
  // Forgets the moves and the end: the start of the same pairing.
  void Restart();

#ifdef VARNOK_CHECKS
  bool IsOk() const;
#endif
};

// Whether Black has the move at a start given as after "position ": a FEN that says so.
bool BlackStartsFrom(const std::string& start);
// The FEN of such a start; empty for "startpos".
std::string FenOfStart(const std::string& start);
// The plies a game would have played to reach such a start, by its move number and side to
// move, as PGN numbers the moves after it: 0 for "startpos", 3 for Black at move 2.
size_t PlyOfStart(const std::string& start);

// The moves of a coordinate move list ("e2e4 e7e5"); false when a word is no move.
bool ParseMoves(const std::string& text, std::vector<eMove>& moves);
std::string MovesText(const std::vector<eMove>& moves, size_t count);

#ifdef VARNOK_CHECKS
#define assert_game_ok(game) assert((game).IsOk())
#else
#define assert_game_ok(game) ((void)0)
#endif

#endif
