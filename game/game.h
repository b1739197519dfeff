#ifndef VARNOK_GAME_GAME_H
#define VARNOK_GAME_GAME_H

#include <cstdint>
#include <string>
#include <vector>

#include "game/opening_names.h"
#include "game/pgn_game.h"
#include "game/pgn_reader.h"
#include "game/player_rating.h"
#include "game/sound_cue.h"
#include "io/folder_lock.h"
#include "ui/point2.h"

namespace xUi
{
class eDesktop;
class eDialog;
class eBoard;
class eMenu;
class eSidePanel;
}

// The game controller: owns the desktop and its dialogs, runs the start-up
// stages, routes the player's buttons and holds the whole dialogue with the
// engine. It judges nothing itself: every rule comes from the engine's replies.
struct eReview;

class eGame
{
public:
  enum eStage { StageSplash = 0, StageSplashShown, StageInit, StageSplashHold, StagePlay, StageQuit, StageFailed };
  // PlayerHint: the engine is asked for a hint on the next pass; the player keeps the move.
  enum eMoveState { PlayerTurn = 0, EngineThinking, EngineShowFrom, EngineShowTo, PlayerHint };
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
  // Takes the dialog in the slot off the desktop and deletes it; the board has the keys again.
  template<class Dialog>
  void CloseDialog(Dialog** slot)
  {
    Close(*slot);
    *slot = nullptr;
  }
  void Close(xUi::eDialog* dialog);
  // Puts the dialog on top of the desktop with the focus, held in the slot.
  template<class Dialog>
  void OpenDialog(Dialog** slot, Dialog* dialog)
  {
    *slot = dialog;
    Show(dialog);
  }
  void Show(xUi::eDialog* dialog);
  // A picture the game cannot do without is missing or damaged: says so on stderr and,
  // when the font could be read, on screen until a key is pressed; nothing is stored.
  void Fail(const std::string& why);

  int ApplyCell(const char* cell);
  // Plays move text through the engine; null hands the turn to the engine.
  bool Move(const char* move);
  void MoveState(eMoveState s);
  // Shows the engine's chosen move on its origin, then plays it.
  void ShowEngineMove(const std::string& move);
  void UpdateMove();
  void New(bool black);
  void UpdateBoardPosition();
  // The bottom line of a finished game: who won, or why nobody did.
  std::string EndText() const;

  // Writes the saved game; empty, or why it could not be written.
  std::string Store();
  // Writes the saved game in that folder (ending with a slash; empty for the working folder),
  // made when missing; empty, or why it could not be written.
  std::string StoreIn(const std::string& folder) const;
  void Load();
  // Appends the game to the players' PGN file: finished, or abandoned with the result "*".
  void RecordGame();
  // The game's result in PGN: "1-0", "0-1", "1/2-1/2", or "*" while it goes on.
  std::string PgnResult() const;
  // The game's tags and result for its PGN record.
  ePgnGame PgnTags() const;
  // The game as one PGN record: its tags, the movetext, how it ended and the result.
  std::string PgnRecord(const std::string& movetext, const std::string& ending) const;
  // Appends a record to the player's PGN file; empty, or why not, which the player is told.
  std::string AddToRecord(const std::string& record);
  // The player's rating after a game against the level (resigned or lost counted, abandoned
  // and helped not), the menu's line of it and the level it suggests.
  eGameEnd PlayerEnd() const;
  void RateGame();
  std::string RatingCaption() const;
  void TakeSuggestedLevel();
  // The player gives up the game in progress.
  void Resign();
  // The player offers a draw on their turn; the engine takes it only when it stands no better.
  bool CanOfferDraw() const;
  void OfferDraw();
  // Ends the game as the players agreed, and records it.
  void EndBy(eResult result, const std::string& words);

