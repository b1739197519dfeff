#ifndef VARNOK_GAME_PAST_GAMES_MODE_H
#define VARNOK_GAME_PAST_GAMES_MODE_H

#include <string>
#include <vector>

#include "game/mode.h"
#include "game/pgn_reader.h"

class eShell;

// The finished games of the player's PGN file, newest first, a page at a time in a menu;
// one chosen is opened in review. It shows only its menus: the mode below keeps running.
class ePastGamesMode : public eMode
{
public:
  ePastGamesMode(eShell& shell, std::vector<ePgnEntry> games);

  void Enter() override;
  void Resume(bool) override {}
  // The page's menu has the keys while the list is up.
  bool Command(char) override { return false; }
  bool Overlay() const override { return true; }
  const char* Name() const override { return "past games"; }

  // The record's games, read when the list opened.
  std::vector<ePgnEntry> games;

private:
  void ShowPage(size_t page);
  void Choose(const std::string& key);

  eShell& shell;
};

// Reads the record afresh (the file is never written here) and lists its games; the player
// is told when there are none or the file cannot be read.
void OpenPastGames(eShell& shell);

#endif
