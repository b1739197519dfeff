#ifndef VARNOK_GAME_PGN_RECORD_H
#define VARNOK_GAME_PGN_RECORD_H

#include <string>

#include "game/pgn_game.h"

struct eChessGame;
struct eOpening;
class eShell;

// The game's tags and result for its PGN record, its TimeControl when timed.
ePgnGame PgnTags(const eChessGame& game);
// The game as one PGN record: its tags (the opening's when it has a name; null for none), the
// movetext with each move's clock when timed ("{[%clk 0:04:58]}"), how it ended and the result.
std::string PgnRecord(const eChessGame& game, const eOpening* opening, const std::string& movetext,
                      const std::string& ending);
// Appends a record to the player's PGN file; empty, or why not, which the player is told.
std::string AddToRecord(eShell& shell, const std::string& record);
// Appends the game in progress to the players' PGN file: finished, or abandoned with the result "*".
void RecordGame(eShell& shell);

#endif
