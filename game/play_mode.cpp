#include "game/game_rating.h"
#include "game/play_mode.h"

#include <cassert>

#include "game/clock_choice.h"
#include "game/difficulty.h"
#include "game/engine_text.h"
#include "game/game_ending.h"
#include "game/game_menu.h"
#include "game/modal.h"
#include "game/pgn_record.h"
#include "game/review_mode.h"
#include "game/shell.h"
#include "game/training_menu.h"
#include "ui/board.h"
#include "ui/desktop.h"
#include "ui/menu.h"
#include "ui/side_panel.h"

ePlayMode::ePlayMode(eShell& shell_) : shell(shell_) {}

void ePlayMode::Enter()
{
  shell.desktop->current = shell.views.board;
}

void ePlayMode::Resume(bool covered)
{
  shell.desktop->current = shell.views.board;
  if(!covered)
    return;
  // The engine holds the game in progress again, as it stood.
  AskEngine(shell.game.PositionCommand());
  UpdateBoardPosition();
  shell.ShowGame();
}

bool ePlayMode::Command(char c)
{
  xUi::eBoard& board = *shell.views.board;
  if(board.Command(c))
    return true;
  switch(c)
  {
  case 'b':
    if(board.selected[0])
      Unpick();
    else
      OpenMenu();
    return true;
  case 'f':
    OpenMenu();
    return true;
  case 'g':
    ::TakeBack(*this);
    return true;
  case 'n':
    ::Hint(*this);
    return true;
  case 'x':
    shell.views.TurnBoard();
    return true;
  case 'a':
    if(shell.game.Finished())
      OpenMenu(); // with a new game suggested
    else
      ChooseCell();
    return true;
  default:
    return false;
  }
}

void ePlayMode::ChooseCell()
{
  xUi::eBoard& board = *shell.views.board;
  eMove move;
  switch(pick.Choose(board, board.cursor, shell.game.BlackToMove(), move))
  {
  case eMovePick::Nothing:
    Unpick();
    break;
  case eMovePick::FirstCell:
    // An empty square is no piece to move.
    if(board.Piece(pick.cell.c_str()) == -1)
      Unpick();
    break;
  case eMovePick::Moved:
    if(Play({ move }))
      NextTurn();
    else
    {
      shell.soundCues.push_back(SoundRefused);
      pick.Refuse(board, move);
      UpdateBoardPosition();
      Unpick();
    }
    break;
  case eMovePick::Promotion:
    shell.Enter(eModal::Pieces(shell, shell.game.BlackToMove(), [this, move](const std::string& piece) {
      // Cancelled, nothing stays picked.
      if(piece != "-" && Play({ move.PromotedTo(piece[0]) }))
        NextTurn();
      else
        Unpick();
    }));
    break;
  }
}

// A click does what the buttons would: on the board it moves the cursor there and presses A.
void ePlayMode::Click(const ePoint2& pixel)
{
  // After the end the panel's "new game?" invites a click anywhere on the board.
  if(shell.game.Finished())
  {
    Command('a');
    return;
  }
  xUi::eBoard& board = *shell.views.board;
  // While the engine has the move there is no cursor to move.
  const std::string cell = board.CellAt(pixel);
  if(cell.empty() || !board.cursor[0])
    return;
  board.Cursor(cell.c_str());
  Command('a');
}

void ePlayMode::Update()
{
  UpdateClock();
  UpdateFeedback();
  UpdateTurn();
}

void ePlayMode::Unpick()
{
  pick.Clear(*shell.views.board);
  if(shell.game.Finished())
    shell.views.board->Cursor("");
}

bool ePlayMode::Play(const std::vector<eMove>& moves)
{
  assert(!moves.empty());
  eChessGame& game = shell.game;
  if(game.Finished())
    return false;
  // The pieces on the first move's cells before it, for its sound.
  xUi::eBoard& board = *shell.views.board;
  const signed char moving = board.Piece(moves.front().From());
  const signed char taken = board.Piece(moves.front().To());
  const std::string reply = AskEngine("position moves " + MovesText(moves, moves.size()));
  if(reply.find("illegal") != std::string::npos)
  {
    Unpick();
    return false;
  }
  const bool blackMoved = game.BlackToMove();
  game.moves.insert(game.moves.end(), moves.begin(), moves.end());
  if(!restoring)
    ClockMoved(blackMoved);
  // The reply's "draw" is the search's first-repetition rule; the game ends by the players' rules.
  const std::string ending = AskEngine("outcome");
  game.result = ResultOfMove(reply, ending);
  game.outcome = OutcomeWords(ending);
  game.drawReason = DrawReasonOfReply(ending);
  assert_game_ok(game);
  if(!restoring)
    shell.soundCues.push_back(
      CueOfMove(moving, taken, moves.front().Text(), game.result == ResultCheck, game.Finished()));
  if(game.Finished() && !restoring)
    RecordGame(shell);
  UpdateBoardPosition();
  shell.ShowGame();
  Unpick();
  return true;
}

void ePlayMode::HandToEngine()
{
  if(shell.game.Finished())
    return;
  turn.savedCursor = shell.views.board->cursor;
  shell.views.board->Cursor("");
  SetTurn(eEngineTurn::EngineThinking);
}

