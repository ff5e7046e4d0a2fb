/*
 * Loads and saves games as PGN and compares the moves, tags, notes, results and start positions
 * with what was expected. The PGNFiles fixture keeps its files in a temporary directory: Load
 * writes a text there, reads one game from it and returns where reading stopped, and Save returns
 * the text that SavePGN wrote. MovesOf turns a game into a list of square pairs by replaying a
 * copy, so two boards can be compared whatever move they show. The round-trip tests join both
 * halves: a game is saved, loaded into another board and compared.
 */
#include "game/pgn.h"
#include "game/variants/kinglet_board.h"
#include "game/variants/self_take_board.h"
#include "game/variants/shatranj_board.h"

#include "game_files_test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

namespace {

// Files and ranks count from 1, so "e4" becomes SquareOf(5, 4).
int Sq(const char* name) {
    return SquareOf(name[0] - 'a' + 1, name[1] - '0');
}

// Fills in the squares without asking whether the move is legal, so the tests must list moves that
// can be played in that order.
TMove Move(const char* from, const char* to, int promote = 0) {
    TMove move;
    move.From = static_cast<int8_t>(Sq(from));
    move.To = static_cast<int8_t>(Sq(to));
    move.Promote = static_cast<int8_t>(promote);
    return move;
}

// A rejected text marks the test as failed but does not stop it; the caller then goes on with
// whatever was filled into the zeroed position.
TPosition Position(const std::string& fen) {
    TPosition position{};
    EXPECT_EQ(TChessBoard::TranslateFenToBoard(fen, position), 1) << fen;
    return position;
}

// The moves of the game as from-to squares, with the promotion piece where a pawn reached its last rank.
std::vector<std::string> MovesOf(const TChessBoard& game) {
    // The copy is rewound and replayed, so the game passed in keeps the move it shows.
    TChessBoard board = game;
    board.TakeBackAllMoves();
    std::vector<std::string> moves;
    // Taking moves back does not shorten the game: TotalMovesMade still counts them, and GetMove
    // can read move i before it is replayed.
    for (int i = 1; i <= board.TotalMovesMade(); ++i) {
        TMove move = board.GetMove(i);
        // The piece is looked up before the move is replayed, while it still stands on its from
        // square. Ranks 1 and 8 both leave 1 when divided by 7, so one test covers both colours.
        // For other moves the Promote value is left out and cannot make two equal games differ.
        bool promotes = PieceType(board.GetSquare(move.From)) == WPawn && (RankOf(move.To) % 7) == 1;
        moves.push_back(std::to_string(move.From) + "-" + std::to_string(move.To) +
                        (promotes ? "=" + std::to_string(move.Promote) : ""));
        board.ReplayMove();
    }
    return moves;
}

// Writes no promotion piece, so these lists match MovesOf just for games without a promotion.
std::vector<std::string> SquaresOf(std::initializer_list<TMove> moves) {
    std::vector<std::string> names;
    for (const TMove& move : moves)
        names.push_back(std::to_string(move.From) + "-" + std::to_string(move.To));
    return names;
}

// GoogleTest builds a new fixture for each test, so a test never meets files left by another.
class PGNFiles : public ::testing::Test {
  protected:
    // Loads the text as a file into the board; returns why reading stopped.
    TPGNLoadStop Load(TChessBoard& board, const std::string& text) {
        WriteWholeFile(Dir.File("load.pgn"), text);
        std::FILE* file = std::fopen(Dir.File("load.pgn").c_str(), "r");
        TPGNReader reader;
        TPGNLoadStop stop = LoadPGNGame(board, reader, file);
        std::fclose(file);
        return stop;
    }
    // Writes with the append flag at 0, so a second Save in one test replaces the first file.
    std::string Save(TChessBoard& board, const std::string& event = "Test") {
        EXPECT_TRUE(SavePGN(board, Dir.File("save.pgn"), 0, event));
        return ReadWholeFile(Dir.File("save.pgn"));
    }
    TTempDirectory Dir;
};

const std::string ExportHeader = "[Event \"Casual\"]\n[Site \"?\"]\n[Result \"1-0\"]\n\n";

TEST_F(PGNFiles, LoadsAnExportUpToItsResult) {
    TChessBoard board;
    TPGNLoadStop stop =
        Load(board, ExportHeader + "1. e4 {best by test} e5 (1... c5 2. Nf3) 2. Nf3 Nc6 1-0\n");
    EXPECT_EQ(MovesOf(board),
              SquaresOf({Move("e2", "e4"), Move("e7", "e5"), Move("g1", "f3"), Move("b8", "c6")}));
    EXPECT_EQ(stop.Code, PGNMoveText);
    // The reader takes the leading 1 of "1-0" for a move number, so the loader stops at "-0". The
    // side line in the text adds no moves: four are loaded.
    EXPECT_EQ(stop.Token, "-0");
    EXPECT_EQ(board.LastMoveMade(), 4);
    EXPECT_TRUE(board.IsGameSaved());
    EXPECT_TRUE(board.IsOriginalPosition());
    // The text gives no times, so the clock histories are 0 from the start position, index 0, to
    // the fourth move.
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(board.GetWhiteClockHistory(i) + board.GetBlackClockHistory(i), 0);
}

TEST_F(PGNFiles, StopsTable) {
    // Code and Token name the first thing the loader could not take as part of this game. In "1.
    // e4{good} e5" the first move goes with its comment, so e5 is tried as White's first move,
    // cannot be played and ends the load with no moves. A '*' is dropped by the reader, so a game
    // that ends with it runs on to the end of the file or to the next game's tag.
    const struct {
        const char* Name;
        std::string Text;
        std::vector<std::string> Moves;
        int Code;
        std::string Token;
    } cases[] = {
        {"second game is not loaded", ExportHeader + "1. e4 *\n\n" + ExportHeader + "1. d4 1-0\n",
         SquaresOf({Move("e2", "e4")}), PGNTag, "[Event \"Casual\"]"},
        {"move glued to a comment", "1. e4{good} e5 1-0\n", {}, PGNMoveText, "e5"},
        {"illegal move", "1. e4 e5 2. Ke3 Nc6\n", SquaresOf({Move("e2", "e4"), Move("e7", "e5")}),
         PGNMoveText, "Ke3"},
        {"end of file without result", "1. d4 d5 *\n", SquaresOf({Move("d2", "d4"), Move("d7", "d5")}),
         PGNEndOfFile, ""},
        {"FEN tag after moves begins the next game", "1. e4\n[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"]\n1. d4\n",
         SquaresOf({Move("e2", "e4")}), PGNFenTag, "8/8/8/8/8/8/8/8 w - - 0 1"},
        {"event naming FEN is an ordinary tag", "[Event \"FEN \\\"x\\\" test\"]\n\n1. e4 *\n",
         SquaresOf({Move("e2", "e4")}), PGNEndOfFile, ""},
    };
    for (const auto& c : cases) {
        TChessBoard board;
        TPGNLoadStop stop = Load(board, c.Text);
        EXPECT_EQ(MovesOf(board), c.Moves) << c.Name;
        EXPECT_EQ(stop.Code, c.Code) << c.Name;
        EXPECT_EQ(stop.Token, c.Token) << c.Name;
    }
}

