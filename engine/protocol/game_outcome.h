#ifndef VARNOK_ENGINE_PROTOCOL_GAME_OUTCOME_H
#define VARNOK_ENGINE_PROTOCOL_GAME_OUTCOME_H

class Position;
class UCI_Command;

// How a game stands by the rules players know. The search's own draw test stops at
// the first repetition; a game is drawn only on the third occurrence.
enum class GameOutcome { Ongoing, Checkmate, Stalemate, FiftyMoves, Repetition, InsufficientMaterial };

// Checkmate and stalemate come first: a mate on the hundredth quiet ply stands.
GameOutcome game_outcome(const Position& pos);

// "outcome": one line, "outcome " and the words of game_outcome for the kept position.
void print_outcome(UCI_Command& channel);

#endif
