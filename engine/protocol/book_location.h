#ifndef VARNOK_ENGINE_PROTOCOL_BOOK_LOCATION_H
#define VARNOK_ENGINE_PROTOCOL_BOOK_LOCATION_H

class UCI_Command;

// Before a search of the standalone program: GUIs start engines from folders of their own,
// so the default book is also looked for in the program's project tree and in an installed
// data folder; a book that cannot be found is said once, in an info string.
void locate_book(UCI_Command& channel);

#endif
