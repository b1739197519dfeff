#ifndef VARNOK_GAME_PGN_REVIEW_H
#define VARNOK_GAME_PGN_REVIEW_H

#include <cstdio>
#include <string>
#include <vector>

#include "game/pgn_game.h"
#include "game/pgn_reader.h"

// The review without a screen, for desktops and tests: each game of a PGN file analysed in
// full by the same analysis and written annotated as the screen's review writes it.

// Where a game of the record starts, as after "position ": "startpos", or "fen <FEN>" for one
// set up from a position.
std::string StartOfGame(const ePgnEntry& game);

// A game's moves, in coordinates, from its SAN; false with why when it has none or one
// cannot be played.
bool CoordinatesOfGame(const ePgnEntry& game, std::string& moves, std::string& error);

// The tags and result of a game of the record, for its annotated copy.
ePgnGame RecordOfGame(const ePgnEntry& game);

// The annotated text of one game of the record.
std::string AnnotatedGame(const ePgnEntry& game, const std::string& moves);

// Writes the annotated games of the file to `out`; a game that cannot be replayed is named
// on `err` and left out. 0, or 1 when the file cannot be read or holds no game.
int ReviewPgnFile(const std::string& path, std::FILE* out, std::FILE* err);

#endif
