/*
 * Checks that WriteTextFile puts whole new contents in place or fails with a reason and leaves the
 * old ones alone, and that FolderOf finds the folder of a path. The tests that write work in a
 * folder named after the process id and count its entries afterwards, so a leftover part file
 * shows up as one too many. They clear up by hand, contents first, because rmdir takes only an
 * empty folder.
 */
#include "text_file.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

// Files of text the tool writes: whole or not at all, and what was there
// before kept when the write fails.
namespace
{
std::string Folder()
{
    const std::string folder = ::testing::TempDir() + "text_file_" + std::to_string(getpid());
    mkdir(folder.c_str(), 0777);
    return folder;
}

// Counts entries of every kind, subfolders included, leaving out "." and "..". A folder that
// cannot be opened counts as 0.
int FilesIn(const std::string& folder)
{
    int count = 0;
    if (DIR* dir = opendir(folder.c_str()))
    {
        while (const dirent* entry = readdir(dir))
            count += std::string(entry->d_name) != "." && std::string(entry->d_name) != "..";
        closedir(dir);
    }
    return count;
}

std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(TextFileTest, ReplacesWholeAndLeavesNothingBeside)
{
    const std::string folder = Folder(), path = folder + "/sheet.html";
    // The unnamed stream closes at the end of the statement, so the text is on disk before
    // WriteTextFile runs. Being longer than "new", it would leave a tail if merely overwritten.
    std::ofstream(path) << "an older and much longer sheet than the new one";
    std::string error;
    ASSERT_TRUE(WriteTextFile(path, "new", error)) << error;
    EXPECT_EQ(Read(path), "new");
    EXPECT_EQ(FilesIn(folder), 1);
    std::remove(path.c_str());
    rmdir(folder.c_str());
}

TEST(TextFileTest, AFailedWriteKeepsWhatWasThere)
{
    const std::string folder = Folder(), target = folder + "/taken";
    // A folder in the way cannot be replaced by a file.
    ASSERT_EQ(mkdir(target.c_str(), 0777), 0);
    std::ofstream(target + "/inside") << "kept";
    std::string error;
    EXPECT_FALSE(WriteTextFile(target, "text", error));
    EXPECT_NE(error.find("cannot replace the file"), std::string::npos) << error;
    EXPECT_EQ(Read(target + "/inside"), "kept");
    // The one entry is the "taken" folder itself.
    EXPECT_EQ(FilesIn(folder), 1) << "no part file left";

    EXPECT_FALSE(WriteTextFile(folder + "/missing/sheet.html", "text", error));
    EXPECT_NE(error.find("cannot create the file"), std::string::npos) << error;
    std::remove((target + "/inside").c_str());
    rmdir(target.c_str());
    rmdir(folder.c_str());
}

TEST(TextFileTest, FoldersOfPaths)
{
    EXPECT_EQ(FolderOf("sheet.html"), ".");
    EXPECT_EQ(FolderOf("/sheet.html"), "/");
    EXPECT_EQ(FolderOf("a/b/sheet.html"), "a/b");
    EXPECT_EQ(FolderOf(PathBeside("a/b/sheet.html", "part")), "a/b");
}
} // namespace
