#ifndef VARNOK_TOOLS_SOAK_MOVE_QUALITY_H
#define VARNOK_TOOLS_SOAK_MOVE_QUALITY_H

// How one row of the strength ladder plays, from a reference search's values of its moves:
// average loss and blunders (200 cp or more), and the human-likeness report card: errors by
// the winning chance they give away, by phase; whether it collapses when behind; whether it
// plays on as well as before right after its own blunder; how many of its errors a 2-ply
// search would already have seen.

#include <string>

enum class GamePhase { Opening, Middlegame, Endgame, Count };

// One judged move, values for the mover in centipawns.
struct JudgedMove {
  int best;    // the reference's value of the position
  int played;  // its value of the move played alone
  int materialBalance;  // the mover's material less the other side's, in pawns
  GamePhase phase;
  // Within the mover's 10 moves after its own last blunder in this game.
  bool afterOwnBlunder;
  // A 2-ply search's values of the same two; asked only for errors.
  int shallowBest, shallowPlayed;
};

// The mover's chance of winning for a value (the usual logistic fit of games to centipawns), 0..100.
double win_percent(int centipawns);
// A move's accuracy, 0..100, from the winning chance it gives away.
double move_accuracy(double winPercentLost);
// The phase: endgame once little but pawns is left, opening for the first ten moves.
GamePhase game_phase(int ply, int nonPawnMaterial);

struct MoveQuality {
  static constexpr int Blunder = 200, Behind = -300, Balanced = 100;
  // Positions this far from level are decided: every move loses little or everything there,
  // and the reference's values are capped, so they are left out.
  static constexpr int Decided = 1000;
  static constexpr int MaterialBehind = -3;
  // Errors by the winning chance given away.
  static constexpr int Thresholds[] = {5, 10, 15};
  static constexpr int ThresholdCount = 3;
  // The errors the 2-ply check is asked for, and what it must see of them.
  static constexpr int CheckedThreshold = 10;
  static constexpr int RecoveryMoves = 10;

  // The counters; merge sums those listed in its table (move_quality.cpp), so a new one goes there too.
  long moves = 0;
  long long loss = 0;
  long blunders = 0;
  long balanced = 0, balancedBlunders = 0;
  long behind = 0, behindBlunders = 0;
  long materialBehind = 0, materialBehindBlunders = 0;
  long phaseMoves[int(GamePhase::Count)] = {};
  long errors[int(GamePhase::Count)][ThresholdCount] = {};
  double accuracy = 0;
  long recoveryMoves = 0;
  double recoveryAccuracy = 0;
  long checkedErrors = 0, shallowRefuted = 0;
  // Nodes per move on the same positions for every row, past the opening.
  long searched = 0;
  long long nodes = 0;

  // Whether the move counts at all, and whether it needs the 2-ply check.
  static bool counted(int best) { return best > -Decided && best < Decided; }
  static bool needs_shallow_check(int best, int played);
  // Whether the move is a blunder (starts a recovery window).
  static bool is_blunder(int best, int played) { return best - played >= Blunder; }

  void add(const JudgedMove& m);
  void merge(const MoveQuality& q);

  // Blunder rate 300 cp behind over that when balanced; recovery accuracy over overall accuracy.
  double collapse_ratio() const;
  double recovery_ratio() const;
};

// The Markdown header and one row of the report card.
std::string report_card_header();
std::string report_card_row(int elo, const MoveQuality& q);

#endif
