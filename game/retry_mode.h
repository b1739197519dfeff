#ifndef VARNOK_GAME_RETRY_MODE_H
#define VARNOK_GAME_RETRY_MODE_H

#include <string>
#include <vector>

#include "game/chess_game.h"
#include "game/mistake_deck.h"
#include "game/mode.h"
#include "game/move_pick.h"
#include "game/retry_check.h"
#include "game/solo_board.h"

class eShell;
struct eReview;

// The player's mistakes tried again one after another: the position before each is set up,
// the opponent's move that led to it shown as the last move, the player's side at the bottom.
// A move is found when it keeps the Win% near the best (the engine checks it afresh, between
// frames); the move of the game and one that falls short are refused, and the player tries
// again. L gives up and shows the better move; A after the end of one goes to the next; B or
// the menu key leave. The count of found and missed is told at the end.
class eRetryMode : public eMode
{
public:
  explicit eRetryMode(eShell& shell, std::vector<eMistake> mistakes);

  void Enter() override;
  void Resume(bool covered) override;
  void Leave() override;
  bool Command(char c) override;
  void Click(const ePoint2& pixel) override;
  void Update() override;
  const char* Name() const override { return "retry"; }
#ifdef VARNOK_CHECKS
  bool IsOk() const override;
#endif

  enum eStage { Trying, Checking, Found, GaveUp };
  eStage Stage() const { return stage; }
  size_t Current() const { return current; }
  int FoundCount() const { return found; }
  int MissedCount() const { return missed; }
  // The exercise's position: its start before the opponent's last move, and that move.
  const eChessGame& Position() const { return position; }

private:
  // The mistake at the index on the board; false past the last one.
  bool SetUp(size_t index);
  // Leaves, telling the count once something was counted.
  void Finish();
  void TryMove(const eMove& move);
  void Refuse(const eMove& move, const std::string& top, const std::string& footer);
  void Find(const eMove& move);
  void GiveUp();
  // A move of the exercise's position, numbered: "3...Nf6".
  std::string Numbered(const std::string& move);
  void Show(const eChessGame& shown);
  void ShowStatus(const std::string& top, const std::string& footer);

  eShell& shell;
  std::vector<eMistake> mistakes;
  size_t current = 0;
  int found = 0, missed = 0;
  eStage stage = Trying;
  eChessGame position;
  eMove tried;
  eRetryCheck check;
  eMovePick pick;
  // The board's orientation and cursor before, given back on leaving.
  eSavedBoard savedBoard;
};

// Enters the mode for the mistakes whose positions the engine takes, or tells the player
// `none` when there are none.
void RetryMistakes(eShell& shell, const std::vector<eMistake>& mistakes, const std::string& none);
// The review's summary; once the analysis is done and the player's side has labelled moves, it
// offers them, and Start on it tries them again.
void TellSummary(eShell& shell, eReview& review, const std::string& summary);
// The deck of the player's recent mistakes, newest first.
void OpenMistakeDeck(eShell& shell);

#endif
