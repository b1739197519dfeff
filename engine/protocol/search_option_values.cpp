/*
 * Collects the current values of the option table into one SearchOptions, so that its users need
 * not know the option names. search_option_values fills the structure field by field, with
 * read_pair for the extension amounts and weight_option_values for the evaluation weights. The
 * table is read anew on each call and the result is returned by value, so a later "setoption"
 * shows only in the next call.
 */
#include "engine/protocol/search_option_values.h"

#include <algorithm>

#include "engine/protocol/ucioption.h"

namespace {

// Index 0 holds the amount for non-PV nodes and index 1 that for PV nodes. Both names are plain
// strings, so swapping them would compile and silently exchange the amounts.
void read_pair(int values[2], const char* nonPvName, const char* pvName) {
  values[0] = get_option_value_int(nonPvName);
  values[1] = get_option_value_int(pvName);
}

WeightOptions weight_option_values() {
  // In the paired weights index 0 is the middle game and index 1 the endgame; the others have one
  // value for both.
  WeightOptions weights;
  weights.mobility[0] = get_option_value_int("Mobility (Middle Game)");
  weights.mobility[1] = get_option_value_int("Mobility (Endgame)");
  weights.pawnStructure[0] = get_option_value_int("Pawn Structure (Middle Game)");
  weights.pawnStructure[1] = get_option_value_int("Pawn Structure (Endgame)");
  weights.passedPawns[0] = get_option_value_int("Passed Pawns (Middle Game)");
  weights.passedPawns[1] = get_option_value_int("Passed Pawns (Endgame)");
  weights.space = get_option_value_int("Space");
  weights.cowardice = get_option_value_int("Cowardice");
  weights.aggressiveness = get_option_value_int("Aggressiveness");
  weights.analyseMode = get_option_value_bool("UCI_AnalyseMode");
  return weights;
}

}  // namespace

SearchOptions search_option_values() {
  SearchOptions options;
  options.ownBook = get_option_value_bool("OwnBook");
  options.bookFile = get_option_value_string("Book File");
  options.bestBookMove = get_option_value_bool("Best Book Move");
  options.hashMegabytes = get_option_value_int("Hash");
  // A reference, so the pairs below are written straight into the structure that is returned.
  ExtensionAmounts& extensions = options.extensions;
  read_pair(extensions.check, "Check Extension (non-PV nodes)", "Check Extension (PV nodes)");
  read_pair(extensions.singleEvasion, "Single Evasion Extension (non-PV nodes)", "Single Evasion Extension (PV nodes)");
  read_pair(extensions.pawnPushTo7th, "Pawn Push to 7th Extension (non-PV nodes)",
            "Pawn Push to 7th Extension (PV nodes)");
  read_pair(extensions.passedPawn, "Passed Pawn Extension (non-PV nodes)", "Passed Pawn Extension (PV nodes)");
  read_pair(extensions.pawnEndgame, "Pawn Endgame Extension (non-PV nodes)", "Pawn Endgame Extension (PV nodes)");
  read_pair(extensions.mateThreat, "Mate Threat Extension (non-PV nodes)", "Mate Threat Extension (PV nodes)");
  options.multiPV = get_option_value_int("MultiPV");
  options.chess960 = get_option_value_bool("UCI_Chess960");
  // The game lists the machine's thread count but searches with one.
  options.threads = std::min(get_option_value_int("Threads"), get_option_max("Threads"));
  options.ponder = get_option_value_bool("Ponder");
  options.moveOverhead = get_option_value_int("Move Overhead");
  // print_evaluation takes just this member, so "eval" follows the weights set at that moment.
  options.weights = weight_option_values();
  return options;
}
