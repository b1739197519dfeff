#ifndef VARNOK_TESTS_EVAL_SHARED_EVAL_TABLES_H
#define VARNOK_TESTS_EVAL_SHARED_EVAL_TABLES_H

#include "engine/eval/eval_tables.h"

// One set of evaluation tables for a test program, built on first use (after the
// engine's start-up, which the keys of its entries need).
inline EvalTables& shared_eval_tables() {
  static EvalTables tables;
  return tables;
}

#endif
