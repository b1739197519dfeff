#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/drill_mode.h"
#include "game/engine_text.h"
#include "tests/game/game_fixture.h"
#include "ui/side_panel.h"

// Every drill played out through the shell against the engine: a player who plays the
// engine's own best moves passes it; one who plays the move the engine likes least fails,
// and is shown the best line from before that move.
namespace
{

const char* const Progress = "progress.txt";
// The strong player's search: the drill's opponent's own.
const char* const StrongSearch = "go depth 10";
// Of the weak player's look at each of its moves.
const char* const GlanceSearch = "go depth 2";
// Passes of the main loop an engine move may take, with the sleep between them.
const int EnginePasses = 20000;

class DrillPlay : public GameTest
{
protected:
  eDrillMode& Enter(const std::string& key, unsigned seed)
  {
    game->Enter(std::make_unique<eDrillMode>(*game, *DrillOf(key), Progress, ePuzzleProgress(), seed));
    EXPECT_TRUE(TopIs("drill")) << key;
    return static_cast<eDrillMode&>(game->Top());
  }

  void WaitForEngine(const eDrillMode& mode)
  {
    for(int i = 0; i < EnginePasses && mode.EngineBusy(); ++i)
    {
      Pass();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  std::string StrongMove(const eDrillMode& mode)
  {
    AskEngine(mode.Position().PositionCommand());
    std::string move;
    BestMoveOfReply(AskEngine(StrongSearch), move);
    return move;
  }

  // The move after which the engine thinks best of its own side.
  std::string WeakMove(const eDrillMode& mode)
  {
    AskEngine(mode.Position().PositionCommand());
    std::string worst;
    int worstScore = 0;
    for(const std::string& move : WordsOfReply(AskEngine("legalmoves")))
    {
      eChessGame after = mode.Position();
      after.moves.push_back(eMove::Parse(move));
      AskEngine(after.PositionCommand());
      int score = 0;
      if(ScoreOfReply(AskEngine(GlanceSearch), score) && (worst.empty() || score > worstScore))
      {
        worst = move;
        worstScore = score;
      }
    }
    return worst;
  }

  // Plays the player's moves as chosen until the drill is over; its state then.
  template <class Chooser> eDrillRun::eState PlayOut(eDrillMode& mode, Chooser choose)
  {
    WaitForEngine(mode);
    while(mode.Run().State() == eDrillRun::Going && TopIs("drill"))
    {
      const std::string move = choose(mode);
      EXPECT_FALSE(move.empty());
      if(move.empty())
        break;
      Press(move.substr(0, 2).c_str());
      Press(move.substr(2, 2).c_str());
      if(TopIs("pieces"))
        game->Command('a'); // the queen, offered first
      WaitForEngine(mode);
    }
    WaitForEngine(mode);
    return mode.Run().State();
  }
};

TEST_F(DrillPlay, TheEnginesMovesPassEveryDrillAndTheWorstFailItWithTheBestLineShown)
{
  Start();
  for(const eDrill& drill : Drills())
  {
    eDrillMode& strong = Enter(drill.key, 7);
    EXPECT_EQ(PlayOut(strong, [this](const eDrillMode& m) { return StrongMove(m); }), eDrillRun::Passed)
      << drill.key << " " << strong.Position().start << " " << strong.Position().MoveText() << ": "
      << strong.Run().Why();
    EXPECT_LE(strong.Run().Played(), drill.moves) << drill.key;
    EXPECT_EQ(StatusTop(), "passed") << drill.key;
    EXPECT_EQ(LoadPuzzleProgress(Progress).progress.drills.count(drill.key), 1u) << drill.key << ": kept";
    game->Command('b');

    eDrillMode& weak = Enter(drill.key, 7);
    EXPECT_EQ(PlayOut(weak, [this](const eDrillMode& m) { return WeakMove(m); }), eDrillRun::Failed)
      << drill.key << " " << weak.Position().start << " " << weak.Position().MoveText();
    EXPECT_FALSE(weak.BestLine().empty()) << drill.key;
    EXPECT_EQ(StatusTop(), "failed") << drill.key;
    EXPECT_NE(game->views.sidePanel->footer.find("best:\n"), std::string::npos) << drill.key;
    game->Command('b');
    EXPECT_TRUE(TopIs("play"));
  }
}

} // namespace
