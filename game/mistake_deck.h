#ifndef VARNOK_GAME_MISTAKE_DECK_H
#define VARNOK_GAME_MISTAKE_DECK_H

#include <string>
#include <vector>

#include "game/kept_file.h"
#include "game/move_judgement.h"

// One of the player's labelled moves, kept to be tried again: the position before it (as the
// opponent's last move left it), the move played and the engine's better one.
struct eMistake
{
  std::string date; // the game's, "YYYY.MM.DD"
  eJudgement judgement = JudgedMistake;
  // The position before the opponent's last move and that move ("" when the mistake was the
  // game's first move), so that the last move shows as on the board in play.
  std::string fen;
  std::string setting;
  std::string played, best; // coordinate notation

  bool operator==(const eMistake& other) const;
};

// The player's recent mistakes, newest first, kept with the player's files.
using eMistakeDeck = std::vector<eMistake>;

// The file's name among the player's files, and how many mistakes it keeps at most.
extern const char* const MistakeDeckName;
extern const size_t MistakeDeckSize;

// One line a mistake: "2026.12.19 ?? g8f6 g7g6 d1h5 <FEN>", the setting move "-" when there is none.
std::string MistakeDeckText(const eMistakeDeck& deck);
// False, leaving the deck as it is, unless the text is a whole file of that form.
bool ParseMistakeDeck(const std::string& text, eMistakeDeck& deck);

// The deck with the mistakes of a game just reviewed: newest games first, a game's mistakes in
// their order, one met again taking its new place, the oldest dropped past the deck's size.
eMistakeDeck WithMistakes(const eMistakeDeck& deck, const std::vector<eMistake>& added);

struct eMistakeDeckFile : eKeptFileRead
{
  eMistakeDeck deck;
};

// The stored deck; empty when there is none. A damaged file is set aside (renamed beside
// itself) and an empty deck taken instead.
eMistakeDeckFile LoadMistakeDeck(const std::string& name);
// Empty, or why it could not be written.
std::string StoreMistakeDeck(const std::string& name, const eMistakeDeck& deck);

#endif
