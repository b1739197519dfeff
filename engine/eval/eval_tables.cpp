#include "engine/eval/eval_tables.h"

namespace {

const unsigned PawnTableSize = 16384;
// A material entry that misses is costly to rebuild (phase, imbalance, endgame lookups):
// 1024 entries missed often enough to cost about 1 % of bench's time; 8192 take 384 KB.
const unsigned MaterialTableSize = 8192;

}  // namespace

EvalTables::EvalTables() : PawnTable(PawnTableSize), MaterialTable(MaterialTableSize) {}