// Files the program wrote before the export format, with two spaces between moves, "1." before Black's
// first move, no line break at the end and values written as they stood, still read whole.
TEST_F(PGNFiles, ReadsTheOlderWritersForm) {
    TChessBoard board;
    const TPGNLoadStop stop = Load(
        board,
        "[Event \"C:\\games\\\"]\n[FEN \"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b QKqk e3 0 1\"]\n"
        "[Variant \"Chess\"]\n[Result \"0-1\"]\n\n1. e5 2. Nf3  Nc6 0-1");
    EXPECT_EQ(MovesOf(board), SquaresOf({Move("e7", "e5"), Move("g1", "f3"), Move("b8", "c6")}));
    EXPECT_EQ(stop.Token, "-1");
    // The value ends in a backslash that was written without escaping. The quote after it stands
    // before the closing bracket and still ends the value, so the backslash is kept as the last
    // character.
    EXPECT_EQ(board.Record().Tags.Get("Event"), "C:\\games\\");
    EXPECT_EQ(GameResult(board), "0-1");
}

TEST_F(PGNFiles, FenTagSetsTheStartAndBlackMayMoveFirst) {
    TChessBoard board;
    Load(board, "[FEN \"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1\"]\n\n1...e5 2. Nf3 *\n");
    EXPECT_EQ(MovesOf(board), SquaresOf({Move("e7", "e5"), Move("g1", "f3")}));
    EXPECT_FALSE(board.IsOriginalPosition());
    // SideToMove holds 1 when Black is to move.
    EXPECT_EQ(board.GetInitialPosition()[SideToMove], 1);

    // Both texts describe the same position and differ in the order of the castling letters. The
    // one with QKqk counts as the original position, the one with KQkq does not, though the same
    // moves can be played from both.
    TChessBoard standard;
    Load(standard, "[FEN \"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w QKqk - 0 1\"]\n\n1. e4 *\n");
    EXPECT_TRUE(standard.IsOriginalPosition());
    TChessBoard reordered;
    Load(reordered, "[FEN \"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\"]\n\n1. e4 *\n");
    EXPECT_FALSE(reordered.IsOriginalPosition()) << "only the exact standard text counts";
    EXPECT_EQ(MovesOf(reordered), MovesOf(standard));
}

