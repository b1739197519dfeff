/*
 * Runs an exercise in which past mistakes are set up one by one and better moves are tried on the
 * board. The entry functions keep the mistakes whose positions the engine accepts, and the mode
 * then walks that list. A tried move is settled at once or handed to the engine check, which the
 * frame update polls until it accepts or refuses the move. The engine is shared by the drawing,
 * the move names and the check, so code that asks about another position depends on it being put
 * back to the exercise's position afterwards.
 */
#include "game/retry_mode.h"

#include <sstream>
#include <utility>

#include "game/engine_text.h"
#include "game/modal.h"
#include "game/review.h"
#include "game/review_explanation.h"
#include "game/review_mistakes.h"
#include "game/sayings.h"
#include "game/shell.h"
#include "game/solo_board.h"
#include "io/player_folder.h"
#include "ui/board.h"
#include "ui/desktop.h"
#include "ui/side_panel.h"

namespace
{

// Start, on the review's summary.
const char* const RetryKey = "s";

// A FEN or a move the engine will not set up.
bool Refused(const std::string& reply)
{
  return reply.find("illegal") != std::string::npos || reply.find("Illegal") != std::string::npos;
}

// Plies played before the FEN's position, from its side to move and move number.
size_t PliesOfFen(const std::string& fen)
{
  std::istringstream fields(fen);
  std::string placement, side, castling, passant, halfMoves;
  size_t number = 1;
  fields >> placement >> side >> castling >> passant >> halfMoves >> number;
  // Move 3 with Black to move gives 2 * 2 + 1 = 5. A move number of 0 counts as 1, since 0 - 1
  // would wrap round in size_t.
  return 2 * (number > 0 ? number - 1 : 0) + (side == "b");
}

// The mistake's position as a game from its start, the opponent's last move played; false
// when the engine refuses it (a file mended by hand).
bool Playable(const eMistake& mistake, eChessGame& game)
{
  game = eChessGame();
  game.start = "fen " + mistake.fen;
  // The bare FEN is asked before the setting move is played on it, so that a refusal of either
  // drops the mistake.
  if((!mistake.setting.empty() && !ParseMoves(mistake.setting, game.moves)) ||
     Refused(AskEngine("position " + game.start)) || Refused(AskEngine(game.PositionCommand())))
    return false;
  game.playerBlack = game.BlackToMove();
  return true;
}

std::string SanOf(const std::string& move)
{
  // Names the move in whatever position the engine holds, so the caller must set that first.
  const std::vector<std::string> san = WordsOfReply(AskEngine("san " + move));
  return san.empty() ? move : san[0];
}

} // namespace

void RetryMistakes(eShell& shell, const std::vector<eMistake>& mistakes, const std::string& none)
{
  std::vector<eMistake> playable;
  eChessGame game;
  for(const eMistake& mistake : mistakes)
    if(Playable(mistake, game))
      playable.push_back(mistake);
  if(playable.empty())
  {
    // The engine holds the game in progress again for the mode below, which goes on under the message.
    if(!mistakes.empty())
      AskEngine(shell.game.PositionCommand());
    shell.Tell(none);
  }
  else
    shell.Enter(std::make_unique<eRetryMode>(shell, std::move(playable)));
}

void TellSummary(eShell& shell, eReview& review, const std::string& summary)
{
  const bool black = RetriedSide(shell, review);
  if(!review.Complete() || !HasMistakes(review, black))
  {
    shell.Tell(summary);
    return;
  }
  const auto retry = [&shell, &review, black](const std::string& key) {
    // The review is held by reference and read when the key comes, so it must outlive the message.
    if(key == RetryKey)
      RetryMistakes(shell, MistakesOfSide(review, black), Say(SayNoMistakesHere));
  };
  shell.Enter(eModal::Message(shell, summary + "\n" + Say(SayRetryOffer), retry));
}

void OpenMistakeDeck(eShell& shell)
{
  const eMistakeDeckFile file =
    shell.ending.otherCopy ? eMistakeDeckFile() : LoadMistakeDeck(xIo::PlayerFile(MistakeDeckName));
  RetryMistakes(shell, file.deck, Say(SayNoMistakesKept));
  if(!file.notice.empty())
    shell.Tell(file.notice);
}

