#include "engine/search/perft.h"

#include <algorithm>

#include "engine/core/position.h"
#include "engine/search/poll.h"
#include "engine/search/search_caller.h"
#include "engine/search/search_control.h"
#include "engine/search/search_thread.h"

namespace {

// Deeper counts would never finish; the cap keeps the recursion within the position's
// move history and the frame pool.
constexpr Depth PerftMaxDepth = Depth(PlyMax);

uint64_t count_moves(SearchThread& th, Position& pos, Depth depth) {
  FrameLease<eSearchData> frame(th.SearchFrames);
  if (!frame)
    return 0;
  MovePicker& mp = frame->mp;
  mp.pick(pos, MoveNone, depth, th.H, nullptr, -ValueInfinite);
  uint64_t count = 0;
  Move move;
  while ((move = mp.get_next_move()) != MoveNone) {
    if (depth <= DepthPerPly)
      count++;
    else {
      // "stop" or "quit" ends a long count; the leaves' parents are many, so looking there is enough.
      poll_input(*th.caller);
      if (Control.AbortSearch)
        break;
      pos.do_move(move, frame->st);
      count += count_moves(th, pos, depth - DepthPerPly);
      pos.undo_move(move);
    }
  }
  return count;
}

}  // namespace

uint64_t perft(Position& pos, Depth depth, SearchCaller& caller) {
  const CallerAttachment attachment(caller);
  Control.AbortSearch = Control.Quit = Control.InfiniteSearch = Control.PonderSearch = false;
  return count_moves(main_thread(), pos, std::min(depth, PerftMaxDepth));
}
