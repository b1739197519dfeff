#ifndef VARNOK_GAME_REVIEW_H
#define VARNOK_GAME_REVIEW_H

#include <string>
#include <vector>

#include "game/chess_game.h"
#include "game/move_judgement.h"
#include "game/pgn_game.h"
#include "game/review_analysis.h"
#include "game/review_scale.h"

// A game gone back over: its moves, the ply on show, and the engine's analysis of each
// position as it comes in, with the verdicts read from it. Position k is the one after k
// plies; move k is the one that led to it.
struct eReview
{
  // `gameStart`: where the moves start from, as after "position " ("startpos", "fen <FEN>").
  eReview(const std::vector<std::string>& gameMoves, const std::vector<std::string>& gameSan,
          const std::string& gameStart = "startpos");

  bool playerBlack = false;
  // A game from the record rather than the one in progress.
  bool pastGame = false;
  std::string start;
  std::vector<std::string> moves; // coordinate notation
  std::vector<std::string> san;
  size_t ply = 0;
  // A key moved the ply on show in this pass: the analysis waits for the next.
  bool keyAnswered = false;
  // Moves of the better line on the board instead of the game's position; 0 for none.
  size_t lineShown = 0;
  eReviewAnalysis analysis;
  // The game's tags, result and ending, for its annotated copy.
  ePgnGame record;
  // The annotated copy is in the record already.
  bool recorded = false;

  bool Complete() const { return analysis.Complete(); }
  // Whether position k's analysis is in.
  bool Analysed(size_t k) const { return k < analysis.Analysed(); }
  // Whether move k (k >= 1) can be judged yet.
  bool Judged(size_t k) const { return k >= 1 && Analysed(k); }
  eVerdict Verdict(size_t k) const;
  bool BlackToMoveAt(size_t k) const { return (k + BlackStartsFrom(start)) % 2 == 1; }
  // The first move of a side (0 White, 1 Black): 1, or 2 when the other side began.
  size_t FirstMoveOf(int side) const { return 1 + (side != int(BlackStartsFrom(start))); }
  // Position k's score from White's side; only once analysed.
  int WhiteScore(size_t k) const;
  // A side's average Win% loss per move against the engine's best (0 White, 1 Black), book
  // moves left out; 0 without a judged move.
  double MeanLoss(int side) const;
  // White's Win% of each analysed position, the first before any move.
  std::vector<double> WhiteWinPercents() const;
  // Each side's accuracy over the analysed moves.
  eGameAccuracy Accuracy() const;
  // For a labelled move: its verdict, the better move, and the reply that punishes it;
  // "Book." and "Only move." for those; empty for the others.
  std::string Explanation(size_t k) const;

private:
  eMoveFacts Facts(size_t k) const;
};

#endif
