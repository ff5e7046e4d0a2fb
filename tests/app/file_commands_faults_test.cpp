// The File menu's commands on files that misbehave: a full disk under a save, and files that are no
// regular files (a FIFO, a device) under a load.
#include "support/disk_faults.h"
#include "support/window_harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class FileFaults : public TWindowTest {
  protected:
    void Start() {
        StartWindow("HashTableSize(K) 64\nAutoSave Off\nOpenings Off\n");
        for (const char* text : {"e2e4", "e7e5", "g1f3", "b8c6"}) Window->Game.MakeMove(Move(text));
    }

    // The next file chooser answers with the file of that name in the directory.
    std::string Choose(const std::string& name) {
        Platform.Files.push_back(Directory.File(name));
        return Directory.File(name);
    }

    // The PGN dialog is confirmed with append ticked or not.
    void AnswerPGNDialog(int append) {
        Platform.DialogScripts.push_back([append](TDialog& dialog) {
            dialog.Controls[1025].Checked = append;
            return static_cast<int>(IdOk);
        });
    }

    void ExpectOnlyError(const std::string& text, const std::string& what) {
        ASSERT_EQ(Platform.Messages.size(), 1u) << what;
        EXPECT_EQ(Platform.Messages[0].Text, text) << what;
        EXPECT_EQ(Platform.Messages[0].Caption, "Error") << what;
        Platform.Messages.clear();
    }
};

// The file being saved over stays whole when the disk fills during the save: a position file, a
// collection replaced by one game, and a collection with a game added at its end.
TEST_F(FileFaults, SaveOnAFullDiskLeavesTheFileAsItWas) {
    struct TCase {
        const char* Command;
        const char* Name;
        bool Appends;
        std::function<void()> Run;
    };
    const std::vector<TCase> cases{
        {"Save Position as FEN", "position.fen", false, [this] { Window->CmSavePosition(); }},
        {"Save Game as PGN, replacing", "games.pgn", false,
         [this] {
             AnswerPGNDialog(0);
             Window->CmSaveGameAsPGN();
         }},
        {"Save Game as PGN, appending", "games.pgn", true,
         [this] {
             AnswerPGNDialog(1);
             Window->CmSaveGameAsPGN();
         }},
    };
    for (const TCase& c : cases) {
        Start();
        const std::string path = Choose(c.Name);
        const std::string previous = "[Event \"kept\"]\n\n1. d4 d5 *\n" + std::string(300, ' ');
        WriteWholeFile(path, previous);
        {
            // Room for 20 bytes of the new text, in a new file or after the old text.
            TFileSizeLimit fullDisk((c.Appends ? previous.size() : 0) + 20);
            c.Run();
        }
        ExpectOnlyError("Error Writing File", c.Command);
        EXPECT_EQ(ReadWholeFile(path), previous) << c.Command;
        EXPECT_FALSE(fs::exists(path + ".new")) << c.Command;
        EXPECT_FALSE(Window->Game.Board().IsGameSaved()) << c.Command;
    }
}

// A FIFO would keep the window waiting for a writer and /dev/zero never ends: Load Game and Load Position
// refuse both with their messages and keep the game.
TEST_F(FileFaults, LoadsReadOnlyRegularFiles) {
    struct TCase {
        const char* Name;
        bool Position; // Load Position, else Load Game
        const char* Message;
    } cases[] = {
        {"game.pgn", false, "Error Reading Game"},
        {"game.yar", false, "Error Reading Game"},
        {"position.fen", true, "Error Opening File"},
    };
    for (const TCase& c : cases)
        for (const bool fifo : {true, false}) {
            Start();
            const std::string before = Window->Game.Board().GetFEN(0, 0);
            const std::string path = Choose(c.Name);
            const std::string what = std::string(c.Name) + (fifo ? " as a FIFO" : " as /dev/zero");
            {
                std::unique_ptr<TFifoWatchdog> watchdog;
                if (fifo)
                    watchdog = std::make_unique<TFifoWatchdog>(path);
                else
                    fs::create_symlink("/dev/zero", path);
                if (c.Position)
                    Window->CmLoadPosition();
                else
                    Window->CmLoadGame();
                if (watchdog) EXPECT_FALSE(watchdog->HadToRelease()) << what << ": the load waited";
            }
            ExpectOnlyError(c.Message, what);
            EXPECT_EQ(Window->Game.Board().GetFEN(0, 0), before) << what;
            EXPECT_EQ(Window->Game.Board().TotalMovesMade(), 4) << what;
            fs::remove(path);
        }
}

// The game named on the command line is read only from a regular file; anything else there is refused
// with Load Game's message, and the window starts with the standard start.
TEST_F(FileFaults, CommandLineGameIsReadOnlyFromARegularFile) {
    for (const bool fifo : {true, false}) {
        const std::string path = Directory.File("start.pgn");
        Session.CommandLinePGN = path;
        {
            std::unique_ptr<TFifoWatchdog> watchdog;
            if (fifo)
                watchdog = std::make_unique<TFifoWatchdog>(path);
            else
                fs::create_symlink("/dev/zero", path);
            StartWindow("HashTableSize(K) 64\nOpenings Off\n");
            if (watchdog) EXPECT_FALSE(watchdog->HadToRelease()) << "the start waited for a writer";
        }
        ExpectOnlyError("Error Reading Game", fifo ? "FIFO" : "/dev/zero");
        EXPECT_EQ(Window->Game.Board().TotalMovesMade(), 0);
        fs::remove(path);
    }
}

} // namespace
