// Paths as text and the folder operations over POSIX.
#include "platform/folders.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Rows split at the last slash: "/a" keeps the root "/" as its parent, a trailing slash gives the
// full path as the parent and an empty name, and an empty path gives two empty parts.
TEST(Folders, PathPartsAsTheFileSystemReadsThem) {
    const struct {
        const char* path;
        const char* parent;
        const char* name;
    } cases[] = {
        {"runs/a.skrun", "runs", "a.skrun"},
        {"a.skrun", "", "a.skrun"},
        {"/a", "/", "a"},
        {"/x/y/", "/x/y", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::ParentFolder(c.path), c.parent) << c.path;
        EXPECT_EQ(platform::FileName(c.path), c.name) << c.path;
    }
    // JoinPath adds a slash only when the folder lacks one, and with an empty folder it returns
    // the name alone.
    EXPECT_EQ(platform::JoinPath("runs", "a"), "runs/a");
    EXPECT_EQ(platform::JoinPath("runs/", "a"), "runs/a");
    EXPECT_EQ(platform::JoinPath("", "a"), "a");
    EXPECT_EQ(platform::AbsolutePath("/abs"), "/abs");
    // A relative path is joined onto the current folder, while an absolute one is returned as
    // given.
    EXPECT_EQ(platform::AbsolutePath("rel"), platform::JoinPath(platform::CurrentFolder(), "rel"));
}

// Two temporary folders with the same prefix must differ and start empty; MakeUserFolder must
// create both levels of "a/b" in one call.
TEST(Folders, ATempFolderIsNewEmptyAndGoesWithEverythingInIt) {
    const auto first = platform::MakeTempFolder("snatchkin-folders-");
    const auto second = platform::MakeTempFolder("snatchkin-folders-");
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_TRUE(platform::FolderEntries(*first).empty());
    const std::string inner = platform::JoinPath(*first, "a/b");
    ASSERT_TRUE(platform::MakeUserFolder(inner));
    std::ofstream(platform::JoinPath(inner, "f")) << "12345";
    std::string why;
    // "12345" is 5 bytes; for a folder or a missing path FileSize gives nothing and puts the
    // system's error text in why.
    EXPECT_EQ(platform::FileSize(platform::JoinPath(inner, "f"), why), 5u);
    EXPECT_FALSE(platform::FileSize(inner, why));
    EXPECT_EQ(why, "Is a directory");
    EXPECT_FALSE(platform::FileSize(platform::JoinPath(inner, "none"), why));
    EXPECT_EQ(why, "No such file or directory");
    EXPECT_TRUE(platform::CopyFile(platform::JoinPath(inner, "f"), platform::JoinPath(*first, "g")));
    EXPECT_EQ(platform::FileSize(platform::JoinPath(*first, "g"), why), 5u);
    // RemoveTree must delete each folder along with everything in it, including the nested folders
    // and the copied file.
    platform::RemoveTree(*first);
    platform::RemoveTree(*second);
    EXPECT_FALSE(platform::PathExists(*first));
    EXPECT_FALSE(platform::PathExists(*second));
}

}  // namespace
