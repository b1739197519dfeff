#ifndef VARNOK_UI_DIALOG_H
#define VARNOK_UI_DIALOG_H

#include <string>
#include <vector>

#include "ui/buffer.h"
#include "ui/point2.h"
#include "ui/rgba.h"

namespace xUi
{

class eFont;

// Base of every UI element: a rectangle with an optional one-line caption and
// owned children painted in list order. `valid` is cleared by anything that
// changes the picture; the desktop repaints everything when some dialog is invalid.
class eDialog
{
public:
  eDialog();
  virtual ~eDialog();
  eDialog(const eDialog&) = delete;
  eDialog& operator=(const eDialog&) = delete;

  virtual void Create();
  // Destroys and deletes every child; owners call it before deleting a dialog.
  virtual void Destroy();
  virtual void Paint(eBuffer<eRGBA>& frame);
  // True when the character was consumed.
  virtual bool Command(char c);
  virtual bool Valid() const;
  // True when a repaint is needed.
  virtual bool Update();

  void Insert(eDialog* child);
  void Remove(eDialog* child);
  void Text(const std::string& s);

  ePoint2 topLeft;
  ePoint2 bottomRight; // exclusive
  std::string text;
  std::vector<eDialog*> children;
  bool valid;

  // The one font of all dialogs, published by the desktop.
  static eFont* font;
};

} // namespace xUi

#endif
