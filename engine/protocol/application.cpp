#include "engine/protocol/application.h"

#include "engine/core/bitboard.h"
#include "engine/core/mersenne.h"
#include "engine/core/position.h"
#include "engine/eval/bitbase.h"
#include "engine/platform/platform.h"
#include "engine/protocol/ucioption.h"
#include "engine/search/search_thread.h"
#include "engine/search/think.h"

namespace {

const char* const AppName = "Quillfern";
const char* const EngineVersion = VARNOK_VERSION;  // the project's, from CMake

constexpr int WarmUpModulus = 10000;

// The lines the standalone program reads; the game installs none.
InputSource* ProgramInput = nullptr;

}  // namespace

// Every step builds what later steps read, hence the fixed order. The largest tables that
// depend on no input (slider attacks, KPK bitbase) are built with the engine, unless the build
// leaves them to start-up (built_table.h): then their builders fill them here, before any use.
Application::Application() {
  init_mersenne();
  init_direction_table();
  init_bitboards();
#ifdef VARNOK_TABLES_AT_STARTUP
  build_slider_attacks(RAttacks, BAttacks);
  generate_kpk_bitbase(KPKBitbase);
#endif
  init_slider_lookups();
  init_uci_options();
  Position::init_zobrist();
  Position::init_piece_square_tables(get_option_value_int("Randomness"));
  init_search();

  // Differ the book's random choices from run to run.
  int draws = get_system_time() % WarmUpModulus;
  if (draws < 0)
    draws = -draws;
  for (int i = 0; i < draws; i++)
    genrand_int32();
}

void Application::initialize() { static Application instance; }

void Application::free_resources() { exit_threads(); }

std::string engine_name() { return std::string(AppName) + " " + EngineVersion; }

int Bioskey() { return input_line_pending() ? 1 : 0; }

void set_input_source(InputSource* source) { ProgramInput = source; }

bool input_source_attached() { return ProgramInput != nullptr; }

bool input_line_pending() { return ProgramInput && ProgramInput->line_pending(); }

bool read_input_line(std::string& line) { return ProgramInput && ProgramInput->next_line(line); }

void unread_input_line(const std::string& line) {
  if (ProgramInput)
    ProgramInput->unread_line(line);
}
