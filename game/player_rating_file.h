#ifndef VARNOK_GAME_PLAYER_RATING_FILE_H
#define VARNOK_GAME_PLAYER_RATING_FILE_H

#include <string>

#include "game/player_rating.h"

// The player's rating kept with their files as two copies, each written whole (io/safe_file)
// and each with a check line, so that a copy torn or damaged outside the game is noticed and
// the other one read.

// The file's name among the player's files.
extern const char* const PlayerRatingName;

// The text of one copy: "rating: 1234\ngames: 17\ncheck: N\n".
std::string PlayerRatingText(const ePlayerRating& r);
// False, leaving r as it is, unless the text is a whole copy whose check matches.
bool ParsePlayerRating(const std::string& text, ePlayerRating& r);

// Writes both copies; empty, or why one could not be written.
std::string StorePlayerRating(const std::string& name, const ePlayerRating& r);
// The first copy that reads whole; the provisional start when neither does (none yet, or both
// damaged).
ePlayerRating LoadPlayerRating(const std::string& name);
// Where the second copy is kept.
std::string PlayerRatingBackup(const std::string& name);

#endif
