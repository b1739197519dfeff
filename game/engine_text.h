#ifndef VARNOK_GAME_ENGINE_TEXT_H
#define VARNOK_GAME_ENGINE_TEXT_H

#include <string>
#include <vector>

#include "game/chess_game.h"

// The game's side of the engine's text protocol: one exchange per fresh
// channel, and the few words of the replies that the game reads.

// Runs one command line in the engine and returns its whole reply.
std::string AskEngine(const std::string& line);

// The game's state after a move: ResultMate, ResultStalemate or ResultDraw
// from the reply to "outcome", else ResultCheck when the reply to "position moves" says
// "check", else ResultNone.
eResult ResultOfMove(const std::string& moveReply, const std::string& outcomeReply);

// The words of an "outcome" reply ("checkmate", "draw by repetition"); empty for "none".
std::string OutcomeWords(const std::string& outcomeReply);

// The FEN of the "Fen is: " line of a board diagram, and its piece-placement field alone;
// false without one.
bool FenOfDiagram(const std::string& reply, std::string& fen);
bool PlacementOfDiagram(const std::string& reply, std::string& placement);

// The score of the search's last report, in centipawns for the side to move (a mate as
// MateScore less the plies to it, or its negative); false when the reply reports none.
enum { MateScore = 32000 };
bool ScoreOfReply(const std::string& reply, int& centipawns);

// The nodes the search reports last; 0 when it reports none.
long long NodesOfReply(const std::string& reply);

// White's material less Black's, in pawns (P 1, N 3, B 3, R 5, Q 9), of a FEN placement field.
int MaterialBalance(const std::string& placement);

// The moves after the last " pv " of a search's reply: the line its score belongs to.
std::vector<std::string> LineOfReply(const std::string& reply);

// The move named after "bestmove " (at most 5 characters); false without a move there.
bool BestMoveOfReply(const std::string& reply, std::string& move);

// The book's move from a reply to "bookmove"; false when the book has none.
bool BookMoveOfReply(const std::string& reply, std::string& move);

// The search command: the depth of the difficulty, or the rating it plays at.
std::string GoCommand(int difficulty);

// The book's move at the difficulty after plies moves of the game, while the level still
// plays from it; false when the search has to choose. The book's reply is kept.
bool BookChoice(int difficulty, int plies, std::string& move, std::string& reply);

// The engine's choice at the difficulty after plies moves of the game: the book's move
// while the level still plays from it, else the search's. The last reply is kept; a
// search with no legal move answers nothing at all.
bool EngineChoice(int difficulty, int plies, std::string& move, std::string& reply);

// The words of a one-line reply such as those of "legalmoves" and "san"; none when
// the reply reports an illegal move or an unknown command.
std::vector<std::string> WordsOfReply(const std::string& reply);

// The target cells of the coordinate moves, in their order ("e2e3 e2e4" gives "e3e4").
std::string TargetsOfMoves(const std::vector<std::string>& moves);

// Whether the moves hold a promotion of the four-character move ("e7e8" and "e7e8q").
bool PromotionAmong(const std::vector<std::string>& moves, const std::string& move);

// Why a game was drawn, in lines that fit the side panel ("threefold\nrepetition");
// empty when the reply does not say.
std::string DrawReasonOfReply(const std::string& reply);

#endif
