#include "engine/search/search_thread.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/search/id_loop.h"
#include "engine/search/root_moves.h"
#include "engine/search/search_caller.h"
#include "engine/search/search_control.h"

namespace {

QuietSearchCaller Silent;

// Threads[0] is the main thread, run by the caller; the others each have a system thread.
std::vector<std::unique_ptr<SearchThread>> Threads;

struct HelperPool {
  // A program may end without exit_threads (std::exit on a failed allocation, a test's end):
  // its helpers, asleep then, are let go before the lock and the conditions they wait on.
  ~HelperPool();

  std::vector<std::thread> workers;
  std::mutex mutex;
  std::condition_variable wake, idle;
  int searchesStarted = 0;
  int busy = 0;
  bool exiting = false;
  const Position* root = nullptr;
  const Move* searchMoves = nullptr;
  // Polled by the main thread in its search: an atomic, not the pool's lock.
  std::atomic<int> deepestIteration{0};
};

HelperPool Pool;

// searchesSeen: the searches started before this helper was made, which it must not join.
void helper_main(SearchThread* th, int searchesSeen) {
  std::unique_lock<std::mutex> lock(Pool.mutex);
  while (true) {
    Pool.wake.wait(lock, [&] { return Pool.exiting || Pool.searchesStarted != searchesSeen; });
    if (Pool.exiting)
      return;
    searchesSeen = Pool.searchesStarted;
    const Position* root = Pool.root;
    const Move* searchMoves = Pool.searchMoves;
    lock.unlock();
    helper_loop(*th, *root, searchMoves);
    lock.lock();
    if (--Pool.busy == 0)
      Pool.idle.notify_all();
  }
}

void stop_workers() {
  {
    std::lock_guard<std::mutex> lock(Pool.mutex);
    Pool.exiting = true;
  }
  Pool.wake.notify_all();
  for (std::thread& worker : Pool.workers)
    worker.join();
  Pool.workers.clear();
  Pool.exiting = false;
}

HelperPool::~HelperPool() { stop_workers(); }

}  // namespace

SearchThread::SearchThread(int threadIndex) : index(threadIndex), caller(&Silent) {
  allocate_node_frames(SearchFrames, QSearchFrames);
}

SearchThread::~SearchThread() { release_node_frames(SearchFrames, QSearchFrames); }

SearchThread& main_thread() {
  // Made when a search first needs it: its frame pools and evaluation tables are most of the
  // memory the program touches, and a process that only answers "uci" or "quit" needs none.
  if (Threads.empty())
    Threads.emplace_back(new SearchThread(0));
  return *Threads[0];
}

CallerAttachment::CallerAttachment(SearchCaller& caller) { main_thread().caller = &caller; }

CallerAttachment::~CallerAttachment() { main_thread().caller = &Silent; }

int thread_count() { return int(Threads.size()); }

void set_thread_count(int count) {
  if (count == thread_count())
    return;
  stop_workers();
  main_thread();
  Threads.resize(1);
  for (int i = 1; i < count; ++i) {
    Threads.emplace_back(new SearchThread(i));
    Pool.workers.emplace_back(helper_main, Threads.back().get(), Pool.searchesStarted);
  }
}

void start_helpers(const Position& pos, const Move searchMoves[]) {
  {
    std::lock_guard<std::mutex> lock(Pool.mutex);
    Pool.root = &pos;
    Pool.searchMoves = searchMoves;
    Pool.busy = thread_count() - 1;
    Pool.searchesStarted++;
    Pool.deepestIteration = 0;
    for (int i = 1; i < thread_count(); ++i) {
      Threads[i]->nodes = 0;
      std::lock_guard<std::mutex> resultLock(Threads[i]->resultLock);
      Threads[i]->result.iteration = 0;
    }
  }
  Pool.wake.notify_all();
}

void publish_helper_result(SearchThread& th, Value value) {
  {
    std::lock_guard<std::mutex> lock(th.resultLock);
    th.result.iteration = th.Iteration;
    th.result.value = value;
    copy_pv(th.result.pv, th.pv);
  }
  int deepest = Pool.deepestIteration.load();
  while (deepest < th.Iteration && !Pool.deepestIteration.compare_exchange_weak(deepest, th.Iteration)) {
  }
}

int deepest_helper_iteration() { return Pool.deepestIteration.load(std::memory_order_relaxed); }

HelperResult deepest_helper_result() {
  HelperResult deepest;
  for (int i = 1; i < thread_count(); ++i) {
    std::lock_guard<std::mutex> lock(Threads[i]->resultLock);
    if (Threads[i]->result.iteration > deepest.iteration)
      deepest = Threads[i]->result;
  }
  return deepest;
}

void stop_helpers() {
  const bool aborted = Control.AbortSearch;
  Control.AbortSearch = true;
  std::unique_lock<std::mutex> lock(Pool.mutex);
  Pool.idle.wait(lock, [] { return Pool.busy == 0; });
  Control.AbortSearch = aborted;
}

void exit_threads() {
  stop_workers();
  Threads.clear();
}

uint64_t nodes_searched() {
  uint64_t total = 0;
  for (const auto& th : Threads)
    total += th->nodes.load(std::memory_order_relaxed);
  return total;
}
