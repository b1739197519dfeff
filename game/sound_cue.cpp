#include "game/sound_cue.h"

#include <cstdlib>

namespace
{

// Indices into the board view's piece letters "KQRNBPkqrnbp", of either colour.
const int KindsPerSide = 6;
const int KingKind = 0, PawnKind = 5;
// A king moving this many files is castling.
const int CastlingFiles = 2;

} // namespace

const char* const sound_cue_names[SoundCueCount] = { "move",     "capture", "castle",  "check",
                                                     "game_end", "refused", "low_time" };

eSoundCue CueOfMove(signed char moving, signed char taken, const std::string& move, bool checks, bool ends)
{
  if(ends)
    return SoundGameEnd;
  if(checks)
    return SoundCheck;
  const int kind = moving < 0 ? -1 : moving % KindsPerSide;
  const int files = move.size() >= 4 ? std::abs(move[2] - move[0]) : 0;
  if(kind == KingKind && files == CastlingFiles)
    return SoundCastle;
  // A pawn changing file onto an empty cell takes en passant.
  if(taken >= 0 || (kind == PawnKind && files == 1))
    return SoundCapture;
  return SoundMove;
}
