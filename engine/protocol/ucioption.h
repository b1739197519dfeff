#ifndef VARNOK_ENGINE_PROTOCOL_UCIOPTION_H
#define VARNOK_ENGINE_PROTOCOL_UCIOPTION_H

#include <string>

class UCI_Command;

void init_uci_options();
// The standalone program's wider ranges and extra options, on top of the game's table.
void use_desktop_options();
void print_uci_options(UCI_Command& channel);

bool get_option_value_bool(const std::string& name);
int get_option_value_int(const std::string& name);
// The upper bound of a spin option.
int get_option_max(const std::string& name);
std::string get_option_value_string(const std::string& name);
std::string get_option_default(const std::string& name);

void set_option_value(UCI_Command& channel, const std::string& name, const std::string& value);
void push_button(UCI_Command& channel, const std::string& name);
// Whether the button was pressed since the last look; the press is used up.
bool button_was_pressed(const std::string& name);

#endif