eRetryMode::eRetryMode(eShell& shell_, std::vector<eMistake> mistakes_) : shell(shell_), mistakes(std::move(mistakes_))
{
}

void eRetryMode::Enter()
{
  shell.desktop->current = shell.views.board;
  // Saved before SetUp, which turns the board to the player's side.
  savedBoard.Save(*shell.views.board);
  SetUp(0);
}

void eRetryMode::Resume(bool) { shell.desktop->current = shell.views.board; }

void eRetryMode::Leave()
{
  check.Stop();
  pick.Clear(*shell.views.board);
  shell.views.MarkHint("");
  savedBoard.Restore(shell.views);
  shell.views.sidePanel->Footer("");
}

void eRetryMode::Finish()
{
  // Leaving ends this object, so the shell reference, the test and the text are taken into locals
  // first.
  eShell& owner = shell;
  const bool counted = found + missed > 0;
  const std::string count = Say(SayMistakesRetried, { std::to_string(found), std::to_string(missed) });
  owner.Leave(*this); // gone from here on
  if(counted)
    owner.Tell(count);
}

bool eRetryMode::SetUp(size_t index)
{
  // Past the end current stays put, so it remains a valid index.
  if(index >= mistakes.size())
    return false;
  current = index;
  // Every mistake here was taken by the engine before the mode was entered.
  Playable(mistakes[current], position);
  check.Stop();
  stage = Trying;
  pick.Clear(*shell.views.board);
  shell.views.ShowSide(position.playerBlack);
  Show(position);
  const eMistake& mistake = mistakes[current];
  std::string after;
  if(!mistake.setting.empty())
  {
    // The setting move has to be named from the position before it; Numbered below puts the engine
    // back.
    AskEngine("position " + position.start);
    after = " after " + NumberedLine({ SanOf(mistake.setting) }, PliesOfFen(mistake.fen), 1) + ".";
  }
  ShowStatus("your move",
             "You played " + Numbered(mistake.played) + Glyph(mistake.judgement) + after + " Find better.");
  return true;
}

bool eRetryMode::Command(char c)
{
  xUi::eBoard& board = *shell.views.board;
  if(board.Command(c))
    return true;
  switch(c)
  {
  case 'a':
    // While a move is being checked, the key is taken but does nothing.
    if(stage == Found || stage == GaveUp)
    {
      if(!SetUp(current + 1))
        Finish();
    }
    else if(stage == Trying)
      ChooseCursorCell(shell, pick, position.BlackToMove(), [this](const eMove& move) { TryMove(move); });
    return true;
  case 'n':
    GiveUp();
    return true;
  case 'x':
    shell.views.TurnBoard();
    return true;
  case 'b':
    // With a piece picked, the key first drops the pick; pressed again, it leaves.
    if(pick.Picked())
      pick.Clear(board);
    else
      Finish();
    return true;
  case 'f':
    Finish();
    return true;
  default:
    return false;
  }
}

void eRetryMode::Click(const ePoint2& pixel)
{
  xUi::eBoard& board = *shell.views.board;
  const std::string cell = board.CellAt(pixel);
  if(stage == Found || stage == GaveUp)
    Command('a');
  else if(!cell.empty())
  {
    board.Cursor(cell.c_str());
    Command('a');
  }
}

void eRetryMode::Update()
{
  pick.EndRefusal(*shell.views.board);
  if(stage != Checking)
    return;
  switch(check.Poll())
  {
  case eRetryCheck::Kept:
    Find(tried);
    break;
  case eRetryCheck::Fell:
    // The check is not stopped, so a best move it has found stays known and the next try needs one
    // search, not two. The stage changes before Refuse, whose status line depends on it.
    stage = Trying;
    Refuse(tried, "try again",
           Numbered(tried.Text()) + ": " + EvaluationText(check.triedScore) + " (best " +
             EvaluationText(check.bestScore) + "). Try again.");
    break;
  default:
    break;
  }
}

