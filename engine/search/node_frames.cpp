#include "engine/search/node_frames.h"

#include <new>

#include "engine/platform/platform.h"

eBufferAllocator<eSearchData> SearchFrames;
eBufferAllocator<eQSearchData> QSearchFrames;

namespace {

template <typename Frame>
void allocate(eBufferAllocator<Frame>& pool, int count) {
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
  pool.buf = pool.cur = pool.end = nullptr;
}

}  // namespace

void allocate_node_frames() {
  allocate(SearchFrames, SearchFrameCount);
  allocate(QSearchFrames, QSearchFrameCount);
}

void release_node_frames() {
  release(SearchFrames);
  release(QSearchFrames);
}
