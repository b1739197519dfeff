/*
 * Steps through a game's moves while the engine judges them in the background. Update runs the
 * analysis in short slices, and Command moves review.ply or starts an action; both refresh the
 * panel from the same review. The board and the analysis share one engine, so each position set up
 * for display is reported to the analysis through PositionTaken. lineShown tells whether the board
 * shows the game itself (0) or the first moves of a better line, and ShownMoves turns that into
 * the moves to set up.
 */
#include <cassert>
#include <string>
#include <utility>

#include "game/annotated_pgn.h"
#include "game/board_placement.h"
#include "game/engine_text.h"
#include "game/modal.h"
#include "game/pgn_record.h"
#include "game/play_mode.h"
#include "game/retry_mode.h"
#include "game/review_mode.h"
#include "game/review_mistakes.h"
#include "game/review_rating.h"
#include "game/sayings.h"
#include "game/shell.h"
#include "io/clock.h"
#include "ui/board.h"
#include "ui/desktop.h"
#include "ui/menu.h"
#include "ui/side_panel.h"
#include "ui/win_graph.h"

namespace
{

// The analysis runs in small searches between frames so that a key is answered within a
// frame even on the handheld; searching stops for the frame once this many milliseconds have gone.
const int SliceTime = 25;

std::vector<std::string> MoveWords(const std::vector<eMove>& moves)
{
  std::vector<std::string> words;
  for(const eMove& move : moves)
    words.push_back(move.Text());
  return words;
}

// The panel's evaluation of position k: from the side that made the move on show (White's
// before any move), or how the game ended there.
std::string PanelEvaluation(const eReview& review, size_t k)
{
  if(!review.Analysed(k))
    return "eval\n...";
  const ePositionAnalysis& position = review.analysis.Position(k);
  if(!position.ending.empty())
    return position.ending + "\n" + review.record.result;
  // After a move the side that made it is the one not to move, so the score changes sign: -30 for
  // Black to move reads as 30 for White. At k = 0 nobody has moved, and the side to move keeps its
  // score as it is.
  const bool white = k == 0 ? !review.BlackToMoveAt(0) : review.BlackToMoveAt(k);
  const int score = k == 0 ? position.score : -position.score;
  return std::string(white ? "eval White\n" : "eval Black\n") + EvaluationText(score);
}

int PercentAnalysed(const eReview& review)
{
  // There is one position more than there are moves, so the divisor is not zero. The division
  // rounds down: 20 of 41 gives 48, and 100 appears only when every position is done.
  return int(100 * review.analysis.Analysed() / review.analysis.Positions());
}

} // namespace

bool CanReview(const ePlayMode& play)
{
  // The constructor asserts that there are moves, so an empty game has to be turned away here.
  return !play.shell.game.moves.empty() && (play.turn.PlayerMoves() || play.shell.game.Finished());
}

void StartReview(ePlayMode& play)
{
  if(!CanReview(play))
    return;
  ePgnGame record = PgnTags(play.shell.game);
  record.ending = play.shell.game.Finished() ? play.shell.game.outcome : "";
  play.shell.Enter(std::make_unique<eReviewMode>(play.shell, play.shell.game, false, record));
}

eReviewMode::eReviewMode(eShell& shell_, const eChessGame& game_, bool pastGame, const ePgnGame& record)
  : review(MoveWords(game_.moves), WordsOfReply(AskEngine("san " + game_.start + " " + game_.MoveText())),
           game_.start),
    shell(shell_), game(game_)
{
  assert(!game.moves.empty());
  review.playerBlack = game.playerBlack;
  review.pastGame = pastGame;
  review.record = record;
}

void eReviewMode::Enter()
{
  xUi::eBoard& board = *shell.views.board;
  savedCursor = board.cursor;
  board.Cursor("");
  shell.desktop->current = &board;
  ShowPly();
}

void eReviewMode::Resume(bool covered)
{
  shell.desktop->current = shell.views.board;
  // Back from the mistakes tried again: the review's position and panel.
  if(covered)
    ShowPly();
}

// The graph is closed when another mode comes on top and is not reopened by Resume; the player's
// key brings it back.
void eReviewMode::Cover()
{
  if(graph)
    ToggleGraph();
}

void eReviewMode::Leave()
{
  if(graph)
    ToggleGraph();
  // The cursor hidden by Enter comes back only if the game can go on.
  shell.views.board->Cursor(shell.game.Finished() ? "" : savedCursor.c_str());
  shell.views.sidePanel->Current(-1);
  shell.views.sidePanel->Progress(-1);
  shell.views.sidePanel->Footer("");
}

