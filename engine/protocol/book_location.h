#ifndef VARNOK_ENGINE_PROTOCOL_BOOK_LOCATION_H
#define VARNOK_ENGINE_PROTOCOL_BOOK_LOCATION_H

class UCI_Command;

// Before a search: GUIs start engines from folders of their own and an installed game runs
// from any folder, so the default book is also looked for beside the program, in its project
// tree and in an installed data folder; the standalone program says once, in an info string,
// that a book cannot be found.
void locate_book(UCI_Command& channel);

#endif
