#pragma once

#include <string>

// The controller's side of the engine's text protocol: one exchange per fresh
// channel, and the few words of the replies that the game reads.

// Runs one command line in the engine and returns its whole reply.
std::string AskEngine(const std::string& line);

// The game's state after a move: ResultMate, ResultStalemate or ResultDraw of eGame::eResult
// from the reply to "outcome", else ResultCheck when the reply to "position moves" says
// "check", else ResultNone.
int ResultOfMove(const std::string& moveReply, const std::string& outcomeReply);

// The words of an "outcome" reply ("checkmate", "draw by repetition"); empty for "none".
std::string OutcomeWords(const std::string& outcomeReply);

// The piece-placement field of the "Fen is: " line of a board diagram; false without one.
bool PlacementOfDiagram(const std::string& reply, std::string& placement);

// The move named after "bestmove " (at most 5 characters); false without a move there.
bool BestMoveOfReply(const std::string& reply, std::string& move);

// The book's move from a reply to "bookmove"; false when the book has none.
bool BookMoveOfReply(const std::string& reply, std::string& move);

// The search command: the depth of the difficulty.
std::string GoCommand(int difficulty);
