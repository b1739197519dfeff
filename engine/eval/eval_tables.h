#ifndef VARNOK_ENGINE_EVAL_EVAL_TABLES_H
#define VARNOK_ENGINE_EVAL_EVAL_TABLES_H

class MaterialInfoTable;
class PawnInfoTable;

// The evaluation's hash tables, owned here from init_eval to quit_eval; null otherwise.
// One of each: the engine searches with a single thread.
extern MaterialInfoTable* MaterialTable;
extern PawnInfoTable* PawnTable;

#endif
