// Replacing and reading the program's own files on disk.
#include "game/safe_files.h"

#include "game_files_test_support.h"
#include "support/disk_faults.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* Previous = "the previous contents, whole\n";

// Googletest builds a new fixture for each test, so every test starts with its own directory.
// Target only forms a path; a test that needs an existing file must write it first.
class SafeFiles : public ::testing::Test {
  protected:
    std::string Target() const { return Dir.File("kept.txt"); }
    TTempDirectory Dir;
};

// The new text is shorter than the old, so any remainder of the previous contents would show. The
// second half covers a target that does not exist yet, which is created.
TEST_F(SafeFiles, ReplacesTheWholeFileAndLeavesNoNewFile) {
    WriteWholeFile(Target(), Previous);
    ASSERT_TRUE(ReplaceFileText(Target(), "new"));
    EXPECT_EQ(ReadWholeFile(Target()), "new");
    EXPECT_FALSE(fs::exists(Target() + ".new"));
    ASSERT_TRUE(ReplaceFileText(Dir.File("fresh.txt"), "made"));
    EXPECT_EQ(ReadWholeFile(Dir.File("fresh.txt")), "made");
}

// Until the commit the file keeps its previous contents, so a writer killed at any moment leaves it whole.
TEST_F(SafeFiles, FileIsUntouchedUntilTheCommit) {
    WriteWholeFile(Target(), Previous);
    {
        // The inner block ends the object's life without a commit. Its destructor therefore has to
        // remove the unfinished file before the checks that follow.
        TFileReplacement file(Target());
        ASSERT_TRUE(file.IsOpen());
        file.Write("half of the new");
        EXPECT_EQ(ReadWholeFile(Target()), Previous);
    }
    EXPECT_EQ(ReadWholeFile(Target()), Previous) << "a replacement given up leaves the file as it was";
    EXPECT_FALSE(fs::exists(Target() + ".new"));
}

TEST_F(SafeFiles, FullDiskLeavesThePreviousFileWhole) {
    WriteWholeFile(Target(), Previous);
    bool replaced = true;
    {
        // The limit of 8 bytes makes the 4000-byte write fail partway. The block ends the limit
        // before the checks run, and the failure must reach the caller as false.
        TFileSizeLimit fullDisk(8);
        replaced = ReplaceFileText(Target(), std::string(4000, 'x'));
    }
    EXPECT_FALSE(replaced);
    EXPECT_EQ(ReadWholeFile(Target()), Previous);
    EXPECT_FALSE(fs::exists(Target() + ".new"));
}

TEST_F(SafeFiles, LinkIsFollowedAndStaysALink) {
    fs::create_directory(Dir.File("elsewhere"));
    const std::string real = Dir.File("elsewhere/real.txt");
    WriteWholeFile(real, Previous);
    // The link text is relative, so it is resolved from the directory holding the link, not from
    // the working directory. Renaming a new file over the link itself would turn it into a plain
    // file and leave the real one unchanged.
    fs::create_symlink("elsewhere/real.txt", Target());
    ASSERT_TRUE(ReplaceFileText(Target(), "through the link"));
    EXPECT_TRUE(fs::is_symlink(Target()));
    EXPECT_EQ(ReadWholeFile(real), "through the link");
    EXPECT_FALSE(fs::exists(real + ".new"));
    EXPECT_FALSE(fs::exists(Target() + ".new"));
}

// A new file left by a killed write is removed first; one that is a link is not written through.
TEST_F(SafeFiles, StaleNewFileIsReplacedNotWrittenThrough) {
    WriteWholeFile(Target(), Previous);
    const std::string victim = Dir.File("victim.txt");
    WriteWholeFile(victim, "not ours to write");
    // Opening this name for writing would follow the link and overwrite the victim. Renaming the
    // link into place would instead make the target a link, so both outcomes are checked.
    fs::create_symlink(victim, Target() + ".new");
    ASSERT_TRUE(ReplaceFileText(Target(), "new"));
    EXPECT_EQ(ReadWholeFile(victim), "not ours to write");
    EXPECT_FALSE(fs::is_symlink(Target()));
    EXPECT_EQ(ReadWholeFile(Target()), "new");

    // The stale file is long and read-only. Removing it needs write permission on the directory,
    // not on the file, so the replacement can still succeed, and none of the 100000 old bytes may
    // remain after the new text.
    WriteWholeFile(Target() + ".new", std::string(100000, 'p'));
    fs::permissions(Target() + ".new", fs::perms::owner_read);
    ASSERT_TRUE(ReplaceFileText(Target(), "again")) << "a stale new file the user cannot write";
    EXPECT_EQ(ReadWholeFile(Target()), "again");
    EXPECT_FALSE(fs::exists(Target() + ".new"));
}

