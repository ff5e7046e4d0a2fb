/*
 * Runs the PGN reader and writer over real game collections kept outside the test sources. Master
 * games are loaded one after another from a single open file, saved into a new collection, loaded
 * again and compared, and the collection then goes to an outside program. Robustness files are
 * instead cut into single games, each loaded from a file of its own, and the places where loading
 * stops early are matched against a table. Without the data folder the tests are skipped.
 */
#include "game/pgn.h"

#include "game_files_test_support.h"
#include "pgn_extract.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

const std::filesystem::path DataFolder = std::filesystem::path(YARVO_SHARED_DATA) / "pgn";

// This has to be a macro: GTEST_SKIP returns from the function it stands in, so inside a helper it
// would leave the helper and the test would run on.
#define SKIP_WITHOUT_DATA()                                                                                  \
    if (!std::filesystem::exists(DataFolder))                                                                \
    GTEST_SKIP() << "public test data not found at " << DataFolder << " (the folder beside the repository)"

// The move text the reader delivers for a result: its leading digits are taken as a move number.
std::string ResultToken(const std::string& result) {
    // For example "1-0" becomes "-0", "1/2-1/2" becomes "/2-1/2" and "*" stays as it is. The text
    // must hold something other than digits, or substr throws.
    return result.substr(result.find_first_not_of("0123456789"));
}

// The values of the Result tags, in the order of the games.
std::vector<std::string> ResultTags(const std::string& text) {
    const std::string tag = "[Result \"";
    std::vector<std::string> results;
    for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + 1)) {
        std::size_t start = at + tag.size();
        results.push_back(text.substr(start, text.find('"', start) - start));
    }
    return results;
}

// Writes each move as from-to=promotion so that two games compare as plain lists. Promote is
// written as 0 when Extra is set, so a difference in Promote doesn't count for those moves. Moves
// are numbered from 1.
std::vector<std::string> MovesOf(const TChessBoard& board) {
    std::vector<std::string> moves;
    for (int i = 1; i <= board.TotalMovesMade(); ++i) {
        TMove move = board.GetMove(i);
        moves.push_back(std::to_string(move.From) + "-" + std::to_string(move.To) + "=" +
                        std::to_string(move.Extra ? 0 : move.Promote));
    }
    return moves;
}

struct MastersFile {
    const char* Name;
    int Games;
};

class MastersGames : public ::testing::TestWithParam<MastersFile> {};

// Every master game is legal chess, so each must load up to its result token, and what the writer makes of
// it must load back to the same moves, tags and result. The saved collection is handed to pgn-extract too,
// which must accept every game.
TEST_P(MastersGames, LoadUpToTheirResultAndSurviveSaveAndLoad) {
    SKIP_WITHOUT_DATA();
    std::string path = (DataFolder / "masters" / GetParam().Name).string();
    std::vector<std::string> results = ResultTags(ReadWholeFile(path));
    ASSERT_EQ(static_cast<int>(results.size()), GetParam().Games);
    TTempDirectory dir;
    const std::string collection = dir.File("collection.pgn");
    std::FILE* file = std::fopen(path.c_str(), "r");
    ASSERT_NE(file, nullptr);
    // One reader serves the whole file, since each load goes on from where the last one left the
    // reader and the file.
    TPGNReader reader;
    std::vector<TChessBoard> read;
    for (;;) {
        TChessBoard board;
        TPGNLoadStop stop = LoadPGNGame(board, reader, file);
        // Only an end of file without moves ends the loop. A last game that has moves but no
        // result token goes on to the checks below and fails there on its stop code.
        if (stop.Code == PGNEndOfFile && board.TotalMovesMade() == 0) break;
        const std::size_t games = read.size();
        ASSERT_LT(games, results.size());
        // The result token ends a load as move text that is no move, and so does a bad move in the
        // middle of a game. The code is the same for both, so the token check on the next line
        // tells them apart.
        ASSERT_EQ(stop.Code, PGNMoveText) << "game " << games + 1;
        ASSERT_EQ(stop.Token, ResultToken(results[games])) << "game " << games + 1 << " stopped early";
        ASSERT_EQ(GameResult(board), results[games]) << "game " << games + 1;
        ASSERT_TRUE(SavePGN(board, collection, games > 0, board.Record().Tags));
        read.push_back(board);
    }
    std::fclose(file);
    EXPECT_EQ(static_cast<int>(read.size()), GetParam().Games);

    file = std::fopen(collection.c_str(), "r");
    ASSERT_NE(file, nullptr);
    TPGNReader again;
    for (std::size_t game = 0; game < read.size(); ++game) {
        TChessBoard board;
        LoadPGNGame(board, again, file);
        ASSERT_EQ(MovesOf(board), MovesOf(read[game])) << "game " << game + 1;
        // The saved tags are compared with what ExportedTags makes of the ones first read, not
        // with those tags as they stood.
        ASSERT_EQ(board.Record().Tags, ExportedTags(read[game].Record().Tags, results[game]))
            << "game " << game + 1;
        ASSERT_EQ(GameResult(board), results[game]) << "game " << game + 1;
    }
    std::fclose(file);
    const std::string tool = FindPgnExtract();
    // By now the save and load checks have run. The skip leaves out just the outside program, and
    // a failure recorded earlier still fails the test.
    if (tool.empty()) GTEST_SKIP() << "pgn-extract is not installed (Debian package pgn-extract)";
    ExpectPgnExtractAcceptsAll(tool, dir, collection, read.size());
}