// A FEN the rules cannot play (a rejected text leaves it partly filled) is refused instead of being loaded.
TEST_F(PGNFiles, UnplayableFenIsRefused) {
    // In order: a rank with the digit 9, a board without kings, a White king in check from the
    // rook on e2 while Black is to move, and two White kings with no Black one.
    const char* fens[] = {"4k3/8/8/9/8/8/8/4K3 w - - 0 1", "8/8/8/8/8/8/8/8 w - - 0 1",
                          "4k3/8/8/8/8/8/4r3/4K3 b - - 0 1", "4k3/8/8/8/8/8/8/3KK3 w - - 0 1"};
    for (const char* fen : fens) {
        std::string text = std::string("[FEN \"") + fen + "\"]\n\n1. e4 *\n";
        TChessBoard board;
        TPGNLoadStop stop = Load(board, text);
        EXPECT_TRUE(stop.Refused) << fen;
        // The token of a refused game is the FEN itself, so the caller can show which text was
        // turned down.
        EXPECT_EQ(stop.Token, fen);
        EXPECT_EQ(board.TotalMovesMade(), 0) << fen;
        EXPECT_TRUE(board.IsOriginalPosition()) << fen;

        WriteWholeFile(Dir.File("bad.pgn"), text);
        TChessBoard kept;
        // The move gives the board something to lose: LoadPGN must return false and leave this
        // one-move game in place.
        kept.MakeMove(Move("d2", "d4"), 1);
        EXPECT_FALSE(LoadPGN(kept, Dir.File("bad.pgn"))) << fen;
        EXPECT_EQ(kept.TotalMovesMade(), 1) << "a refused file leaves the board as it was";
    }
    // This FEN has no kings and would be refused for ordinary chess; the board's own rules decide
    // what is playable.
    TKingletBoard kinglet;
    EXPECT_FALSE(Load(kinglet, "[FEN \"8/p7/8/8/8/8/P7/8 w - - 0 1\"]\n\n1. a4 *\n").Refused);
    EXPECT_EQ(kinglet.TotalMovesMade(), 1) << "Kinglet plays without kings";
}

TEST_F(PGNFiles, PromotionWithoutAPieceBecomesAQueen) {
    const std::string start = "[FEN \"8/P7/8/7k/8/8/7p/4K3 w - - 0 1\"]\n\n";
    // WhitePiece and BlackPiece are what stands on a8 and h1 after both moves. When no move is
    // loaded they are looked up on a7 and h2 instead, where the pawns must still be.
    const struct {
        const char* Text;
        int WhitePiece;
        int BlackPiece;
        int MovesLoaded;
    } cases[] = {
        {"1. a8 h1 *", WQueen, BQueen, 2},
        {"1. a8=N h1=R *", WKnight, BRook, 2},
        {"1. a8=Q+ h1=B+ *", WQueen, BBishop, 2},
        {"1. a8=K h1 *", WPawn, BPawn, 0}, // a second king would make the position unplayable
    };
    for (const auto& c : cases) {
        TChessBoard board;
        Load(board, start + c.Text + "\n");
        EXPECT_EQ(board.TotalMovesMade(), c.MovesLoaded) << c.Text;
        EXPECT_EQ(board.GetSquare(c.MovesLoaded ? Sq("a8") : Sq("a7")), c.WhitePiece) << c.Text;
        EXPECT_EQ(board.GetSquare(c.MovesLoaded ? Sq("h1") : Sq("h2")), c.BlackPiece) << c.Text;
    }
    // In Kinglet a pawn becomes a king, even where the text says h1=Q. The extra pawn on a2 keeps
    // the game going after a8, since a side without pawns has lost.
    TKingletBoard kinglet;
    Load(kinglet, "[FEN \"8/P7/8/7k/8/8/P6p/4K3 w - - 0 1\"]\n\n1. a8 h1=Q *\n");
    EXPECT_EQ(kinglet.GetSquare(Sq("a8")), WKing);
    EXPECT_EQ(kinglet.GetSquare(Sq("h1")), BKing);
}

