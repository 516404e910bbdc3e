/*
 * Checks on temporary folders that a write replaces a file whole, and that a failed one keeps the
 * old text and traces why.
 */
#include "engine/platform/FolderStorage.h"
#include "support/FakePlatform.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(FolderStorage, MakesItsFolderAndReplacesFilesWhole) {
    const TemporaryFolder folder;
    FolderStorage storage(folder.path() + "/saves");
    EXPECT_EQ(storage.read("a"), std::nullopt);
    EXPECT_TRUE(storage.write("a", "a longer first text"));
    EXPECT_TRUE(storage.write("a", "second"));
    EXPECT_TRUE(storage.rename("a", "b"));
    EXPECT_FALSE(storage.exists("a"));
    EXPECT_EQ(storage.read("b"), "second");
}

TEST(FolderStorage, AFullDiskIsTracedAndLeavesTheOldFile) {
    const FakePlatform platform;
    const TemporaryFolder folder;
    // The desktop names its folder with a slash at the end.
    FolderStorage storage(folder.path() + "/");
    storage.write("a", "old");
    // Writes to /dev/full fail as if the disk were full, so linking the .new file there makes the
    // write fail before the old one is touched.
    std::filesystem::create_symlink("/dev/full", folder.path() + "/a.new");
    EXPECT_FALSE(storage.write("a", "new"));
    EXPECT_EQ(storage.read("a"), "old");
    EXPECT_TRUE(platform.traced("Could not write " + folder.path() + "/a: No space left"));
}

} // namespace
