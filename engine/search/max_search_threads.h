#ifndef VARNOK_ENGINE_SEARCH_MAX_SEARCH_THREADS_H
#define VARNOK_ENGINE_SEARCH_MAX_SEARCH_THREADS_H

// Most threads a search uses.
constexpr int MaxSearchThreads = 256;

#endif