// Test names can't hold a dot, so each name is cut at the first one: "Carlsen.pgn" runs as
// Carlsen. The counts belong to these exact data files and must change with them.
INSTANTIATE_TEST_SUITE_P(
    PGNData, MastersGames,
    ::testing::Values(MastersFile{"Carlsen.pgn", 1782}, MastersFile{"twic0920.pgn", 2245},
                      MastersFile{"iommast19.pgn", 461}, MastersFile{"meltwater_tour_final_2021.pgn", 207},
                      MastersFile{"skillingopko20.pgn", 64}, MastersFile{"skillingopp20.pgn", 120},
                      MastersFile{"tatagpa20.pgn", 14}, MastersFile{"wjun19.pgn", 181}),
    [](const auto& info) {
        std::string name = info.param.Name;
        return name.substr(0, name.find('.'));
    });

// The games of a file, split where a tag line follows move text.
std::vector<std::string> SplitGames(const std::string& text) {
    std::vector<std::string> games;
    std::string current;
    bool sawMoves = false;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::size_t first = line.find_first_not_of(" \t\r");
        bool blank = first == std::string::npos;
        // A byte order mark comes before the bracket on a file's first line, so the first
        // character alone would not show that line to be a tag.
        bool tag = !blank && (line[first] == '[' || line.starts_with("\xEF\xBB\xBF["));
        if (tag && sawMoves) {
            games.push_back(current);
            current.clear();
            sawMoves = false;
        }
        // Blank lines change nothing, so the gap between tags and moves doesn't split a game; a
        // tag line does so only once move text has been seen.
        sawMoves |= !blank && !tag;
        current += line + "\n";
    }
    if (!current.empty()) games.push_back(current);
    return games;
}

// The result token that ends the game's text, or empty when it ends with "*" or no result.
std::string FinalResult(const std::string& game) {
    // For a game ending in "Nc6 1-0" this finds "1-0" and returns "-0", the form in which the
    // reader reports it. In blank text end is npos and start is the text's length, so last is
    // empty.
    std::size_t end = game.find_last_not_of(" \t\r\n");
    std::size_t start = game.find_last_of(" \t\r\n", end) + 1;
    std::string last = game.substr(start, end + 1 - start);
    return last == "1-0" || last == "0-1" || last == "1/2-1/2" ? ResultToken(last) : "";
}

struct EarlyStop {
    std::string File;
    int Game;
    std::string Token;
    std::string Why;

    // Why is left out of the comparison, because the stops found by the test carry no reason and
    // must still match their table rows.
    bool operator==(const EarlyStop& other) const {
        return File == other.File && Game == other.Game && Token == other.Token;
    }
};

std::ostream& operator<<(std::ostream& out, const EarlyStop& stop) {
    return out << stop.File << " game " << stop.Game << " at \"" << stop.Token << "\"";
}

// The reason texts must stay above the table that copies them, since objects at namespace scope in
// one file are initialised in the order they are defined.
const std::string SuffixGlyph =
    "a move with a '?' or '!' suffix reaches the notation reader as it stands and "
    "names no square it can match, so the move is not legal";

const std::string ZeroCastling =
    "castling written with zeros (0-0) loses its leading digit as a move number; "
    "the -0 left is read like the result 1-0 and is no legal move";

