/*
 * Breaks text into lines of a given number of columns and measures the result. Existing line feeds
 * are kept, and each paragraph between them is filled greedily word by word. A word is cut only
 * when it is longer than a whole line.
 */
#include "ui/text_wrap.h"

#include <algorithm>

namespace xUi
{

namespace
{

const char* const BreakAfter = "/-._";

// How many characters of a word too long for the room go on this line, and whether a
// hyphen marks the break.
size_t PieceOfWord(const std::string& word, size_t room, bool& hyphen)
{
  // The search ends at the last column, so the mark itself still fits: "queenside/castling" in 10
  // columns leaves "queenside/". Without a mark 9 letters and a hyphen go. At least one character
  // is taken, so the caller's loop ends.
  const size_t mark = word.find_last_of(BreakAfter, room - 1);
  hyphen = mark == std::string::npos && room > 1;
  return hyphen ? room - 1 : mark == std::string::npos ? room : mark + 1;
}

std::string WrapParagraph(const std::string& text, size_t columns)
{
  // A line that fits keeps its spaces as they are, leading ones too.
  if(text.size() <= columns)
    return text;
  std::string lines, line;
  size_t start = 0;
  while(start < text.size())
  {
    size_t end = text.find(' ', start);
    if(end == std::string::npos)
      end = text.size();
    std::string word = text.substr(start, end - start);
    // Repeated spaces yield empty words, which are skipped, so wrapped paragraphs lose them.
    start = end + 1;
    while(!word.empty())
    {
      const size_t used = line.empty() ? 0 : line.size() + 1;
      const size_t room = used < columns ? columns - used : 0;
      if(word.size() <= room)
      {
        line += (line.empty() ? "" : " ") + word;
        break;
      }
      if(!line.empty())
      {
        lines += line + "\n";
        line.clear();
        // Tries the same word again with a whole line free.
        continue;
      }
      bool hyphen = false;
      const size_t taken = PieceOfWord(word, columns, hyphen);
      lines += word.substr(0, taken) + (hyphen ? "-" : "") + "\n";
      word.erase(0, taken);
    }
  }
  return lines + line;
}

} // namespace

std::string WrapText(const std::string& text, size_t columns)
{
  std::string lines;
  size_t start = 0;
  for(;;)
  {
    const size_t end = text.find('\n', start);
    lines += WrapParagraph(text.substr(start, end == std::string::npos ? std::string::npos : end - start),
                           std::max<size_t>(columns, 1));
    // A text ending in a line feed gets a last empty line, which TextSize counts as well.
    if(end == std::string::npos)
      return lines;
    lines += "\n";
    start = end + 1;
  }
}

eTextSize TextSize(const std::string& text)
{
  // An empty text is one line of no columns; "ab\n" is two lines and two columns.
  eTextSize size = { 1, 0 };
  size_t column = 0;
  for(const char c : text)
  {
    if(c == '\n')
    {
      ++size.lines;
      column = 0;
    }
    else
      size.columns = std::max(size.columns, ++column);
  }
  return size;
}

} // namespace xUi
