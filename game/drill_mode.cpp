/*
 * Plays one endgame drill as a state machine. SetUp draws a position; Settle then picks the stage
 * from the run's state and whose turn it is, and starts the search that stage needs. TryMove and
 * EngineAnswered change the run and hand over to Settle, while Update polls for finished searches.
 * Searches, diagrams and move checks share the engine's one current position, so each step must
 * leave it where the next one reads.
 */
#include "game/drill_mode.h"

#include "engine/protocol/engine_front.h"
#include "game/engine_text.h"
#include "game/modal.h"
#include "game/puzzle_mode.h"
#include "game/sayings.h"
#include "game/shell.h"
#include "game/solo_board.h"
#include "io/clock.h"
#include "io/file_text.h"
#include "io/player_folder.h"
#include "ui/board.h"
#include "ui/desktop.h"
#include "ui/menu.h"
#include "ui/side_panel.h"

namespace
{

// The hard level's search: the engine at full strength, its endgame knowledge included.
const char* const DrillSearch = "go depth 10";
// Moves of the best line shown, one a line of the side panel.
const size_t BestLineMoves = 8;

// "outcome" names no position: it is answered for the one sent just before, so the two requests
// must stay in this order. The caller reads the first reply for a refused move.
eResult ResultAfter(const eChessGame& game, std::string& reply)
{
  reply = AskEngine(game.PositionCommand());
  return ResultOfMove(reply, AskEngine("outcome"));
}

// Reads the engine's current board, so it must run before another position is sent. A diagram that
// can't be read also gives false.
bool PawnsLeft()
{
  std::string placement;
  return PlacementOfDiagram(AskEngine("d"), placement) && placement.find_first_of("pP") != std::string::npos;
}

} // namespace

eDrillMode::eDrillMode(eShell& shell_, const eDrill& drill_, std::string progressFile_, ePuzzleProgress progress_,
                       unsigned seed)
  : shell(shell_), drill(drill_), progressFile(std::move(progressFile_)), progress(std::move(progress_)),
    random(seed)
{
}

void eDrillMode::Enter()
{
  shell.desktop->current = shell.views.board;
  savedBoard.Save(*shell.views.board);
  if(!SetUp())
  {
    // Leave hands over the ownership of this mode, so the shell is reached through a local
    // reference and told before self is destroyed.
    eShell& owner = shell;
    const std::unique_ptr<eMode> self = owner.Leave(*this); // kept until the end of the call
    owner.Tell(Say(SayNoDrillPosition));
  }
}

void eDrillMode::Resume(bool) { shell.desktop->current = shell.views.board; }

void eDrillMode::Leave()
{
  stop_engine_reply();
  pick.Clear(*shell.views.board);
  savedBoard.Restore(shell.views);
}

bool eDrillMode::SetUp()
{
  stop_engine_reply();
  const std::string fen = DrillPosition(drill, random);
  if(fen.empty())
    return false;
  position = eChessGame();
  position.start = "fen " + fen;
  position.playerBlack = drill.playerBlack;
  run.emplace(drill);
  bestLine.clear();
  beforePlayer = 0;
  pick.Clear(*shell.views.board);
  shell.views.ShowSide(drill.playerBlack);
  stage = PlayerTurn;
  Settle();
  return true;
}

bool eDrillMode::Command(char c)
{
  if(shell.views.board->Command(c) || LeavingKey(shell, *this, pick, c))
    return true;
  switch(c)
  {
  case 'a':
    if(stage == Over && !SetUp())
      shell.Tell(Say(SayNoDrillPosition));
    else if(stage == PlayerTurn)
      ChooseCell();
    return true;
  default:
    return false;
  }
}

void eDrillMode::Update()
{
  if(pick.EndRefusal(*shell.views.board))
    Show();
  if(!EngineBusy())
    return;
  std::string reply;
  if(poll_engine_reply(reply) != EngineWork::Answered)
    return;
  if(stage == EngineMoving)
    EngineAnswered(reply);
  else
    LineAnswered(reply);
}

void eDrillMode::ChooseCell()
{
  ChooseCursorCell(shell, pick, position.BlackToMove(), [this](const eMove& move) { TryMove(move); });
}