void eRetryMode::TryMove(const eMove& move)
{
  pick.Clear(*shell.views.board);
  const eMistake& mistake = mistakes[current];
  eChessGame after = position;
  after.moves.push_back(move);
  if(Refused(AskEngine(after.PositionCommand())))
  {
    AskEngine(position.PositionCommand());
    Refuse(move, "illegal", shell.views.sidePanel->footer);
    return;
  }
  if(move.Text() == mistake.played)
  {
    Refuse(move, "try again", Numbered(move.Text()) + " is the move of the game. Find another.");
    return;
  }
  // The review's best is accepted without a search, so a fresh verdict cannot refuse it.
  if(move.Text() == mistake.best)
  {
    Find(move);
    return;
  }
  // The move shows on the board while the engine weighs it.
  tried = move;
  stage = Checking;
  Show(after);
  ShowStatus("checking", "Checking " + Numbered(move.Text()) + "...");
  check.Begin(position.PositionCommand(), move.Text());
}

void eRetryMode::Refuse(const eMove& move, const std::string& top, const std::string& footer)
{
  shell.soundCues.push_back(SoundRefused);
  // A move under check may be on the board, so the exercise's position is shown again before the
  // refusal is marked on it.
  Show(position);
  pick.Refuse(*shell.views.board, move);
  ShowStatus(top, footer);
}

void eRetryMode::Find(const eMove& move)
{
  const eMistake& mistake = mistakes[current];
  // Leaving Trying and Checking is what makes an exercise count once: no further move is tried and
  // GiveUp returns at its first test.
  stage = Found;
  ++found;
  check.Stop();
  const std::string text = Numbered(move.Text());
  const std::string best = move.Text() == mistake.best ? "" : " " + Numbered(mistake.best) + " was the review's best.";
  eChessGame after = position;
  after.moves.push_back(move);
  Show(after);
  ShowStatus("found", "Found: " + text + "." + best);
}

void eRetryMode::GiveUp()
{
  if(stage == Found || stage == GaveUp)
    return;
  const eMistake& mistake = mistakes[current];
  stage = GaveUp;
  ++missed;
  check.Stop();
  pick.Clear(*shell.views.board);
  Show(position);
  // Comes after Show, which clears the hint.
  shell.views.MarkHint(mistake.best);
  ShowStatus("missed", Numbered(mistake.best) + " was best.");
}

std::string eRetryMode::Numbered(const std::string& move)
{
  AskEngine(position.PositionCommand());
  // With White to move at move 3 and one setting move, the ply is 4 + 1 = 5, Black's third move,
  // as in "3...Nf6".
  return NumberedLine({ SanOf(move) }, PliesOfFen(mistakes[current].fen) + position.moves.size(), 1);
}

void eRetryMode::Show(const eChessGame& shown)
{
  // The engine must hold the shown position before the board is drawn from it; the reply also
  // tells of check or mate.
  const std::string reply = AskEngine(shown.PositionCommand());
  shell.views.ShowEnginePosition();
  shell.views.board->Mark(xUi::eBoard::MarkLastMove, shown.LastMove().Text().c_str());
  shell.views.MarkHint("");
  shell.views.MarkCheck(reply.find("check") != std::string::npos || reply.find("mate") != std::string::npos,
                        shown.BlackToMove());
  // The engine holds the exercise's position whatever is on show.
  AskEngine(position.PositionCommand());
}

void eRetryMode::ShowStatus(const std::string& top, const std::string& footer)
{
  const bool done = stage == Found || stage == GaveUp;
  shell.views.statusTop->Text(top);
  // At the last of three, current is 2 and 2 + 1 < 3 fails, so an ended exercise reads "A: done".
  shell.views.statusBottom->Text(done ? current + 1 < mistakes.size() ? "A: next" : "A: done" : "L: give up");
  xUi::eSidePanel& panel = *shell.views.sidePanel;
  panel.Text(std::string(Label(mistakes[current].judgement).name) + "\n" + std::to_string(current + 1) + " of " +
             std::to_string(mistakes.size()));
  panel.Moves({});
  panel.Current(-1);
  panel.Progress(-1);
  panel.Footer(footer);
}

#ifdef VARNOK_CHECKS
bool eRetryMode::IsOk() const
{
  // Each earlier exercise was counted once and this one adds at most one, so at index 2 the sum is
  // 3 or less.
  return current < mistakes.size() && position.IsOk() && found + missed <= int(current) + 1 &&
         (stage == Trying || !pick.Picked());
}
#endif