TEST_F(PGNFiles, LoadPGNReadsTheFirstGameOfAFile) {
    // Both games sit in one file and begin with different moves, so a loader that read on past the
    // first result would show d4.
    WriteWholeFile(Dir.File("two.pgn"), ExportHeader + "1. e4 e5 1-0\n\n" + ExportHeader + "1. d4 1-0\n");
    TChessBoard board;
    ASSERT_TRUE(LoadPGN(board, Dir.File("two.pgn")));
    EXPECT_EQ(MovesOf(board), SquaresOf({Move("e2", "e4"), Move("e7", "e5")}));

    TChessBoard untouched;
    untouched.MakeMove(Move("e2", "e4"), 1);
    EXPECT_FALSE(LoadPGN(untouched, Dir.File("missing.pgn")));
    EXPECT_EQ(untouched.TotalMovesMade(), 1);
}

// The roster every saved game begins with when it names nothing but its event.
std::string Roster(const std::string& event, const std::string& result) {
    // These seven tags come first, in this order, with question marks for what is unknown. SetUp,
    // FEN and Variant come after them, and the callers add those themselves.
    return "[Event \"" + event + "\"]\n[Site \"?\"]\n[Date \"????.??.??\"]\n[Round \"?\"]\n[White \"?\"]\n" +
           "[Black \"?\"]\n[Result \"" + result + "\"]\n";
}

TEST_F(PGNFiles, SavesTheExportFormat) {
    TChessBoard board;
    for (TMove move : {Move("e2", "e4"), Move("e7", "e5"), Move("g1", "f3")}) board.MakeMove(move, 1);
    // The argument names the side that resigned: 1 is Black, which gives "1-0".
    board.SetResigned(1);
    // The board now shows the second of three moves. The saved text must still hold all three, and
    // afterwards the board stands at the third.
    board.TakeBackMove();
    EXPECT_EQ(Save(board), Roster("Test", "1-0") + "[Variant \"Chess\"]\n\n1. e4 e5 2. Nf3 1-0\n");
    EXPECT_EQ(board.LastMoveMade(), 3) << "the writer ends at the last move";
    EXPECT_TRUE(board.IsGameSaved());
}

// Move numbers go on from the start position's fullmove number; a Black move that begins the game is
// numbered "N...", and mate is marked '#'. Castling is O-O and O-O-O, and the FEN tag's rights are in the
// published order, K before Q.
TEST_F(PGNFiles, MoveTextTable) {
    // The number in front of the first move comes from the last field of the start FEN: with 12
    // and Black to move the text begins "12... e5" and goes on with "13. Nf3". A check given by
    // castling is marked as well: in the fifth case the rook lands on f1, facing the king on f8,
    // hence "O-O+".
    const struct {
        const char* Start;
        std::vector<TMove> Moves;
        const char* MoveText;
    } cases[] = {
        {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
         {Move("e7", "e5"), Move("g1", "f3"), Move("b8", "c6")},
         "1... e5 2. Nf3 Nc6 *"},
        {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 12",
         {Move("e7", "e5"), Move("g1", "f3"), Move("b8", "c6")},
         "12... e5 13. Nf3 Nc6 *"},
        {"4k3/8/8/8/8/8/4P3/4K3 w - - 3 40", {Move("e2", "e4"), Move("e8", "d7")}, "40. e4 Kd7 *"},
        {"rnbqkbnr/pppppppp/8/8/8/5P2/PPPPP1PP/RNBQKBNR b KQkq - 0 1",
         {Move("e7", "e5"), Move("g2", "g4"), Move("d8", "h4")},
         "1... e5 2. g4 Qh4# 0-1"},
        {"5k2/8/8/8/8/8/8/4K2R w K - 0 1", {Move("e1", "g1")}, "1. O-O+ *"},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", {Move("e8", "g8"), Move("e1", "c1")}, "1... O-O 2. O-O-O *"},
        {"4k3/8/8/8/8/8/8/R3K3 w Q - 0 1", {}, "*"},
    };
    for (const auto& c : cases) {
        TChessBoard board(Position(c.Start));
        for (const TMove& move : c.Moves) board.MakeMove(move, 1);
        // The result is the word after the last space. In "*" there is no space, so rfind returns
        // npos, adding 1 wraps it to 0, and the whole text is taken.
        const std::string result = std::string(c.MoveText).substr(std::string(c.MoveText).rfind(' ') + 1);
        // A start other than the original position needs the SetUp and FEN tags, and the FEN must
        // come out just as it went in.
        EXPECT_EQ(Save(board), Roster("Test", c.Moves.empty() ? "*" : result) + "[SetUp \"1\"]\n[FEN \"" +
                                   c.Start + "\"]\n[Variant \"Chess\"]\n\n" + c.MoveText + "\n");
        TChessBoard loaded;
        ASSERT_TRUE(LoadPGN(loaded, Dir.File("save.pgn")));
        EXPECT_EQ(MovesOf(loaded), MovesOf(board)) << c.Start;
        EXPECT_EQ(loaded.GetInitialPosition(), board.GetInitialPosition()) << c.Start;
    }
}

