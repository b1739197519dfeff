// How long the engine takes to judge every move of a 40-move game in review, run as the
// game runs it: headless, one analysis slice after another between frames (without the
// frames' sleep). Prints the time, the frames it took and the longest frame, which bounds
// how long a key waits. Then the same for a 600-ply game, pressing a key every few frames:
// the longest wait from a key to its answer on screen. With "--headless GAME.pgn" it times
// the review without a screen instead (varnok-chess --review), game by game. With
// "--calibrate" it measures the table the game's rating reads: each level plays itself and
// the games are reviewed; it prints each level's average Win% loss per move and its spread.

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "game/difficulty.h"
#include "game/engine_text.h"
#include "game/mistake_deck.h"
#include "game/pgn_reader.h"
#include "game/pgn_review.h"
#include "game/play_mode.h"
#include "game/review_mode.h"
#include "game/review_rating.h"
#include "game/shell.h"
#include "game/review.h"
#include "ui/desktop.h"

namespace
{

// Eighty plies of the engine against itself at depth 5, from 1. e4 c5.
const char* const FortyMoves =
  "e2e4 c7c5 b1c3 b8c6 g1f3 g8f6 f1d3 c6b4 e1g1 b4d3 c2d3 d7d6 d3d4 c5d4 f3d4 d8b6 d4f3 c8d7 d2d4 a8c8 "
  "e4e5 d6e5 d4e5 f6g4 h2h3 g4h6 f3g5 f7f6 c3d5 b6a6 e5f6 g7f6 d1h5 e8d8 g5e4 a6e6 c1h6 f8h6 a1e1 e6e5 "
  "e4c5 e5h5 c5b7 d8e8 d5f6 e8f7 f6h5 d7b5 h5g3 b5f1 g1f1 h6d2 e1d1 c8c2 g3e4 d2c1 b2b4 c1a3 b7d8 f7g6 "
  "b4b5 a3d6 d8c6 c2a2 e4d6 e7d6 d1d6 g6f5 d6d7 a7a6 b5b6 f5e6 d7d1 h8f8 f2f3 a2b2 b6b7 b2b7 c6d8 f8d8";
const size_t LongGamePlies = 600;
// A key every this many frames in the long game's review.
const int FramesPerKey = 5;

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// A game of legal moves chosen by a fixed sequence of numbers, long and repeatable: the first
// seed whose game lasts the plies.
std::string LongGame()
{
  for(unsigned seed = 1;; ++seed)
  {
    std::string moves;
    unsigned state = seed;
    size_t plies = 0;
    AskEngine("position startpos");
    for(; plies < LongGamePlies; ++plies)
    {
      const std::vector<std::string> legal = WordsOfReply(AskEngine("legalmoves"));
      if(legal.empty())
        break;
      state = state * 1103515245u + 12345u;
      const std::string move = legal[(state >> 8) % legal.size()];
      AskEngine("position moves " + move);
      moves += (plies ? " " : "") + move;
    }
    if(plies == LongGamePlies)
      return moves;
  }
}

// Runs the review to its end as the main loop does; with keys, steps through the game
// meanwhile. Prints the time, the frames and the longest frame and key answer.
void TimeReview(eShell& game, const char* what, bool keys)
{
  const eReview& review = static_cast<eReviewMode&>(game.Top()).review;
  const Clock::time_point start = Clock::now();
  int frames = 0;
  double longest = 0, longestKey = 0;
  while(!review.Complete())
  {
    const Clock::time_point frame = Clock::now();
    if(keys && frames % FramesPerKey == 0)
      game.Command(frames / FramesPerKey % 2 ? 'l' : 'u');
    game.Update();
    game.desktop->Update();
    const double took = Milliseconds(Clock::now() - frame);
    longest = std::max(longest, took);
    if(keys && frames % FramesPerKey == 0)
      longestKey = std::max(longestKey, took);
    ++frames;
  }
  std::printf("review of %s: %.0f ms, %d frames, longest frame %.1f ms", what, Milliseconds(Clock::now() - start),
              frames, longest);
  if(keys)
    std::printf(", longest key to screen %.1f ms", longestKey);
  std::printf("\n");
}

// The levels the calibration measures, weakest first, and how much of each.
const int CalibratedLevels[] = { 3, 4, 5, 6, 0, 1 };
const int CalibrationGames = 16;
const size_t CalibrationPlyCap = 160;

// A game of the level against itself, to its end or the ply cap.
std::string SelfPlayGame(int level)
{
  AskEngine("ucinewgame");
  std::string moves;
  for(size_t ply = 0; ply < CalibrationPlyCap; ++ply)
  {
    AskEngine(moves.empty() ? "position startpos" : "position startpos moves " + moves);
    std::string move, reply;
    if(!OutcomeWords(AskEngine("outcome")).empty() || !EngineChoice(level, int(ply), move, reply))
      break;
    moves += (moves.empty() ? "" : " ") + move;
  }
  return moves;
}

int Calibrate()
{
  std::printf("level     rating  games  mean loss  spread (one side's game)  standard error\n");
  for(int level : CalibratedLevels)
  {
    std::vector<double> losses;
    for(int g = 0; g < CalibrationGames; ++g)
    {
      const std::string moves = SelfPlayGame(level);
      eReview review(WordsOfReply(moves), WordsOfReply(AskEngine("san startpos " + moves)));
      review.analysis.Finish();
      losses.push_back(review.MeanLoss(0));
      losses.push_back(review.MeanLoss(1));
    }
    double mean = 0, squares = 0;
    for(double loss : losses)
      mean += loss / double(losses.size());
    for(double loss : losses)
      squares += (loss - mean) * (loss - mean) / double(losses.size() - 1);
    std::printf("%-9s %6d  %5d  %9.1f  %24.1f  %14.1f\n", difficulty_names[level], Difficulty(level).rating,
                CalibrationGames, mean, std::sqrt(squares), std::sqrt(squares / double(losses.size())));
  }
  std::printf("the table the game reads:\n%s", CalibrationTable().c_str());
  return 0;
}

int Headless(const char* path)
{
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  std::vector<ePgnEntry> games;
  std::string why;
  if(!ReadPgn(text.str(), games, why))
  {
    std::fprintf(stderr, "review_bench: %s: %s\n", path, why.c_str());
    return 1;
  }
  for(size_t i = 0; i < games.size(); ++i)
  {
    std::string moves;
    if(!CoordinatesOfGame(games[i], moves, why))
      continue;
    const Clock::time_point start = Clock::now();
    AnnotatedGame(games[i], moves);
    std::printf("headless review of game %zu, %zu plies: %.0f ms\n", i + 1, games[i].moves.size(),
                Milliseconds(Clock::now() - start));
  }
  return 0;
}

} // namespace

