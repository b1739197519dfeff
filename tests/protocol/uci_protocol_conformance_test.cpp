// The standalone program as desktop GUIs and match tools drive it: each case is a dialogue
// through a pipe, the line beginnings its answer must hold in order, and those it must not hold.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <string>
#include <vector>

#include "tests/protocol/engine_process.h"

namespace {

// The expected beginnings may have other lines between them, while the forbidden ones are held
// against every line of the output.
struct Dialogue {
  const char* name;
  std::string input;
  std::vector<std::string> expectedInOrder;
  std::vector<std::string> forbiddenPrefixes;
};

// An empty line is no reply by this test, and neither is the plain output of "d" or "perft".
// Dialogues with "uci", whose answer holds an empty line, or with debugging commands therefore
// call run_engine directly instead of going through check().
bool is_uci_reply(const std::string& line) {
  static const char* const Replies[] = {"id ", "option name ", "uciok", "readyok", "bestmove ", "info "};
  for (const char* reply : Replies)
    if (line.rfind(reply, 0) == 0)
      return true;
  return false;
}

// Runs one dialogue and makes two passes over its output, first for the expected lines in order,
// then for the form of every line.
void check(const Dialogue& d) {
  const Session s = run_engine(d.input, nullptr, searches_in(d.input));
  ASSERT_TRUE(WIFEXITED(s.status)) << d.name;
  EXPECT_EQ(WEXITSTATUS(s.status), 0) << d.name;
  const std::vector<std::string> lines = lines_of(s.output);
  // The index only moves forward and steps past each match, so one line cannot satisfy two
  // expectations. After a miss it stays beyond the end: with 3 lines it stops at 3, the check
  // fails, it becomes 4, and every later expectation fails as well.
  std::size_t next = 0;
  for (const std::string& expected : d.expectedInOrder) {
    while (next < lines.size() && lines[next].rfind(expected, 0) != 0)
      next++;
    EXPECT_LT(next, lines.size()) << d.name << ": no line [" << expected << "] in order in\n" << s.output;
    next++;
  }
  for (const std::string& line : lines) {
    EXPECT_TRUE(is_uci_reply(line)) << d.name << ": [" << line << "]";
    const bool infoString = line.rfind("info string", 0) == 0;
    // An info string must not end in a blank. The prefix test comes first, so back() is never
    // called on an empty line.
    EXPECT_FALSE(infoString && line.back() == ' ') << d.name << ": [" << line << "]";
    for (const std::string& prefix : d.forbiddenPrefixes)
      EXPECT_NE(line.rfind(prefix, 0), 0u) << d.name << ": [" << line << "]";
  }
}

// A failed assertion in check() returns from that call only, so the remaining dialogues still run.
void check_all(const std::vector<Dialogue>& dialogues) {
  for (const Dialogue& d : dialogues)
    check(d);
}

// Complaints such as "Unknown command" come as info strings, so forbidding that prefix shows that
// the odd spacing was understood. The "info depth" lines of a search do not fall under it.
TEST(UciConformance, BlanksTabsAndEmptyLinesDoNotChangeMeaning) {
  check_all({
      {"leading space", " position startpos moves e2e4\nisready\n", {"readyok"}, {"info string"}},
      {"tab and double spaces", "position\tstartpos  moves e2e4   e7e5\t\nisready\n", {"readyok"}, {"info string"}},
      {"empty and blank lines", "\n   \n\t\nisready\n", {"readyok"}, {"info string"}},
      {"spaced search",
       "  position startpos moves  e2e4 \n go  depth 2 \n",
       {"bestmove "},
       {"info string"}},
  });
  // The moves really were played: the board shows them.
  const Session s = run_engine("\tposition  startpos moves e2e4  e7e5 \nd\n");
  EXPECT_NE(s.output.find("Fen is: rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq -"), std::string::npos)
      << s.output;
}

TEST(UciConformance, EveryOtherReplyIsAnInfoString) {
  // The first game is the fool's mate. In the second the queen on h5 gives check along the
  // diagonal opened by f7f6, but g7g6 can block it, so the status is "check" and not "mate".
  check_all({
      {"status words after position",
       "position startpos moves f2f3 e7e5 g2g4 d8h4\nposition startpos moves e2e4 f7f6 d1h5\nisready\n",
       {"info string mate", "info string check", "readyok"},
       {}},
      {"illegal move", "position startpos moves e2e5\n", {"info string e2e5: illegal move"}, {}},
      {"illegal FEN", "position fen 9/8 w - -\n", {"info string Illegal FEN: 9/8 w - -"}, {}},
      {"unknown option", "setoption name Nonsense value 1\n", {"info string No such option: Nonsense"}, {}},
      {"unknown command", "xyzzy\n", {"info string Unknown command: xyzzy"}, {}},
      {"debug and register are accepted",
       "debug on\ndebug off\nregister later\nisready\n",
       {"readyok"},
       {"info string"}},
  });
}

// With Chess960 on, K and Q of a FEN name the outermost rooks wherever they stand.
TEST(UciConformance, XFenCastlingLettersInChess960) {
  // The rooks stand on the b and g files, so K means the one on g1. The move e1g1 goes to the
  // square of the king's own rook and is read as castling: the king ends on g1 and the rook on f1.
  const std::string setup =
      "setoption name UCI_Chess960 value true\n"
      "position fen 1r2k1r1/pppppppp/8/8/8/8/PPPPPPPP/1R2K1R1 w KQkq - 0 1 moves e1g1\n";
  check({"castling with the g-file rook", setup + "isready\n", {"readyok"}, {"info string"}});
  // A second run, because the board printed by "d" would fail the reply check in check(). Black's
  // remaining rights are printed as "gb", the files of its rooks.
  const Session s = run_engine(setup + "d\n");
  EXPECT_NE(s.output.find("Fen is: 1r2k1r1/pppppppp/8/8/8/8/PPPPPPPP/1R3RK1 b gb -\n"), std::string::npos)
      << s.output;
}

// The debugging commands are for people at a terminal and keep their plain output.
TEST(UciConformance, DebuggingCommandsKeepPlainOutput) {
  const Session s = run_engine("position startpos\nd\nperft 1\nkey\neval\n");
  const std::vector<std::string> lines = lines_of(s.output);
  // "Nodes 20" answers "perft 1", the 20 legal moves of the initial position.
  for (const char* plain : {"Fen is: rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "Nodes 20", "key: ",
                            "Full eval: "})
    EXPECT_EQ(count_prefixed(lines, plain), 1u) << plain << " in\n" << s.output;
  EXPECT_EQ(count_prefixed(lines, "info string"), 0u) << s.output;
}

TEST(UciConformance, OptionNamesInAnyCaseAndValuesClamped) {
  // A "multipv 2" line can appear only if the lower-case name took effect. 4294967297 is 2^32 + 1:
  // cut to 32 bits it would become 1, a valid thread count, and pass in silence. The expected
  // Threads text stops before the number because the upper bound depends on the machine.
  check_all({
      {"lower-case name takes effect", "setoption name multipv value 2\nposition startpos\ngo depth 3\n",
       {"info multipv 2 ", "bestmove "}, {"info string"}},
      // No "isready" after a Hash past its range: it would make and touch the largest table.
      {"out of range is clamped and said",
       "setoption name Hash value 99999\nsetoption name MULTIPV value 0\n",
       {"info string Hash value 99999 is out of range, set to 4096",
        "info string MultiPV value 0 is out of range, set to 1"},
       {}},
      {"ratings outside the strength range are clamped and said",
       "setoption name uci_elo value 100\nsetoption name UCI_Elo value 99999\nisready\n",
       {"info string UCI_Elo value 100 is out of range, set to 150",
        "info string UCI_Elo value 99999 is out of range, set to 2950", "readyok"},
       {}},
      {"a limit switch takes only true or false", "setoption name UCI_LimitStrength value maybe\nisready\n",
       {"info string UCI_LimitStrength value maybe refused", "readyok"}, {}},
      {"numbers past any integer are clamped, not wrapped",
       "setoption name Hash value 99999999999999999999\nsetoption name MultiPV value -99999999999999999999\n"
       "setoption name Threads value 4294967297\n",
       {"info string Hash value 99999999999999999999 is out of range, set to 4096",
        "info string MultiPV value -99999999999999999999 is out of range, set to 1",
        "info string Threads value 4294967297 is out of range, set to "},
       {}},
  });
}

// UCI_Elo counts only while UCI_LimitStrength is on; a limited level answers from its own
// shallow search even when the clock would allow far more, and a GUI's depth still holds.
TEST(UciConformance, LimitedStrengthSearchesAsShallowAsItsRating) {
  const std::string clock = "position startpos moves e2e4 e7e5\ngo wtime 60000 btime 60000\n";
  // The book is off in the two clock cases so that a search has to answer. In the first, depth 5
  // shows that a rating of 150 has no effect by itself. In the second, "info depth 2" is written
  // without a trailing blank and so also rules out depths 20 to 29, and a real move is still
  // required. The last case takes the highest rating, 2950, and the search must still stop at
  // depth 3.
  check_all({
      {"rating alone changes nothing", "setoption name OwnBook value false\nsetoption name UCI_Elo value 150\n" + clock,
       {"info depth 5 ", "bestmove "}, {"info string"}},
      {"lowest rating: the quick scores only",
       "setoption name OwnBook value false\nsetoption name UCI_LimitStrength value true\n"
       "setoption name UCI_Elo value 150\n" + clock,
       {"info depth 1 ", "bestmove "}, {"info depth 2", "info string", "bestmove (none)"}},
      {"the GUI's depth below the rating's",
       "setoption name UCI_LimitStrength value true\nsetoption name UCI_Elo value 2950\n"
       "position startpos moves e2e4 e7e5 g1f3\ngo depth 3\n",
       {"info depth 3 ", "bestmove "}, {"info depth 4", "info string"}},
  });
}

TEST(UciConformance, DesktopSizedHashListedAfterTheGamesOptions) {
  const Session s = run_engine("uci\n");
  const std::vector<std::string> lines = lines_of(s.output);
  EXPECT_EQ(count_prefixed(lines, "option name Hash type spin default 4 min 4 max 4096"), 1u) << s.output;
  ASSERT_GE(lines.size(), 40u);
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "option name Use Search Log type check default false");
  EXPECT_EQ(lines[39], "option name UCI_AnalyseMode type check default false");
  EXPECT_EQ(count_prefixed(lines, "option name UCI_LimitStrength type check default false"), 1u) << s.output;
  EXPECT_EQ(count_prefixed(lines, "option name UCI_Elo type spin default 1325 min 150 max 2950"), 1u) << s.output;
  EXPECT_EQ(lines.back(), "uciok");
}

