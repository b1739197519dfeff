/*
 * Runs rated puzzles on the shared board: a row is chosen with the player's rating, its setting
 * move is played, and a move the player tries is judged by the engine first and by the attempt
 * second. SetUpNext fills attempt, so it must succeed before keys, clicks or status text are
 * handled. The board is drawn from the engine's position, so the engine must hold the same game as
 * position before ShowPosition runs. A puzzle moves the rating once, at its first failure or its
 * solution.
 */
#include "game/puzzle_mode.h"

#include "game/engine_text.h"
#include "game/puzzle_set.h"
#include "game/sayings.h"
#include "game/shell.h"
#include "game/solo_board.h"
#include "io/player_folder.h"
#include "ui/board.h"
#include "ui/desktop.h"
#include "ui/side_panel.h"

namespace
{

bool Refused(const std::string& reply) { return reply.find("illegal") != std::string::npos; }

} // namespace

void OpenPuzzles(eShell& shell)
{
  std::vector<PuzzleRow> rows = LoadPuzzles(xIo::PlayerFile(PlayerPuzzlesName));
  if(rows.empty())
  {
    shell.Tell(Say(SayNoPuzzles));
    return;
  }
  const std::string name = xIo::PlayerFile(PuzzleProgressName);
  // With otherCopy set, no file is read and progress starts from the default; the empty name
  // passed on below then keeps Count from storing.
  const ePuzzleProgressFile file =
    shell.ending.otherCopy ? ePuzzleProgressFile() : LoadPuzzleProgress(name);
  const bool writes = !shell.ending.otherCopy && file.storeAllowed;
  shell.Enter(std::make_unique<ePuzzleMode>(shell, std::move(rows), writes ? name : "", file.progress));
  if(!file.notice.empty())
    shell.Tell(file.notice);
}

ePuzzleMode::ePuzzleMode(eShell& shell_, std::vector<PuzzleRow> rows_, std::string progressFile_,
                         ePuzzleProgress progress_)
  : shell(shell_), rows(std::move(rows_)), progressFile(std::move(progressFile_)), progress(std::move(progress_))
{
}

void ePuzzleMode::Enter()
{
  shell.desktop->current = shell.views.board;
  // Saved before SetUpNext changes the board, so that Leave can put it back.
  savedBoard.Save(*shell.views.board);
  if(!SetUpNext())
    GiveUp();
}

// The mode can be destroyed as this returns, so a caller must touch no member afterwards.
void ePuzzleMode::GiveUp()
{
  eShell& owner = shell;
  const std::unique_ptr<eMode> self = owner.Leave(*this); // kept until the end of the call
  owner.Tell(Say(SayNoPuzzles));
}

void ePuzzleMode::Resume(bool) { shell.desktop->current = shell.views.board; }

void ePuzzleMode::Leave()
{
  pick.Clear(*shell.views.board);
  savedBoard.Restore(shell.views);
}

bool ePuzzleMode::SetUpNext()
{
  // A row whose position or moves the engine refuses is passed over.
  while(true)
  {
    const size_t next = NextPuzzle(rows, progress.rating.rating, progress.solved, tried);
    // The loop ends because the pass after tried is cleared shows a puzzle, erases a row or finds
    // none.
    if(next == rows.size() || tried.count(rows[next].id))
    {
      // Every puzzle tried: the failed ones come round again.
      if(tried.empty() || next == rows.size())
        return false;
      tried.clear();
      continue;
    }
    const PuzzleRow& row = rows[next];
    tried.insert(row.id);
    eChessGame game;
    game.start = "fen " + row.fen;
    if(!ParseMoves(row.moves.front(), game.moves) || Refused(AskEngine(game.PositionCommand())))
    {
      // row refers into rows, so it must not be used after the erase.
      rows.erase(rows.begin() + long(next));
      continue;
    }
    // The setting move is already in the game, so the side now to move is the player's.
    game.playerBlack = game.BlackToMove();
    position = game;
    // The attempt keeps its own copy of the row, so later erasures from rows do not disturb it.
    attempt.emplace(row);
    counted = false;
    break;
  }
  pick.Clear(*shell.views.board);
  shell.views.ShowSide(position.playerBlack);
  ShowPosition();
  ShowStatus("your move");
  return true;
}

bool ePuzzleMode::Command(char c)
{
  if(shell.views.board->Command(c) || LeavingKey(shell, *this, pick, c))
    return true;
  switch(c)
  {
  case 'n':
    ShowHint();
    return true;
  case 'a':
    if(attempt->Done() && !SetUpNext())
      GiveUp();
    else if(!attempt->Done())
      ChooseCell();
    return true;
  default:
    return false;
  }
}