bool eReviewMode::Command(char c)
{
  const size_t last = review.moves.size();
  switch(c)
  {
  case 'l':
    // The comparison counts as 1 or 0, so ply stops at the first position here and at the last one
    // below, without wrapping.
    review.ply -= review.ply > 0;
    break;
  case 'r':
    review.ply += review.ply < last;
    break;
  case 'u':
    review.ply = 0;
    break;
  case 'd':
    review.ply = last;
    break;
  case 'a':
    TellSummary(shell, review, Summary());
    return true;
  case 'n':
    RecordReviewedGame();
    return true;
  case 'g':
    ShowBetterLine();
    return true;
  case 'x':
    shell.views.TurnBoard();
    return true;
  case 'y':
    ToggleGraph();
    return true;
  case 's':
    OfferToPlayOn();
    return true;
  case 'b':
  case 'f':
    shell.Leave(*this); // gone from here on
    return true;
  default:
    return false;
  }
  // Only the keys that change ply get this far; the others have returned. The flag makes the next
  // Update skip its searches once.
  ShowPly();
  review.keyAnswered = true;
  return true;
}

void eReviewMode::Click(const ePoint2&)
{
  if(shell.game.Finished())
    Command('a');
}

void eReviewMode::Update()
{
  // A key's answer goes on screen before the analysis takes the next frame's time.
  if(review.Complete() || std::exchange(review.keyAnswered, false))
    return;
  const int start = Clock();
  // The time is checked after a step, so even a step longer than the slice moves the analysis on
  // by one in each frame.
  do
    review.analysis.Step();
  while(!review.Complete() && Clock() - start < SliceTime);
  ShowPanel();
  // Reached once per analysis, since a complete review returns at the top of Update from then on.
  if(review.Complete())
    KeepReviewedMistakes(shell, review);
}

void eReviewMode::ShowBetterLine()
{
  const size_t k = review.ply;
  // Judged has to come first, as position k - 1 exists only from the first move on. With a line of
  // three moves, repeated presses show 1/3, 2/3, 3/3 and then the game's own position again; an
  // empty line goes straight there.
  if(!review.Judged(k) || !Labelled(review.Verdict(k).judgement) ||
     review.lineShown == review.analysis.Position(k - 1).line.size())
  {
    ShowPly();
    return;
  }
  // Raised before ShowPosition, because ShownMoves reads it to decide how much of the line to
  // play.
  const size_t shown = ++review.lineShown;
  ShowPosition(ShownMoves());
  shell.views.MarkHint("");
  shell.views.statusTop->Text("review");
  shell.views.statusBottom->Text("best " + std::to_string(shown) + "/" +
                                 std::to_string(review.analysis.Position(k - 1).line.size()));
}

std::vector<std::string> eReviewMode::ShownMoves() const
{
  const size_t k = review.ply;
  if(review.lineShown == 0)
    return std::vector<std::string>(review.moves.begin(), review.moves.begin() + k);
  const std::vector<std::string>& line = review.analysis.Position(k - 1).line;
  // The better line replaces move k: with k = 5 and two moves shown, these are the game's first
  // four moves and then two of the line from position 4.
  std::vector<std::string> played(review.moves.begin(), review.moves.begin() + (k - 1));
  played.insert(played.end(), line.begin(), line.begin() + review.lineShown);
  return played;
}

void eReviewMode::ShowPly()
{
  // Reset first: ShownMoves would otherwise add the better line, and ShowPanel would leave its
  // count and marks in place.
  review.lineShown = 0;
  ShowPosition(ShownMoves());
  ShowPanel();
}

void eReviewMode::ShowPosition(const std::vector<std::string>& played)
{
  const std::string reply = AskEngine(PositionCommand(played, review.start));
  review.analysis.PositionTaken();
  shell.views.ShowEnginePosition();
  shell.views.board->Mark(xUi::eBoard::MarkLastMove, played.empty() ? "" : played.back().c_str());
  shell.views.MarkCheck(reply.find("check") != std::string::npos || reply.find("mate") != std::string::npos,
                        played.size() % 2 == 1);
}

void eReviewMode::ShowPanel()
{
  const size_t k = review.ply;
  // A copy, since this runs again after each slice of analysis and glyphs added to review.san
  // itself would pile up.
  std::vector<std::string> lines = review.san;
  for(size_t i = 1; review.Judged(i) && i <= lines.size(); ++i)
    lines[i - 1] += Glyph(review.Verdict(i).judgement);
  xUi::eSidePanel& panel = *shell.views.sidePanel;
  panel.Moves(lines, PlyOfStart(review.start));
  // Move k is entry k - 1 of the list; at the start this gives -1, the value Leave also uses for
  // no current move.
  panel.Current(int(k) - 1);
  panel.Progress(review.Complete() ? -1 : PercentAnalysed(review));
  panel.Footer(review.Explanation(k));
  panel.Text(PanelEvaluation(review, k));
  shell.views.statusTop->Text("review");
  ShowGraph();
  // The better line on the board keeps its own marks and count.
  if(review.lineShown > 0)
    return;
  shell.views.statusBottom->Text(std::to_string(k) + "/" + std::to_string(review.moves.size()));
  // A move that gave something away shows what the engine would have played instead.
  const bool better = review.Judged(k) && Labelled(review.Verdict(k).judgement);
  // The alternative to move k comes from the position before it, k - 1.
  shell.views.MarkHint(better ? review.analysis.Position(k - 1).Best() : "");
}

