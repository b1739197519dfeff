#ifndef VARNOK_UI_TEXT_WRAP_H
#define VARNOK_UI_TEXT_WRAP_H

#include <cstddef>
#include <string>

namespace xUi
{

// The text in lines of at most `columns` characters: each paragraph (ended by a line feed)
// broken at spaces; a word longer than a line is broken after a '/', '-', '.' or '_' where
// one fits, and else hyphenated, so nothing is cut off.
std::string WrapText(const std::string& text, size_t columns);

// The number of lines and the longest line's length, in characters.
struct eTextSize
{
  size_t lines;
  size_t columns;
};
eTextSize TextSize(const std::string& text);

} // namespace xUi

#endif
