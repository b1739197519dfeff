#include <gtest/gtest.h>

#include "engine/search/node_frames.h"

namespace {

struct Frame {
  int data;
};

TEST(NodeFrames, LeasesNestAndStopAtTheEndOfThePool) {
  Frame frames[2];
  eBufferAllocator<Frame> pool;
  pool.buf = pool.cur = frames;
  pool.end = frames + 2;
  {
    FrameLease<Frame> outer(pool);
    ASSERT_TRUE(outer);
    EXPECT_EQ(&outer->data, &frames[0].data);
    {
      FrameLease<Frame> inner(pool);
      ASSERT_TRUE(inner);
      EXPECT_EQ(&inner->data, &frames[1].data);
      // The pool is used up: a further node gets no frame and must not give one back.
      FrameLease<Frame> none(pool);
      EXPECT_FALSE(none);
    }
    EXPECT_EQ(pool.cur, frames + 1);
  }
  EXPECT_EQ(pool.cur, frames);
}

TEST(NodeFrames, AnUnallocatedPoolHandsOutNothing) {
  eBufferAllocator<Frame> pool;
  FrameLease<Frame> lease(pool);
  EXPECT_FALSE(lease);
}

}  // namespace
