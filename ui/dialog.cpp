/*
 * Gives dialogs their default painting, validity and damage tracking over a tree of children. A
 * change clears `valid` on the dialog itself, and Valid and Damage find it by walking down from
 * the root, so no child needs to know its parent. Settle ends each round by recording the bounds
 * just shown.
 */
#include "ui/dialog.h"

#include <algorithm>

#include "ui/font.h"

namespace xUi
{

eFont* eDialog::font = nullptr;

eDialog::eDialog() : valid(false) {}

eDialog::~eDialog() {}

void eDialog::Create() {}

void eDialog::Destroy()
{
  for(eDialog* child : children)
  {
    // The destructor does not free children, so each child must clear its own before it is
    // deleted.
    child->Destroy();
    delete child;
  }
  children.clear();
}

void eDialog::Paint(eBuffer<eRGBA>& frame)
{
  valid = true;
  PaintOwn(frame);
  for(eDialog* child : children)
    child->Paint(frame);
}

void eDialog::PaintOwn(eBuffer<eRGBA>& frame) const
{
  const int x0 = std::max(topLeft.x, 0), x1 = std::min(bottomRight.x, frame.width);
  const int y0 = std::max(topLeft.y, 0), y1 = std::min(bottomRight.y, frame.height);
  for(int y = y0; y < y1; ++y)
    for(int x = x0; x < x1; ++x)
      frame.At(x, y) = eRGBA();
  if(!text.empty() && font)
    font->DrawText(frame, topLeft, text.c_str(), eRGBA(255, 255, 255, 255));
}

eRect eDialog::Bounds() const
{
  eRect bounds(topLeft, bottomRight);
  if(!text.empty() && font)
    bounds = bounds.Union(eFont::TextBounds(topLeft, text.c_str()));
  for(const eDialog* child : children)
    bounds = bounds.Union(child->Bounds());
  return bounds;
}

void eDialog::Damage(std::vector<eRect>& areas) const
{
  if(!valid)
  {
    // The old bounds are included so that a dialog which moved, shrank or lost a child also has
    // its former place repainted.
    areas.push_back(painted.Union(Bounds()));
    return;
  }
  for(const eDialog* child : children)
    child->Damage(areas);
}

void eDialog::PaintArea(eBuffer<eRGBA>& frame, const eRect&)
{
  Paint(frame);
}

void eDialog::Settle()
{
  // PaintArea need not set `valid`, so it is set here.
  valid = true;
  painted = Bounds();
  for(eDialog* child : children)
    child->Settle();
}

bool eDialog::Command(char) { return false; }

bool eDialog::Valid() const
{
  for(const eDialog* child : children)
  {
    if(!child->Valid())
      return false;
  }
  return valid;
}

bool eDialog::Update()
{
  // Each child is updated, even after one is found invalid, so that none misses its turn.
  for(eDialog* child : children)
    child->Update();
  return !Valid();
}

void eDialog::Insert(eDialog* child)
{
  children.push_back(child);
  valid = false;
}

void eDialog::Remove(eDialog* child)
{
  auto it = std::find(children.begin(), children.end(), child);
  if(it == children.end())
    return;
  // The child is only taken off the list, not deleted, so freeing it falls to the caller.
  children.erase(it);
  valid = false;
}

void eDialog::Text(const std::string& s)
{
  // Setting the same caption again causes no repaint.
  if(s == text)
    return;
  text = s;
  valid = false;
}

} // namespace xUi
