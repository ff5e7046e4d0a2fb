/*
 * Loads and saves short games and checks the moves on the board, the reason why loading stopped
 * and the exact text of the saved file. The fixture gives each test its own temporary folder: Load
 * passes a text through a fresh reader into the caller's board, and Save returns what was written
 * for a board. Moves are compared as strings of square numbers, made by replaying a copy of the
 * game. The last tests bring in the variant boards, for their results and for random games that
 * must survive saving and loading.
 */
#include "game/pgn.h"
#include "game/variants/kinglet_board.h"
#include "game/variants/self_take_board.h"
#include "game/variants/shatranj_board.h"

#include "game_files_test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

int Sq(const char* name) {
    // "e4" becomes file 5 and rank 4. The letter must be lower case.
    return SquareOf(name[0] - 'a' + 1, name[1] - '0');
}

TMove Move(const char* from, const char* to, int promote = 0) {
    TMove move;
    move.From = static_cast<int8_t>(Sq(from));
    move.To = static_cast<int8_t>(Sq(to));
    move.Promote = static_cast<int8_t>(promote);
    return move;
}

TPosition Position(const std::string& fen) {
    TPosition position{};
    // A text that is not accepted marks the test as failed, but the helper still returns the
    // position and the test runs on.
    EXPECT_EQ(TChessBoard::TranslateFenToBoard(fen, position), 1) << fen;
    return position;
}

// The moves of the game as from-to squares, with the promotion piece where a pawn reached its last rank.
std::vector<std::string> MovesOf(const TChessBoard& game) {
    // Works on a copy, so the caller's game keeps its place in the move list.
    TChessBoard board = game;
    board.TakeBackAllMoves();
    std::vector<std::string> moves;
    for (int i = 1; i <= board.TotalMovesMade(); ++i) {
        TMove move = board.GetMove(i);
        // Both 1 and 8 leave 1 when divided by 7, and ranks 2 to 7 do not, so one test covers the
        // last ranks of both colours. The board must stand before the move here, since the pawn is
        // looked up on the square it leaves.
        bool promotes = PieceType(board.GetSquare(move.From)) == WPawn && (RankOf(move.To) % 7) == 1;
        moves.push_back(std::to_string(move.From) + "-" + std::to_string(move.To) +
                        (promotes ? "=" + std::to_string(move.Promote) : ""));
        // Must come after the lookup: once the move is replayed, its starting square no longer
        // holds the piece.
        board.ReplayMove();
    }
    return moves;
}

// Writes no promotion part, so it can match MovesOf only for games without promotions.
std::vector<std::string> SquaresOf(std::initializer_list<TMove> moves) {
    std::vector<std::string> names;
    for (const TMove& move : moves)
        names.push_back(std::to_string(move.From) + "-" + std::to_string(move.To));
    return names;
}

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
    // Takes a board that can change, because saving marks the game as saved and moves it to its
    // last move.
    std::string Save(TChessBoard& board, const std::string& event = "Test") {
        EXPECT_TRUE(SavePGN(board, Dir.File("save.pgn"), 0, event));
        return ReadWholeFile(Dir.File("save.pgn"));
    }
    TTempDirectory Dir;
};

const std::string ExportHeader = "[Event \"Casual\"]\n[Site \"?\"]\n[Result \"1-0\"]\n\n";

TEST_F(PGNFiles, LoadsAnExportUpToItsResult) {
    TChessBoard board;
    // The result ends the load simply because "-0" is no legal move; the comment and the variation
    // before it leave no trace on the board.
    TPGNLoadStop stop =
        Load(board, ExportHeader + "1. e4 {best by test} e5 (1... c5 2. Nf3) 2. Nf3 Nc6 1-0\n");
    EXPECT_EQ(MovesOf(board),
              SquaresOf({Move("e2", "e4"), Move("e7", "e5"), Move("g1", "f3"), Move("b8", "c6")}));
    EXPECT_EQ(stop.Code, PGNMoveText);
    EXPECT_EQ(stop.Token, "-0");
    EXPECT_EQ(board.LastMoveMade(), 4);
    EXPECT_TRUE(board.IsGameSaved());
    EXPECT_TRUE(board.IsOriginalPosition());
    // Entry 0 belongs to the start and 1 to 4 to the moves. The file gives no clock times, so both
    // sides' entries must add up to 0.
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(board.GetWhiteClockHistory(i) + board.GetBlackClockHistory(i), 0);
}