// GUIs start engines from folders of their own; the default book is found all the same.
TEST(UciConformance, DefaultBookFoundFromAnyWorkingDirectory) {
  // The second argument is the working directory. A "bestmove" without any "info depth" line is
  // the sign of a book move, and the absence of info strings shows that no missing book was
  // reported.
  const Session s = run_engine("position startpos\ngo wtime 10000 btime 10000\n", "/");
  const std::vector<std::string> lines = lines_of(s.output);
  EXPECT_EQ(count_prefixed(lines, "bestmove "), 1u) << s.output;
  EXPECT_EQ(count_prefixed(lines, "info depth"), 0u) << "searched instead of playing from the book:\n" << s.output;
  EXPECT_EQ(count_prefixed(lines, "info string"), 0u) << s.output;
}

// A file that is there but holds no book (a size that is no whole number of entries, keys out
// of order, a folder or a device) is refused when it is named; the book in use plays on.
TEST(UciConformance, AFileThatIsNoBookIsRefusedAndTheBookKept) {
  const std::string input =
      "setoption name Book File value /etc/passwd\nsetoption name Book File value /\n"
      "setoption name Book File value /dev/zero\nposition startpos\ngo wtime 10000 btime 10000\n";
  const Session s = run_engine(input, "/", searches_in(input));
  const std::vector<std::string> lines = lines_of(s.output);
  // The text " refused" follows the name directly, so the prefix for "/" does not match the line
  // about "/etc/passwd" or "/dev/zero".
  for (const char* refused : {"/etc/passwd", "/", "/dev/zero"})
    EXPECT_EQ(count_prefixed(lines, std::string("info string Book File value ") + refused +
                                        " refused: not a Polyglot book"),
              1u)
        << s.output;
  // These two checks show that the default book survived all three refusals: a move came, and no
  // search was needed for it.
  EXPECT_EQ(count_prefixed(lines, "bestmove "), 1u) << s.output;
  EXPECT_EQ(count_prefixed(lines, "info depth"), 0u) << "searched instead of playing from the book:\n" << s.output;
}

TEST(UciConformance, MissingBookIsSaidOnceAtTheFirstSearch) {
  // Unlike a file that holds no book, a missing one is accepted when it is named and reported only
  // once a search wants it. The second "go" must not repeat the message, and the other missing
  // file must go unmentioned because OwnBook is off by then.
  const std::string input =
      "setoption name Book File value /nonexistent/book.bin\nposition startpos\ngo depth 1\ngo depth 1\n"
      "setoption name OwnBook value false\nsetoption name Book File value /nonexistent/other.bin\ngo depth 1\n";
  const Session s = run_engine(input, "/", searches_in(input));
  const std::vector<std::string> lines = lines_of(s.output);
  EXPECT_EQ(count_prefixed(lines, "info string Book file not found: /nonexistent/book.bin"), 1u) << s.output;
  // Counts info strings of any kind, so the single one allowed is the message matched above.
  EXPECT_EQ(count_prefixed(lines, "info string"), 1u) << s.output;
  EXPECT_EQ(count_prefixed(lines, "bestmove "), 3u) << s.output;
}

}  // namespace
