/*
 * Answers a book query for RootPosition; with OwnBook off the book file is not consulted, and the
 * MoveNone used instead prints the same "none" as a book without a move.
 */
#include "engine/protocol/book_probe.h"

#include "engine/protocol/interpreter.h"
#include "engine/protocol/uci_command.h"
#include "engine/protocol/ucioption.h"
#include "engine/search/book.h"

void print_book_move(UCI_Command& channel) {
  const Move move = get_option_value_bool("OwnBook")
                        ? book_move(RootPosition, get_option_value_string("Book File"),
                                    get_option_value_bool("Best Book Move"))
                        : MoveNone;
  channel << "bookmove ";
  if (move == MoveNone)
    channel << "none";
  else
    channel << move;
  channel << endl;
}
