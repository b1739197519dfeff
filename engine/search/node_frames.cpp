/*
 * Creates and frees a thread's two frame pools, with one pair of templates serving both frame
 * types.
 */
#include "engine/search/node_frames.h"

#include <new>

#include "engine/platform/platform.h"

namespace {

template <typename Frame>
void allocate(eBufferAllocator<Frame>& pool, int count) {
  // A pool that already has its buffer is kept, so calling again does not leak it.
  if (pool.buf)
    return;
  pool.buf = new (std::nothrow) Frame[count];
  if (!pool.buf)
    exit_with_failure();
  pool.cur = pool.buf;
  pool.end = pool.buf + count;
}

template <typename Frame>
void release(eBufferAllocator<Frame>& pool) {
  delete[] pool.buf;
  // With all three null, take() returns null and a later allocate starts afresh.
  pool.buf = pool.cur = pool.end = nullptr;
}

}  // namespace

void allocate_node_frames(eBufferAllocator<eSearchData>& searchFrames, eBufferAllocator<eQSearchData>& qsearchFrames) {
  allocate(searchFrames, SearchFrameCount);
  allocate(qsearchFrames, QSearchFrameCount);
}

void release_node_frames(eBufferAllocator<eSearchData>& searchFrames, eBufferAllocator<eQSearchData>& qsearchFrames) {
  release(searchFrames);
  release(qsearchFrames);
}
