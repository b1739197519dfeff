#include "engine/eval/eval_tables.h"

#include "engine/eval/evaluate.h"
#include "engine/eval/material.h"
#include "engine/eval/pawns.h"

MaterialInfoTable* MaterialTable = nullptr;
PawnInfoTable* PawnTable = nullptr;

namespace {

const unsigned PawnTableSize = 16384;
const unsigned MaterialTableSize = 1024;

}  // namespace

void init_eval(int threads) {
  if (threads <= 0) {
    quit_eval();
    return;
  }
  if (!PawnTable)
    PawnTable = new PawnInfoTable(PawnTableSize);
  if (!MaterialTable)
    MaterialTable = new MaterialInfoTable(MaterialTableSize);
}

void quit_eval() {
  delete PawnTable;
  delete MaterialTable;
  PawnTable = nullptr;
  MaterialTable = nullptr;
}
