/*
 * Splits PGN text into games in a single forward pass. ReadPgn calls eReader::Next until it
 * returns false; Next looks at the character under `at` and hands over to the method for a tag,
 * comment, side line or word, each of which moves `at` past what it took. Moves are judged by
 * their shape alone, so a game accepted here may still hold an illegal one. FirstWholeGame is for
 * callers that hold only the end of a record and must drop the broken first game before ReadPgn.
 */
#include "game/pgn_reader.h"

#include <cctype>

namespace
{

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The shape of a move in short algebraic notation, with its check mark and glyphs:
// "e4", "exd5", "Nbd7", "R1e2", "Qh4xe1+", "e8=Q#", "O-O-O", "Nf3?!".
bool LooksLikeSan(std::string move)
{
  // Marks go first because the promotion test below looks at the very end: "e8=Q#" must become
  // "e8=Q" before "=Q" can be cut.
  while(!move.empty() && std::string("+#!?").find(move.back()) != std::string::npos)
    move.pop_back();
  if(move == "O-O" || move == "O-O-O")
    return true;
  if(move.size() >= 4 && move[move.size() - 2] == '=' && std::string("QRBN").find(move.back()) != std::string::npos)
    move.erase(move.size() - 2);
  if(!move.empty() && std::string("KQRBN").find(move[0]) != std::string::npos)
    move.erase(0, 1);
  // What is left is the target square with at most three characters before it: "Qh4xe1+" has
  // become "h4xe1", the longest form.
  if(move.size() < 2 || move.size() > 5)
    return false;
  const char file = move[move.size() - 2], rank = move.back();
  if(file < 'a' || file > 'h' || rank < '1' || rank > '8')
    return false;
  for(size_t i = 0; i + 2 < move.size(); ++i)
    if(!((move[i] >= 'a' && move[i] <= 'h') || (move[i] >= '1' && move[i] <= '8') || move[i] == 'x'))
      return false;
  return true;
}

// Must be tried before MoveOfToken, which would strip the digit of "1-0" and drop the rest, so
// that the game would not end there.
bool IsResult(const std::string& token)
{
  return token == "1-0" || token == "0-1" || token == "1/2-1/2" || token == "*";
}

// Reads the text one character at a time, keeping the parts of one game.
class eReader
{
public:
  explicit eReader(const std::string& pgn) : text(pgn), at(0) {}

  // Whether the last game held a word that is no move.
  bool unreadable = false;

  // Fills `game` with the next game and leaves `at` behind its result, or on the "[" of the
  // following game when the result is absent. At the end of the text it returns true only if a tag
  // or a move was found since the last game.
  bool Next(ePgnEntry& game)
  {
    game = ePgnEntry();
    unreadable = false;
    bool any = false;
    while(at < text.size())
    {
      const char c = text[at];
      if(IsSpace(c))
        ++at;
      else if(c == '[')
      {
        // Tags after moves begin the next game.
        if(!game.moves.empty())
          return true;
        // Tag stands first so that it runs even when `any` is already true; it is what moves `at`
        // past the bracket.
        any = Tag(game) || any;
      }
      else if(c == '{')
        Skip('}');
      else if(c == ';' || (c == '%' && (at == 0 || text[at - 1] == '\n')))
        Skip('\n');
      else if(c == '(')
        SkipVariation();
      else
      {
        const std::string token = Token();
        if(IsResult(token))
        {
          // A Result tag wins over the result that closes the movetext.
          if(game.result.empty())
            game.result = token;
          return true;
        }
        const std::string move = MoveOfToken(token);
        if(!move.empty())
        {
          game.moves.push_back(move);
          unreadable = unreadable || !LooksLikeSan(move);
          any = true;
        }
      }
    }
    return any;
  }

private:
  // A tag pair "[Name "value"]"; false when the bracket holds none.
  bool Tag(ePgnEntry& game)
  {
    const size_t end = text.find_first_of("]\n", at);
    const std::string pair = text.substr(at + 1, (end == std::string::npos ? text.size() : end) - at - 1);
    at = end == std::string::npos ? text.size() : end + 1;
    const size_t open = pair.find('"'), close = pair.rfind('"');
    if(open == std::string::npos || close <= open)
      return false;
    const std::string name = pair.substr(0, pair.find_first_of(" \t"));
    std::string value;
    // Undoes the escaping of quotes and backslashes: \" becomes a plain quote. A backslash right
    // before the closing quote is kept.
    for(size_t i = open + 1; i < close; ++i)
      value += pair[i] == '\\' && i + 1 < close ? pair[++i] : pair[i];
    if(name == "White")
      game.white = value;
    else if(name == "Black")
      game.black = value;
    else if(name == "Result")
      game.result = value;
    else if(name == "Date")
      game.date = value;
    else if(name == "Annotator")
      game.annotated = true;
    else if(name == "FEN")
      game.fen = value;
    return true;
  }

