#ifndef VARNOK_ENGINE_SEARCH_NODE_FRAMES_H
#define VARNOK_ENGINE_SEARCH_NODE_FRAMES_H

#include <cassert>

#include "engine/core/position.h"
#include "engine/eval/eval_info.h"
#include "engine/search/movepick.h"

// The large per-node data of the searches lives in frames taken from pools that are
// allocated once with their thread, so that a deep search neither allocates nor grows the
// (small) machine stack. Frames are taken and given back in strict nesting order.

struct eSearchData {
  Move movesSearched[MaxMovesPerPosition];
  EvalInfo ei;
  StateInfo st;
  CheckInfo ci;
  MovePicker mp;
};

struct eQSearchData {
  EvalInfo ei;
  StateInfo st;
  CheckInfo ci;
  MovePicker mp;
};

template <typename Frame>
struct eBufferAllocator {
  Frame* buf = nullptr;
  Frame* cur = nullptr;
  Frame* end = nullptr;

  // Null when the pool is used up (or was never allocated).
  Frame* take() { return cur < end ? cur++ : nullptr; }
  void give_back() {
    assert(cur > buf);
    --cur;
  }
};

// A quiescence chain gains one ply per frame and stops at the ply limit, so one frame
// per ply always suffices.
constexpr int QSearchFrameCount = PlyMax + 2;
// Internal iterative deepening, singular-extension tests and null-move verification
// nest further frames at the same ply, so the main pool has room for three per ply;
// a node that still finds it used up is searched as a quiescence node.
constexpr int SearchFrameCount = 3 * (PlyMax + 2);

// Allocates both pools of a search thread; a failed allocation ends the program.
void allocate_node_frames(eBufferAllocator<eSearchData>& searchFrames, eBufferAllocator<eQSearchData>& qsearchFrames);
void release_node_frames(eBufferAllocator<eSearchData>& searchFrames, eBufferAllocator<eQSearchData>& qsearchFrames);

// Holds one frame for the lifetime of a node and gives it back on every exit path.
template <typename Frame>
class FrameLease {
public:
  explicit FrameLease(eBufferAllocator<Frame>& source) : pool(source), frame(source.take()) {}
  ~FrameLease() {
    if (frame)
      pool.give_back();
  }
  FrameLease(const FrameLease&) = delete;
  FrameLease& operator=(const FrameLease&) = delete;

  explicit operator bool() const { return frame != nullptr; }
  Frame* operator->() const { return frame; }

private:
  eBufferAllocator<Frame>& pool;
  Frame* frame;
};

#endif
