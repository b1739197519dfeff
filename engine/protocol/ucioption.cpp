/*
 * Holds the named options in one table shared by the functions below, and converts their text to
 * the bools and ints that callers ask for. init_uci_options has to run first, as it empties and
 * refills the table; use_desktop_options then widens it in place. A change looks the name up,
 * tests the value against the option's type and range, and stores it as text. Buttons take the
 * same path: a press is kept as "1" until button_was_pressed uses it up.
 */
#include "engine/protocol/ucioption.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/protocol/uci_command.h"
#include "engine/search/book.h"
#include "engine/search/search_options.h"
#include "engine/search/strength.h"

namespace {

enum OptionType { SPIN, COMBO, CHECK, STRING, BUTTON };

// Indexed by OptionType, so the order must match the enum's.
const char* const OptionTypeNames[] = {"spin", "combo", "check", "string", "button"};

struct Option {
  std::string name;
  std::string defaultValue;
  std::string currentValue;
  OptionType type = STRING;
  // Place in the listing; the map itself sorts by name, so only this keeps the order of creation.
  int idx = 0;
  int minValue = 0;
  int maxValue = 0;
  std::vector<std::string> comboValues;

  Option() = default;

  // currentValue can copy defaultValue because defaultValue is declared first, and members are
  // initialised in the order of declaration.
  Option(int value, int min, int max)
      : defaultValue(ToString(value)), currentValue(defaultValue), type(SPIN),
        minValue(min), maxValue(max) {}

  Option(bool value, OptionType optionType)
      : defaultValue(value ? "1" : "0"), currentValue(defaultValue), type(optionType) {}