// Long games are written in lines of at most 79 characters, their words one space apart.
TEST_F(PGNFiles, MoveTextLinesStayWithinTheExportWidth) {
    TChessBoard board;
    PlayRandomGame(board, 7, 200);
    // A game that ended early would leave too few lines to test the breaking, so the length is
    // checked first.
    ASSERT_GT(board.TotalMovesMade(), 100);
    // The note has a word beginning with '%' and recurs on every third move, so that a line break
    // is likely to fall just before that word somewhere in the text.
    for (int move = 1; move <= board.TotalMovesMade(); move += 3)
        board.Record().AddNote(move, "{Engine: %eval 0.25}");
    const std::string text = Save(board);
    // The first empty line ends the tags; adding 2 steps over its two line breaks to the first
    // word of the moves.
    const std::string moveText = text.substr(text.find("\n\n") + 2);
    std::istringstream lines(moveText);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        EXPECT_LE(line.size(), 79u) << line;
        EXPECT_EQ(line.find("  "), std::string::npos) << line;
        EXPECT_FALSE(line.empty() || line.front() == ' ' || line.back() == ' ') << '"' << line << '"';
    }
    // Shows that the loop above looked at several lines and not at one or none.
    EXPECT_GT(count, 5);
    EXPECT_EQ(moveText.find("\n%"), std::string::npos) << "a line that begins with % is passed over";
    EXPECT_TRUE(text.ends_with(GameResult(board) + "\n"));
    TChessBoard loaded;
    ASSERT_TRUE(LoadPGN(loaded, Dir.File("save.pgn")));
    EXPECT_EQ(MovesOf(loaded), MovesOf(board));
}

// An appended game is separated from the one before by an empty line, whatever the file ends with.
TEST_F(PGNFiles, AppendingLeavesOneEmptyLineBetweenGames) {
    // Separator is what must be added for the old text to end in two line breaks: "old" needs
    // both, "old\n" one and "old\n\n" none. An empty file gets none, since no game stands before
    // the new one.
    const struct {
        const char* Before;
        const char* Separator;
    } cases[] = {{"", ""}, {"old", "\n\n"}, {"old\n", "\n"}, {"old\n\n", ""}};
    TChessBoard board;
    board.MakeMove(Move("d2", "d4"), 1);
    for (const auto& c : cases) {
        WriteWholeFile(Dir.File("save.pgn"), c.Before);
        ASSERT_TRUE(SavePGN(board, Dir.File("save.pgn"), 1, "Second"));
        EXPECT_EQ(ReadWholeFile(Dir.File("save.pgn")), std::string(c.Before) + c.Separator +
                                                           Roster("Second", "*") +
                                                           "[Variant \"Chess\"]\n\n1. d4 *\n")
            << '"' << c.Before << '"';
    }
    // Appending to a file that does not exist creates it, and the text begins with the first tag.
    ASSERT_TRUE(SavePGN(board, Dir.File("new.pgn"), 1, "First"));
    EXPECT_TRUE(ReadWholeFile(Dir.File("new.pgn")).starts_with("[Event \"First\"]"));
}

// A quote or backslash in a value is escaped, so the tag ends where it should and reads back whole; a line
// break cannot stand in a tag.
TEST_F(PGNFiles, TagValuesAreEscapedAndReadBack) {
    TChessBoard board;
    board.MakeMove(Move("e2", "e4"), 1);
    // The event value contains quotes, a backslash, a line feed, something shaped like a FEN tag
    // and a carriage return. Both line breaks become spaces and the quotes are escaped, so the
    // would-be tag stays inside the Event value.
    const std::string text = Save(board, "a \"b\" \\c\n[FEN \"x\"]\r");
    EXPECT_TRUE(text.starts_with("[Event \"a \\\"b\\\" \\\\c [FEN \\\"x\\\"] \"]\n")) << text;
    TChessBoard loaded;
    ASSERT_TRUE(LoadPGN(loaded, Dir.File("save.pgn")));
    // Escapes are undone on reading, but the two line breaks stay spaces, so the value differs
    // from the one saved in just those places.
    EXPECT_EQ(loaded.Record().Tags.Get("Event"), "a \"b\" \\c [FEN \"x\"] ");
    EXPECT_EQ(loaded.TotalMovesMade(), 1);
}

