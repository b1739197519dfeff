#ifndef VARNOK_UI_DIALOG_H
#define VARNOK_UI_DIALOG_H

#include <string>
#include <vector>

#include "ui/buffer.h"
#include "ui/point2.h"
#include "ui/rect.h"
#include "ui/rgba.h"

namespace xUi
{

class eFont;

// Base of every UI element: a rectangle with an optional one-line caption and
// owned children painted in list order. `valid` is cleared by anything that
// changes the whole picture; the desktop repaints only the areas that changed
// (Damage), each with everything that covers it, in order.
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

  // The pixels Paint may change: its rectangle, its text and its children's.
  virtual eRect Bounds() const;
  // Adds the areas whose picture changed since the last Settle: all an invalid dialog
  // covers, now and when last painted; else what its children add.
  virtual void Damage(std::vector<eRect>& areas) const;
  // Paints at least the area's pixels as Paint does; other pixels may be painted too
  // (the desktop keeps only the area).
  virtual void PaintArea(eBuffer<eRGBA>& frame, const eRect& area);
  // The frame now shows this dialog and its children as they are: nothing is damaged.
  virtual void Settle();

  void Insert(eDialog* child);
  void Remove(eDialog* child);
  void Text(const std::string& s);

  ePoint2 topLeft;
  ePoint2 bottomRight; // exclusive
  std::string text;
  std::vector<eDialog*> children;
  bool valid;
  eRect painted; // Bounds() at the last Settle

  // The one font of all dialogs, published by the desktop.
  static eFont* font;

protected:
  // Clears the rectangle and draws the caption: Paint without the children.
  void PaintOwn(eBuffer<eRGBA>& frame) const;
};

} // namespace xUi

#endif
