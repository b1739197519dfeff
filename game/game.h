#pragma once

#include <cstdint>
#include <string>

#include "ui/point2.h"

namespace xUi
{
class eDesktop;
class eDialog;
class eBoard;
}

// The game controller: owns the desktop and its dialogs, runs the start-up
// stages, routes the player's buttons and holds the whole dialogue with the
// engine. It judges nothing itself: every rule comes from the engine's replies.
class eGame
{
public:
  enum eStage { StageSplash = 0, StageSplashShown, StageInit, StageSplashHold, StagePlay, StageQuit, StageFailed };
  enum eMoveState { PlayerTurn = 0, EngineThinking, EngineShowFrom, EngineShowTo };
  enum eResult { ResultNone = 0, ResultCheck = 1, ResultMate = 2, ResultStalemate = 3, ResultDraw = 4 };
  // What ApplyCell did with a chosen cell.
  enum eApply { ApplyNothing = 0, ApplyCleared, ApplyFirstCell, ApplyMoved, ApplyPromotion };

  eGame();
  ~eGame();
  eGame(const eGame&) = delete;
  eGame& operator=(const eGame&) = delete;

  // False once the player chose to quit.
  bool Update();
  // Handles one command character; true when it was consumed.
  bool Command(char c);
  // A mouse click or tap at a frame pixel.
  void Click(const ePoint2& pixel);
  bool Finished() const;

  // Start-up, during the splash: views, engine tables, new game, saved game.
  void Init();
  void ProcessDialogs();
  void OpenMenu();
  void UpdateMenu();
  void CloseDialog(xUi::eDialog** slot);
  // A picture the game cannot do without is missing or damaged: says so on stderr and,
  // when the font could be read, on screen until a key is pressed; nothing is stored.
  void Fail(const std::string& why);

  int ApplyCell(const char* cell);
  // Plays move text through the engine; null hands the turn to the engine.
  bool Move(const char* move);
  void MoveState(eMoveState s);
  void UpdateMove();
  void New(bool black);
  void UpdateBoardPosition();

  void Store();
  void Load();
  // Appends the finished game to the players' PGN file.
  void RecordFinishedGame();

  xUi::eDesktop* desktop;
  xUi::eBoard* boardView;
  xUi::eDialog* selector;
  xUi::eDialog* statusTop;
  xUi::eDialog* statusBottom;
  xUi::eDialog* splash;
  xUi::eDialog* menu;
  char playerMove[6];
  char engineMove[6];
  int32_t plyCount;
  std::string moveList;
  int32_t gameResult;
  int32_t stage;
  int32_t stamp;
  eMoveState moveState;
  bool skipUpdate;
  char savedCursor[3];
  int32_t difficulty;
  // The engine's words for how the game ended ("checkmate", "draw by repetition"); empty while it goes on.
  std::string outcome;
  // Set while a stored game is replayed: its end was recorded when it was played.
  bool restoring;
  // Why the game could not start; empty when it did.
  std::string failure;
  // Cleared when a saved game that could not be read could not be copied aside either.
  bool storeAllowed;

  static const char* const difficulty_names[];
};
