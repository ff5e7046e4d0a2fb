/*
 * Builds opening books from PGN fixtures and checks the book file, the counts, the log and the
 * messages. The first tests call CreateOpeningBook through TBuild, which owns the folder, platform
 * and flags a build works with. Later ones cover the file name helpers and the options dialog, and
 * the last group runs the whole command: dialog, file chooser, build, summary and reload of the
 * book. Platform replies must be queued before the build starts, since it asks its questions while
 * running.
 */
#include "control/book_builder.h"
#include "fixtures/book_boards.h"
#include "fixtures/scripted_platform.h"

#include <gtest/gtest.h>

namespace {

const std::string Fixtures = YARVO_CONTROL_FIXTURES;

// A build with its own platform, flags and files in a temporary folder.
struct TBuild {
    TTempDirectory Folder;
    TCommandPlatform Platform;
    // The host is bound to these three flags, so a test can change them in the middle of a build
    // and read them afterwards.
    int StopRequested = 0;
    int AbortRequested = 0;
    int LongJobRunning = 0;
    // Members are initialised in the order they are declared, so Folder, Platform and the flags
    // must stay above Host, which uses them all.
    TBookBuildHost Host{Platform,
                        StopRequested,
                        AbortRequested,
                        LongJobRunning,
                        Folder.File("book.opn"),
                        Folder.File("create.log"),
                        {},
                        {},
                        {}};
    TBookBuildCounts Counts;

