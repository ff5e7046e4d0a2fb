// The window shows a failed auto-save in a message box, once per game.
#include "support/disk_faults.h"
#include "support/window_harness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class WriteFailureBox : public TWindowTest {};

TEST_F(WriteFailureBox, FailedAutoSaveIsShownOnce) {
    StartWindow("HashTableSize(K) 64\nOpenings Off\nAutoSave On\n");
    TGameController& game = Window->Game;
    game.MakeMove(Move("e2e4"));
    const std::string path = Directory.File("AutoSave0.yar");
    {
        // The limit is the size the file has after e2e4, so a save that needs a longer file fails
        // with "File too large". Two moves are made under the limit, because only a second one can
        // show that the box is not repeated for the same game.
        TFileSizeLimit fullDisk(ReadWholeFile(path).size());
        game.MakeMove(Move("e7e5"));
        game.MakeMove(Move("g1f3"));
    }
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Text,
              "The auto-saved game could not be written to " + path + ": File too large.");
    EXPECT_EQ(Platform.Messages[0].Caption, "Error");
    EXPECT_EQ(Platform.Messages[0].Buttons, TMessageButtons::Ok);
    EXPECT_EQ(Platform.Messages[0].Icon, TMessageIcon::Error);
}

} // namespace