// A star is dropped by the reader, so after "1. e4 *" loading runs on until the next game's tag or
// the end of the file. In the glued case e4 is lost with its comment, e5 arrives as White's first
// move, no white pawn can reach it, and no move is loaded. A FEN tag after moves is handed back
// and not applied to the board.
TEST_F(PGNFiles, StopsTable) {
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

TEST_F(PGNFiles, FenTagSetsTheStartAndBlackMayMoveFirst) {
    TChessBoard board;
    Load(board, "[FEN \"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1\"]\n\n1...e5 2. Nf3 *\n");
    EXPECT_EQ(MovesOf(board), SquaresOf({Move("e7", "e5"), Move("g1", "f3")}));
    EXPECT_FALSE(board.IsOriginalPosition());
    // Index SideToMove holds 1 when Black is to move, so the first move loaded is taken as
    // Black's.
    EXPECT_EQ(board.GetInitialPosition()[SideToMove], 1);

    TChessBoard standard;
    // The two texts differ only in the order of the castling letters. QKqk counts as the original
    // position and KQkq does not, yet both load the same game.
    Load(standard, "[FEN \"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w QKqk - 0 1\"]\n\n1. e4 *\n");
    EXPECT_TRUE(standard.IsOriginalPosition());
    TChessBoard reordered;
    Load(reordered, "[FEN \"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\"]\n\n1. e4 *\n");
    EXPECT_FALSE(reordered.IsOriginalPosition()) << "only the exact standard text counts";
    EXPECT_EQ(MovesOf(reordered), MovesOf(standard));
}

// A FEN the rules cannot play (a rejected text leaves it partly filled) is refused instead of being loaded.
TEST_F(PGNFiles, UnplayableFenIsRefused) {
    // In turn: a rank with the digit 9, a board without kings, Black to move while its rook on e2
    // already attacks the king on e1, and two white kings.
    const char* fens[] = {"4k3/8/8/9/8/8/8/4K3 w - - 0 1", "8/8/8/8/8/8/8/8 w - - 0 1",
                          "4k3/8/8/8/8/8/4r3/4K3 b - - 0 1", "4k3/8/8/8/8/8/8/3KK3 w - - 0 1"};
    for (const char* fen : fens) {
        std::string text = std::string("[FEN \"") + fen + "\"]\n\n1. e4 *\n";
        TChessBoard board;
        TPGNLoadStop stop = Load(board, text);
        EXPECT_TRUE(stop.Refused) << fen;
        EXPECT_EQ(stop.Token, fen);
        EXPECT_EQ(board.TotalMovesMade(), 0) << fen;
        EXPECT_TRUE(board.IsOriginalPosition()) << fen;

        WriteWholeFile(Dir.File("bad.pgn"), text);
        TChessBoard kept;
        // One move is made first, so that a board left alone can be told from one reset to the
        // start.
        kept.MakeMove(Move("d2", "d4"), 1);
        EXPECT_FALSE(LoadPGN(kept, Dir.File("bad.pgn"))) << fen;
        EXPECT_EQ(kept.TotalMovesMade(), 1) << "a refused file leaves the board as it was";
    }
    TKingletBoard kinglet;
    // The same lack of kings that was refused above must pass here, so the check follows the rules
    // of the board it is given.
    EXPECT_FALSE(Load(kinglet, "[FEN \"8/p7/8/8/8/8/P7/8 w - - 0 1\"]\n\n1. a4 *\n").Refused);
    EXPECT_EQ(kinglet.TotalMovesMade(), 1) << "Kinglet plays without kings";
}

TEST_F(PGNFiles, PromotionWithoutAPieceBecomesAQueen) {
    const std::string start = "[FEN \"8/P7/8/7k/8/8/7p/4K3 w - - 0 1\"]\n\n";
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
        // When no move was loaded the pawns are looked up where they began, on a7 and h2;
        // otherwise the new pieces are expected on a8 and h1. With a8=K loading stops at once and
        // h1 is never played.
        EXPECT_EQ(board.GetSquare(c.MovesLoaded ? Sq("a8") : Sq("a7")), c.WhitePiece) << c.Text;
        EXPECT_EQ(board.GetSquare(c.MovesLoaded ? Sq("h1") : Sq("h2")), c.BlackPiece) << c.Text;
    }
    TKingletBoard kinglet;
    // The extra pawn on a2 leaves White with a pawn after a8, since a side without pawns has lost
    // in Kinglet. A new piece becomes a king here whether the text names none, as in a8, or names
    // a queen, as in h1=Q.
    Load(kinglet, "[FEN \"8/P7/8/7k/8/8/P6p/4K3 w - - 0 1\"]\n\n1. a8 h1=Q *\n");
    EXPECT_EQ(kinglet.GetSquare(Sq("a8")), WKing);
    EXPECT_EQ(kinglet.GetSquare(Sq("h1")), BKing);
}

