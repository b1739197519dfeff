#ifndef VARNOK_ENGINE_SEARCH_BOOK_H
#define VARNOK_ENGINE_SEARCH_BOOK_H

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/types.h"

class Position;

// One entry of a Polyglot book file, as read from disk.
struct BookEntry {
  uint64_t key;
  uint16_t move;
  uint16_t weight;
  uint16_t learnHigh;  // learning data, read but not used
  uint16_t learnLow;
};

// Polyglot's published random numbers: pieces, castling rights, en-passant files, side to move.
extern const uint64_t Random64[781];

// An opening book in the Polyglot format, read entry by entry from its file and
// never loaded into memory.
class Book {
public:
  Book();
  ~Book();
  Book(const Book&) = delete;
  Book& operator=(const Book&) = delete;

  // A file that cannot be opened leaves the book closed and without a name.
  void open(const std::string& fileName);
  void close();
  // The stored name while a file is open, else empty.
  std::string file_name() const;
  // A legal move of the position from the book, MoveNone when there is none.
  // findBestMove picks the heaviest entry instead of a weighted random one.
  Move get_move(const Position& pos, bool findBestMove);

  // Polyglot hash of a position.
  static Key book_key(const Position& pos);

private:
  uint64_t read_integer(int size);
  // False when the entry cannot be read completely.
  bool read_entry(BookEntry& entry, int64_t n);
  int64_t find_key(Key key);

  std::string fileName;
  int64_t bookSize;  // entries; 64-bit like the file offsets, so books past 2 GiB work on 32-bit systems
  FILE* bookFile;
  bool readFailed;  // set by read_integer at the end of the file
};

extern Book OpeningBook;

// What a file named as the book holds: nothing that can be opened (said at the first search),
// a Polyglot book (whole 16-byte entries, keys in order), or anything else.
enum class BookFileCheck { Unopenable, Book, NotABook };
// Reads at most a few thousand keys spread over the file, so a large book is checked quickly;
// a file that is not a book fails the order on almost any of them.
BookFileCheck check_book_file(const std::string& fileName);

// A move for pos from the named book, opened on first use or when the name changes: the
// best-weighted one when bestMove, else a weighted random one; MoveNone when it has none.
Move book_move(const Position& pos, const std::string& fileName, bool bestMove);

#endif