  Option(const char* value, OptionType optionType)
      : defaultValue(value), currentValue(defaultValue), type(optionType) {}
};

using OptionsMap = std::map<std::string, Option>;

OptionsMap options;

// Creation number = table size once the entry exists, so the listing counts from 1; an
// option that is already there keeps its place.
void add(OptionsMap& o, const char* name, const Option& option) {
  // The old number has to be read before o[name] creates the entry, and set again after the
  // assignment, which overwrites every field. On top of the 37 default entries a new name gets 38,
  // while "Hash" added again keeps 30.
  const auto known = o.find(name);
  const int idx = known != o.end() ? known->second.idx : static_cast<int>(o.size()) + 1;
  Option& entry = o[name];
  entry = option;
  entry.name = name;
  entry.idx = idx;
}

// The order of these calls is the order in which the options are listed.
void load_defaults(OptionsMap& o) {
  add(o, "Use Search Log", Option(false, CHECK));
  add(o, "Search Log Filename", Option("SearchLog.txt", STRING));
  add(o, "Book File", Option("res/book/performance.bin", STRING));
  add(o, "Best Book Move", Option(false, CHECK));
  add(o, "Mobility (Middle Game)", Option(100, 0, 200));
  add(o, "Mobility (Endgame)", Option(100, 0, 200));
  add(o, "Pawn Structure (Middle Game)", Option(100, 0, 200));
  add(o, "Pawn Structure (Endgame)", Option(100, 0, 200));
  add(o, "Passed Pawns (Middle Game)", Option(100, 0, 200));
  add(o, "Passed Pawns (Endgame)", Option(100, 0, 200));
  add(o, "Space", Option(100, 0, 200));
  add(o, "Aggressiveness", Option(100, 0, 200));
  add(o, "Cowardice", Option(100, 0, 200));
  add(o, "Check Extension (PV nodes)", Option(2, 0, 2));
  add(o, "Check Extension (non-PV nodes)", Option(1, 0, 2));
  add(o, "Single Evasion Extension (PV nodes)", Option(2, 0, 2));
  add(o, "Single Evasion Extension (non-PV nodes)", Option(2, 0, 2));
  add(o, "Mate Threat Extension (PV nodes)", Option(2, 0, 2));
  add(o, "Mate Threat Extension (non-PV nodes)", Option(2, 0, 2));
  add(o, "Pawn Push to 7th Extension (PV nodes)", Option(1, 0, 2));
  add(o, "Pawn Push to 7th Extension (non-PV nodes)", Option(1, 0, 2));
  add(o, "Passed Pawn Extension (PV nodes)", Option(1, 0, 2));
  add(o, "Passed Pawn Extension (non-PV nodes)", Option(0, 0, 2));
  add(o, "Pawn Endgame Extension (PV nodes)", Option(2, 0, 2));
  add(o, "Pawn Endgame Extension (non-PV nodes)", Option(2, 0, 2));
  add(o, "Randomness", Option(0, 0, 10));
  add(o, "Minimum Split Depth", Option(4, 4, 7));
  add(o, "Maximum Number of Threads per Split Point", Option(5, 4, 8));
  add(o, "Threads", Option(1, 1, 1));
  add(o, "Hash", Option(4, 4, 16));
  add(o, "Clear Hash", Option(false, BUTTON));
  add(o, "New Game", Option(false, BUTTON));
  add(o, "Ponder", Option(true, CHECK));
  add(o, "OwnBook", Option(true, CHECK));
  add(o, "MultiPV", Option(1, 1, 500));
  add(o, "UCI_Chess960", Option(false, CHECK));
  add(o, "UCI_AnalyseMode", Option(false, CHECK));
}

// The standalone program's options: a desktop has memory for larger tables, and options
// only desktop GUIs need are listed after the game's.
void load_desktop_options(OptionsMap& o) {
  // Adding a known name replaces its current value too, so a Hash set earlier returns to 4.
  add(o, "Hash", Option(4, 4, 4096));
  // One search thread unless asked: results then repeat from run to run.
  add(o, "Threads", Option(1, 1, std::min(hardware_threads(), MaxSearchThreads)));
  // Kept back from the clock for the time the interface and the pipes take, in ms.
  add(o, "Move Overhead", Option(30, 0, 5000));
  // A weaker player for GUIs that offer rated opponents; the rating counts only when limited.
  add(o, "UCI_LimitStrength", Option(false, CHECK));
  add(o, "UCI_Elo", Option(StrengthEloDefault, StrengthEloMin, StrengthEloMax));
}

bool same_name_ignoring_case(const std::string& a, const std::string& b) {
  // The sizes are compared first because std::equal reads as many characters of b as a has. The
  // casts are needed since tolower is undefined for negative char values other than EOF.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// GUIs of the standalone program may write a name in any case; the game's names are exact.
Option* find_option(const std::string& name, bool anyCase) {
  // The exact match goes first, so the scan of the whole table runs only on a miss. The pointer
  // returned leads into the table and is lost once init_uci_options clears it.
  const auto it = options.find(name);
  if (it != options.end())
    return &it->second;
  if (anyCase)
    for (auto& entry : options)
      if (same_name_ignoring_case(entry.first, name))
        return &entry.second;
  return nullptr;
}

// Numbers past the integer range saturate instead of wrapping into the option's range.
long long spin_value(const std::string& value) { return std::strtoll(value.c_str(), nullptr, 10); }

// The whole text must be read as a number. With Hash limited to 4 to 4096, "5000" and "abc" are
// both refused, but only the first passes here and can be clamped.
bool is_number(const std::string& value) {
  char* end = nullptr;
  std::strtoll(value.c_str(), &end, 10);
  return end != value.c_str() && *end == '\0';
}

bool accepts(const Option& option, const std::string& value) {
  switch (option.type) {
    case CHECK:
      return value == "0" || value == "1";
    case SPIN: {
      // Compared as long long, before any narrowing: 4294967300 cut to 32 bits would be 4 and pass
      // as a valid Hash.
      const long long v = spin_value(value);
      return v >= option.minValue && v <= option.maxValue;
    }
    default:
      return true;
  }
}

// The standalone program clamps a number outside a spin option's range and says so;
// any other refused value is reported and leaves the option as it was.
void correct_refused_value(UCI_Command& channel, Option& option, const std::string& value) {
  if (option.type == SPIN && is_number(value)) {
    // Clamping comes before the cast, so the result fits an int: a Move Overhead of 9000 becomes
    // 5000.
    const long long v = std::clamp<long long>(spin_value(value), option.minValue, option.maxValue);
    option.currentValue = ToString(static_cast<int>(v));
    channel << note << option.name << " value " << value << " is out of range, set to " << option.currentValue
            << endl;
  } else
    channel << note << option.name << " value " << value << " refused" << endl;
}

}  // namespace

void init_uci_options() {
  options.clear();
  load_defaults(options);
  Option& threads = options["Threads"];
  // use_desktop_options, called afterwards, replaces this count with 1.
  threads.defaultValue = threads.currentValue = ToString(cpu_count());
}

void use_desktop_options() { load_desktop_options(options); }

void print_uci_options(UCI_Command& channel) {
  std::vector<const Option*> listing;
  for (const auto& entry : options)
    listing.push_back(&entry.second);
  std::sort(listing.begin(), listing.end(),
            [](const Option* a, const Option* b) { return a->idx < b->idx; });

  // Entries open with a line break instead of ending with one, and only the final endl closes the
  // reply, so an attached sink gets the whole list in one write.
  for (const Option* o : listing) {
    channel << "\noption name " << o->name << " type " << OptionTypeNames[o->type];
    if (o->type == CHECK)
      channel << " default " << (o->defaultValue == "1" ? "true" : "false");
    else if (o->type != BUTTON)
      channel << " default " << o->defaultValue;
    if (o->type == SPIN)
      channel << " min " << o->minValue << " max " << o->maxValue;
    for (const std::string& value : o->comboValues)
      channel << " var " << value;
  }
  channel << endl;
}

// An unknown name, or one in the wrong case, reads as false here and as 0 or an empty string in
// the getters below; nothing is reported.
bool get_option_value_bool(const std::string& name) {
  const Option* o = find_option(name, false);
  return o && FromString(o->currentValue) != 0;
}

int get_option_value_int(const std::string& name) {
  const Option* o = find_option(name, false);
  return o ? FromString(o->currentValue) : 0;
}

// Also 0 for options that are not spins, whose bounds keep their initial zeros.
int get_option_max(const std::string& name) {
  const Option* o = find_option(name, false);
  return o ? o->maxValue : 0;
}

std::string get_option_value_string(const std::string& name) {
  const Option* o = find_option(name, false);
  return o ? o->currentValue : std::string();
}

std::string get_option_default(const std::string& name) {
  const Option* o = find_option(name, false);
  return o ? o->defaultValue : std::string();
}

void set_option_value(UCI_Command& channel, const std::string& name, const std::string& value) {
  // Check options are stored as "1" or "0", the form accepts and the getters work with. The words
  // are translated before the option is looked up, so this applies to every type.
  const std::string text = value == "true" ? "1" : value == "false" ? "0" : value;
  Option* option = find_option(name, channel.uciConventions);
  if (!option) {
    channel << note << "No such option: " << name << endl;
    return;
  }
  // A file that is there but holds no book is refused at once: the book in use stays.
  if (option->name == "Book File" && check_book_file(text) == BookFileCheck::NotABook) {
    // This test has to come before accepts, which lets any string through. Without UCI conventions
    // the refusal is silent.
    if (channel.uciConventions)
      channel << note << option->name << " value " << text << " refused: not a Polyglot book" << endl;
    return;
  }
  // A refused value is clamped or reported only under UCI conventions; otherwise it is dropped
  // without a reply and the old value stays.
  if (accepts(*option, text))
    option->currentValue = text;
  else if (channel.uciConventions)
    correct_refused_value(channel, *option, text);
}

// "true" is stored as "1", so several presses before the next look count as one.
void push_button(UCI_Command& channel, const std::string& name) { set_option_value(channel, name, "true"); }

bool button_was_pressed(const std::string& name) {
  Option* button = find_option(name, false);
  if (!button || FromString(button->currentValue) == 0)
    return false;
  // Back to the unpressed state, or the next call would report the same press again.
  button->currentValue = "0";
  return true;
}