void ePuzzleMode::Click(const ePoint2& pixel)
{
  xUi::eBoard& board = *shell.views.board;
  const std::string cell = board.CellAt(pixel);
  if(attempt->Done())
    Command('a');
  else if(!cell.empty())
  {
    board.Cursor(cell.c_str());
    Command('a');
  }
}

void ePuzzleMode::Update()
{
  if(pick.EndRefusal(*shell.views.board))
    ShowPosition();
}

void ePuzzleMode::ChooseCell()
{
  ChooseCursorCell(shell, pick, position.BlackToMove(), [this](const eMove& move) { TryMove(move); });
}

void ePuzzleMode::TryMove(const eMove& move)
{
  xUi::eBoard& board = *shell.views.board;
  pick.Clear(board);
  eChessGame after = position;
  after.moves.push_back(move);
  const std::string reply = AskEngine(after.PositionCommand());
  const bool legal = !Refused(reply);
  // The outcome is asked while the engine still holds the tried move, so this must come before the
  // position is put back.
  const bool mate = legal && ResultOfMove(reply, AskEngine("outcome")) == ResultMate;
  // An illegal move never reaches Try, so it neither fails the puzzle nor counts.
  if(!legal || attempt->Try(move.Text(), mate) == ePuzzleAttempt::eTry::Wrong)
  {
    // Not played: the position stays, with the move that was due marked on it.
    AskEngine(position.PositionCommand());
    shell.soundCues.push_back(SoundRefused);
    pick.Refuse(board, move);
    if(legal)
      Count(false);
    ShowPosition();
    ShowStatus(legal ? "wrong" : "illegal");
    return;
  }
  position = after;
  // Try has already stepped past the reply. With four moves in the row, a right first answer takes
  // next from 1 to 3 and Reply() is move 2; the answer at 3 ends the puzzle with no reply to add.
  if(!attempt->Done())
    position.moves.push_back(eMove::Parse(attempt->Reply()));
  AskEngine(position.PositionCommand());
  if(attempt->Done())
    Count(attempt->Solved());
  ShowPosition();
  ShowStatus(!attempt->Done() ? "right" : attempt->Solved() ? "solved" : "played out");
}

void ePuzzleMode::ShowHint()
{
  if(attempt->Done())
    return;
  // This must precede ShowPosition, which marks the due move only on a failed attempt.
  attempt->UseHint();
  Count(false);
  ShowPosition();
  ShowStatus("hint");
}

void ePuzzleMode::Count(bool solved)
{
  // The first call decides: a puzzle failed and then played out comes here again and changes
  // nothing.
  if(counted)
    return;
  counted = true;
  const PuzzleRow& row = attempt->Row();
  progress = AfterPuzzle(progress, row.id, row.rating, solved);
  const std::string why = progressFile.empty() ? "" : StorePuzzleProgress(progressFile, progress);
  if(!why.empty())
    shell.Tell(Say(SayPuzzlesNotKept, { why }));
}

void ePuzzleMode::ShowPosition()
{
  shell.views.ShowEnginePosition();
  shell.views.ShowGame(position);
  // Once the puzzle is lost, the move that was due stays marked.
  if(attempt->Failed() && !attempt->Done())
    shell.views.MarkHint(attempt->Expected());
}

void ePuzzleMode::ShowStatus(const std::string& top)
{
  // Ten columns each: the status lines and the panel beside the board.
  shell.views.statusTop->Text(top);
  shell.views.statusBottom->Text(attempt->Done() ? "A: next" : position.playerBlack ? "you: black" : "you: white");
  // The rating shown is the current one, so callers run Count first.
  shell.views.sidePanel->Text("rated " + std::to_string(attempt->Row().rating) + "\n" + RatingText(progress.rating));
  // Once lost, the move that was due; it is marked on the board too.
  const std::string failed = attempt->Done() ? "\nfailed" : "\nfailed\nbest " + attempt->Expected();
  // With streak 0, 12 solved and e7e5 due on a lost puzzle, the lines are "streak 0", "solved 12",
  // "failed" and "best e7e5"; once it is played out the last one goes.
  shell.views.sidePanel->Footer("streak " + std::to_string(progress.streak) + "\nsolved " +
                                std::to_string(progress.solved.size()) + (attempt->Failed() ? failed : ""));
}

#ifdef VARNOK_CHECKS
bool ePuzzleMode::IsOk() const
{
  // Holds only once SetUpNext has succeeded; a finished puzzle must have nothing picked.
  return attempt.has_value() && position.IsOk() && (!pick.Picked() || !attempt->Done());
}
#endif
