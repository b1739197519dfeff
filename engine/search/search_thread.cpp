#include "engine/search/search_thread.h"

#include <memory>

namespace {

std::unique_ptr<SearchThread> MainThread;

}  // namespace

SearchThread::SearchThread() { allocate_node_frames(SearchFrames, QSearchFrames); }

SearchThread::~SearchThread() { release_node_frames(SearchFrames, QSearchFrames); }

SearchThread& main_thread() { return *MainThread; }

void init_threads() {
  if (!MainThread)
    MainThread.reset(new SearchThread());
}

void exit_threads() { MainThread.reset(); }

uint64_t nodes_searched() { return MainThread->nodes; }
