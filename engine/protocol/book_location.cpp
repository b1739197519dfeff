#include "engine/protocol/book_location.h"

#include <string>

#include "engine/platform/data_location.h"
#include "engine/protocol/uci_command.h"
#include "engine/protocol/ucioption.h"

namespace {

// The last name said to be missing, so that each missing book is said only once.
std::string ReportedMissing;

}  // namespace

void locate_book(UCI_Command& channel) {
  if (!get_option_value_bool("OwnBook"))
    return;
  const std::string name = get_option_value_string("Book File");
  if (is_readable_file(name))
    return;
  // Only the default name is looked for elsewhere: a name a GUI set is taken as it stands.
  const std::string found = name == get_option_default("Book File") ? find_data_file(name) : std::string();
  if (!found.empty()) {
    set_option_value(channel, "Book File", found);
    return;
  }
  // The game's own channel says nothing of a missing book: it plays on without one.
  if (!channel.uciConventions || name == ReportedMissing)
    return;
  channel << note << "Book file not found: " << name << endl;
  ReportedMissing = name;
}