  // Going back over the game, with the engine's judgement of each move analysed in slices
  // between frames. Left/right step a ply, up/down jump to the start and the end, A sums up
  // the judgement, X adds the annotated game to the record, R plays out the better line,
  // B or the menu key leave.
  bool CanReview() const;
  void StartReview();
  void ReviewMoves(const std::string& moves, bool playerBlack, bool pastGame);
  // The finished games of the player's PGN file, newest first, a page at a time in a menu;
  // one chosen is opened in review. The file is read when the list holds none.
  void ShowPastGames(size_t page);
  void OpenPastGame(size_t index);
  void LeaveReview();
  bool ReviewCommand(char c);
  // Once per pass while reviewing: analysis for at most a frame's time.
  void UpdateReview();
  void ShowReviewPly();
  // On a labelled move, the better line one more move on the board each press; after its end
  // (or on any other move), back to the game's position.
  void ShowBetterLine();
  // The board at the position after the moves, the last one tinted and a king in check marked.
  void ShowReviewPosition(const std::vector<std::string>& played);
  void ShowReviewPanel();
  std::string ReviewSummary() const;
  void RecordReviewedGame();
  // Shows a message over the game until a key is pressed: a player's file that could not be
  // written, a saved game set aside.
  void Tell(const std::string& text);
  // Shows a question over the game; the next key answers it (AnswerMessage).
  void Ask(const std::string& question);
  // Ends the program once the game is stored. When it cannot be, the player is told why and
  // asked first; true when the program may end now.
  bool Quit();
  // A key while a message is up: closes it, and answers the question up (Quit's, or the
  // second copy's: A plays without saving, any other key quits).
  bool AnswerMessage(char c);
  // Takes the player's folder for this copy of the game, before anything is read from it;
  // when another copy has it, this one writes nothing there and asks whether to play so.
  void TakePlayerFolder();
  // The player's folder as the player is told it: a path, or "the working folder".
  static std::string PlayerFolderName();
  // The system asked the program to end (SIGTERM, SIGHUP): stores the game where it can,
  // in the user's folder when not in the player's, and asks nothing; the program may end now.
  void EndOnSignal();

  // Feedback on the board and the side panel.
  // Marks the picked piece and the targets the engine lists for it; null clears both.
  void Pick(const char* cell);
  // Flashes a refused move on its cells and the top line for a moment.
  void Refuse(const std::string& move);
  // The last move's tint, the move list and no hint, after the game changed.
  void ShowGame();
  // Tints the king of the side to move when it is in check, and no cell otherwise.
  void MarkCheck(bool inCheck, bool blackToMove);
  // Once per pass: the side panel's captions and the end of a refusal.
  void UpdateFeedback();
  // A game that a new one would throw away.
  bool InProgress() const;
  // Takes back the moves since the player's last one, both plies of a full move;
  // false when the player has no move to take back or it is not the player's turn.
  bool TakeBack();
  // Asks for the engine's choice for the player at the current level, shown and not
  // played; the search runs on the next pass, after "thinking" is painted.
  void Hint();
  void AnswerHint();
  // The opening names, read at start-up; none when the table is missing or damaged.
  void LoadOpeningNames();
  // Brings the positions of the game's first plies up to date with its moves and names its
  // opening from them: the engine is asked only for positions not seen before.
  void UpdateOpening();

  xUi::eDesktop* desktop;
  xUi::eBoard* boardView;
  xUi::eDialog* selector;
  xUi::eDialog* statusTop;
  xUi::eDialog* statusBottom;
  xUi::eDialog* splash;
  xUi::eMenu* menu;
  // What the question on show does when the player answers yes.
  void (*confirmedAction)(eGame& game);
  xUi::eDialog* message;
  xUi::eSidePanel* sidePanel;
  // The game gone back over; null while playing.
  eReview* review;
  // The record's games while their list is open.
  std::vector<ePgnEntry> pastGames;
  char reviewCursor[3];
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
  std::vector<std::string> pickedMoves; // the engine's legal moves of the picked piece
  int32_t refusedStamp;                 // Clock time of the last refusal
  bool refusing;                        // a refusal is on show
  std::string drawReason;               // why the game was drawn, when the engine said so
  // The engine's words for how the game ended ("checkmate", "draw by repetition"); empty while it goes on.
  std::string outcome;
  // A takeback or a hint in this game: it does not move the player's rating.
  bool unrated = false;
  // Set while a stored game is replayed: its end was recorded when it was played.
  bool restoring;
  // Why the game could not start; empty when it did.
  std::string failure;
  // Cleared when a saved game that could not be read could not be set aside either.
  bool storeAllowed;
  // What the player is told once the board is up (a saved game set aside); empty for nothing.
  std::string startNotice;
  // The message up asks whether to quit without saving.
  bool quitAsked;
  // Stored at Quit, or the player chose to quit without it: the end stores nothing more.
  bool saveSettled;
  eOpeningNames openingNames;
  // The game's first moves and the FEN after each, as far as a named position can be reached.
  std::vector<std::string> openingPlies;
  std::vector<std::string> openingFens;
  // The deepest named position reached so far; null before one is.
  const eOpening* opening;
  // Sounds for the program to play, oldest first; it takes them each frame.
  std::vector<eSoundCue> soundCues;
  // Held from start to end: this copy alone writes the player's files.
  xIo::eFolderLock folderLock;
  // Another copy of the game holds the player's folder: this one writes nothing in it.
  bool otherCopy;
  // The message up asks whether to play without saving beside the other copy.
  bool otherCopyAsked;

};

#endif
