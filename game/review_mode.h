#ifndef VARNOK_GAME_REVIEW_MODE_H
#define VARNOK_GAME_REVIEW_MODE_H

#include <string>
#include <vector>

#include "game/chess_game.h"
#include "game/mode.h"
#include "game/pgn_game.h"
#include "game/review.h"

class eShell;
class ePlayMode;
namespace xUi
{
class eWinGraph;
}

// Going back over a game, with the engine's judgement of each move analysed in slices
// between frames. Left/right step a ply, up/down jump to the start and the end, A sums up
// the judgement, X adds the annotated game to the record, R plays out the better line,
// Y shows the game's graph in the board's place and back, Start offers a new game from the
// position on show against the engine at the level chosen, B or the menu key leave.
class eReviewMode : public eMode
{
public:
  // `pastGame`: a game from the record rather than the one in progress; `record` gives the
  // tags and result of its annotated copy.
  eReviewMode(eShell& shell, const eChessGame& game, bool pastGame, const ePgnGame& record);

  void Enter() override;
  void Resume(bool covered) override;
  // The graph would stay over the board of a mode that takes the views: the board comes back.
  void Cover() override;
  void Leave() override;
  bool Command(char c) override;
  // After the end of the game in progress a click asks for what A gives, as on the board.
  void Click(const ePoint2& pixel) override;
  // Once per pass: analysis for at most a frame's time.
  void Update() override;
  const char* Name() const override { return "review"; }
#ifdef VARNOK_CHECKS
  bool IsOk() const override;
#endif

  std::string Summary() const;

  // The game gone back over and the engine's judgement of it.
  eReview review;

private:
  void ShowPly();
  // On a labelled move, the better line one more move on the board each press; after its end
  // (or on any other move), back to the game's position.
  void ShowBetterLine();
  // The moves to the position on show: the game's to the ply, or on into the better line.
  std::vector<std::string> ShownMoves() const;
  // The board at the position after the moves, the last one tinted and a king in check marked.
  void ShowPosition(const std::vector<std::string>& played);
  void ShowPanel();
  // The graph over the board, or the board again.
  void ToggleGraph();
  void ShowGraph();
  void RecordReviewedGame();
  // Asks whether to play on from the position on show; the answer yes leaves the review.
  void OfferToPlayOn();

  eShell& shell;
  eChessGame game;
  // The player's cursor before the review, given back after it.
  std::string savedCursor;
  // The game's graph while it shows; the desktop owns it then.
  xUi::eWinGraph* graph = nullptr;
};

// There are moves to go over, and the engine is not thinking.
bool CanReview(const ePlayMode& play);
// The game in progress gone over in review.
void StartReview(ePlayMode& play);

#endif