TEST_F(PGNFiles, LoadPGNReadsTheFirstGameOfAFile) {
    WriteWholeFile(Dir.File("two.pgn"), ExportHeader + "1. e4 e5 1-0\n\n" + ExportHeader + "1. d4 1-0\n");
    TChessBoard board;
    ASSERT_TRUE(LoadPGN(board, Dir.File("two.pgn")));
    EXPECT_EQ(MovesOf(board), SquaresOf({Move("e2", "e4"), Move("e7", "e5")}));

    TChessBoard untouched;
    // The move made beforehand shows that a missing file leaves the board untouched.
    untouched.MakeMove(Move("e2", "e4"), 1);
    EXPECT_FALSE(LoadPGN(untouched, Dir.File("missing.pgn")));
    EXPECT_EQ(untouched.TotalMovesMade(), 1);
}

TEST_F(PGNFiles, SavesTheWritersOwnLayout) {
    TChessBoard board;
    for (TMove move : {Move("e2", "e4"), Move("e7", "e5"), Move("g1", "f3")}) board.MakeMove(move, 1);
    board.SetResigned(1);
    // One move is taken back before saving, yet all three are written: the file holds the whole
    // game and not just the part up to the current move.
    board.TakeBackMove();
    // Black's reply stands after two spaces, and no newline follows the result. The comparison is
    // exact, so any change to the layout fails here.
    EXPECT_EQ(Save(board), "[Event \"Test\"]\n[Variant \"Chess\"]\n[Result \"1-0\"]\n\n1. e4  e5 2. Nf3 1-0");
    EXPECT_EQ(board.LastMoveMade(), 3) << "the writer ends at the last move";
    EXPECT_TRUE(board.IsGameSaved());
}

TEST_F(PGNFiles, SavesTheStartOfAGameBlackBegan) {
    TChessBoard board(Position("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"));
    for (TMove move : {Move("e7", "e5"), Move("g1", "f3"), Move("b8", "c6")}) board.MakeMove(move, 1);
    // Black's first move gets the plain number 1, without dots, and White's next move starts
    // number 2. The FEN tag is what tells a reader that Black began.
    EXPECT_EQ(Save(board),
              "[Event \"Test\"]\n[FEN \"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1\"]\n"
              "[Variant \"Chess\"]\n[Result \"*\"]\n\n1. e5 2. Nf3  Nc6 *");
}

// PGN writes castling with capital letters, keeping a check mark, and the FEN tag's castling rights in the
// published order, K before Q; other programs refuse anything else.
TEST_F(PGNFiles, CastlingAndCastlingRightsAreWrittenAsOtherProgramsReadThem) {
    const struct {
        const char* Start;
        std::vector<TMove> Moves;
        const char* MoveText;
    } cases[] = {
        {"5k2/8/8/8/8/8/8/4K2R w K - 0 1", {Move("e1", "g1")}, "1. O-O+ *"},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", {Move("e8", "g8"), Move("e1", "c1")}, "1. O-O 2. O-O-O *"},
        {"4k3/8/8/8/8/8/8/R3K3 w Q - 0 1", {}, "*"},
    };
    for (const auto& c : cases) {
        TChessBoard board(Position(c.Start));
        for (const TMove& move : c.Moves) board.MakeMove(move, 1);
        // In the first case castling puts the rook on f1, facing the king on f8, so O-O carries a
        // check mark. In the last no move is made, and only the order of tags, the single right Q
        // and the star are tested.
        EXPECT_EQ(Save(board), std::string("[Event \"Test\"]\n[FEN \"") + c.Start +
                                   "\"]\n[Variant \"Chess\"]\n[Result \"*\"]\n\n" + c.MoveText);
        TChessBoard loaded;
        ASSERT_TRUE(LoadPGN(loaded, Dir.File("save.pgn")));
        EXPECT_EQ(MovesOf(loaded), MovesOf(board)) << c.Start;
        EXPECT_EQ(loaded.GetInitialPosition(), board.GetInitialPosition()) << c.Start;
    }
}

