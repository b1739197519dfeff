#ifndef VARNOK_GAME_ENGINE_TURN_H
#define VARNOK_GAME_ENGINE_TURN_H

#include <string>

#include "game/move.h"

// Whose turn it is as the player sees it: the player's, or the engine thinking and then
// showing its move on its origin and its target; a hint is the engine thinking for the
// player. Each state change lets one pass paint the status before a possibly long step.
struct eEngineTurn
{
  enum eState { PlayerTurn = 0, EngineThinking, EngineShowFrom, EngineShowTo, PlayerHint };

  void Set(eState s)
  {
    state = s;
    skipUpdate = true;
  }
  bool PlayerMoves() const { return state == PlayerTurn; }
  // The bottom status line while the game goes on.
  const char* StatusText() const
  {
    static const char* const Texts[] = { "your turn", "thinking", "my turn", "my turn", "thinking" };
    return Texts[state];
  }

  eState state = PlayerTurn;
  // The engine's move being shown.
  eMove move;
  // Where the player's cursor was; it is hidden while the engine has the move.
  std::string savedCursor;
  // Clock time the shown move's stage began.
  int stamp = 0;
  bool skipUpdate = true;
};

#endif
