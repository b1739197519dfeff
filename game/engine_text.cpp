/*
 * Turns the engine's text replies into values for the game, mostly by finding a label and cutting
 * out the words behind it. BookChoice and EngineChoice also send commands, through AskEngine, and
 * choose for the position the engine already holds; the parsers only read the strings passed in. A
 * missing label comes back as false, 0 or an empty result, which callers have to test.
 */
#include "game/engine_text.h"

#include <cctype>
#include <sstream>

#include "engine/protocol/engine_front.h"
#include "game/board_placement.h"
#include "game/difficulty.h"

std::string AskEngine(const std::string& line)
{
  return engine_reply(line);
}

std::string OutcomeWords(const std::string& outcomeReply)
{
  const std::string label = "outcome ";
  if(outcomeReply.compare(0, label.size(), label) != 0)
    return "";
  // For "outcome checkmate\n" the newline is at 17, and 17 - 8 leaves the 9 letters of
  // "checkmate". Without a newline the count stays huge and substr takes the rest.
  const std::string words = outcomeReply.substr(label.size(), outcomeReply.find('\n') - label.size());
  return words == "none" ? "" : words;
}

eResult ResultOfMove(const std::string& moveReply, const std::string& outcomeReply)
{
  const std::string words = OutcomeWords(outcomeReply);
  if(words == "checkmate")
    return ResultMate;
  if(words == "stalemate")
    return ResultStalemate;
  if(words.compare(0, 5, "draw ") == 0)
    return ResultDraw;
  // "check" is also found inside "checkmate", so this test comes after the finished results have
  // been ruled out.
  return moveReply.find("check") != std::string::npos ? ResultCheck : ResultNone;
}

bool FenOfDiagram(const std::string& reply, std::string& fen)
{
  const std::string label = "Fen is: ";
  const size_t start = reply.find(label);
  if(start == std::string::npos)
    return false;
  const size_t end = reply.find('\n', start);
  fen = reply.substr(start + label.size(), end == std::string::npos ? end : end - start - label.size());
  return true;
}

bool PlacementOfDiagram(const std::string& reply, std::string& placement)
{
  std::string fen;
  if(!FenOfDiagram(reply, fen) || fen.find(' ') == std::string::npos)
    return false;
  placement = fen.substr(0, fen.find(' '));
  return true;
}

bool ScoreOfReply(const std::string& reply, int& centipawns)
{
  const size_t at = reply.rfind(" score ");
  if(at == std::string::npos)
    return false;
  std::istringstream words(reply.substr(at + 7));
  std::string unit;
  int value = 0;
  if(!(words >> unit >> value))
    return false;
  // Nearer mates score further from zero: "mate 3" is 5 plies, 32000 - 5 = 31995; "mate -2" is 4
  // plies, -32000 + 4 = -31996; "mate 0", already mated, is -32000. The output is left alone on
  // failure.
  if(unit == "cp")
    centipawns = value;
  else if(unit == "mate")
    centipawns = value > 0 ? MateScore - (2 * value - 1) : -MateScore - 2 * value;
  else
    return false;
  return true;
}

long long NodesOfReply(const std::string& reply)
{
  const size_t at = reply.rfind(" nodes ");
  long long nodes = 0;
  if(at != std::string::npos)
    std::istringstream(reply.substr(at + 7)) >> nodes;
  return nodes;
}

int MaterialBalance(const std::string& placement)
{
  int balance = 0;
  // Whatever isn't upper case is subtracted, digits and slashes too, so PieceWorth has to give 0
  // for those. A whole FEN would miscount: the "b" for Black to move would pass for a bishop.
  for(char c : placement)
    balance += std::isupper(static_cast<unsigned char>(c)) ? PieceWorth(c) : -PieceWorth(c);
  return balance;
}

bool BestMoveOfReply(const std::string& reply, std::string& move)
{
  const std::string label = "bestmove ";
  const size_t start = reply.find("bestmove");
  if(start == std::string::npos)
    return false;
  size_t end = reply.find(' ', start + label.size());
  if(end == std::string::npos)
    end = reply.find('\n', start + label.size());
  if(end == std::string::npos)
    return false;
  move = reply.substr(start + label.size(), end - start - label.size()).substr(0, 5);
  return move.size() >= 4;
}

bool BookMoveOfReply(const std::string& reply, std::string& move)
{
  const std::string label = "bookmove ";
  if(reply.compare(0, label.size(), label) != 0)
    return false;
  move = reply.substr(label.size(), reply.find('\n') - label.size());
  // "none" has four letters like a move, so the length test alone would let it through.
  return move != "none" && move.size() >= 4 && move.size() <= 5;
}

std::string GoCommand(int difficulty)
{
  return std::string("go ") + Difficulty(difficulty).search;
}

bool BookChoice(int difficulty, int plies, std::string& move, std::string& reply)
{
  // With bookPlies at 8 the book is asked at plies 0 to 7; from 8 on, reply is left untouched.
  if(plies >= Difficulty(difficulty).bookPlies)
    return false;
  reply = AskEngine("bookmove");
  return BookMoveOfReply(reply, move);
}

bool EngineChoice(int difficulty, int plies, std::string& move, std::string& reply)
{
  if(BookChoice(difficulty, plies, move, reply))
    return true;
  reply = AskEngine(GoCommand(difficulty));
  return BestMoveOfReply(reply, move);
}

std::vector<std::string> WordsOfReply(const std::string& reply)
{
  std::vector<std::string> words;
  if(reply.find("illegal") != std::string::npos || reply.find("Unknown command") != std::string::npos)
    return words;
  std::istringstream line(reply);
  for(std::string word; line >> word;)
    words.push_back(word);
  return words;
}

std::string TargetsOfMoves(const std::vector<std::string>& moves)
{
  std::string cells;
  // Repeats are kept: "e7e8q e7e8r" gives "e8e8".
  for(const std::string& move : moves)
    if(move.size() >= 4)
      cells += move.substr(2, 2);
  return cells;
}

bool PromotionAmong(const std::vector<std::string>& moves, const std::string& move)
{
  // Expects exactly four characters in the move; "e7e8q" given as the move would match nothing.
  for(const std::string& m : moves)
    if(m.size() == 5 && m.compare(0, 4, move) == 0)
      return true;
  return false;
}

std::string DrawReasonOfReply(const std::string& reply)
{
  static const struct
  {
    const char* word;
    const char* reason;
  } reasons[] = { { "repetition", "threefold\nrepetition" },
                  { "fifty", "fifty-move\nrule" },
                  { "material", "insuffi-\ncient\nmaterial" } };
  for(const auto& r : reasons)
    if(reply.find(r.word) != std::string::npos)
      return r.reason;
  return "";
}

std::vector<std::string> LineOfReply(const std::string& reply)
{
  std::vector<std::string> line;
  const size_t at = reply.rfind(" pv ");
  if(at == std::string::npos)
    return line;
  // Cut at the end of its line, so a "bestmove" line after it isn't read as moves.
  std::istringstream words(reply.substr(at + 4, reply.find('\n', at) - at - 4));
  for(std::string word; words >> word;)
    line.push_back(word);
  return line;
}
