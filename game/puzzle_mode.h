#ifndef VARNOK_GAME_PUZZLE_MODE_H
#define VARNOK_GAME_PUZZLE_MODE_H

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/chess_game.h"
#include "game/mode.h"
#include "game/move_pick.h"
#include "game/puzzle_attempt.h"
#include "game/puzzle_progress.h"
#include "game/solo_board.h"

class eShell;

// Puzzles one after another, each near the player's puzzle rating: the opponent's setting
// move is shown as the last move, the player moves with the board's keys. A wrong move is
// refused and the right one marked; a right one is answered by the opponent's reply. N shows
// the move and costs the puzzle; A after the line's end sets the next one; B or the menu key
// go back to the game as it was. The puzzle counts once, when it is solved or lost.
class ePuzzleMode : public eMode
{
public:
  // `progressFile` empty: nothing is written (another copy holds the player's folder).
  ePuzzleMode(eShell& shell, std::vector<PuzzleRow> rows, std::string progressFile, ePuzzleProgress progress);

  void Enter() override;
  void Resume(bool covered) override;
  void Leave() override;
  bool Command(char c) override;
  void Click(const ePoint2& pixel) override;
  void Update() override;
  const char* Name() const override { return "puzzles"; }
#ifdef VARNOK_CHECKS
  bool IsOk() const override;
#endif

  const ePuzzleAttempt& Attempt() const { return *attempt; }
  const ePuzzleProgress& Progress() const { return progress; }
  // The puzzle's position as played so far, from before the setting move.
  const eChessGame& Position() const { return position; }

private:
  // The next puzzle on offer set up on the board; false when none can be.
  bool SetUpNext();
  // Leaves, telling the player that no puzzle is left to set up.
  void GiveUp();
  void ChooseCell();
  void TryMove(const eMove& move);
  void ShowHint();
  // Counts the puzzle for the rating, once, and keeps the progress.
  void Count(bool solved);
  void ShowPosition();
  void ShowStatus(const std::string& top);

  eShell& shell;
  std::vector<PuzzleRow> rows;
  std::string progressFile;
  ePuzzleProgress progress;
  // Puzzles set up since the mode was entered: a failed one waits for the others.
  std::set<std::string> tried;
  std::optional<ePuzzleAttempt> attempt;
  eChessGame position;
  eMovePick pick;
  bool counted = false;
  eSavedBoard savedBoard;
};

// Reads the shipped puzzles, the player's own and the progress, and enters the mode; tells
// the player when there is no puzzle or the progress could not be read.
void OpenPuzzles(eShell& shell);

#endif
