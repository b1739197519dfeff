#ifndef VARNOK_TOOLS_BOOK_OPENING_LINES_H
#define VARNOK_TOOLS_BOOK_OPENING_LINES_H

// Named opening lines, read from tab-separated files with the columns eco, name and
// pgn (the moves in SAN with move numbers: "1. e4 c5 2. Nf3").

#include <string>
#include <vector>

struct OpeningLine {
  std::string origin;              // "file:line", for messages
  std::string eco;                 // "B90"
  std::string name;
  std::vector<std::string> moves;  // SAN, move numbers removed
};

// Appends the lines of one file; false with a message when the file cannot be read or
// a row does not have the three columns.
bool read_opening_lines(const std::string& path, std::vector<OpeningLine>& lines, std::string& error);

// The *.tsv files of the folder in name order, so that every run reads alike; false with a
// message when there are none.
bool opening_files(const std::string& folder, std::vector<std::string>& files, std::string& error);

// The lines of all the folder's files, in that order.
bool read_opening_folder(const std::string& folder, std::vector<OpeningLine>& lines, std::string& error);

#endif
