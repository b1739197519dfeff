#ifndef VARNOK_ENGINE_CORE_BUILT_TABLE_H
#define VARNOK_ENGINE_CORE_BUILT_TABLE_H

// Element type of a large table computed from no input. By default tools/gen_engine_tables.cpp
// computes it when the engine is built and it is compiled in, const, so the program starts
// fast. With VARNOK_TABLES_AT_STARTUP (the handheld bundles, whose splash hides start-up) it is
// a zero-initialised array, costing no file size, that the engine's start-up fills once with the
// same builder. Readers see the same name and element type either way.
#ifdef VARNOK_TABLES_AT_STARTUP
template <typename T>
using BuiltTable = T;
#else
template <typename T>
using BuiltTable = const T;
#endif

#endif
