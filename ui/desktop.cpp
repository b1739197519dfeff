#include "ui/desktop.h"

#include "ui/font.h"

namespace xUi
{

eDesktop::eDesktop() : current(nullptr), frame(Width, Height)
{
  font = new eFont;
}

eDesktop::~eDesktop()
{
  delete font;
  font = nullptr;
}

bool eDesktop::Command(char c)
{
  return current ? current->Command(c) : false;
}

bool eDesktop::Update()
{
  for(eDialog* child : children)
    child->Update();
  if(Valid())
    return false;
  frame.Clear();
  Paint(frame);
  return true;
}

} // namespace xUi
