#ifndef VARNOK_GAME_MOVE_JUDGEMENT_H
#define VARNOK_GAME_MOVE_JUDGEMENT_H

#include <string>

#include "ui/rgba.h"

// A move's verdict on the scale of the review (game/review_scale.h): labelled by how much of
// the mover's winning chances it gave away against the engine's best, a mate walked into or
// let go judged apart; opening-book moves are never labelled.
enum eJudgement
{
  JudgedBook = 0,
  JudgedBest,
  JudgedGood,
  // The best move, found where every other one would have given away much.
  JudgedOnlyMove,
  JudgedInaccuracy,
  JudgedMistake,
  JudgedBlunder,
  JudgementCount
};
// Why a move is labelled.
enum eCause
{
  CauseNone = 0,
  CauseChances,
  // The move lets the opponent force mate.
  CauseMateCreated,
  // The mover could force mate and no longer can.
  CauseMateLost,
  // The opponent had just given the mover a win, and the move gives it back.
  CauseMissedWin
};

struct eVerdict
{
  eJudgement judgement = JudgedGood;
  eCause cause = CauseNone;
};

// What the review knows of a move; scores in centipawns from the mover's side, as the engine
// gives them (mates as MateScore less the plies to them).
struct eMoveFacts
{
  int bestBefore = 0; // the engine's best in the position before the move
  int after = 0;      // the position after the move
  bool playedBest = false;
  bool book = false;
  // The second best move's score before the move, when the analysis has one.
  bool hasSecond = false;
  int secondBefore = 0;
  // The opponent's last move was a mistake or worse that left the mover winning.
  bool opponentGaveWin = false;
};

eVerdict JudgeMove(const eMoveFacts& facts);

// A judgement as the review shows it: one line of one table each.
struct eJudgementLabel
{
  eJudgement judgement;
  const char* glyph;   // the annotation after the move: "?!"; empty for none
  const char* name;    // in words for a reader: "Blunder"
  const char* counted; // in the review's sums: "3 mistakes"
  eRGBA dot;           // its dot on the game's graph; transparent for none
};
const eJudgementLabel& Label(eJudgement judgement);
// The labels a reader is told about: inaccuracy and worse.
inline bool Labelled(eJudgement judgement) { return judgement >= JudgedInaccuracy; }
// The annotation glyph: "" for book, best and good moves, "!" for the only move, "?!", "?", "??".
const char* Glyph(eJudgement judgement);
// The verdict in words for a reader: "Blunder", "Missed win", "Only move", "Book"...
std::string VerdictName(const eVerdict& verdict);
// Whether a score in centipawns is a mate.
bool IsMate(int centipawns);
// A Win% high enough to call the position won.
bool Winning(int centipawns);
// An evaluation for people: "+0.35", "-1.20", "#3" (mate in 3), "-#2" (mated in 2).
std::string EvaluationText(int centipawns);
// The same in the form of PGN's %eval comments: "0.35", "-1.20", "#3", "#-2".
std::string PgnEvaluation(int centipawns);

#endif
