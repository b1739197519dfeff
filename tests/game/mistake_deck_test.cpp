#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/mistake_deck.h"
#include "tests/io/scratch_folder.h"

// The deck of the player's recent mistakes kept with the player's files: its text read back
// as written, newest games first, no more than its size, and a damaged file set aside.
namespace
{

using MistakeDeck = ScratchFolder;

const char* const Deck = "mistakes.txt";

std::string Contents(const std::string& name)
{
  std::ostringstream text;
  text << std::ifstream(name, std::ios::binary).rdbuf();
  return text.str();
}

eMistake Mistake(const std::string& date, const std::string& played, eJudgement judgement = JudgedBlunder)
{
  eMistake m;
  m.date = date;
  m.judgement = judgement;
  m.fen = "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/8/PPPP1PPP/RNBQK1NR w KQkq - 2 3";
  m.setting = "d1h5";
  m.played = played;
  m.best = "g7g6";
  return m;
}

TEST_F(MistakeDeck, TheFileReadsBackAsWritten)
{
  eMistake first = Mistake("2026.12.19", "g8f6");
  eMistake promotion = Mistake("2026.12.18", "a7a8n", JudgedInaccuracy);
  promotion.setting.clear(); // the game's first move
  promotion.best = "a7a8q";
  const eMistakeDeck deck = { first, promotion, Mistake("2026.11.02", "h7h6", JudgedMistake) };
  const std::string text = MistakeDeckText(deck);
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "2026.12.19 ?? g8f6 g7g6 d1h5 r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/8/PPPP1PPP/RNBQK1NR w KQkq - 2 3");
  EXPECT_NE(text.find("2026.12.18 ?! a7a8n a7a8q - "), std::string::npos) << text;

  ASSERT_EQ(StoreMistakeDeck(Deck, deck), "");
  const eMistakeDeckFile file = LoadMistakeDeck(Deck);
  EXPECT_EQ(file.deck, deck);
  EXPECT_EQ(file.notice, "");
  EXPECT_TRUE(file.storeAllowed);

  const eMistakeDeckFile none = LoadMistakeDeck("missing.txt");
  EXPECT_TRUE(none.deck.empty());
  EXPECT_EQ(none.notice, "");
  eMistakeDeck empty = deck;
  EXPECT_TRUE(ParseMistakeDeck("", empty));
  EXPECT_TRUE(empty.empty()) << "an empty file is an empty deck";
}

TEST_F(MistakeDeck, NewestGamesComeFirstAndAMistakeMetAgainIsKeptOnce)
{
  const eMistakeDeck old = { Mistake("2026.12.18", "a7a6"), Mistake("2026.12.10", "b7b6"),
                             Mistake("2026.12.01", "c7c6") };
  // A game of the 12th reviewed now: its mistakes go between the older ones, in their order.
  const eMistakeDeck between = WithMistakes(old, { Mistake("2026.12.12", "d7d6"), Mistake("2026.12.12", "e8e7") });
  std::string order;
  for(const eMistake& m : between)
    order += m.played + " ";
  EXPECT_EQ(order, "a7a6 d7d6 e8e7 b7b6 c7c6 ");

  // Today's game, with one mistake met before (the same position and move): once, in front.
  const eMistakeDeck again = WithMistakes(between, { Mistake("2026.12.19", "b7b6"), Mistake("2026.12.18", "f7f6") });
  order.clear();
  for(const eMistake& m : again)
    order += m.played + " ";
  EXPECT_EQ(order, "b7b6 f7f6 a7a6 d7d6 e8e7 c7c6 ") << "of a day, the game reviewed last first";
  EXPECT_EQ(again[0].date, "2026.12.19");

  // An undated game counts as the oldest.
  EXPECT_EQ(WithMistakes(old, { Mistake("????.??.??", "g7g5") }).back().played, "g7g5");
}

TEST_F(MistakeDeck, KeepsOnlyTheNewestUpToItsSize)
{
  eMistakeDeck deck;
  for(size_t i = 0; i < MistakeDeckSize + 50; ++i)
  {
    eMistake m = Mistake("2026.12." + std::string(i < 100 ? "01" : "02"), "h7h6");
    m.fen = "8/8/8/8/8/8/8/K1k5 w - - 0 " + std::to_string(i + 1); // each its own position
    deck = WithMistakes(deck, { m });
  }
  ASSERT_EQ(deck.size(), MistakeDeckSize);
  EXPECT_EQ(deck.front().fen, "8/8/8/8/8/8/8/K1k5 w - - 0 250") << "the last one added";
  EXPECT_EQ(deck.back().fen, "8/8/8/8/8/8/8/K1k5 w - - 0 51") << "the 50 added first are gone";

  // A longer file (another version's) is read up to the size.
  eMistakeDeck longer = deck;
  longer.insert(longer.end(), deck.begin(), deck.begin() + 10);
  eMistakeDeck read;
  ASSERT_TRUE(ParseMistakeDeck(MistakeDeckText(longer), read));
  EXPECT_EQ(read, deck);
}

TEST_F(MistakeDeck, ADamagedFileIsSetAsideWholeAndTheDeckStartsAfresh)
{
  const std::string good = MistakeDeckText({ Mistake("2026.12.19", "g8f6") });
  const std::string line = good.substr(0, good.size() - 1);
  const char* const damaged[] = {
    "not a deck\n",
    "2026.12.19 ?? g8f6 g7g6 d1h5 r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/8/PPPP1PPP/RNBQK1NR w KQkq -\n", // FEN cut
    "2026.12.19 !! g8f6 g7g6 d1h5 r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/8/PPPP1PPP/RNBQK1NR w KQkq - 2 3\n",
    "2026.12.19 ?? g8z6 g7g6 d1h5 r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/8/PPPP1PPP/RNBQK1NR w KQkq - 2 3\n",
    "2026.12.19  ?? g8f6 g7g6 d1h5 r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/8/PPPP1PPP/RNBQK1NR w KQkq - 2 3\n",
  };
  for(const std::string& text : { std::string(damaged[0]), std::string(damaged[1]), std::string(damaged[2]),
                                  std::string(damaged[3]), std::string(damaged[4]), line, good + "\n" })
  {
    std::ofstream(Deck, std::ios::binary) << text;
    const eMistakeDeckFile file = LoadMistakeDeck(Deck);
    EXPECT_TRUE(file.deck.empty()) << text;
    EXPECT_TRUE(file.storeAllowed) << text;
    EXPECT_NE(file.notice.find(std::string(Deck) + ".bad"), std::string::npos) << file.notice;
    EXPECT_EQ(Contents(Deck + std::string(".bad")), text) << "kept whole";
    EXPECT_EQ(Contents(Deck), "") << "gone from its place";
    std::remove((Deck + std::string(".bad")).c_str());
  }
  // The player's copy set aside earlier stays: the next goes beside it.
  std::ofstream(Deck, std::ios::binary) << "first\n";
  LoadMistakeDeck(Deck);
  std::ofstream(Deck, std::ios::binary) << "second\n";
  const eMistakeDeckFile again = LoadMistakeDeck(Deck);
  EXPECT_EQ(Contents(Deck + std::string(".bad")), "first\n");
  EXPECT_EQ(Contents(Deck + std::string(".bad.2")), "second\n");
  EXPECT_NE(again.notice.find(".bad.2"), std::string::npos) << again.notice;
}

} // namespace
