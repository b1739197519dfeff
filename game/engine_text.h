#pragma once

#include <string>
#include <vector>

// The controller's side of the engine's text protocol: one exchange per fresh
// channel, and the few words of the replies that the game reads.

// Runs one command line in the engine and returns its whole reply.
std::string AskEngine(const std::string& line);

// The status word of a reply to "position moves": ResultMate, ResultCheck,
// ResultDraw or ResultNone of eGame::eResult ("mate" is looked for first).
int ResultOfReply(const std::string& reply);

// The piece-placement field of the "Fen is: " line of a board diagram; false without one.
bool PlacementOfDiagram(const std::string& reply, std::string& placement);

// The move named after "bestmove " (at most 5 characters); false without a move there.
bool BestMoveOfReply(const std::string& reply, std::string& move);

// The search command: plain "go" through the opening plies, then a depth by difficulty.
std::string GoCommand(int plyCount, int difficulty);

// The count of legal moves, read from a reply to "perft 1"; false without a count.
bool LegalMoveCount(const std::string& perftReply, int& count);

// The words of a one-line reply such as those of "legalmoves" and "san"; none when
// the reply reports an illegal move or an unknown command.
std::vector<std::string> WordsOfReply(const std::string& reply);

// The target cells of the coordinate moves, in their order ("e2e3 e2e4" gives "e3e4").
std::string TargetsOfMoves(const std::vector<std::string>& moves);

// Whether the moves hold a promotion of the four-character move ("e7e8" and "e7e8q").
bool PromotionAmong(const std::vector<std::string>& moves, const std::string& move);

// Why a game was drawn, as two short status lines' second one ("repetition",
// "50 moves", "material"); empty when the reply does not say.
std::string DrawReasonOfReply(const std::string& reply);
