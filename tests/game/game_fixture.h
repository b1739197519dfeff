#ifndef VARNOK_TESTS_GAME_GAME_FIXTURE_H
#define VARNOK_TESTS_GAME_GAME_FIXTURE_H

// The game's shell run headless, as the main loop runs it, from a scratch working
// directory that sees the project's resources.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "game/modal.h"
#include "game/past_games_mode.h"
#include "game/play_mode.h"
#include "game/review_mode.h"
#include "game/shell.h"
#include "tests/io/scratch_folder.h"
#include "ui/board.h"
#include "ui/desktop.h"
#include "ui/menu.h"

inline const char* const SavedGame = "varnok-chess.cfg";
inline const char* const ScholarsMateButOne = "e2e4 e7e5 f1c4 b8c6 d1h5 g8f6";
// The shortest known stalemate: 1. e3 a5 2. Qh5 Ra6 ... 10. Qe6, Black to move with no move left.
inline const std::string LoydsStalemateButOne =
  "e2e3 a7a5 d1h5 a8a6 h5a5 h7h5 h2h4 a6h6 a5c7 f7f6 c7d7 e8f7 d7b7 d8d3 b7b8 d3h7 b8c8 f7g6";

// A saved game's text by its fields: "white" or "black", a level's word and the moves, as the
// game writes it; the tests of the format itself spell it out.
inline std::string SavedText(const std::string& side, const std::string& level, const std::string& moves)
{
  return "side: " + side + "\ndifficulty: " + level + "\nmoves: " + moves + "\n";
}

// Whether a message says the words: it is broken into lines at spaces, and long words (paths)
// within them.
inline bool Mentions(const std::string& text, const std::string& words)
{
  const auto flat = [](std::string s) {
    s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == '\n' || c == ' '; }), s.end());
    return s;
  };
  return flat(text).find(flat(words)) != std::string::npos;
}

// The middle of a cell as the board shows it from White's side, or from Black's.
inline ePoint2 CellPixel(const char* cell, bool flipped = false)
{
  const int column = flipped ? 'h' - cell[0] : cell[0] - 'a';
  const int row = flipped ? cell[1] - '1' : '8' - cell[1];
  return ePoint2(16 + 26 * column + 13, 16 + 26 * row + 13);
}

// Indices into the board view's piece letters "KQRNBPkqrnbp".
enum { WhitePawn = 5, WhiteKnight = 3, BlackPawn = 11 };

class GameTest : public ScratchFolder
{
protected:
  void SetUp() override
  {
    ScratchFolder::SetUp();
    ASSERT_EQ(symlink((root + "/res").c_str(), "res"), 0);
  }

  void TearDown() override
  {
    Dispose();
    ScratchFolder::TearDown();
  }

  void WriteSavedGame(const std::string& text)
  {
    std::ofstream(SavedGame, std::ios::binary) << text;
  }

  std::string ReadSavedGame(const char* name = SavedGame)
  {
    std::ostringstream text;
    text << std::ifstream(name, std::ios::binary).rdbuf();
    return text.str();
  }

  // One pass of the main loop, without the display.
  void Pass()
  {
    game->Update();
    game->desktop->Update();
  }

  // Through the splash and the engine's start-up to play.
  void Start()
  {
    game = new eShell;
    for(int i = 0; i < 1000 && !Playing(); ++i)
    {
      Pass();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(Playing());
  }

  // Play has begun and the program goes on.
  bool Playing() const { return game->playing && !game->ending.quitting; }
  bool TopIs(const char* name, const eShell* shell = nullptr) const
  {
    return std::string((shell ? shell : game)->Top().Name()) == name;
  }

  // The engine's tables are process-wide and cannot be built again once freed,
  // so the tests leave them up: the shell goes as if it never started them.
  void Dispose()
  {
    if(!game)
      return;
    game->ending.engineRunning = false;
    delete game;
    game = nullptr;
  }

  // The mode of the game in progress, at the bottom of the stack once play began.
  ePlayMode& Play() const
  {
    EXPECT_STREQ(game->At(0).Name(), "play");
    return static_cast<ePlayMode&>(game->At(0));
  }
  // The dialog of the menu, question or message on top; null when none is up.
  xUi::eDialog* TopDialog(const char* kind, const eShell* shell = nullptr) const
  {
    return TopIs(kind, shell) ? static_cast<eModal&>((shell ? shell : game)->Top()).dialog : nullptr;
  }
  xUi::eMenu* Menu() const { return static_cast<xUi::eMenu*>(TopDialog("menu")); }
  xUi::eDialog* Selector() const { return TopDialog("pieces"); }
  xUi::eDialog* Message(const eShell* shell = nullptr) const
  {
    return TopIs("question", shell) ? TopDialog("question", shell) : TopDialog("message", shell);
  }
  // The list of past games under its page's menu; null when it is not up.
  ePastGamesMode* PastGames() const
  {
    return game->Depth() >= 2 && std::string(game->At(game->Depth() - 2).Name()) == "past games"
             ? &static_cast<ePastGamesMode&>(game->At(game->Depth() - 2))
             : nullptr;
  }
  // The review on top; null when none is.
  eReview* Reviewed() const { return TopIs("review") ? &static_cast<eReviewMode&>(game->Top()).review : nullptr; }

  std::string MoveList() const { return game->game.MoveText(); }
  int Plies() const { return int(game->game.Plies()); }
  eEngineTurn::eState Turn() const { return Play().turn.state; }
  std::string EngineMove() const { return Play().turn.move.Text(); }

  void Press(const char* cell)
  {
    game->views.board->Cursor(cell);
    game->Command('a');
  }

  // Opens the menu and chooses the line with the key, as the player would with the d-pad.
  void Choose(const std::string& key)
  {
    game->Command('f');
    ChooseLine(key);
  }

  // Chooses the line with the key in the menu already up (one a line of another opened).
  void ChooseLine(const std::string& key)
  {
    const auto* menu = static_cast<const xUi::eMenu*>(Menu());
    ASSERT_NE(menu, nullptr);
    size_t line = 0;
    while(line < menu->items.size() && menu->items[line].key != key)
      ++line;
    ASSERT_LT(line, menu->items.size()) << key;
    for(size_t i = 0; i < line; ++i)
      game->Command('d');
    game->Command('a');
  }

  // Runs passes until the player has the move again; false if the engine never answered.
  bool WaitForPlayer()
  {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while(Turn() != eEngineTurn::PlayerTurn && std::chrono::steady_clock::now() < deadline)
    {
      Pass();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return Turn() == eEngineTurn::PlayerTurn;
  }

  signed char PieceOn(const char* cell) const { return game->views.board->Piece(cell); }
  std::string StatusTop() const { return game->views.statusTop->text; }
  std::string StatusBottom() const { return game->views.statusBottom->text; }
  std::string Cursor() const { return game->views.board->cursor; }
  std::string Selected() const { return game->views.board->selected; }

  eShell* game = nullptr;
};

#endif