TEST_F(PGNFiles, AppendingSeparatesGamesWithTwoNewlines) {
    TChessBoard board;
    board.MakeMove(Move("d2", "d4"), 1);
    // The old text has no newline at its end, as is true of the writer's own files, so the two
    // newlines must come from the append itself. They leave one blank line between the games.
    WriteWholeFile(Dir.File("save.pgn"), "old");
    ASSERT_TRUE(SavePGN(board, Dir.File("save.pgn"), 1, "Second"));
    EXPECT_EQ(ReadWholeFile(Dir.File("save.pgn")),
              "old\n\n[Event \"Second\"]\n[Variant \"Chess\"]\n[Result \"*\"]\n\n1. d4 *");
}

TEST_F(PGNFiles, EventTextStaysOnItsLine) {
    TChessBoard board;
    // The newline and the carriage return each become a space. Left as it was, the second part
    // would stand on a line of its own and be read as a FEN tag. Quotes inside the text are kept.
    EXPECT_EQ(Save(board, "a\n[FEN \"x\"]\r"),
              "[Event \"a [FEN \"x\"] \"]\n[Variant \"Chess\"]\n[Result \"*\"]\n\n*");
}

TEST_F(PGNFiles, UnwritableFileLeavesTheGameUnsaved) {
    TChessBoard board;
    board.MakeMove(Move("d2", "d4"), 1);
    // The folder does not exist and opening a file does not create it, so the save fails. The game
    // must then still count as unsaved.
    EXPECT_FALSE(SavePGN(board, Dir.File("no/such/folder.pgn"), 0, "x"));
    EXPECT_FALSE(board.IsGameSaved());
}

TEST_F(PGNFiles, ResultTagTable) {
    auto resultLine = [this](TChessBoard& board) {
        std::string text = Save(board);
        std::size_t at = text.find("[Result");
        return text.substr(at, text.find('\n', at) - at);
    };
    const struct {
        const char* Name;
        // Held by pointer to the base class, so that one table can mix the variants without
        // cutting them down to plain chess boards.
        std::unique_ptr<TChessBoard> Board;
        // 0 means White resigned, 1 Black and 2 neither. The rows decided on the board use 2 and
        // no agreed draw, so their result must come from the position under that variant's rules.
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

// Random games of every variant, with promotions and games that Black began, come back move for move.
TEST_F(PGNFiles, SaveThenLoadReproducesTheMovesOfEveryVariant) {
    // In the second position each side has two pawns one step from promotion and Black moves
    // first, which brings promotions within reach of a random game.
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
                std::unique_ptr<TChessBoard> game = make(variant, Position(fen));
                PlayRandomGame(*game, seed, 160);
                for (const std::string& move : MovesOf(*game))
                    promotions += move.find('=') != std::string::npos;
                ASSERT_TRUE(SavePGN(*game, Dir.File("round.pgn"), 0, "Round trip"));
                // The board to load into has the same variant, because the caller chooses the
                // rules by choosing the board. It starts from an empty position, so a matching
                // start can only come from loading.
                std::unique_ptr<TChessBoard> loaded = make(variant, TPosition{});
                ASSERT_TRUE(LoadPGN(*loaded, Dir.File("round.pgn")));
                EXPECT_EQ(MovesOf(*loaded), MovesOf(*game))
                    << game->VariantName() << " " << fen << " " << seed;
                EXPECT_EQ(loaded->GetInitialPosition(), game->GetInitialPosition());
            }
        }
        // Guards the test itself: without a single promotion the comparison above would pass while
        // leaving promotions untested.
        EXPECT_GT(promotions, 0) << "variant " << variant;
    }
}

} // namespace
