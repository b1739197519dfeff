#ifndef VARNOK_GAME_PLAY_MODE_H
#define VARNOK_GAME_PLAY_MODE_H

#include <string>
#include <vector>

#include "game/engine_turn.h"
#include "game/mode.h"
#include "game/move.h"
#include "game/move_pick.h"

class eShell;

// Playing the game in progress against the engine: the player picks a piece and its
// target with the cursor, the engine answers, and the menu, takeback and hint are a key
// away. The game itself is the shell's; this mode holds what the player is doing with it.
class ePlayMode : public eMode
{
public:
  explicit ePlayMode(eShell& shell);

  void Enter() override;
  void Resume(bool covered) override;
  void Cover() override { Unpick(); }
  bool Command(char c) override;
  void Click(const ePoint2& pixel) override;
  void Update() override;
  const char* Name() const override { return "play"; }
#ifdef VARNOK_CHECKS
  bool IsOk() const override;
#endif

  // A new game with the player on the side; the engine moves first for Black.
  void New(bool black);
  // A new game from a position ("fen <FEN>", as after "position "), the player on the side;
  // the engine moves first when it has the move there. False, with the game as it was, when
  // the engine cannot play from it.
  bool SetUp(bool black, const std::string& start);
  // Plays the moves through the engine, the game's end judged after the last;
  // false when the engine refuses one, which leaves the game as it was.
  bool Play(const std::vector<eMove>& moves);
  // The engine moves next: its search runs on the next passes.
  void HandToEngine();
  void SetTurn(eEngineTurn::eState state);
  // Nothing stays picked; after the end no cursor either.
  void Unpick();
  // The engine's position on the board and the status lines for the game and the turn.
  void UpdateBoardPosition();
  // The game's menu: its lines for the game as it stands.
  void OpenMenu();

  eShell& shell;
  // The engine's side of the turn.
  eEngineTurn turn;
  // The player's move as it is picked.
  eMovePick pick;
  // Restoring a stored game: its end was recorded when it was played.
  bool restoring = false;

private:
  // A (the button) on the cursor's cell.
  void ChooseCell();
  void UpdateTurn();
  // Shows the engine's chosen move on its origin; it is played once that has been seen.
  void ShowEngineMove(const std::string& move);
  void UpdateFeedback();
};

// The engine's choice for the player at the level, shown and not played; the search
// runs on the next pass, after "thinking" is painted.
void Hint(ePlayMode& play);
// Takes back the moves since the player's last one, both plies of a full move;
// false when the player has no move to take back or it is not the player's turn.
bool TakeBack(ePlayMode& play);

#endif
