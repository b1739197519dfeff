#ifndef VARNOK_GAME_RETRY_CHECK_H
#define VARNOK_GAME_RETRY_CHECK_H

#include <string>

// Whether a move tried again in place of a mistake keeps the player's chances: the engine's
// best and the move tried are searched afresh from the position, each from an empty table and
// with the same nodes, on the engine's thread while the frames go on. A search by nodes alone
// gives the same verdict on every run.
class eRetryCheck
{
public:
  enum eState { Idle, Searching, Kept, Fell };

  // Sets the engine to the position (its command, "position fen ...") and begins with the
  // search its best move needs, unless the position's best is known already.
  void Begin(const std::string& positionCommand, const std::string& move);
  // Once a frame: Searching until the verdict, which stays until the next Begin. The engine
  // is left at the position.
  eState Poll();
  // Stops a search that runs, and forgets the position's best.
  void Stop();

  // For the side to move in centipawns, once searched: the best move's score and the tried one's.
  int bestScore = 0, triedScore = 0;
  std::string bestMove;

private:
  void Search(const std::string& searchMoves);

  std::string position, move;
  bool bestKnown = false;
  eState state = Idle;
};

// Whether the tried move's Win% is within the allowance of the best's.
bool KeepsChances(int bestScore, int triedScore);

#endif
