#ifndef VARNOK_ENGINE_PROTOCOL_INTERPRETER_H
#define VARNOK_ENGINE_PROTOCOL_INTERPRETER_H

class Position;
class UCI_Command;

// The position kept between commands; "position moves ..." plays on it.
extern Position RootPosition;

// Interprets one command line; false only for "quit".
bool handle_command(UCI_Command& channel);

void set_option(UCI_Command& channel);

#endif
