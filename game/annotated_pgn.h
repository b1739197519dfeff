#ifndef VARNOK_GAME_ANNOTATED_PGN_H
#define VARNOK_GAME_ANNOTATED_PGN_H

#include <string>
#include <vector>

#include "game/pgn_game.h"
#include "game/pgn_reader.h"

struct eReview;

// A reviewed game as annotated PGN, in the form other tools show lichess's analysis: each
// move with its glyph and the evaluation after it ([%eval], White's side), after a labelled
// move its verdict in words ({Blunder. Nf3 was best.}) and the better line as a variation;
// the annotator, each side's accuracy and the rating its play matches as tags. The final position of a game over by the
// rules has no evaluation: the ending says how it ended.
extern const char* const AnnotatorName;

// `game` gives the tags and result; its movetext and ending are the review's.
std::string AnnotatedPgn(const eReview& review, ePgnGame game);

// The list of past games without the originals of the annotated copies it holds: a game and
// its reviewed copy show as one, the copy.
std::vector<ePgnEntry> WithoutAnnotatedOriginals(const std::vector<ePgnEntry>& games);

#endif
