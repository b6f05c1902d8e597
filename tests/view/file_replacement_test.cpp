/*
 * Checks FileReplacement, which takes bytes through Open, Write and Commit and puts them at the
 * target only on Commit, except for devices, which are written in place. The tests share a fixture
 * that gives each one an empty folder, and mostly go through WriteAll, then compare the target's
 * contents, the reason given and the full list of names in the folder. That list is what shows a
 * temporary file left behind.
 */
#include "file_replacement.h"

#include "common/file_size_limit.h"
#include "common/file_contents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

// Writing by way of a temporary file: what is left in the folder after a
// write that succeeds, fails, or is given up.
namespace
{
namespace fs = std::filesystem;

class FileReplacementTest : public ::testing::Test
{
protected:
    // The folder's name depends only on the process id, so tests run in one process share it.
    // Clearing it first keeps an earlier test's files out of Names.
    void SetUp() override
    {
        m_folder = fs::path(::testing::TempDir()) / ("file_replacement_" + std::to_string(getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path PathOf(const std::string& name) const { return m_folder / name; }

    // The names in the folder, to see that no temporary file stays.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no set order, so the names are sorted to compare with fixed
        // lists.
        std::sort(names.begin(), names.end());
        return names;
    }

    void Put(const std::string& name, const std::string& contents) const
    {
        std::ofstream(PathOf(name), std::ios::binary) << contents;
    }

    // Runs the three steps in order and stops at the first that fails, so Commit is not reached
    // after a short write. The reason is copied out before the object goes, and its destructor has
    // run by the time the caller looks at the folder.
    static bool WriteAll(const fs::path& target, const std::string& bytes, std::string& reason)
    {
        FileReplacement file(target.string());
        const bool done = file.Open() && file.Write(bytes.data(), bytes.size()) && file.Commit();
        reason = file.Reason();
        return done;
    }

private:
    fs::path m_folder;
};

TEST_F(FileReplacementTest, ReplacesTheTargetWithPermissionsOfANewFile)
{
    Put("view.png", "old contents");
    // 0600 differs from the 0640 expected below, so permissions carried over from the old file
    // would be noticed.
    chmod(PathOf("view.png").c_str(), 0600);
    const mode_t oldMask = umask(027);
    std::string reason;
    const bool written = WriteAll(PathOf("view.png"), "new", reason);
    // The umask belongs to the whole process. It is put back before the first ASSERT, which would
    // leave the test early on failure.
    umask(oldMask);
    ASSERT_TRUE(written) << reason;
    EXPECT_EQ(FileContents(PathOf("view.png")), "new");
    EXPECT_EQ(Names(), std::vector<std::string>{"view.png"});
    struct stat made{};
    ASSERT_EQ(stat(PathOf("view.png").c_str(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0640u) << "0666 less the umask 027";
}

TEST_F(FileReplacementTest, WriteStoppedBySizeLimitLeavesTheTargetAndNoTemporaryFile)
{
    const std::string old(5000, 'o');
    Put("view.png", old);
    std::string reason;
    bool written = true;
    {
        // Set only after the 5000 old bytes are written, as they too exceed 4096, and confined to
        // this block so that the checks run without it.
        const FileSizeLimit limit(4096);
        written = WriteAll(PathOf("view.png"), std::string(10000, 'n'), reason);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(reason, WriteFailureText(EFBIG));
    EXPECT_EQ(FileContents(PathOf("view.png")), old);
    EXPECT_EQ(Names(), std::vector<std::string>{"view.png"});
}

TEST_F(FileReplacementTest, GivingUpOrLeavingUncommittedRemovesTheTemporaryFile)
{
    Put("view.png", "old");
    {
        // No Commit follows, so the end of this block tests the destructor's clearing up.
        FileReplacement file(PathOf("view.png").string());
        ASSERT_TRUE(file.Open());
        ASSERT_TRUE(file.Write("new", 3));
        EXPECT_EQ(Names().size(), 2u) << "the temporary file lies beside the target";
        EXPECT_EQ(fs::path(file.WorkingPath()).parent_path(), PathOf("view.png").parent_path());
    }
    EXPECT_EQ(Names(), std::vector<std::string>{"view.png"});
    {
        FileReplacement file(PathOf("view.png").string());
        ASSERT_TRUE(file.Open());
        file.Abandon();
        // Once abandoned, the replacement must refuse to commit, and the old contents stay.
        EXPECT_FALSE(file.Commit());
    }
    EXPECT_EQ(FileContents(PathOf("view.png")), "old");
    EXPECT_EQ(Names(), std::vector<std::string>{"view.png"});
}

TEST_F(FileReplacementTest, FileThatCannotBeCreatedSaysWhy)
{
    // Each target pairs with the errno expected from Open. PathOf("") is the test folder's own
    // path with a slash at the end, hence EISDIR.
    struct Case
    {
        std::string target;
        int error;
    } const cases[] = {
        {PathOf("missing-folder/view.png").string(), ENOENT},
        {PathOf("").string(), EISDIR},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.target);
        FileReplacement file(c.target);
        EXPECT_FALSE(file.Open());
        EXPECT_EQ(file.Reason(), WriteFailureText(c.error));
        EXPECT_FALSE(file.Commit());
    }
    EXPECT_TRUE(Names().empty());
}

// A name as long as a name may be still gets a temporary file beside it.
TEST_F(FileReplacementTest, LongestNameIsWritten)
{
    // 251 letters and ".png" make 255 bytes, the usual Linux limit for one name, so a temporary
    // name formed by adding to the target's would be too long.
    const std::string name = std::string(251, 'v') + ".png";
    std::string reason;
    ASSERT_TRUE(WriteAll(PathOf(name), "new", reason)) << reason;
    EXPECT_EQ(FileContents(PathOf(name)), "new");
    EXPECT_EQ(Names(), std::vector<std::string>{name});
}

// A file that may not be written stays, even though its folder may be.
TEST_F(FileReplacementTest, ReadOnlyFileIsNotReplaced)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    Put("view.png", "old");
    // Renaming over a file needs write permission on the folder, not on the file, so the rename
    // alone would not be stopped by 0444.
    chmod(PathOf("view.png").c_str(), 0444);
    std::string reason;
    EXPECT_FALSE(WriteAll(PathOf("view.png"), "new", reason));
    EXPECT_EQ(reason, WriteFailureText(EACCES));
    EXPECT_EQ(FileContents(PathOf("view.png")), "old");
    EXPECT_EQ(Names(), std::vector<std::string>{"view.png"});
}

// A link keeps pointing at the file, which gets the new contents.
TEST_F(FileReplacementTest, LinkStaysAndItsFileIsReplaced)
{
    Put("real.png", "old");
    fs::create_symlink(PathOf("real.png"), PathOf("link.png"));
    std::string reason;
    // A rename onto the link's own path would replace the link, so both the link and its file are
    // checked.
    ASSERT_TRUE(WriteAll(PathOf("link.png"), "new", reason)) << reason;
    EXPECT_TRUE(fs::is_symlink(PathOf("link.png")));
    EXPECT_EQ(FileContents(PathOf("real.png")), "new");
    EXPECT_EQ(Names(), (std::vector<std::string>{"link.png", "real.png"}));
}

// A device is written in place: /dev/null takes anything, /dev/full nothing,
// and neither is replaced by a file.
TEST_F(FileReplacementTest, DeviceIsWrittenInPlaceAndItsFailureReported)
{
    std::string reason;
    EXPECT_TRUE(WriteAll("/dev/null", "bytes", reason)) << reason;
    // Every write to /dev/full fails with ENOSPC, which stands in for a full disk.
    EXPECT_FALSE(WriteAll("/dev/full", "bytes", reason));
    EXPECT_EQ(reason, WriteFailureText(ENOSPC));
    for (const char* device : {"/dev/null", "/dev/full"})
        EXPECT_TRUE(fs::is_character_file(device)) << device;
}
} // namespace