  // Moves past the next `end`, or to the end of the text when there is none. Braces do not nest:
  // the first "}" closes the comment.
  void Skip(char end)
  {
    const size_t found = text.find(end, at);
    at = found == std::string::npos ? text.size() : found + 1;
  }

  // Starts on the opening bracket and counts depth, so "(1... c5 (1... e6) 2. Nf3)" goes 1, 2, 1,
  // 0 and is left as a whole.
  void SkipVariation()
  {
    int depth = 0;
    for(; at < text.size(); ++at)
    {
      // A bracket inside a comment must not count. Skip stops one past the "}", and the step back
      // makes up for the loop's ++at.
      if(text[at] == '{')
        Skip('}'), --at;
      else if(text[at] == '(')
        ++depth;
      else if(text[at] == ')' && --depth == 0)
      {
        ++at;
        return;
      }
    }
  }

  // Takes at least one character, which keeps Next from looping forever and lets MoveOfToken read
  // token[0].
  std::string Token()
  {
    const size_t start = at;
    while(at < text.size() && !IsSpace(text[at]) && std::string("{;()[").find(text[at]) == std::string::npos)
      ++at;
    if(at == start)
      ++at; // a stray closing mark: skipped
    return text.substr(start, at - start);
  }

  // The move of a token without its number ("12.e4", "12...e5"); empty for numbers and glyphs.
  static std::string MoveOfToken(const std::string& token)
  {
    if(token[0] == '$')
      return "";
    size_t start = 0;
    while(start < token.size() && (std::isdigit(static_cast<unsigned char>(token[start])) || token[start] == '.'))
      ++start;
    const std::string move = token.substr(start);
    if(move.empty() || !std::isalpha(static_cast<unsigned char>(move[0])))
      return "";
    return move;
  }

  const std::string& text;
  size_t at;
};

} // namespace

size_t FirstWholeGame(const std::string& text)
{
  // The starts are tried in order over the whole text, so a blank line further on is preferred to
  // a nearer bare tag line. Each ends in "[", hence size() - 1: the result points at that bracket.
  for(const std::string start : { "\n\n[", "\n\r\n[", "\n[" })
  {
    const size_t at = text.find(start);
    if(at != std::string::npos)
      return at + start.size() - 1;
  }
  return text.size();
}

bool ReadPgn(const std::string& text, std::vector<ePgnEntry>& games, std::string& error)
{
  games.clear();
  if(text.size() > MaxPgnBytes)
  {
    error = "the file is larger than " + std::to_string(MaxPgnBytes >> 20) + " MB";
    return false;
  }
  eReader reader(text);
  ePgnEntry game;
  // A game without moves still counts if it names a player; one with neither is dropped.
  while(reader.Next(game))
    if(!reader.unreadable && (!game.moves.empty() || !game.white.empty() || !game.black.empty()))
      games.push_back(game);
  if(games.empty())
    error = "no game could be read from it";
  return !games.empty();
}