// Games of the robustness files that stop before their result token, with the reader's reason.
const std::vector<EarlyStop> ExpectedEarlyStops = {
    {"anastasian-lewis.pgn", 1, "Z0", "ChessBase's null move Z0 is no legal move"},
    {"immortal-games.pgn", 1, "Source",
     "'%' escape lines are not recognised, so the words of the opening '% Source of annotations' line are "
     "read as move text"},
    {"immortal-games.pgn", 3, "c6?", SuffixGlyph},
    {"immortal-games.pgn", 10, "h3??", SuffixGlyph},
    {"immortal-games.pgn", 17, "Kg6?", SuffixGlyph},
    {"immortal-games.pgn", 19, "Bg4?", SuffixGlyph},
    {"immortal-games.pgn", 20, "Nxd4?", SuffixGlyph},
    {"immortal-games.pgn", 21, "e4?", SuffixGlyph},
    {"immortal-games.pgn", 24, "Nc6?", SuffixGlyph},
    {"immortal-games.pgn", 30, "-0-0",
     "castling written with zeros (0-0-0) loses its leading digit as a move number, leaving -0-0"},
    {"immortal-games.pgn", 33, "e5?", SuffixGlyph},
    {"immortal-games.pgn", 5, "-0", ZeroCastling},
    {"immortal-games.pgn", 7, "-0", ZeroCastling},
    {"immortal-games.pgn", 8, "-0", ZeroCastling},
    {"immortal-games.pgn", 9, "-0", ZeroCastling},
    {"immortal-games.pgn", 11, "-0", ZeroCastling},
    {"immortal-games.pgn", 12, "-0", ZeroCastling},
    {"immortal-games.pgn", 13, "-0", ZeroCastling},
    {"immortal-games.pgn", 15, "-0", ZeroCastling},
    {"immortal-games.pgn", 16, "-0", ZeroCastling},
    {"immortal-games.pgn", 22, "-0", ZeroCastling},
    {"immortal-games.pgn", 23, "-0", ZeroCastling},
    {"immortal-games.pgn", 25, "-0", ZeroCastling},
    {"immortal-games.pgn", 26, "-0", ZeroCastling},
    {"immortal-games.pgn", 27, "-0", ZeroCastling},
    {"immortal-games.pgn", 29, "-0", ZeroCastling},
    {"immortal-games.pgn", 31, "-0", ZeroCastling},
    {"immortal-games.pgn", 32, "-0", ZeroCastling},
    {"immortal-games.pgn", 35, "-0", ZeroCastling},
    {"immortal-games.pgn", 36, "-0", ZeroCastling},
    {"immortal-games.pgn", 37, "-0", ZeroCastling},
    {"0002.pgn", 1, "Kg7?!", SuffixGlyph},
    {"0004.pgn", 1, "b5?", SuffixGlyph},
    {"0005.pgn", 1, "Bg7?!", SuffixGlyph},
};

// Each game of each robustness file, loaded as the first game of a file of its own, either reads up to its
// result token (and nothing follows it) or to the end of a game without one, or stops where the table says.
TEST(PGNData, RobustnessFilesLoadOrStopForAKnownReason) {
    SKIP_WITHOUT_DATA();
    TTempDirectory dir;
    std::vector<EarlyStop> earlyStops;
    int games = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder / "robustness")) {
        if (entry.path().extension() != ".pgn") continue;
        std::vector<std::string> split = SplitGames(ReadWholeFile(entry.path().string()));
        for (std::size_t g = 0; g < split.size(); ++g, ++games) {
            WriteWholeFile(dir.File("game.pgn"), split[g]);
            std::FILE* file = std::fopen(dir.File("game.pgn").c_str(), "r");
            TPGNReader reader;
            TChessBoard board;
            TPGNLoadStop stop = LoadPGNGame(board, reader, file);
            // The token alone can mislead: castling written 0-0 leaves "-0", just what a final 1-0
            // leaves, so a game stopped at move five could look finished. One more read must
            // therefore find the end of the file, and it has to happen before the file is closed.
            bool nothingFollows = stop.Code == PGNEndOfFile || reader.ReadPGN(file, 0) == PGNEndOfFile;
            std::fclose(file);
            std::string result = FinalResult(split[g]);
            bool complete =
                nothingFollows && (result.empty() ? stop.Code == PGNEndOfFile : stop.Token == result);
            if (!complete)
                earlyStops.push_back(
                    {entry.path().filename().string(), static_cast<int>(g) + 1, stop.Token, ""});
        }
    }
    EXPECT_GT(games, 0);
    // The two loops compare both ways, so a new stop fails and so does a listed one that no longer
    // happens. When the reader learns to load such a game, its row has to go.
    for (const EarlyStop& stop : earlyStops)
        EXPECT_NE(std::find(ExpectedEarlyStops.begin(), ExpectedEarlyStops.end(), stop),
                  ExpectedEarlyStops.end())
            << "unexpected stop: " << stop;
    for (const EarlyStop& expected : ExpectedEarlyStops)
        EXPECT_NE(std::find(earlyStops.begin(), earlyStops.end(), expected), earlyStops.end())
            << "no longer stops: " << expected << " (" << expected.Why << ")";
}

} // namespace