// A loaded game keeps its tags, and the comments and glyphs of its main line, and writes them back: the
// roster first in its order, then the other tags. Side lines are dropped, and the game says so.
TEST_F(PGNFiles, LoadedGameKeepsItsTagsCommentsAndGlyphs) {
    const std::string file =
        "[Date \"2020.01.02\"]\n[Event \"Ch \\\"A\\\"\"]\n[Site \"Here\"]\n[Round \"3\"]\n"
        "[White \"W, A\"]\n[Black \"B, C\"]\n[Result \"1-0\"]\n[ECO \"C20\"]\n"
        "[Variant \"chess\"]\n[Annotator \"Me\"]\n\n{Opening comment}\n"
        "1. e4 $1 {king's pawn} e5 (1... c5 {Sicilian} 2. Nf3) 2. Nf3 $14 Nc6 {develops} 1-0\n";
    TChessBoard board;
    Load(board, file);
    const TGameRecord& record = board.Record();
    // The tags keep the order of the file. Variant is missing because the record does not hold it;
    // the writer supplies it from the board, which is why "chess" in the file becomes "Chess" when
    // saved.
    const std::vector<TGameTag> tags = {{"Date", "2020.01.02"}, {"Event", "Ch \"A\""}, {"Site", "Here"},
                                        {"Round", "3"},         {"White", "W, A"},     {"Black", "B, C"},
                                        {"Result", "1-0"},      {"ECO", "C20"},        {"Annotator", "Me"}};
    EXPECT_EQ(record.Tags.All(), tags);
    // The index is the number of the move a note follows, counted in single moves, with 0 for what
    // stands before the first. $14 after 2. Nf3 is therefore at index 3, and index 2 is empty
    // because the comment after 1... c5 belongs to the side line.
    EXPECT_EQ(record.Notes,
              (std::vector<std::vector<std::string>>{
                  {"{Opening comment}"}, {"$1", "{king's pawn}"}, {}, {"$14"}, {"{develops}"}}));
    EXPECT_TRUE(record.SideLinesDropped);

    const std::string saved = PGNText(board, board.Record().Tags);
    // Black's move gets its number again after a comment, "1... e5", but not after a glyph alone,
    // as "$14 Nc6" shows. Round and the players move into roster order, with ECO and Annotator
    // after the Variant tag.
    EXPECT_EQ(saved,
              "[Event \"Ch \\\"A\\\"\"]\n[Site \"Here\"]\n[Date \"2020.01.02\"]\n[Round \"3\"]\n"
              "[White \"W, A\"]\n[Black \"B, C\"]\n[Result \"1-0\"]\n[Variant \"Chess\"]\n[ECO \"C20\"]\n"
              "[Annotator \"Me\"]\n\n"
              "{Opening comment} 1. e4 $1 {king's pawn} 1... e5 2. Nf3 $14 Nc6 {develops} 1-0\n");
    TChessBoard again;
    Load(again, saved);
    // The first load kept the tags in file order, so they are put through ExportedTags before they
    // are compared with those read from the saved text.
    EXPECT_EQ(again.Record().Tags, ExportedTags(record.Tags, "1-0"));
    EXPECT_EQ(again.Record().Notes, record.Notes);
    EXPECT_EQ(MovesOf(again), MovesOf(board));
    // The side line was not written, so loading the saved text drops nothing and the flag stays
    // false.
    EXPECT_FALSE(again.Record().SideLinesDropped);
}

