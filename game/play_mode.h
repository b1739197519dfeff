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
// away. Between two players both sides are picked so and the engine never moves. The game
// itself is the shell's; this mode holds what the player is doing with it.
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

  // A new game with the player on the side, the engine moving first for Black; or a new
  // game between two players, the board from White's side.
  void New(bool black, bool twoPlayers = false);
  // A new game from a position ("fen <FEN>", as after "position "), as New's; the engine
  // moves first when it has the move there. False, with the game as it was, when the engine
  // cannot play from it.
  bool SetUp(bool black, const std::string& start, bool twoPlayers = false);
  // Plays the moves through the engine, the game's end judged after the last;
  // false when the engine refuses one, which leaves the game as it was.
  bool Play(const std::vector<eMove>& moves);
  // The engine moves next: its search runs on the next passes.
  void HandToEngine();
  // The side to move has the turn: the engine's search begins when the move is the engine's;
  // between two players the board faces the side to move, unless the settings keep it still.
  void NextTurn();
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
  // The level's choice for the side to move, the search running on the engine's thread:
  // false until it is known; then the move, or none when the side to move has none.
  bool PollChoice(std::string& move);
  // Shows the engine's chosen move on its origin; it is played once that has been seen.
  void ShowEngineMove(const std::string& move);
  void UpdateFeedback();
};

// The engine's choice for the player at the level, shown and not played; the search
// runs on the next pass, after "thinking" is painted.
void Hint(ePlayMode& play);
// Takes back the moves since the player's last one, both plies of a full move (between two
// players the last ply); false when the player has no move to take back or it is not the
// player's turn.
bool TakeBack(ePlayMode& play);

#endif