int main(int argc, char** argv)
{
  // A scratch folder for the player's files; the pictures are found beside the program.
  char cwd[4096];
  const std::string pgn = argc == 3 && std::string(argv[1]) == "--headless" && getcwd(cwd, sizeof cwd)
                            ? (argv[2][0] == '/' ? std::string(argv[2]) : std::string(cwd) + "/" + argv[2])
                            : "";
  char scratch[] = "/tmp/varnok-review-bench-XXXXXX";
  if(!mkdtemp(scratch) || chdir(scratch) != 0)
    return 1;
  std::ofstream("varnok-chess.cfg") << "side: white\ndifficulty: easy\nmoves: " << FortyMoves << "\n";
  eShell* game = new eShell;
  for(int i = 0; i < 1000 && !game->playing; ++i)
  {
    game->Update();
    game->desktop->Update();
    usleep(5000);
  }
  if(!game->playing)
    return 1;
  int status = 0;
  if(argc == 2 && std::string(argv[1]) == "--calibrate")
    status = Calibrate();
  else if(!pgn.empty())
    status = Headless(pgn.c_str());
  else
  {
    StartReview(static_cast<ePlayMode&>(game->At(0)));
    TimeReview(*game, "80 plies", false);
    game->Command('b');
    eChessGame longGame;
    ParseMoves(LongGame(), longGame.moves);
    game->Enter(std::make_unique<eReviewMode>(*game, longGame, true, ePgnGame()));
    TimeReview(*game, "600 plies", true);
    game->Command('b');
  }
  // The engine's tables stay: the game goes as if it never started them.
  game->ending.engineRunning = false;
  delete game;
  std::remove("varnok-chess.cfg");
  std::remove(MistakeDeckName); // the review of the game in progress keeps its mistakes
  rmdir(scratch);
  return status;
}