// A loaded game's result is its file's while the game holds the moves it was read with; a new move makes
// it the board's again, and a game cut short by an unreadable move has none.
TEST_F(PGNFiles, LoadedResultTable) {
    const std::string header = "[Result \"1-0\"]\n\n";
    // TakeBack and NewMove are applied after loading. In the repetition case the start position
    // stands on the board for the third time after 4... Ng8, yet the file's 1-0 holds. Just going
    // back a move keeps the file's result too; playing another move from there gives "*".
    const struct {
        const char* Name;
        std::string Text;
        int TakeBack;
        bool NewMove;
        const char* Expected;
    } cases[] = {
        {"read to its result", header + "1. e4 e5 1-0\n", 0, false, "1-0"},
        {"a repetition the players went on from",
         header + "1. Nf3 Nf6 2. Ng1 Ng8 3. Nf3 Nf6 4. Ng1 Ng8 1-0\n", 0, false, "1-0"},
        {"shown at an earlier move", header + "1. e4 e5 1-0\n", 1, false, "1-0"},
        {"another move played", header + "1. e4 e5 1-0\n", 1, true, "*"},
        {"result tag, no result token", header + "1. e4 e5\n", 0, false, "1-0"},
        {"cut short by an illegal move", header + "1. e4 e5 2. Ke3 1-0\n", 0, false, "*"},
        {"result unknown", "[Result \"*\"]\n\n1. e4 e5 *\n", 0, false, "*"},
        {"result token without a tag", "1. e4 e5 0-1\n", 0, false, "0-1"},
    };
    for (const auto& c : cases) {
        TChessBoard board;
        Load(board, c.Text);
        for (int i = 0; i < c.TakeBack; ++i) board.TakeBackMove();
        // The move d7-d5 needs Black to be on move, so the case that uses it first takes back e5.
        if (c.NewMove) board.MakeMove(Move("d7", "d5"), 1);
        const int shown = board.LastMoveMade();
        EXPECT_EQ(GameResult(board), c.Expected) << c.Name;
        // Asking for the result must not change which move the board shows.
        EXPECT_EQ(board.LastMoveMade(), shown) << c.Name;
        EXPECT_NE(PGNText(board, "x").find("[Result \"" + std::string(c.Expected) + "\"]"), std::string::npos)
            << c.Name;
    }
}

// The result of a game shown before its last move comes from that last move, and the board is left as it
// was, its clocks too: the clock of the side to move has run on since its value was recorded.
TEST_F(PGNFiles, ResultOfAGameShownEarlierKeepsTheRunningClocks) {
    const struct {
        const char* Name;
        std::vector<TMove> Moves;
        const char* Expected;
    } cases[] = {
        {"the game goes on", {Move("e2", "e4"), Move("e7", "e5")}, "*"},
        {"the game ended in mate",
         {Move("f2", "f3"), Move("e7", "e5"), Move("g2", "g4"), Move("d8", "h4")},
         "0-1"},
    };
    for (const auto& c : cases) {
        TChessBoard board;
        for (const TMove& move : c.Moves) board.MakeMove(move, 1);
        board.TakeBackMove();
        // These values differ from the ones recorded with the moves. If the board were merely
        // stepped to its last move and back, the recorded clocks would replace them, and the
        // comparisons below would fail.
        board.SetWhiteClock(61000);
        board.SetBlackClock(42000);
        const TPosition shown = board.GetPosition();
        // In the second case the board shows three moves, with Qh4 taken back. The result is still
        // 0-1, because it is judged after the fourth move, which mates.
        EXPECT_EQ(GameResult(board), c.Expected) << c.Name;
        EXPECT_EQ(board.LastMoveMade(), static_cast<int>(c.Moves.size()) - 1) << c.Name;
        EXPECT_EQ(board.GetPosition(), shown) << c.Name;
        EXPECT_EQ(board.GetWhiteClock(), 61000) << c.Name;
        EXPECT_EQ(board.GetBlackClock(), 42000) << c.Name;
    }
}

TEST_F(PGNFiles, UnwritableFileLeavesTheGameUnsaved) {
    TChessBoard board;
    board.MakeMove(Move("d2", "d4"), 1);
    // The folders in the path do not exist, so the file cannot be opened; the game may count as
    // saved only once it has been written.
    EXPECT_FALSE(SavePGN(board, Dir.File("no/such/folder.pgn"), 0, "x"));
    EXPECT_FALSE(board.IsGameSaved());
}