    // Returns the number of different positions collected, before the filters decide which are
    // written, or -1 when no book was made. Counts is shared by successive runs of one TBuild.
    int Run(std::vector<std::string> names, TOpeningTransferBuffer options) {
        return CreateOpeningBook(Host, names, options, Counts);
    }
    std::string Book() const { return ReadWholeFile(Host.BookPath); }
    std::string Log() const { return ReadWholeFile(Host.CreateLogPath); }
};

// Zero thresholds let every position through, and turning CountGames off avoids the question
// before the build. The other options keep their defaults, among them a MaxPly of 20 and no games
// with unknown results.
TOpeningTransferBuffer Everything() {
    TOpeningTransferBuffer options;
    options.MinResults = 0;
    options.WhitePercent = 0;
    options.BlackPercent = 0;
    options.CountGames = 0;
    return options;
}

// Builds the book line expected after the given moves: the FEN followed by the three counts, so
// Line({"e4"}, 2, 1, 0) ends in " W 2 B 1 D 0".
std::string Line(std::initializer_list<const char*> moves, int white, int black, int draws) {
    return BoardAfter(moves).GetFEN(0, 1) + " W " + std::to_string(white) + " B " + std::to_string(black) +
           " D " + std::to_string(draws) + "\n";
}

TEST(BookBuilder, StoresEachPositionWithItsResultsInFirstSeenOrder) {
    TBuild build;
    EXPECT_EQ(build.Run({Fixtures + "/book_results.pgn"}, Everything()), 4);
    EXPECT_EQ(build.Book(), Line({"e4"}, 2, 1, 0) + Line({"e4", "e5"}, 2, 0, 0) +
                                Line({"e4", "c5"}, 0, 1, 0) + Line({"d4"}, 0, 0, 1));
    EXPECT_EQ(build.Counts.FilesUsed, 1);
    EXPECT_EQ(build.Counts.GamesExamined, 5);
    EXPECT_EQ(build.Counts.GamesUsed, 4);
    // The four positions were met 3 + 2 + 1 + 1 = 7 times, which is also the sum of their results.
    // The fifth game has an unknown result and is left out.
    EXPECT_EQ(build.Counts.PositionsExamined, 7);
    EXPECT_EQ(build.Counts.PositionsWritten, 4);
    EXPECT_EQ(build.Counts.UnverifiedGames, 0);
    EXPECT_EQ(build.Counts.Status, "\nCompleted Successfully");
    EXPECT_EQ(build.LongJobRunning, 0);
    EXPECT_EQ(build.Log(), "");
}

TEST(BookBuilder, UnknownResultsAreUsedOnlyWhenIncludedAndCountNothing) {
    TBuild build;
    auto options = Everything();
    options.IncludeUnknown = 1;
    EXPECT_EQ(build.Run({Fixtures + "/book_results.pgn"}, options), 4);
    EXPECT_EQ(build.Counts.GamesUsed, 5);
    // The unknown game brings two more positions to examine, 7 + 2 = 9, but both are already in
    // the table and their counts stay as they were.
    EXPECT_EQ(build.Counts.PositionsExamined, 9);
    EXPECT_EQ(build.Book(), Line({"e4"}, 2, 1, 0) + Line({"e4", "e5"}, 2, 0, 0) +
                                Line({"e4", "c5"}, 0, 1, 0) + Line({"d4"}, 0, 0, 1));
}

TEST(BookBuilder, UnknownGameAloneStoresZeroCounts) {
    TBuild build;
    WriteWholeFile(build.Folder.File("star.pgn"), "[Event \"x\"]\n[Result \"*\"]\n\n1. e4 *\n");
    auto options = Everything();
    options.IncludeUnknown = 1;
    EXPECT_EQ(build.Run({build.Folder.File("star.pgn")}, options), 1);
    // A position reached by nothing but an unknown game still gets a line, with all three counts
    // at zero.
    EXPECT_EQ(build.Book(), Line({"e4"}, 0, 0, 0));
}

struct TFilterCase {
    const char* Name;
    int MinResults, WhitePercent, BlackPercent;
    // Lines expected in the book, which can be fewer than the positions collected.
    int Written;
};

class BookFilter : public ::testing::TestWithParam<TFilterCase> {};

// The fixture's positions: after 1.e4 W2 B1 (Black to move), after 1.e4 e5 W2 and after 1.e4 c5 B1 (White
// to move), after 1.d4 D1 (Black to move). A position is kept by the share of the side that just moved.
TEST_P(BookFilter, KeepsPositionsByResultsAndTheLastMoversShare) {
    const auto& c = GetParam();
    TBuild build;
    auto options = Everything();
    options.MinResults = c.MinResults;
    options.WhitePercent = c.WhitePercent;
    options.BlackPercent = c.BlackPercent;
    // The filters act on writing alone, so the return value is 4 in every row.
    EXPECT_EQ(build.Run({Fixtures + "/book_results.pgn"}, options), 4);
    EXPECT_EQ(build.Counts.PositionsWritten, c.Written);
    std::string book = build.Book();
    EXPECT_EQ(std::count(book.begin(), book.end(), '\n'), c.Written);
}

// WhitePercent applies when White is to move and so measures Black's share; BlackPercent is the
// reverse. With the defaults 2, 40, 25, two positions have enough results: e4 passes with White's
// 2 of 3 (66% against 25), while e4 e5 fails with Black's 0 of 2 (0% against 40), leaving 1. Draws
// count towards MinResults, which is why d4 survives a minimum of 1.
INSTANTIATE_TEST_SUITE_P(Table, BookFilter,
                         ::testing::Values(TFilterCase{"AllKept", 0, 0, 0, 4},
                                           TFilterCase{"TwoResultsNeeded", 2, 0, 0, 2},
                                           TFilterCase{"Defaults", 2, 40, 25, 1},
                                           TFilterCase{"WholeShareForWhiteToMove", 1, 100, 0, 3},
                                           TFilterCase{"ShareJustBelow", 3, 0, 67, 0},
                                           TFilterCase{"ShareJustAbove", 3, 0, 66, 1},
                                           TFilterCase{"MoreResultsThanAnyPosition", 4, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct TPlyCase {
    int MaxPly;
    int Positions;
};

class BookMaxPly : public ::testing::TestWithParam<TPlyCase> {};

TEST_P(BookMaxPly, StoresNoPositionAfterTheLimit) {
    TBuild build;
    auto options = Everything();
    options.MaxPly = GetParam().MaxPly;
    build.Run({Fixtures + "/book_long_game.pgn"}, options);
    EXPECT_EQ(build.Counts.PositionsExamined, GetParam().Positions);
    // Stopping at the ply limit does not make a game unverified.
    EXPECT_EQ(build.Counts.UnverifiedGames, 0);
}

// The game has 30 half-moves, so a limit of 99 still gives 30. Zero and negative limits store
// nothing.
INSTANTIATE_TEST_SUITE_P(Table, BookMaxPly,
                         ::testing::Values(TPlyCase{20, 20}, TPlyCase{4, 4}, TPlyCase{30, 30},
                                           TPlyCase{99, 30}, TPlyCase{0, 0}, TPlyCase{-3, 0}));

TEST(BookBuilder, IllegalMoveRejectsTheRestOfItsGameAndIsLogged) {
    TBuild build;
    EXPECT_EQ(build.Run({Fixtures + "/book_errors.pgn"}, Everything()), 6);
    EXPECT_EQ(build.Counts.UnverifiedGames, 1);
    EXPECT_EQ(build.Counts.GamesExamined, 4);
    // e4 e5 of the first game, d4 d5, and e4 Kd7 from the set-up position; the broken one stores nothing.
    EXPECT_EQ(build.Counts.PositionsExamined, 6);
    // Calling rfind with position 0 and comparing with 0 tests for a prefix, so the text after
    // "Interpreted Move as " is left open.
    EXPECT_EQ(build.Log().rfind("\nError: Buffer was Ke3\n2 Half moves had been made in this game\n"
                                "Interpreted Move as ",
                                0),
              0u);
    EXPECT_EQ(build.Counts.Status, build.Log());
    // This game starts from its own set-up position, so the expected FEN is made by playing e4 on
    // that same board rather than on the normal start.
    TPosition position{};
    TChessBoard::TranslateFenToBoard("4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", position);
    TChessBoard setUp(position);
    TMove move;
    setUp.TranslateAlgebraicMove("e4", move);
    setUp.MakeMove(move, 1);
    EXPECT_NE(build.Book().find(setUp.GetFEN(0, 1) + " W 1 B 0 D 0\n"), std::string::npos);
}

TEST(BookBuilder, QuitOnErrorStopsAtTheFirstIllegalMove) {
    TBuild build;
    auto options = Everything();
    options.QuitOnError = 1;
    // The two positions before the illegal move are kept, and the games after it are not read.
    EXPECT_EQ(build.Run({Fixtures + "/book_errors.pgn"}, options), 2);
    EXPECT_EQ(build.Counts.GamesExamined, 1);
    EXPECT_EQ(build.Counts.Status.rfind("\nError: Buffer was Ke3\n", 0), 0u);
}

TEST(BookBuilder, FullTableStopsAndWritesWhatItHas) {
    TBuild build;
    auto options = Everything();
    options.MaxPositions = 3;
    EXPECT_EQ(build.Run({Fixtures + "/book_long_game.pgn"}, options), 3);
    EXPECT_EQ(build.Counts.Status, "\nMaximum openings reached");
    // The fourth position is examined before the build finds that the table of 3 has no room for
    // it.
    EXPECT_EQ(build.Counts.PositionsExamined, 4);
    EXPECT_EQ(build.Counts.PositionsWritten, 3);
}

TEST(BookBuilder, ReadsEveryFileInTurn) {
    TBuild build;
    // The long game is cut at the default 20 plies, so the total is 4 + 20 - 2 = 22.
    EXPECT_EQ(build.Run({Fixtures + "/book_results.pgn", Fixtures + "/book_long_game.pgn"}, Everything()),
              22); // 1.e4 and 1.e4 e5 are in both files
    EXPECT_EQ(build.Counts.FilesUsed, 2);
    EXPECT_EQ(build.Counts.GamesExamined, 6);
}

TEST(BookBuilder, MissingLaterFileEndsTheReading) {
    TBuild build;
    // The third file exists but is not reached, because reading ends at the gap; the positions
    // from the first are still written.
    EXPECT_EQ(build.Run({Fixtures + "/book_results.pgn", build.Folder.File("gone.pgn"),
                         Fixtures + "/book_long_game.pgn"},
                        Everything()),
              4);
    EXPECT_EQ(build.Counts.FilesUsed, 1);
}

TEST(BookBuilder, MissingFirstFileBuildsNothingSilently) {
    TBuild build;
    EXPECT_EQ(build.Run({build.Folder.File("gone.pgn")}, Everything()), -1);
    // An empty list is treated like a missing first file.
    EXPECT_EQ(build.Run({}, Everything()), -1);
    EXPECT_TRUE(build.Platform.Messages.empty());
    EXPECT_EQ(build.LongJobRunning, 0);
    EXPECT_FALSE(std::filesystem::exists(build.Host.BookPath));
}

TEST(BookBuilder, CountingPassAsksFirst) {
    // Each answer needs a fresh folder, or the book written after Yes would still exist when No is
    // checked.
    for (int answer : {IdYes, IdNo}) {
        TBuild build;
        build.Platform.Answers.push_back(answer);
        auto options = Everything();
        options.CountGames = 1;
        int r = build.Run({Fixtures + "/book_results.pgn", Fixtures + "/book_long_game.pgn"}, options);
        ASSERT_EQ(build.Platform.Messages.size(), 1u);
        EXPECT_EQ(build.Platform.Messages[0].Text, "About to read 6 games from 2 file(s), continue?");
        EXPECT_EQ(build.Platform.Messages[0].Caption, "Create OpeningBook");
        EXPECT_EQ(build.Platform.Messages[0].Buttons, TMessageButtons::YesNo);
        EXPECT_EQ(r, answer == IdYes ? 22 : -1);
        // The counting pass sets this figure, so it is 6 even after No, and after Yes the real
        // reading does not raise it to 12.
        EXPECT_EQ(build.Counts.GamesExamined, 6);
        EXPECT_EQ(std::filesystem::exists(build.Host.BookPath), answer == IdYes);
        EXPECT_EQ(build.LongJobRunning, 0);
    }
}

TEST(BookBuilder, EscapeStopsAndAsksWhetherToSave) {
    for (int answer : {IdYes, IdNo}) {
        TBuild build;
        build.Platform.TickStep = 1000; // every new game is due a pump
        // The first two pumps do nothing and the third raises both flags, which is how Escape
        // looks to the build; a closing window raises StopRequested alone.
        build.Platform.Posted = {{}, {}, [&] { build.StopRequested = build.AbortRequested = 1; }};
        build.Platform.Answers.push_back(answer);
        int r = build.Run({Fixtures + "/book_results.pgn"}, Everything());
        ASSERT_EQ(build.Platform.Messages.size(), 1u);
        EXPECT_EQ(build.Platform.Messages[0].Text, "Save current openings before closing?");
        EXPECT_EQ(build.Platform.Messages[0].Caption, "Exiting Yarvo");
        EXPECT_EQ(build.Counts.GamesExamined, 2);
        // Yes writes the two positions collected so far, while No gives up the build and leaves no
        // file.
        EXPECT_EQ(r, answer == IdYes ? 2 : -1);
        EXPECT_EQ(std::filesystem::exists(build.Host.BookPath), answer == IdYes);
    }
}

TEST(BookBuilder, SecondBuildGivesTheSameFile) {
    TBuild build;
    build.Run({Fixtures + "/book_results.pgn", Fixtures + "/book_long_game.pgn"}, Everything());
    std::string first = build.Book();
    // The second run reuses the same paths and Counts, so it would differ if the book were
    // appended to or old positions were carried over.
    build.Run({Fixtures + "/book_results.pgn", Fixtures + "/book_long_game.pgn"}, Everything());
    EXPECT_EQ(build.Book(), first);
}

TEST(BookBuilder, CreationLogIsEmptiedAtTheStartOfEachBuild) {
    TBuild build;
    WriteWholeFile(build.Host.CreateLogPath, "old text");
    build.Run({Fixtures + "/book_results.pgn"}, Everything());
    // This fixture logs no errors, so an empty log shows that the old text was removed.
    EXPECT_EQ(build.Log(), "");
}

TEST(BookBuilder, UnwritableBookIsReported) {
    TBuild build;
    // The folder "missing" is never created, so the book cannot be opened for writing. Unlike a
    // missing PGN file, this is shown to the user.
    build.Host.BookPath = build.Folder.File("missing/book.opn");
    EXPECT_EQ(build.Run({Fixtures + "/book_results.pgn"}, Everything()), -1);
    ASSERT_EQ(build.Platform.Messages.size(), 1u);
    EXPECT_EQ(build.Platform.Messages[0].Text, "Error Creating File!");
    EXPECT_EQ(build.Platform.Messages[0].Caption, "Create Opening Book");
}

TEST(BookFileNames, SelectionIsOneName) {
    EXPECT_EQ(SplitFileNames("/home/u/games.pgn"), std::vector<std::string>{"/home/u/games.pgn"});
    EXPECT_TRUE(SplitFileNames("").empty());
    // 299 characters is the longest name accepted; at 300 the name is dropped whole, not
    // shortened.
    EXPECT_EQ(SplitFileNames(std::string(299, 'a')).size(), 1u);
    EXPECT_TRUE(SplitFileNames(std::string(300, 'a')).empty());
}

// Several files chosen at once: each name as a single selection gives it, at most 200 of them.
TEST(BookFileNames, SeveralChosenFilesKeepTheirOrder) {
    EXPECT_EQ(BookFileNames({"/a.pgn", std::string(300, 'a'), "/b.pgn"}),
              (std::vector<std::string>{"/a.pgn", "/b.pgn"}));
    // The names are all equal, so this also shows that duplicates are kept and count towards the
    // limit.
    EXPECT_EQ(BookFileNames(std::vector<std::string>(250, "/c.pgn")).size(), MaxBookFiles);
    EXPECT_TRUE(BookFileNames({}).empty());
}

TEST(BookDialog, ShowsTheValuesAndReadsThemBack) {
    TOpeningTransferBuffer buffer;
    TOpeningDialog dialog(buffer);
    // Copies the buffer's default values into the controls; the checks below therefore pin those
    // defaults too.
    dialog.SetupWindow();
    EXPECT_EQ(dialog.Controls[16].Text, "20");
    EXPECT_EQ(dialog.Controls[17].Text, "50000");
    EXPECT_EQ(dialog.Controls[18].Text, "2");
    EXPECT_EQ(dialog.Controls[19].Text, "40");
    EXPECT_EQ(dialog.Controls[20].Text, "25");
    EXPECT_EQ(dialog.Controls[1017].Checked, 0);
    EXPECT_EQ(dialog.Controls[1018].Checked, 1);
    EXPECT_EQ(dialog.Controls[1019].Checked, 0);

    dialog.Controls[16].Text = "123"; // two characters fit
    // Nine characters fit here, so the last digit is lost.
    dialog.Controls[17].Text = "1234567890";
    // Text that is not a number reads as 0, while the negative value below is taken as it stands.
    dialog.Controls[18].Text = "abc";
    dialog.Controls[19].Text = "-5";
    dialog.Controls[1017].Checked = 1;
    dialog.Controls[1018].Checked = 0;
    // CanClose is the step that copies the controls back into the buffer, so the buffer must be
    // read after it.
    EXPECT_TRUE(dialog.CanClose());
    EXPECT_EQ(buffer.MaxPly, 12);
    EXPECT_EQ(buffer.MaxPositions, 123456789);
    EXPECT_EQ(buffer.MinResults, 0);
    EXPECT_EQ(buffer.WhitePercent, -5);
    // Control 20 was not edited, so its value makes the round trip unchanged.
    EXPECT_EQ(buffer.BlackPercent, 25);
    EXPECT_EQ(buffer.IncludeUnknown, 1);
    EXPECT_EQ(buffer.CountGames, 0);
}

// The command with the dialog's defaults: counting first, then the summary, the log and the new cache.
TEST(BookCommand, BuildsReportsAndReloadsTheBook) {
    TBuild build;
    // Returning true accepts the dialog with its defaults, so the thresholds are 2, 40 and 25 and
    // counting is on.
    build.Platform.DialogScripts.push_back([](TDialog&) { return true; });
    build.Platform.Files.push_back(Fixtures + "/book_results.pgn");
    TOpeningBook book;
    CmCreateOpeningBook(build.Host, book);
    EXPECT_EQ(build.Platform.DialogsShown, std::vector<std::string>{"122"});
    ASSERT_EQ(build.Platform.FileRequests.size(), 1u);
    EXPECT_EQ(build.Platform.FileRequests[0].Title, "Select PGN File");
    // The first message is the counting question. No answer is queued for it, so the test relies
    // on the scripted platform's reply to an empty queue letting the build go on.
    ASSERT_EQ(build.Platform.Messages.size(), 2u);
    const std::string summary = "1 file(s) used\n1 positions with minimum results\n"
                                "4 unique position(s) of 7 position(s) examined\n5 game(s) examined\n"
                                "4 game(s) used\n0 game(s) contained unverified moves (see create.log)";
    EXPECT_EQ(build.Platform.Messages[1].Text, summary);
    EXPECT_EQ(build.Platform.Messages[1].Caption, "Create Opening Book");
    EXPECT_EQ(build.Log(), "\n" + summary);
    // The cache holds the one position that passed the filters, not the four that were collected.
    EXPECT_EQ(book.OpeningCount(), 1);
    EXPECT_EQ(build.Platform.Closes, 0);
}

// The files chosen together are read one after the other into one book, with one count and one summary.
TEST(BookCommand, BuildsOneBookFromSeveralFilesChosenAtOnce) {
    TBuild build;
    build.Platform.DialogScripts.push_back([](TDialog&) { return true; });
    // FileLists answers the chooser with several names at once, where Files gives a single one.
    build.Platform.FileLists.push_back({Fixtures + "/book_results.pgn", Fixtures + "/book_long_game.pgn"});
    TOpeningBook book;
    CmCreateOpeningBook(build.Host, book);
    ASSERT_EQ(build.Platform.Messages.size(), 2u);
    EXPECT_EQ(build.Platform.Messages[0].Text, "About to read 6 games from 2 file(s), continue?");
    EXPECT_EQ(build.Platform.Messages[1].Text.rfind("2 file(s) used\n", 0), 0u)
        << build.Platform.Messages[1].Text;
    EXPECT_NE(build.Platform.Messages[1].Text.find("\n6 game(s) examined\n"), std::string::npos);
    EXPECT_GT(book.OpeningCount(), 0);
}

TEST(BookCommand, QuitOnErrorShowsTheStatus) {
    TBuild build;
    build.Platform.DialogScripts.push_back([](TDialog& dialog) {
        // With counting off there is no question, so the summary is the one message expected.
        dialog.Controls[1018].Checked = 0;
        dialog.Controls[1019].Checked = 1;
        return true;
    });
    build.Platform.Files.push_back(Fixtures + "/book_results.pgn");
    TOpeningBook book;
    CmCreateOpeningBook(build.Host, book);
    ASSERT_EQ(build.Platform.Messages.size(), 1u);
    // The last "used\n" ends the line of games used. With quit-on-error set, the build status
    // follows it in place of the unverified-games line, and its own leading newline gives the
    // blank line.
    EXPECT_EQ(build.Platform.Messages[0].Text.substr(build.Platform.Messages[0].Text.rfind("used\n")),
              "used\n\nCompleted Successfully");
}

TEST(BookCommand, CancelAtTheDialogOrTheChooserDoesNothing) {
    for (bool dialogOk : {false, true}) {
        TBuild build;
        // Without a script the dialog counts as cancelled. With one, the command gets as far as
        // the chooser, which has no file queued and so counts as cancelled too.
        if (dialogOk) build.Platform.DialogScripts.push_back([](TDialog&) { return true; });
        TOpeningBook book;
        // This entry must survive, which shows that the cache is not cleared before a build has
        // taken place.
        book.AddEntry({"kept 0 0", 1, 0, 0});
        CmCreateOpeningBook(build.Host, book);
        EXPECT_EQ(build.Platform.FileRequests.size(), dialogOk ? 1u : 0u);
        EXPECT_TRUE(build.Platform.Messages.empty());
        EXPECT_EQ(book.OpeningCount(), 1);
    }
}

struct TCloseCase {
    int Stop, Abort;
    // Number of times the command is expected to close the window.
    int Closes;
};

class BookCommandClose : public ::testing::TestWithParam<TCloseCase> {};

// Closing the window during a build is carried out once the build has unwound; Escape only stops it.
TEST_P(BookCommandClose, DeferredCloseHappensAfterTheBuild) {
    TBuild build;
    build.Platform.DialogScripts.push_back([](TDialog& dialog) {
        dialog.Controls[1018].Checked = 0;
        return true;
    });
    build.Platform.Files.push_back(Fixtures + "/book_results.pgn");
    // The flags are set from inside the build by the first pumped action, as a key press or a
    // close request would do.
    build.Platform.Posted = {[&] {
        build.StopRequested = GetParam().Stop;
        build.AbortRequested = GetParam().Abort;
    }};
    // Declines the offer to save the positions collected before the stop.
    build.Platform.Answers = {IdNo};
    TOpeningBook book;
    CmCreateOpeningBook(build.Host, book);
    EXPECT_EQ(build.Platform.Closes, GetParam().Closes);
    // Both flags must be back at zero, or the next build would start with a stop already
    // requested.
    EXPECT_EQ(build.StopRequested, 0);
    EXPECT_EQ(build.AbortRequested, 0);
}

// Stop without abort is a closing window and gives one close; stop with abort is Escape and gives
// none, like a build left undisturbed.
INSTANTIATE_TEST_SUITE_P(Table, BookCommandClose,
                         ::testing::Values(TCloseCase{0, 0, 0}, TCloseCase{1, 0, 1}, TCloseCase{1, 1, 0}));

} // namespace
