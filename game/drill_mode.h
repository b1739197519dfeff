#ifndef VARNOK_GAME_DRILL_MODE_H
#define VARNOK_GAME_DRILL_MODE_H

#include <optional>
#include <random>
#include <string>

#include "game/chess_game.h"
#include "game/drill.h"
#include "game/mode.h"
#include "game/move_pick.h"
#include "game/puzzle_progress.h"
#include "game/solo_board.h"

class eShell;

// An endgame drill against the engine at full strength: a position of its kind at random,
// the player's moves with the board's keys, the engine's searched on its thread while the
// frames go on. Once failed, the engine's best line from before the player's last move is
// shown. A after the end sets another position; B or the menu key go back to the game.
class eDrillMode : public eMode
{
public:
  // `progressFile` empty: nothing is written (another copy holds the player's folder).
  eDrillMode(eShell& shell, const eDrill& drill, std::string progressFile, ePuzzleProgress progress,
             unsigned seed);

  void Enter() override;
  void Resume(bool covered) override;
  void Leave() override;
  bool Command(char c) override;
  void Update() override;
  const char* Name() const override { return "drill"; }
#ifdef VARNOK_CHECKS
  bool IsOk() const override;
#endif

  const eDrillRun& Run() const { return *run; }
  const eChessGame& Position() const { return position; }
  const ePuzzleProgress& Progress() const { return progress; }
  // The best line shown after a failure, in SAN; empty before one.
  const std::string& BestLine() const { return bestLine; }
  bool EngineBusy() const { return stage == EngineMoving || stage == LineSearch; }

private:
  enum eStage { PlayerTurn, EngineMoving, LineSearch, Over };

  bool SetUp();
  void ChooseCell();
  void TryMove(const eMove& move);
  void EngineAnswered(const std::string& reply);
  void LineAnswered(const std::string& reply);
  // After a change of the run: the engine to move, the best line sought, or the pass kept.
  void Settle();
  void Show();

  eShell& shell;
  const eDrill& drill;
  std::string progressFile;
  ePuzzleProgress progress;
  std::mt19937 random;
  std::optional<eDrillRun> run;
  eChessGame position;
  // Plies of the position before the player's last move: where the best line starts.
  size_t beforePlayer = 0;
  eMovePick pick;
  eStage stage = PlayerTurn;
  std::string bestLine;
  eSavedBoard savedBoard;
};

#endif
