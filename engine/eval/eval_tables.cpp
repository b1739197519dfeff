#include "engine/eval/eval_tables.h"

namespace {

const unsigned PawnTableSize = 16384;
const unsigned MaterialTableSize = 1024;

}  // namespace

EvalTables::EvalTables() : PawnTable(PawnTableSize), MaterialTable(MaterialTableSize) {}