void eDrillMode::TryMove(const eMove& move)
{
  xUi::eBoard& board = *shell.views.board;
  pick.Clear(board);
  eChessGame after = position;
  after.moves.push_back(move);
  std::string reply;
  const eResult result = ResultAfter(after, reply);
  if(reply.find("illegal") != std::string::npos)
  {
    AskEngine(position.PositionCommand());
    shell.soundCues.push_back(SoundRefused);
    pick.Refuse(board, move);
    Show();
    return;
  }
  beforePlayer = position.moves.size();
  position = after;
  position.result = result;
  // Counted before the result, and the run keeps its first ending. The count alone doesn't fail a
  // win drill: in "kqk" a mate on move 15 of 15 still passes, as no search follows to judge it too
  // slow.
  run->PlayerMoved();
  if(position.Finished())
    run->Ended(result, true);
  Settle();
}

void eDrillMode::EngineAnswered(const std::string& reply)
{
  int score = 0;
  std::string move;
  // The score and the pawns belong to the position the player's move left, so both are read before
  // the engine's reply is played. In a drill to win, -500 keeps the win, while -100 is above -150
  // and fails it.
  if(position.Plies() > 0 && ScoreOfReply(reply, score))
    run->Judged(score, PawnsLeft());
  if(run->State() == eDrillRun::Going && BestMoveOfReply(reply, move))
  {
    position.moves.push_back(eMove::Parse(move));
    std::string moveReply;
    position.result = ResultAfter(position, moveReply);
    if(position.Finished())
      run->Ended(position.result, false);
  }
  stage = PlayerTurn;
  Settle();
}

void eDrillMode::LineAnswered(const std::string& reply)
{
  std::vector<std::string> line = LineOfReply(reply);
  if(line.size() > BestLineMoves)
    line.resize(BestLineMoves);
  std::string moves;
  for(const std::string& move : line)
    moves += " " + move;
  bestLine.clear();
  // The engine still stands before the player's last move, where this line starts, so SAN is asked
  // for before the game's position is sent back.
  for(const std::string& san : WordsOfReply(AskEngine("san" + moves)))
    bestLine += (bestLine.empty() ? "" : "\n") + san;
  AskEngine(position.PositionCommand());
  // Set directly: the run stays Failed, and Settle would answer that with another LineSearch.
  stage = Over;
  Show();
  if(!line.empty())
    shell.views.MarkHint(line.front());
}

void eDrillMode::Settle()
{
  const eDrillRun::eState state = run->State();
  stage = state == eDrillRun::Passed ? Over
        : state == eDrillRun::Failed ? LineSearch
        : position.PlayerToMove()    ? PlayerTurn
                                     : EngineMoving;
  // Shown first: showing asks the engine, which would stop a search begun.
  Show();
  if(stage == EngineMoving)
    begin_engine_reply(DrillSearch);
  else if(stage == LineSearch)
  {
    // The line the player could have played: from before the last move.
    AskEngine(position.PositionCommand(beforePlayer));
    // Until LineAnswered sends the position back, the engine is behind the board shown: by two
    // plies when its own reply ended the game, by one when the player's move failed the run.
    begin_engine_reply(DrillSearch);
  }
  else if(stage == Over && progress.drills.insert(drill.key).second && !progressFile.empty())
  {
    // The insert succeeds only for a key not yet in the set, so passing a drill again writes
    // nothing.
    const std::string why = StorePuzzleProgress(progressFile, progress);
    if(!why.empty())
      shell.Tell(Say(SayPuzzlesNotKept, { why }));
  }
}

void eDrillMode::Show()
{
  shell.views.ShowEnginePosition();
  shell.views.ShowGame(position);
  const char* const tops[] = { "your move", "thinking", "best line", "" };
  const bool passed = run->State() == eDrillRun::Passed;
  shell.views.statusTop->Text(stage != Over ? tops[stage] : passed ? "passed" : "failed");
  shell.views.statusBottom->Text(stage == Over ? "A: again"
                                               : "move " + std::to_string(run->Played()) + "/" +
                                                   std::to_string(drill.moves));
  // "K+Q v K: mate" as the pieces over the goal.
  const std::string caption = drill.caption;
  // In "K+Q v K: mate" the colon is at 7, so the goal starts at 9. The split needs a ": " in the
  // caption.
  const size_t colon = caption.find(": ");
  shell.views.sidePanel->Text(caption.substr(0, colon) + "\n" + caption.substr(colon + 2));
  shell.views.sidePanel->Footer(std::string(run->Why()) + (bestLine.empty() ? "" : "\nbest:\n" + bestLine));
}

#ifdef VARNOK_CHECKS
bool eDrillMode::IsOk() const
{
  return run.has_value() && position.IsOk() && (!pick.Picked() || stage == PlayerTurn) &&
         (stage == Over || stage == LineSearch) == (run->State() != eDrillRun::Going);
}
#endif
