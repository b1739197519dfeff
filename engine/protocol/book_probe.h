#ifndef VARNOK_ENGINE_PROTOCOL_BOOK_PROBE_H
#define VARNOK_ENGINE_PROTOCOL_BOOK_PROBE_H

class UCI_Command;

// "bookmove": "bookmove " and the opening book's move for the kept position, or
// "bookmove none" when the book has none or "OwnBook" is off. Nothing is searched,
// so the caller can choose the depth of a search when the book is silent.
void print_book_move(UCI_Command& channel);

#endif