void eReviewMode::ToggleGraph()
{
  if(graph)
  {
    shell.Close(graph);
    graph = nullptr;
    return;
  }
  graph = xUi::WinGraph();
  shell.Show(graph);
  // The keys stay the review's.
  shell.desktop->current = shell.views.board;
  ShowGraph();
}

void eReviewMode::ShowGraph()
{
  if(!graph)
    return;
  std::vector<xUi::eWinGraph::eDot> dots;
  // Stops at the first move not yet judged, so the dots grow from the left as the analysis goes
  // on.
  for(size_t k = 1; review.Judged(k); ++k)
  {
    const eJudgement judgement = review.Verdict(k).judgement;
    if(Labelled(judgement))
      dots.push_back({ k, Label(judgement).dot });
  }
  graph->Show(review.WhiteWinPercents(), review.analysis.Positions(), review.ply, dots);
}

std::string eReviewMode::Summary() const
{
  if(!review.Complete())
    return Say(SayStillAnalysing, { std::to_string(PercentAnalysed(review)) });
  const eGameAccuracy accuracy = review.Accuracy();
  std::string text;
  for(int side = 0; side < 2; ++side)
  {
    int counts[JudgementCount] = {};
    // The sides alternate, so one side's moves lie two apart.
    for(size_t k = review.FirstMoveOf(side); k <= review.moves.size(); k += 2)
      ++counts[review.Verdict(k).judgement];
    const bool player = (side == 1) == review.playerBlack;
    const char* const who = review.pastGame ? "" : player ? " (you)" : " (Quillfern)";
    // Adding 0.5 before the cut to int rounds to the nearest percent: 87.6 becomes 88.
    text += std::string(side ? "Black" : "White") + who + ": accuracy " +
            std::to_string(int((side ? accuracy.black : accuracy.white) + 0.5)) + "%, played like " +
            std::to_string(RatingOfLoss(review.MeanLoss(side))) + "\n";
    for(int j = JudgedInaccuracy; j < JudgementCount; ++j)
      text += std::string(" ") + Label(eJudgement(j)).counted + " " + std::to_string(counts[j]) +
              (j + 1 < JudgementCount ? "," : "\n");
  }
  return text;
}

void eReviewMode::OfferToPlayOn()
{
  // Starts from what the board shows, so the new game may also begin inside a better line.
  const std::vector<std::string> played = ShownMoves();
  // Set up again because analysis steps since the last display may have left the engine on another
  // position.
  AskEngine(PositionCommand(played, review.start));
  review.analysis.PositionTaken();
  std::string fen;
  if(!FenOfDiagram(AskEngine("d"), fen) || WordsOfReply(AskEngine("legalmoves")).empty())
  {
    shell.Tell(Say(SayNothingToPlayOn));
    return;
  }
  fen = FenWithCounts(fen, review.start, played);
  // The player takes the side to move, as if the game went on from here.
  const bool black = review.BlackToMoveAt(played.size());
  xUi::eMenu* menu = xUi::Menu({ { "Keep reviewing", "-" }, { black ? "Play on as Black" : "Play on as White", "yes" } });
  shell.Enter(eModal::Menu(shell, menu, [this, black, fen](const std::string& answer) {
    if(answer != "yes")
      return;
    // Taken before Leave, so the shell is reached without going through this mode; gone keeps the
    // mode alive until the answer is dealt with.
    eShell& owner = shell;
    const std::unique_ptr<eMode> gone = owner.Leave(*this); // gone once this call returns
    // Looks at the mode left on top after this one; if that is not play, no new game is set up.
    // The old game has to be recorded before SetUp replaces it.
    ePlayMode* play = dynamic_cast<ePlayMode*>(&owner.Top());
    if(!play)
      return;
    // The game given up for it is recorded, as for any new game.
    if(owner.game.InProgress())
      RecordGame(owner);
    // A game from a chosen position says nothing of the player's strength.
    if(play->SetUp(black, "fen " + fen))
      owner.game.unrated = true;
  }));
}

void eReviewMode::RecordReviewedGame()
{
  if(review.recorded)
  {
    shell.Tell(Say(SayRecordedAlready));
    return;
  }
  if(!review.Complete())
  {
    shell.Tell(Summary());
    return;
  }
  // AddToRecord has already told the player of a failure; recorded stays false, so the key can be
  // tried again.
  if(!AddToRecord(shell, AnnotatedPgn(review, review.record)).empty())
    return;
  review.recorded = true;
  shell.Tell(Say(SayRecordedJudged));
}

#ifdef VARNOK_CHECKS
bool eReviewMode::IsOk() const
{
  const size_t plies = review.moves.size();
  // A better line may be shown only on a judged move, which also keeps ply - 1 in range, and no
  // further than the line goes.
  const bool lineOk = review.lineShown == 0 ||
                      (review.Judged(review.ply) && review.lineShown <= review.analysis.Position(review.ply - 1).line.size());
  return game.IsOk() && plies == game.Plies() && review.ply <= plies && review.analysis.Positions() == plies + 1 &&
         lineOk;
}
#endif