// On POSIX systems a rename asks for write permission on the directory only, so it could replace a
// read-only file. Refusing such a file needs its own check, and the result therefore depends on
// the user running the test.
TEST_F(SafeFiles, PermissionsAreKept) {
    WriteWholeFile(Target(), Previous);
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read;
    fs::permissions(Target(), readOnly);
    const bool replaced = ReplaceFileText(Target(), "new");
    EXPECT_EQ(static_cast<int>(fs::status(Target()).permissions()), static_cast<int>(readOnly))
        << "a write-protected file stays protected";
    if (geteuid() == 0) {
        // The superuser may write any file, so the file is written; only its protection can be checked.
        EXPECT_TRUE(replaced);
        return;
    }
    EXPECT_FALSE(replaced) << "a file the user cannot write is left as it is";
    EXPECT_EQ(ReadWholeFile(Target()), Previous);
}

// The link to a device shows that the type is judged after following links. Reading that device
// would never reach an end, and replacing it would destroy it, so the test also confirms that it
// is still a character device.
TEST_F(SafeFiles, OnlyRegularFilesAreReplacedOrRead) {
    WriteWholeFile(Target(), Previous);
    fs::create_symlink("/dev/zero", Dir.File("zero"));
    fs::create_directory(Dir.File("folder"));
    EXPECT_TRUE(IsRegularFile(Target()));
    EXPECT_FALSE(IsRegularFile(Dir.File("zero")));
    EXPECT_FALSE(IsRegularFile(Dir.File("folder")));
    EXPECT_FALSE(IsRegularFile(Dir.File("missing")));
    EXPECT_FALSE(ReplaceFileText(Dir.File("zero"), "x"));
    EXPECT_FALSE(ReplaceFileText(Dir.File("folder"), "x"));
    EXPECT_TRUE(fs::is_character_file("/dev/zero"));
    // A folder standing where the new file goes cannot be replaced by it.
    fs::create_directory(Target() + ".new");
    EXPECT_FALSE(ReplaceFileText(Target(), "x"));
    EXPECT_EQ(ReadWholeFile(Target()), Previous);
}

// The reason of a failed replacement is left in errno for the message that names it.
TEST_F(SafeFiles, FailedReplacementTellsWhy) {
    WriteWholeFile(Target(), Previous);
    fs::create_directory(Dir.File("folder"));
    struct TCase {
        std::string Path;
        std::size_t DiskLimit; // 0: no limit
        int Error;
    } cases[] = {
        {Target(), 8, EFBIG},
        {Dir.File("folder"), 0, EISDIR},
        {Dir.File("no/such/folder.txt"), 0, ENOENT},
    };
    for (const TCase& c : cases) {
        errno = 0;
        bool replaced = true;
        {
            std::unique_ptr<TFileSizeLimit> fullDisk;
            if (c.DiskLimit > 0) fullDisk = std::make_unique<TFileSizeLimit>(c.DiskLimit);
            replaced = ReplaceFileText(c.Path, std::string(4000, 'x'));
        }
        EXPECT_FALSE(replaced) << c.Path;
        EXPECT_EQ(errno, c.Error) << c.Path;
    }
}

// A game added to a collection on a full disk is taken out again: the file is as it was, and a file the
// append made is gone.
TEST_F(SafeFiles, FailedAppendLeavesTheFileAsItWas) {
    for (const bool existed : {true, false}) {
        fs::remove(Target());
        if (existed) WriteWholeFile(Target(), Previous);
        bool appended = true;
        {
            TFileSizeLimit fullDisk(std::string(Previous).size() + 10);
            appended = AppendFileText(Target(), std::string(4000, 'x'));
        }
        const int error = errno;
        EXPECT_FALSE(appended) << existed;
        EXPECT_EQ(error, EFBIG) << existed;
        EXPECT_EQ(fs::exists(Target()), existed);
        if (existed) EXPECT_EQ(ReadWholeFile(Target()), Previous);
    }
    ASSERT_TRUE(AppendFileText(Target(), "first\n"));
    ASSERT_TRUE(AppendFileText(Target(), "second\n"));
    EXPECT_EQ(ReadWholeFile(Target()), "first\nsecond\n");
}

// Appending to a FIFO would wait for a reader, and to a device would pass for a save that kept nothing.
TEST_F(SafeFiles, OnlyARegularFileIsAppendedTo) {
    fs::create_symlink("/dev/null", Dir.File("null"));
    fs::create_directory(Dir.File("folder"));
    EXPECT_FALSE(AppendFileText(Dir.File("null"), "x"));
    EXPECT_FALSE(AppendFileText(Dir.File("folder"), "x"));
    EXPECT_EQ(errno, EISDIR);
    TFifoWatchdog fifo(Dir.File("fifo"));
    EXPECT_FALSE(AppendFileText(Dir.File("fifo"), "x"));
    EXPECT_FALSE(fifo.HadToRelease()) << "the append waited for a reader";
}

} // namespace
