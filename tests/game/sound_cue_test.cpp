/*
 * Checks which single sound a move gets, first from CueOfMove's arguments alone and then from the
 * queue of a game played by key presses.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/sound_cue.h"
#include "tests/game/game_fixture.h"

namespace
{

// Board view piece indices into "KQRNBPkqrnbp".
enum { WhiteKing = 0, WhiteQueen = 1, Pawn = 5, BlackRook = 8, Empty = -1 };

TEST(SoundCue, TheMostTellingSoundOfAMove)
{
  // Where several sounds would fit, the end of the game wins over check, and check over capture:
  // the three d1d8 rows differ in nothing else. A pawn that changes file onto an empty square has
  // captured en passant. Adding 6 turns a white piece's index into the black one's.
  const struct
  {
    signed char moving, taken;
    const char* move;
    bool checks, ends;
    eSoundCue cue;
  } cases[] = {
    { Pawn, Empty, "e2e4", false, false, SoundMove },
    { WhiteQueen, BlackRook, "d1d8", false, false, SoundCapture },
    { Pawn, Empty, "e5d6", false, false, SoundCapture }, // en passant
    { Pawn + 6, Empty, "d4e3", false, false, SoundCapture },
    { WhiteKing, Empty, "e1g1", false, false, SoundCastle },
    { WhiteKing + 6, Empty, "e8c8", false, false, SoundCastle },
    { WhiteKing, Empty, "e1f1", false, false, SoundMove },
    { WhiteQueen, BlackRook, "d1d8", true, false, SoundCheck },
    { WhiteQueen, BlackRook, "d1d8", true, true, SoundGameEnd },
    { Pawn, Empty, "e7e8q", false, false, SoundMove },
  };
  for(const auto& c : cases)
    EXPECT_EQ(CueOfMove(c.moving, c.taken, c.move, c.checks, c.ends), c.cue) << c.move;
}

TEST_F(GameTest, MovesRefusalsAndTheEndQueueTheirSounds)
{
  // The saved game stands one move before mate, so a single move brings the end.
  WriteSavedGame(SavedText("white", "easy", ScholarsMateButOne));
  Start();
  EXPECT_TRUE(game->soundCues.empty()) << "a resumed game is replayed in silence";
  Press("h5");
  Press("h8"); // through the pawn on h7
  ASSERT_EQ(game->soundCues.size(), 1u);
  EXPECT_EQ(game->soundCues[0], SoundRefused);
  game->soundCues.clear();
  Press("h5");
  Press("f7");
  ASSERT_TRUE(game->Finished());
  // The queen takes on f7 with mate, yet just one sound is queued, not a capture and a check
  // besides.
  ASSERT_EQ(game->soundCues.size(), 1u);
  EXPECT_EQ(game->soundCues[0], SoundGameEnd);
}

} // namespace
