#ifndef VARNOK_ENGINE_EVAL_EVAL_TABLES_H
#define VARNOK_ENGINE_EVAL_EVAL_TABLES_H

#include "engine/eval/material.h"
#include "engine/eval/pawns.h"

// The evaluation's hash tables. Each search thread owns a set, so threads searching at
// once never share an entry; a set is built once and kept across searches.
struct EvalTables {
  EvalTables();

  PawnInfoTable PawnTable;
  MaterialInfoTable MaterialTable;
};

#endif
