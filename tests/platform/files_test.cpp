// Byte files: little-endian integers and text lines.
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/temp_path.h"

namespace {

// Each test gets its own temporary path, removed in TearDown; WriteBytes and ReadBytes use binary
// std streams, so the checks see the raw bytes the platform functions wrote or must read.
class FilesTest : public ::testing::Test {
protected:
    std::string path = testing_support::TempPathForThisTest("files").string();
    void TearDown() override { std::filesystem::remove(path); }

    // The temporary ofstream is flushed and closed at the end of this statement, so the whole file
    // is on disk before the test opens it.
    void WriteBytes(std::string_view bytes) { std::ofstream(path, std::ios::binary) << bytes; }
    std::string ReadBytes() {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

// "\r\n" ends the first line and the CR is dropped; the last line counts even without a newline,
// and reading past the end gives an empty string.
TEST_F(FilesTest, ReadTextLineDropsCarriageReturnsAndEndsEmpty) {
    WriteBytes("abc\r\ndef");
    auto file = platform::OpenReadFile(path);
    ASSERT_TRUE(file);
    EXPECT_EQ(platform::ReadTextLine(*file, 255), "abc");
    EXPECT_EQ(platform::ReadTextLine(*file, 255), "def");
    EXPECT_EQ(platform::ReadTextLine(*file, 255), "");
}

// The zero byte ends the line as a newline would, so "b" is read next, and the byte 0xE9 comes
// back unchanged.
TEST_F(FilesTest, ReadTextLineStopsAtZeroByteAndKeepsHighBytes) {
    WriteBytes(std::string("a\xE9\0b\n", 5));
    auto file = platform::OpenReadFile(path);
    ASSERT_TRUE(file);
    EXPECT_EQ(platform::ReadTextLine(*file, 255), "a\xE9");
    EXPECT_EQ(platform::ReadTextLine(*file, 255), "b");
}

// With a limit of 8, only the first 8 characters of the 100000-character line are kept; the rest
// is skipped up to the line end, so the next call reads "next".
TEST_F(FilesTest, ReadTextLineKeepsTheFirstCharactersOfALongLineAndGoesOnAfterIt) {
    std::string bytes(100000, 'x');
    bytes += "\r\nnext\n";
    WriteBytes(bytes);
    auto file = platform::OpenReadFile(path);
    ASSERT_TRUE(file);
    EXPECT_EQ(platform::ReadTextLine(*file, 8), "xxxxxxxx");
    EXPECT_EQ(platform::ReadTextLine(*file, 8), "next");
    EXPECT_EQ(platform::ReadTextLine(*file, 8), "");
}

TEST_F(FilesTest, Int32IsLittleEndianSignedAndShortReadsFail) {
    {
        auto file = platform::OpenWriteFile(path);
        ASSERT_TRUE(file);
        EXPECT_TRUE(platform::WriteInt32(*file, -2));
        EXPECT_TRUE(platform::WriteInt32(*file, 0x01020304));
        EXPECT_TRUE(platform::WriteTextLine(*file, "Santa"));
        EXPECT_TRUE(platform::CloseFile(*file));
    }
    // -2 is 0xFFFFFFFE, written low byte first as FE FF FF FF, and 0x01020304 as 04 03 02 01;
    // WriteTextLine adds "\r\n", so 4 + 4 + 5 + 2 = 15 bytes.
    EXPECT_EQ(ReadBytes(), std::string("\xFE\xFF\xFF\xFF\x04\x03\x02\x01Santa\r\n", 15));
    auto file = platform::OpenReadFile(path);
    ASSERT_TRUE(file);
    EXPECT_EQ(platform::ReadInt32(*file), -2);
    EXPECT_EQ(platform::ReadInt32(*file), 0x01020304);
    EXPECT_EQ(platform::ReadTextLine(*file, 255), "Santa");
    // Once the text line has been read nothing is left, so ReadInt32 gives nullopt.
    EXPECT_EQ(platform::ReadInt32(*file), std::nullopt);

    // Three bytes are fewer than the four an integer needs, so this read also gives nullopt rather
    // than a partial value.
    WriteBytes("\x01\x02\x03");
    auto shortFile = platform::OpenReadFile(path);
    ASSERT_TRUE(shortFile);
    EXPECT_EQ(platform::ReadInt32(*shortFile), std::nullopt);
}

// Writes are buffered, so a full disk shows when the file is closed; a
// closed file takes no more writes.
TEST_F(FilesTest, WritesThatFailAreReported) {
    // On Linux /dev/full opens and takes buffered writes, but flushing fails with no space, so the
    // writes report success and only CloseFile reports the failure.
    auto full = platform::OpenWriteFile("/dev/full");
    ASSERT_TRUE(full);
    EXPECT_TRUE(platform::WriteInt32(*full, 7));
    EXPECT_TRUE(platform::WriteTextLine(*full, "Santa"));
    EXPECT_FALSE(platform::CloseFile(*full));
    // After a close, whether or not it failed, writes and a second close all report failure.
    EXPECT_FALSE(platform::WriteInt32(*full, 7));
    EXPECT_FALSE(platform::WriteTextLine(*full, "Santa"));
    EXPECT_FALSE(platform::CloseFile(*full));
}

// A missing file, or a missing folder for a new file, gives an empty result rather than an error.
TEST_F(FilesTest, MissingFileOpensAsNothing) {
    EXPECT_FALSE(platform::OpenReadFile(path + ".missing"));
    EXPECT_FALSE(platform::OpenWriteFile("/nonexistent-dir/x"));
}

// Only entries whose path is the tested path followed by a dot are counted, so the file itself and
// other files in the folder are ignored.
class FileReplacementTest : public FilesTest {
protected:
    // Everything in the folder besides the file itself: a replacement leaves nothing behind.
    int StrayFiles() {
        int count = 0;
        auto folder = std::filesystem::path(path).parent_path();
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().string().starts_with(path + ".")) ++count;
        return count;
    }
};

// Writing to Output leaves the old bytes in place; Commit puts the new content under the name, and
// a second Commit returns false.
TEST_F(FileReplacementTest, ACommitReplacesTheFileAndOnlyThen) {
    WriteBytes("old");
    auto replacement = platform::FileReplacement::Begin(path);
    ASSERT_TRUE(replacement);
    EXPECT_TRUE(platform::WriteTextLine(replacement->Output(), "new"));
    EXPECT_EQ(ReadBytes(), "old") << "the old file stays until the commit";
    EXPECT_TRUE(replacement->Commit());
    EXPECT_EQ(ReadBytes(), "new\r\n");
    EXPECT_EQ(StrayFiles(), 0);
    EXPECT_FALSE(replacement->Commit()) << "a replacement commits once";
}

// The replacement is destroyed at the end of this block without a Commit.
TEST_F(FileReplacementTest, AnUncommittedReplacementLeavesTheOldFileAndNoNewOne) {
    WriteBytes("old");
    {
        auto replacement = platform::FileReplacement::Begin(path);
        ASSERT_TRUE(replacement);
        EXPECT_TRUE(platform::WriteTextLine(replacement->Output(), "half"));
    }
    EXPECT_EQ(ReadBytes(), "old");
    EXPECT_EQ(StrayFiles(), 0);
}

// The first path has a missing folder, and the second passes through a regular file used as a
// folder; both give nothing, and the existing file is left untouched.
TEST_F(FileReplacementTest, AMissingFolderOrAFileInThePathGivesNothing) {
    EXPECT_FALSE(platform::FileReplacement::Begin(path + ".missing/settings.dat"));
    WriteBytes("old");
    EXPECT_FALSE(platform::FileReplacement::Begin(path + "/settings.dat"));
    EXPECT_EQ(ReadBytes(), "old");
}

// A write that the file system refuses (here: over the process's file size
// limit, as a full disk would) must not cost the old file. Run in a child,
// whose limit the rest of the tests do not share.
TEST_F(FileReplacementTest, AFailedWriteKeepsTheOldFile) {
    WriteBytes("old");
    // The child's exit code carries the result: 0 if the commit was refused, 1 if it claimed
    // success, 2 if Begin failed; _exit keeps the child from running the parent's exit handlers
    // and test teardown.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Ignoring SIGXFSZ makes a write past the size limit fail with an error instead of killing
        // the child.
        std::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limits of 16 bytes; the 100000-character line written below is far beyond
        // them.
        rlimit limit{16, 16};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        auto replacement = platform::FileReplacement::Begin(path);
        if (!replacement) ::_exit(2);
        (void)platform::WriteTextLine(replacement->Output(), std::string(100000, 'x'));
        ::_exit(replacement->Commit() ? 1 : 0);
    }
    int status = 0;
    // The parent requires a normal exit with code 0, then checks that the old bytes remain and
    // that no side file is left.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the commit claimed success; 2: no replacement could begin";
    EXPECT_EQ(ReadBytes(), "old");
    EXPECT_EQ(StrayFiles(), 0);
}

}  // namespace
