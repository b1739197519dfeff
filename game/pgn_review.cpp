/*
 * Takes games read from a PGN file through the engine to annotated text. CoordinatesOfGame has the
 * engine turn the written moves into coordinates, AnnotatedGame analyses those and formats the
 * result, and ReviewPgnFile does both for each game in turn. AnnotatedGame does not check its
 * moves, so they should come from a successful CoordinatesOfGame.
 */
#include "game/pgn_review.h"

#include "game/annotated_pgn.h"
#include "game/engine_text.h"
#include "game/review.h"
#include "io/file_text.h"

std::string StartOfGame(const ePgnEntry& game)
{
  return game.fen.empty() ? "startpos" : "fen " + game.fen;
}

bool CoordinatesOfGame(const ePgnEntry& game, std::string& moves, std::string& error)
{
  if(game.moves.empty())
  {
    error = "it has no moves";
    return false;
  }
  std::string san;
  for(const std::string& move : game.moves)
    san += " " + move;
  const std::string reply = AskEngine("fromsan " + StartOfGame(game) + san);
  // The reply's first line lands in `moves` even on failure, when it is the reason; callers must
  // test the result before using it.
  moves = reply.substr(0, reply.find('\n'));
  if(reply.find("illegal") == std::string::npos)
    return true;
  error = moves;
  return false;
}

ePgnGame RecordOfGame(const ePgnEntry& game)
{
  ePgnGame record;
  record.date = game.date;
  record.white = game.white;
  record.black = game.black;
  // The result also closes the movetext in PgnGameText, so an empty one becomes "*", PGN's mark
  // for an unknown outcome.
  record.result = game.result.empty() ? "*" : game.result;
  record.fen = game.fen;
  return record;
}

std::string AnnotatedGame(const ePgnEntry& game, const std::string& moves)
{
  const std::string start = StartOfGame(game);
  eReview review(WordsOfReply(moves), WordsOfReply(AskEngine("san " + start + " " + moves)), start);
  // The analysis has to be complete before AnnotatedPgn reads the review.
  review.analysis.Finish();
  return AnnotatedPgn(review, RecordOfGame(game));
}

int ReviewPgnFile(const std::string& path, std::FILE* out, std::FILE* err)
{
  const xIo::eFileText file = xIo::ReadFileText(path, MaxPgnBytes, xIo::eFilePart::Start);
  std::vector<ePgnEntry> games;
  std::string error = file.missing ? "no such file" : file.error;
  if(error.empty())
    ReadPgn(file.text, games, error);
  // Covers a failed read as well, since `games` is then still empty and `error` already says why.
  if(games.empty())
  {
    std::fprintf(err, "varnok-chess: %s: %s\n", path.c_str(), error.c_str());
    return 1;
  }
  for(size_t i = 0; i < games.size(); ++i)
  {
    std::string moves;
    if(!CoordinatesOfGame(games[i], moves, error))
    {
      // The number counts the games ReadPgn kept, so it can be lower than the game's place in the
      // file.
      std::fprintf(err, "varnok-chess: %s: game %zu cannot be replayed: %s\n", path.c_str(), i + 1, error.c_str());
      continue;
    }
    std::fputs(AnnotatedGame(games[i], moves).c_str(), out);
    // Hands over each game as soon as it is done, so finished ones are not lost if a long run is
    // stopped.
    std::fflush(out);
  }
  return 0;
}
