#ifndef VARNOK_GAME_REVIEW_RATING_H
#define VARNOK_GAME_REVIEW_RATING_H

#include <string>

// A side's play in one game placed on the levels' rating scale: its average Win% loss per
// move (what the review measures) against the average loss of the game's own levels at their
// ratings, measured by `review_bench --calibrate` (the levels' games against themselves,
// reviewed as any game is). Between two levels the rating is read off the straight line
// joining them; beyond the ends it is the end's.

// The rating the average Win% loss per move matches.
int RatingOfLoss(double meanLoss);
// The calibration table as printed by the bench: "rating  loss" a line.
std::string CalibrationTable();

#endif