void ePlayMode::NextTurn()
{
  const eChessGame& game = shell.game;
  if(!game.twoPlayers)
  {
    if(!game.PlayerToMove())
      HandToEngine();
    return;
  }
  if(shell.settings.turnForTwoPlayers)
    shell.views.Face(game.BlackToMove());
  SetTurn(eEngineTurn::PlayerTurn); // a hint asked before the move is no longer wanted
}

void ePlayMode::SetTurn(eEngineTurn::eState state)
{
  turn.Set(state);
  UpdateBoardPosition();
}

void ePlayMode::New(bool black, bool twoPlayers)
{
  SetUp(black, "startpos", twoPlayers);
}

bool ePlayMode::SetUp(bool black, const std::string& start, bool twoPlayers)
{
  AskEngine("ucinewgame");
  if(AskEngine("position " + start).find("Illegal FEN") != std::string::npos || WordsOfReply(AskEngine("legalmoves")).empty())
  {
    AskEngine(shell.game.PositionCommand());
    return false;
  }
  shell.game.clock = eChessClock(clockChoice.Control());
  shell.game.Restart();
  shell.game.start = start;
  shell.game.SetClocksAfter(0);
  shell.game.playerBlack = black && !twoPlayers;
  shell.game.twoPlayers = twoPlayers;
  lowTimeTold[0] = lowTimeTold[1] = false;
  turn = eEngineTurn();
  Unpick();
  shell.views.ShowSide(shell.game.playerBlack);
  UpdateBoardPosition();
  shell.ShowGame();
  // A game being restored hands the turn over once its moves are played.
  if(!restoring)
    NextTurn();
  return true;
}

void ePlayMode::UpdateBoardPosition()
{
  const eChessGame& game = shell.game;
  shell.views.ShowEnginePosition();
  // Between two players the turn is a side's, not "yours".
  const char* const turnText = !game.twoPlayers || !turn.PlayerMoves() ? turn.StatusText()
                               : game.BlackToMove()                    ? "black turn"
                                                                       : "white turn";
  shell.views.statusBottom->Text(game.Finished() ? game.EndText() : turnText);
  static const char* const ResultTexts[] = { "",         "check", "checkmate", "stalemate",
                                             "draw",     "resigned", "draw", "time out", "time out" };
  shell.views.statusTop->Text(pick.Refusing() ? "illegal" : ResultTexts[game.result]);
}

void ePlayMode::UpdateFeedback()
{
  const eChessGame& game = shell.game;
  // Between two players the level is the hints'.
  const std::string players =
    game.twoPlayers ? "2 players" : std::string("you: ") + (game.playerBlack ? "black" : "white");
  shell.views.sidePanel->Text(players + "\n" + difficulty_names[game.level]);
  // While the game goes on, its opening's family ("B90 Sicilian Defense"; the variation is for
  // the record), and "unrated" below it after a takeback or a hint; at its end a draw by a rule
  // names the rule above the offer of a new game.
  const eOpening* opening = shell.openings.opening;
  const std::string family =
    opening ? opening->eco + " " + opening->name.substr(0, opening->name.find_first_of(":,")) : "";
  const bool unrated = game.unrated && !game.twoPlayers; // two players have no rating to keep
  const std::string during = unrated ? family + (family.empty() ? "" : "\n") + "unrated" : family;
  shell.views.sidePanel->Footer(!game.Finished()        ? during
                                : game.drawReason.empty() ? "new game?"
                                                          : game.drawReason + "\nnew game?");
  if(pick.EndRefusal(*shell.views.board))
    UpdateBoardPosition();
}


void ePlayMode::OpenMenu()
{
  eMenuState state;
  state.inProgress = shell.game.InProgress();
  state.canOfferDraw = CanOfferDraw(*this);
  state.canReview = CanReview(*this);
  state.betweenGames = !state.inProgress;
  xUi::eMenu* menu = GameMenu(state);
  if(shell.game.Finished()) // a new game of the same kind, on the same side
    menu->Choose(shell.game.twoPlayers ? "n2" : shell.game.playerBlack ? "nb" : "nw");
  menu->UpdateItem(DifficultyCaption(shell.game.level), "d");
  menu->UpdateItem(RatingCaption(), "pr");
  menu->UpdateItem(ClockCaption(clockChoice.Control()), "ck");
  menu->UpdateItem(TrainingCaption(), "tr");
  shell.Enter(eModal::Menu(
    shell, menu,
    [this, menu](const std::string& key) {
      ActOnMenuChoice(*this, key);
      // Still up after the level's line: it names the level now chosen.
      if(key == "d" || key == "pr")
        menu->UpdateItem(DifficultyCaption(shell.game.level), "d");
      if(key == "ck")
        menu->UpdateItem(ClockCaption(clockChoice.Control()), "ck");
      // Past the presets comes the player's own clock, set on a menu of its own.
      if(key == "ck" && clockChoice.Custom())
        EditCustomClock(*this, menu);
    },
    MenuLinesStayingOpen()));
}

#ifdef VARNOK_CHECKS
bool ePlayMode::IsOk() const
{
  const bool showing = turn.state == eEngineTurn::EngineShowFrom || turn.state == eEngineTurn::EngineShowTo;
  const bool playersTurn = turn.state == eEngineTurn::PlayerTurn || turn.state == eEngineTurn::PlayerHint;
  // The engine never has the move between two players.
  return shell.game.IsOk() && (!showing || !turn.move.None()) && (!pick.Picked() || playersTurn) &&
         (!shell.game.twoPlayers || playersTurn);
}
#endif
