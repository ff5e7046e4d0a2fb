#include "app/command_ids.h"
#include "app/program_version.h"
#include "support/window_harness.h"

#include <string>

namespace {

class AboutBox : public TWindowTest {};

// The About box names the version the build was given and the system the program runs on.
TEST_F(AboutBox, NamesTheVersionAndTheSystemItRunsOn) {
    StartWindow();
    std::string line;
    Platform.DialogScripts.push_back([&line](TDialog& dialog) {
        line = dialog.Controls[10].Text;
        return true;
    });
    Window->EvCommand(CmIdAbout);
    EXPECT_EQ(Platform.DialogsShown, std::vector<std::string>{"1099"});
    EXPECT_EQ(line.rfind(VersionLine() + " for Linux", 0), 0u) << line;
    EXPECT_EQ(line.find("Windows"), std::string::npos) << line;
    EXPECT_EQ(VersionLine(), std::string("Yarvo Chess ") + ProgramVersion());
    EXPECT_EQ(VersionedCaption("Yarvo Chess"), std::string("Yarvo Chess v") + ProgramVersion());
}

} // namespace
