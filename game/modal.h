#ifndef VARNOK_GAME_MODAL_H
#define VARNOK_GAME_MODAL_H

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/mode.h"

namespace xUi
{
class eDialog;
class eMenu;
}
class eShell;

// A dialog over the mode below that takes every key until it is answered: a menu or a
// question (the chosen line's key, "-" when cancelled), the promotion's pieces ("q", "r",
// "n", "b" or "-") or a message (the key that closed it). Once answered it leaves and hands
// the answer to whoever asked.
class eModal : public eMode
{
public:
  using eAnswer = std::function<void(const std::string& answer)>;
  // The lines of the `staying` keys answer with the menu kept up, as it is on return.
  static std::unique_ptr<eModal> Menu(eShell& shell, xUi::eMenu* menu, eAnswer then,
                                      std::vector<std::string> staying = {});
  static std::unique_ptr<eModal> Pieces(eShell& shell, bool black, eAnswer then);
  static std::unique_ptr<eModal> Message(eShell& shell, const std::string& text, eAnswer then = {});
  // A message without the line that says how to go on: the caller says what the keys do.
  // `onQuit`, when given, is the answer a second request to quit gives.
  static std::unique_ptr<eModal> Question(eShell& shell, const std::string& text, eAnswer then, char onQuit = '\0');
  ~eModal() override;

  void Enter() override;
  void Resume(bool covered) override;
  bool Command(char c) override;
  void Click(const ePoint2& pixel) override;
  bool Overlay() const override { return true; }
  bool AddNotice(const std::string& text) override;
  bool AnswerQuit() override;
  bool GiveWay() override;
  const char* Name() const override;
#ifdef VARNOK_CHECKS
  bool IsOk() const override;
#endif

  // What shows: the menu, the pieces or the message's text.
  xUi::eDialog* dialog;

private:
  enum eKind { KindMenu, KindPieces, KindMessage, KindQuestion };
  eModal(eShell& shell, eKind kind, xUi::eDialog* dialog, eAnswer then);
  void Answer(std::string answer); // a copy: the dialog's text is cleared

  eShell& shell;
  eKind kind;
  eAnswer then;
  std::vector<std::string> staying;
  char onQuit = '\0';
};

#endif