TEST_F(PGNFiles, ResultTagTable) {
    // Cuts out the text from "[Result" up to the line break, so the cases compare one tag without
    // the rest of the file.
    auto resultLine = [this](TChessBoard& board) {
        std::string text = Save(board);
        std::size_t at = text.find("[Result");
        return text.substr(at, text.find('\n', at) - at);
    };
    // Resigned is 0 for White, 1 for Black and 2 for nobody; Draw is 1 when a draw was agreed.
    // Where neither is set, the result must come from the board and the rules of its variant: a
    // bare king loses in Shatranj, a side without pawns loses in Kinglet.
    const struct {
        const char* Name;
        std::unique_ptr<TChessBoard> Board;
        int Resigned;
        int Draw;
        const char* Expected;
    } cases[] = {
        {"White mated",
         std::make_unique<TChessBoard>(
             Position("rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w - - 1 3")),
         2, 0, "0-1"},
        {"stalemate", std::make_unique<TChessBoard>(Position("k7/8/1Q6/8/8/8/8/7K b - - 0 1")), 2, 0,
         "1/2-1/2"},
        {"going on", std::make_unique<TChessBoard>(), 2, 0, "*"},
        {"White resigned", std::make_unique<TChessBoard>(), 0, 0, "0-1"},
        {"Black resigned", std::make_unique<TChessBoard>(), 1, 0, "1-0"},
        {"draw agreed", std::make_unique<TChessBoard>(), 2, 1, "1/2-1/2"},
        {"Kinglet: White lost its pawns",
         std::make_unique<TKingletBoard>(Position("4k3/p7/8/8/8/8/8/4K3 w - - 0 1")), 2, 0, "0-1"},
        {"Kinglet: Black lost its pawns",
         std::make_unique<TKingletBoard>(Position("4k3/8/8/8/8/8/P7/4K3 b - - 0 1")), 2, 0, "1-0"},
        {"Shatranj: bare Black king",
         std::make_unique<TShatranjBoard>(Position("4k3/8/8/8/8/8/8/R3K3 b - - 0 1")), 2, 0, "1-0"},
        {"Shatranj: bare White king",
         std::make_unique<TShatranjBoard>(Position("r3k3/8/8/8/8/8/8/4K3 w - - 0 1")), 2, 0, "0-1"},
    };
    for (const auto& c : cases) {
        c.Board->SetResigned(c.Resigned);
        c.Board->SetDrawAgreed(c.Draw);
        EXPECT_EQ(resultLine(*c.Board), std::string("[Result \"") + c.Expected + "\"]") << c.Name;
    }
}

// The start position, without the castling rights where the variant has no castling (Shatranj writes "-").
TPosition WithoutCastling(const TChessBoard& board) {
    TPosition position = board.GetInitialPosition();
    // The starts used below grant castling rights, which a saved Shatranj game does not carry.
    // Clearing these cells in both positions removes that one difference, and the rest must match
    // exactly.
    if (board.VariantName() == "Shatranj")
        for (int cell = WhiteQueenRookMoved; cell <= BlackKingRookMoved; ++cell) position[cell] = 0;
    return position;
}

// Random games of every variant, with promotions and games that Black began, come back move for move.
TEST_F(PGNFiles, SaveThenLoadReproducesTheMovesOfEveryVariant) {
    // The second start has pawns of both colours one step from promotion and Black to move, so
    // even short games can reach promotions and begin with Black's number.
    const char* starts[] = {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                            "r3k2r/1P4P1/8/8/8/8/1p4p1/R3K2R b KQkq - 0 1"};
    auto make = [](int variant, const TPosition& start) -> std::unique_ptr<TChessBoard> {
        switch (variant) {
        case 1: return std::make_unique<TShatranjBoard>(start);
        case 2: return std::make_unique<TKingletBoard>(start);
        case 3: return std::make_unique<TSelfTakeBoard>(start);
        default: return std::make_unique<TChessBoard>(start);
        }
    };
    for (int variant = 0; variant < 4; ++variant) {
        int promotions = 0;
        for (const char* fen : starts) {
            for (std::uint32_t seed = 1; seed <= 6; ++seed) {
                // Two starts and six seeds give twelve games for each of the four variants.
                std::unique_ptr<TChessBoard> game = make(variant, Position(fen));
                PlayRandomGame(*game, seed, 160);
                for (const std::string& move : MovesOf(*game))
                    promotions += move.find('=') != std::string::npos;
                ASSERT_TRUE(SavePGN(*game, Dir.File("round.pgn"), 0, "Round trip"));
                // The board begins with a zeroed position, so the start compared below must have
                // been set by loading.
                std::unique_ptr<TChessBoard> loaded = make(variant, TPosition{});
                ASSERT_TRUE(LoadPGN(*loaded, Dir.File("round.pgn")));
                EXPECT_EQ(MovesOf(*loaded), MovesOf(*game))
                    << game->VariantName() << " " << fen << " " << seed;
                EXPECT_EQ(WithoutCastling(*loaded), WithoutCastling(*game));
            }
        }
        // Without a promotion among a variant's twelve games, the round trip would say nothing
        // about how promotion pieces are written and read.
        EXPECT_GT(promotions, 0) << "variant " << variant;
    }
}

} // namespace
