#include "engine/search/book.h"

#include <sys/stat.h>

#include <algorithm>

#include "engine/core/mersenne.h"
#include "engine/core/movegen.h"
#include "engine/core/position.h"

Book OpeningBook;

Move book_move(const Position& pos, const std::string& fileName, bool bestMove) {
  if (fileName != OpeningBook.file_name())
    OpeningBook.open(fileName);
  return OpeningBook.get_move(pos, bestMove);
}

namespace {

constexpr int EntrySize = 16;
constexpr std::size_t KeySize = 8;
// Keys read when a file is checked for being a book.
constexpr int64_t BookCheckSamples = 4096;

static_assert(sizeof(off_t) >= 8, "books past 2 GiB need 64-bit file offsets (_FILE_OFFSET_BITS=64)");

// Offsets into Random64.
constexpr int RandomPiece = 0;
constexpr int RandomCastle = 768;
constexpr int RandomEnPassant = 772;
constexpr int RandomTurn = 780;

// Engine piece code to 0..11 in the order white pawn, black pawn, white knight, ...
// Polyglot's own piece kind is this value with its lowest bit flipped.
constexpr int PieceTo12[16] = {-1, 0, 2, 4, 6, 8, 10, -1, -1, 1, 3, 5, 7, 9, 11, -1};

// Castling rights in Polyglot's order: white short, white long, black short, black long.
constexpr CastlingRight CastleOrder[4] = {WhiteKingSide, WhiteQueenSide, BlackKingSide, BlackQueenSide};

// Origin and target squares of a move, the part a book move is matched on.
constexpr int BookMoveSquaresMask = 0xFFF;

}  // namespace

BookFileCheck check_book_file(const std::string& name) {
  struct stat info;
  if (stat(name.c_str(), &info) != 0)
    return BookFileCheck::Unopenable;
  // A folder, a pipe or a device is never a book, and opening a pipe would wait for a writer.
  if (!S_ISREG(info.st_mode) || info.st_size % EntrySize != 0)
    return BookFileCheck::NotABook;
  FILE* file = std::fopen(name.c_str(), "rb");
  if (!file)
    return BookFileCheck::Unopenable;
  const int64_t entries = int64_t(info.st_size / EntrySize);
  const int64_t step = std::max<int64_t>(1, entries / BookCheckSamples);
  bool ordered = true;
  uint64_t previous = 0;
  for (int64_t n = 0; ordered && n < entries; n += step) {
    unsigned char bytes[KeySize];
    if (fseeko(file, off_t(n) * EntrySize, SEEK_SET) != 0 || std::fread(bytes, 1, KeySize, file) != KeySize) {
      ordered = false;
      break;
    }
    uint64_t key = 0;
    for (unsigned char byte : bytes)
      key = (key << 8) | byte;
    ordered = key >= previous;
    previous = key;
  }
  std::fclose(file);
  return ordered ? BookFileCheck::Book : BookFileCheck::NotABook;
}

Book::Book() : bookSize(0), bookFile(nullptr), readFailed(false) {}

Book::~Book() { close(); }

void Book::open(const std::string& name) {
  close();
  fileName = name;
  // Like every data file of the program, the name is relative to the working directory.
  bookFile = std::fopen(name.c_str(), "rb");
  if (!bookFile) return;

  if (fseeko(bookFile, 0, SEEK_END) != 0) {
    close();
    return;
  }
  const off_t length = ftello(bookFile);
  bookSize = length > 0 ? int64_t(length / EntrySize) : 0;
  std::rewind(bookFile);
}

void Book::close() {
  if (bookFile) std::fclose(bookFile);
  bookFile = nullptr;
  bookSize = 0;
}

std::string Book::file_name() const { return bookFile ? fileName : std::string(); }

Key Book::book_key(const Position& pos) {
  Key key = 0;
  for (Square s = SquareA1; s <= SquareH8; s++) {
    Piece p = pos.piece_on(s);
    if (p != PieceNone) key ^= Random64[RandomPiece + 64 * (PieceTo12[p] ^ 1) + s];
  }

  for (int i = 0; i < 4; i++)
    if (pos.can_castle(CastleOrder[i])) key ^= Random64[RandomCastle + i];

  // The position records an en-passant square only when a pawn can really capture there,
  // which is also when the format counts it.
  if (pos.ep_square() != SquareNone) key ^= Random64[RandomEnPassant + square_file(pos.ep_square())];

  if (pos.side_to_move() == White) key ^= Random64[RandomTurn];

  return key;
}

uint64_t Book::read_integer(int size) {
  uint64_t n = 0;
  for (int i = 0; i < size; i++) {
    int c = std::fgetc(bookFile);
    if (c == EOF) readFailed = true;
    n = (n << 8) | uint64_t(c & 0xFF);
  }
  return n;
}

bool Book::read_entry(BookEntry& entry, int64_t n) {
  readFailed = fseeko(bookFile, off_t(n) * EntrySize, SEEK_SET) != 0;
  entry.key = read_integer(8);
  entry.move = uint16_t(read_integer(2));
  entry.weight = uint16_t(read_integer(2));
  entry.learnHigh = uint16_t(read_integer(2));
  entry.learnLow = uint16_t(read_integer(2));
  return !readFailed;
}

int64_t Book::find_key(Key key) {
  int64_t low = 0, high = bookSize - 1;
  BookEntry entry;

  // The first entry whose key is not below the target.
  while (low < high) {
    int64_t mid = (low + high) / 2;
    if (!read_entry(entry, mid)) return bookSize;
    if (entry.key < key)
      low = mid + 1;
    else
      high = mid;
  }
  return read_entry(entry, low) && entry.key == key ? low : bookSize;
}

Move Book::get_move(const Position& pos, bool findBestMove) {
  if (!bookFile || !bookSize) return MoveNone;

  Key key = book_key(pos);
  BookEntry entry;
  int bookMove = MoveNone;
  unsigned sum = 0, bestWeight = 0;

  for (int64_t n = find_key(key); n < bookSize && read_entry(entry, n) && entry.key == key; n++) {
    if (findBestMove) {
      // Strictly heavier only: the first of equal maxima wins.
      if (entry.weight > bestWeight) {
        bestWeight = entry.weight;
        bookMove = entry.move;
      }
      continue;
    }
    // Each entry ends up chosen with probability weight / total; zero-weight entries are never drawn.
    sum += entry.weight;
    if (sum && genrand_int32() % sum < entry.weight) bookMove = entry.move;
  }
  if (bookMove == MoveNone) return MoveNone;

  // Promotion bits set in the book move make it match no generated move.
  MoveStack moves[MaxMovesPerPosition];
  MoveStack* last = generate_moves(pos, moves, false);
  for (MoveStack* cur = moves; cur != last; cur++)
    if ((cur->move & BookMoveSquaresMask) == bookMove) return cur->move;

  return MoveNone;
}
