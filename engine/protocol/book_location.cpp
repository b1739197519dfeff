#include "engine/protocol/book_location.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "engine/protocol/uci_command.h"
#include "engine/protocol/ucioption.h"

namespace {

// Where an installed program keeps its data, below the installation prefix.
const char* const InstalledDataFolder = "share/varnok-chess/";

bool is_readable_file(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), R_OK) == 0;
}

std::string program_folder() {
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0)
    return std::string();
  const std::string program(path, static_cast<std::size_t>(length));
  return program.substr(0, program.rfind('/'));
}

// The data file of the given relative name in the folder of the program or a folder above it
// (a build folder inside the project tree, <prefix>/bin of an installation); empty if none.
std::string find_near_program(const std::string& name) {
  for (std::string folder = program_folder(); !folder.empty(); folder = folder.substr(0, folder.rfind('/'))) {
    for (const std::string& candidate : {folder + "/" + name, folder + "/" + InstalledDataFolder + name})
      if (is_readable_file(candidate))
        return candidate;
  }
  return std::string();
}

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
  const std::string found = name == get_option_default("Book File") ? find_near_program(name) : std::string();
  if (!found.empty()) {
    set_option_value(channel, "Book File", found);
    return;
  }
  if (name != ReportedMissing)
    channel << note << "Book file not found: " << name << endl;
  ReportedMissing = name;
}
