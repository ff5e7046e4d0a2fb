/*
 * Checks how SessionFromCommandLine turns a program name and its arguments into a TSession: the
 * working folder, the paths of the files kept in it, the PGN to open and the WinBoard and UCI
 * modes. A refused command line gives an empty optional and puts the reason in the error string.
 * Most tests go through SessionOf, which adds the program name and builds argv; the UCI test
 * builds its own because there the program name matters. Folders are made under a TTempDirectory,
 * and TEnvironment undoes changes to environment variables, which the whole process shares.
 */
#include "app/entry.h"
#include "app/working_folder.h"
#include "control/session.h"
#include "support/temp_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Takes the arguments by value because it inserts the program name and passes on writable pointers
// into the strings.
std::optional<TSession> SessionOf(std::vector<std::string> arguments, std::string& error) {
    arguments.insert(arguments.begin(), "yarvo");
    std::vector<char*> argv;
    // The pointers are taken after the insert, since moving the strings within the vector could
    // leave earlier pointers dangling.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    return SessionFromCommandLine(static_cast<int>(argv.size()), argv.data(), error);
}

// Sets an environment variable for the life of the object, then puts the old value back.
class TEnvironment {
  public:
    // A null value removes the variable, which is a different case from setting it to an empty
    // string.
    TEnvironment(const char* name, const char* value) : Name(name) {
        // The old value is copied into a string before the change, as the pointer from getenv may
        // not survive setenv or unsetenv.
        if (const char* old = std::getenv(name)) Old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // An empty Old means the variable was not set before, so it is removed again rather than left
    // as an empty string.
    ~TEnvironment() {
        if (Old)
            setenv(Name, Old->c_str(), 1);
        else
            unsetenv(Name);
    }

  private:
    // Just the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* Name;
    std::optional<std::string> Old;
};

} // namespace

TEST(Entry, SessionFromTheCommandLineAndTheWorkingDirectory) {
    std::string error;
    const std::optional<TSession> session = SessionOf({"-WINBOARD", "Games/Final.PGN"}, error);
    ASSERT_TRUE(session);
    // Without a folder option the session works in the process's current directory.
    const std::string here = std::filesystem::current_path().string();
    EXPECT_EQ(session->WinBoard, 1);
    EXPECT_EQ(session->CommandLinePGN, "Games/Final.PGN");
    EXPECT_EQ(session->WorkingDirectory, here);
    EXPECT_EQ(session->OptionsPath, here + "/zererore.opt");
    EXPECT_EQ(session->OpeningsPath, here + "/zererore.opn");

    const std::optional<TSession> plain = SessionOf({}, error);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->WinBoard, 0);
    EXPECT_EQ(plain->CommandLinePGN, "");
}

// The folder named on the command line holds the program's files, made when missing; the PGN named
// beside it keeps its own path.
TEST(Entry, FolderOptionNamesTheWorkingFolderAndMakesIt) {
    TTempDirectory directory;
    // Neither level exists yet, and the ".pgn" inside the name must not make the folder pass for
    // the game to open.
    const std::string folder = directory.Path + "/games.pgn.d/new";
    std::string error;
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--folder", folder, "x.pgn"}, {"--FOLDER=" + folder + "/", "x.pgn"}}) {
        // The first round gives the folder as a separate argument and creates it; the second finds
        // it there, written after "=" with the option in capitals and a trailing slash that must
        // be dropped.
        const std::optional<TSession> session = SessionOf(arguments, error);
        ASSERT_TRUE(session) << error;
        EXPECT_EQ(session->WorkingDirectory, folder);
        EXPECT_EQ(session->OptionsPath, folder + "/zererore.opt");
        EXPECT_EQ(session->CommandLinePGN, "x.pgn");
        EXPECT_TRUE(std::filesystem::is_directory(folder));
    }
}

TEST(Entry, FolderThatCannotServeIsRefusedWithItsReason) {
    TTempDirectory directory;
    const std::string file = directory.Path + "/plain";
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // cases run.
    std::ofstream(file) << "not a folder";
    struct TCase {
        std::vector<std::string> Arguments;
        std::string Reason;
    };
    const std::vector<TCase> cases{
        {{"--folder", file}, "Cannot use the folder " + file},
        {{"--folder", file + "/below"}, "Cannot use the folder " + file + "/below"},
        {{"--folder"}, "--folder needs the folder to work in"},
        {{"--data-folder", "--folder", directory.Path},
         "--folder and --data-folder name two working folders"},
    };
    for (const TCase& c : cases) {
        std::string error;
        EXPECT_FALSE(SessionOf(c.Arguments, error)) << c.Reason;
        // Comparing just the start leaves room for further detail after the reason.
        EXPECT_TRUE(error.starts_with(c.Reason)) << error;
    }
}

// The desktop entry's folder: under XDG_DATA_HOME when that is an absolute path, else under the home
// folder's .local/share.
TEST(Entry, DataFolderFollowsTheUsersDataHome) {
    TTempDirectory directory;
    const std::string home = directory.Path + "/home", data = directory.Path + "/data";
    // HOME points into the temporary directory, so the fallback folders are made there and not in
    // the real home of whoever runs the test.
    TEnvironment homeSet("HOME", home.c_str());
    struct TCase {
        const char* DataHome;
        std::string Folder;
    };
    for (const TCase& c :
         {TCase{nullptr, home + "/.local/share/yarvo"}, TCase{"", home + "/.local/share/yarvo"},
          TCase{"relative/data", home + "/.local/share/yarvo"}, TCase{data.c_str(), data + "/yarvo"}}) {
        // Declared inside the loop, so the variable is restored before the next case sets its own
        // value.
        TEnvironment dataSet("XDG_DATA_HOME", c.DataHome);
        std::string error;
        const std::optional<TSession> session = SessionOf({"--data-folder"}, error);
        ASSERT_TRUE(session) << error;
        EXPECT_EQ(session->WorkingDirectory, c.Folder);
        EXPECT_TRUE(std::filesystem::is_directory(c.Folder));
    }
}

TEST(Entry, TheUciNameAndSwitchesStartAUciEngine) {
    struct Case {
        std::string Program;
        std::string Argument;
        int Uci;
    };
    // The mode follows the last part of the program path or the switch: a folder called yarvo-uci
    // higher up the path does not start the engine.
    for (Case c : {Case{"/usr/bin/yarvo-uci", "", 1}, Case{"yarvo", "-uci", 1}, Case{"yarvo", "--uci", 1},
                   Case{"yarvo", "-w", 0}, Case{"/opt/yarvo-uci/yarvo", "", 0}}) {
        char* argv[] = {c.Program.data(), c.Argument.data()};
        std::string error;
        const std::optional<TSession> session =
            SessionFromCommandLine(c.Argument.empty() ? 1 : 2, argv, error);
        ASSERT_TRUE(session) << error;
        EXPECT_EQ(session->Uci, c.Uci) << c.Program << " " << c.Argument;
        // WinBoard is expected to be 0 just for the last case, which has neither the UCI name nor
        // a switch; there the expression is 1 - 1. The UCI cases and "-w" give 1 - 0.
        EXPECT_EQ(session->WinBoard, 1 - (c.Uci == 0 && c.Argument.empty())) << c.Program;
    }
}
