/*
 * Checks the drills in two halves: the positions drawn for them, and the rules by which a go
 * passes or fails. Each drawn position is compared with its drill's piece pattern and then
 * searched by the engine to confirm that it is won or drawn. The judging is tested without a
 * search, by feeding a run made-up scores and endings. The last test stores and reads the progress
 * that remembers the drills passed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "engine/protocol/engine_front.h"
#include "game/drill.h"
#include "game/engine_text.h"
#include "game/puzzle_progress.h"
#include "tests/io/scratch_folder.h"

// The drills' positions drawn at random and the judgement of a go at one; playing them out
// against the engine is the slow test's.
namespace
{

// Of the check here: deeper than the one that drew the position.
const char* const DeeperSearch = "go depth 12";

// Reduces a FEN's piece field to its sorted letters, dropping digits and slashes:
// 8/8/4k3/8/8/3QK3/8/8 becomes KQk, capitals sorting first. A w is dropped too; it names no piece.
std::string Letters(std::string text)
{
  text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return !std::isalpha(c) || c == 'w'; }),
             text.end());
  std::sort(text.begin(), text.end());
  return text;
}

// The piece letters of the drill's pattern, sorted.
std::string PatternPieces(const eDrill& drill)
{
  std::string pieces;
  const std::string pattern = drill.pieces;
  for(size_t at = 0; at < pattern.size(); at = pattern.find(' ', at) + 1)
  {
    // Just the first character of each word in the pattern is a piece letter.
    pieces += pattern[at];
    // Without this the loop would never end: after the last word find gives npos, and adding 1
    // wraps it round to 0, the start of the pattern.
    if(pattern.find(' ', at) == std::string::npos)
      break;
  }
  std::sort(pieces.begin(), pieces.end());
  return pieces;
}

// A bit for each colour of cell that White's bishops stand on.
int BishopColours(const std::string& fen)
{
  int colours = 0, cell = 0; // from a8, rank by rank
  for(const char c : fen.substr(0, fen.find(' ')))
  {
    // Row plus column is even on a8's colour, giving bit 1, and odd on the other, giving bit 2. In
    // 4B3/2B5 the bishops are on cells 4 and 10: 0 + 4 is even, 1 + 2 is odd, so the result is 3.
    if(c == 'B')
      colours |= 1 << ((cell / 8 + cell % 8) % 2);
    // A digit skips that many empty cells, a slash none, and a piece takes up one.
    cell += std::isdigit(c) ? c - '0' : c == '/' ? 0 : 1;
  }
  return colours;
}

TEST(Drill, RandomPositionsAreOfTheirKindWonOrDrawnAsClaimedAndRepeatBySeed)
{
  // This is a plain test without a fixture, so it has to start the engine before anything is asked
  // of it.
  start_engine();
  for(const eDrill& drill : Drills())
    for(unsigned seed : { 1u })
    {
      // Two generators with one seed: drawing twice from the same one would go on from where the
      // first draw left it.
      std::mt19937 random(seed), again(seed);
      const std::string fen = DrillPosition(drill, random);
      ASSERT_FALSE(fen.empty()) << drill.key << " " << seed;
      EXPECT_EQ(DrillPosition(drill, again), fen) << drill.key << ": the same seed, the same position";
      EXPECT_EQ(Letters(fen.substr(0, fen.find(' '))), PatternPieces(drill)) << fen;
      EXPECT_NE(fen.find(" w "), std::string::npos) << fen;
      if(std::string(drill.key) == "kbbk")
      {
        EXPECT_EQ(BishopColours(fen), 3) << "one bishop on each colour: " << fen;
      }
      // The position must be set first, as the search command names none.
      AskEngine("position fen " + fen);
      int score = 0;
      ASSERT_TRUE(ScoreOfReply(AskEngine(DeeperSearch), score)) << fen;
      // White is to move, so a won drill needs a high positive score. A drawn one may lean
      // slightly either way, hence the absolute value.
      if(drill.goal == eDrill::Hold)
        EXPECT_LE(std::abs(score), DrillDrawnScore) << drill.key << " drawn: " << fen;
      else
        EXPECT_GE(score, DrillWonScore) << drill.key << " won: " << fen;
    }
}

// A go at a drill as a list of events, and how it stands after them.
TEST(Drill, ARunPassesAndFailsByItsMark)
{
  enum eEvent { Move, EngineWon, EngineLost, Level, NoPawns, MateByPlayer, MateByEngine, Stalemate };
  // The rows stand on both sides of each limit. For kqk, 14 moves go on and 15 are too slow, but a
  // mate on the 15th still passes, since the limit is applied when the position is judged and not
  // when the move is made. For kkp the 40th move itself passes. Losing the last pawn means a win
  // in kpk and nothing in kqk.
  const struct
  {
    const char* drill;
    std::vector<std::pair<eEvent, int>> events; // the event, repeated
    eDrillRun::eState state;
    const char* why;
  } cases[] = {
    { "kqk", { { Move, 1 }, { EngineLost, 1 }, { Move, 1 }, { MateByPlayer, 1 } }, eDrillRun::Passed, "mate" },
    { "kqk", { { Move, 1 }, { Level, 1 } }, eDrillRun::Failed, "win gone" },
    { "kqk", { { Move, 1 }, { Stalemate, 1 } }, eDrillRun::Failed, "stalemate" },
    { "kqk", { { Move, 14 }, { EngineLost, 1 } }, eDrillRun::Going, "" },
    { "kqk", { { Move, 15 }, { EngineLost, 1 } }, eDrillRun::Failed, "too slow" },
    { "kqk", { { Move, 15 }, { MateByPlayer, 1 } }, eDrillRun::Passed, "mate" },
    { "kqk", { { Move, 3 }, { NoPawns, 1 } }, eDrillRun::Going, "" },
    { "kpk", { { Move, 3 }, { NoPawns, 1 } }, eDrillRun::Passed, "won" },
    { "kpk", { { Move, 3 }, { EngineLost, 1 } }, eDrillRun::Going, "" },
    { "kkp", { { Move, 39 }, { Level, 1 } }, eDrillRun::Going, "" },
    { "kkp", { { Move, 40 } }, eDrillRun::Passed, "draw held" },
    { "kkp", { { Move, 5 }, { EngineWon, 1 } }, eDrillRun::Failed, "draw lost" },
    { "kkp", { { Move, 5 }, { Stalemate, 1 } }, eDrillRun::Passed, "a draw" },
    { "kkp", { { Move, 5 }, { MateByEngine, 1 } }, eDrillRun::Failed, "mated" },
    // Once over, nothing changes it.
    { "philidor", { { Move, 5 }, { EngineWon, 1 }, { Move, 40 }, { Stalemate, 1 } }, eDrillRun::Failed,
      "draw lost" },
  };
  for(const auto& c : cases)
  {
    eDrillRun run(*DrillOf(c.drill));
    for(const auto& [event, times] : c.events)
      for(int i = 0; i < times; ++i)
        switch(event)
        {
        case Move: run.PlayerMoved(); break;
        // Scores are given from the engine's side, so a positive one is bad for the player. One
        // point beyond the mark puts it clearly past the limit.
        case EngineWon: run.Judged(DrillWonScore + 1, true); break;
        case EngineLost: run.Judged(-DrillWonScore - 1, true); break;
        case Level: run.Judged(0, true); break;
        // The same score as EngineLost; only the flag differs, telling the run that no pawns are
        // left.
        case NoPawns: run.Judged(-DrillWonScore - 1, false); break;
        case MateByPlayer: run.Ended(ResultMate, true); break;
        case MateByEngine: run.Ended(ResultMate, false); break;
        case Stalemate: run.Ended(ResultStalemate, true); break;
        }
    EXPECT_EQ(run.State(), c.state) << c.drill << " " << c.why;
    // Made a string so that the texts are compared; two char pointers would be compared by
    // address.
    EXPECT_EQ(std::string(run.Why()), c.why) << c.drill;
  }
}

using DrillProgress = ScratchFolder;

TEST_F(DrillProgress, DrillsPassedRoundTripAnOlderFileReadsAndADamagedOneIsSetAside)
{
  ePuzzleProgress progress;
  progress.rating = { 1320, 30 };
  progress.solved = { "a1", "b2" };
  progress.drills = { "kqk", "lucena" };
  // An empty string means that the file was stored; otherwise it would hold the fault.
  ASSERT_EQ(StorePuzzleProgress("progress.txt", progress), "");
  const ePuzzleProgressFile read = LoadPuzzleProgress("progress.txt");
  EXPECT_EQ(read.notice, "");
  EXPECT_EQ(read.progress.drills, progress.drills);
  EXPECT_EQ(read.progress.solved, progress.solved);

  ePuzzleProgress older;
  // The drills line may be missing altogether, which reads as no drills passed.
  EXPECT_TRUE(ParsePuzzleProgress("rating: 1100\nplayed: 3\nstreak: 1\nsolved: a1\n", older));
  EXPECT_EQ(older.solved.size(), 1u);
  EXPECT_TRUE(older.drills.empty());
  // Text after the last line, a misspelt key, and a last line cut off before its line break: once
  // anything follows the solved line, it must be a whole drills line and nothing more.
  const char* const damaged[] = {
    "rating: 1100\nplayed: 3\nstreak: 1\nsolved: a1\ndrills: kqk\nmore\n",
    "rating: 1100\nplayed: 3\nstreak: 1\nsolved: a1\nrills: kqk\n",
    "rating: 1100\nplayed: 3\nstreak: 1\nsolved: a1\ndrills: kqk",
  };
  for(const char* text : damaged)
  {
    EXPECT_FALSE(ParsePuzzleProgress(text, older)) << text;
    // The stream is a temporary, closed at the end of this statement, so the load below sees the
    // full text. Binary mode keeps the line breaks as written.
    std::ofstream("progress.txt", std::ios::binary) << text;
    const ePuzzleProgressFile file = LoadPuzzleProgress("progress.txt");
    EXPECT_NE(file.notice, "") << text;
    EXPECT_TRUE(file.progress.drills.empty());
    // The first load moved the damaged file away, so this one finds nothing to report.
    EXPECT_TRUE(LoadPuzzleProgress("progress.txt").notice.empty()) << "set aside: the next read starts afresh";
  }
}

} // namespace
