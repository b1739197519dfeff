#ifndef VARNOK_GAME_MESSAGE_BOX_H
#define VARNOK_GAME_MESSAGE_BOX_H

#include <string>

namespace xUi
{
class eDialog;
}

// A whole-screen message in the font's lines, broken at spaces to fit the screen's width;
// the caller inserts it and closes it on a key.
xUi::eDialog* MessageBox(const std::string& text);

#endif
