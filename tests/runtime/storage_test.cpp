/*
 * Checks the file classes against a real file system: isolated storage, the streams it opens, and
 * plain FileStream and StreamReader. The fixture moves the process into a fresh temporary
 * directory, because both the storage root and relative title paths are resolved from the working
 * directory. Tests write or read files directly on disk when they need to judge one side of the
 * code without relying on the other. Storage failures are compared by their exact message.
 */
#include "System/IO/FileStream.h"
#include "System/IO/IsolatedStorage/IsolatedStorageException.h"
#include "System/IO/IsolatedStorage/IsolatedStorageFile.h"
#include "System/IO/StreamReader.h"
#include "Veltra/Storage/StoragePaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using System::IO::FileMode;
using System::IO::IsolatedStorage::IsolatedStorageException;
using System::IO::IsolatedStorage::IsolatedStorageFile;
using System::IO::IsolatedStorage::IsolatedStorageFileStream;

namespace {

// Each test runs inside a fresh working directory, removed afterwards.
class StorageTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // Recorded before anything can fail, so that TearDown has a directory to go back to.
        previous = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "torvel-storage-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the writable buffer of the
        // string, and pattern then holds the real name.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        // The temporary path may lead through a symbolic link, while the working directory is
        // reported with links resolved. Without this step the comparisons with storageRoot() could
        // fail on equal directories.
        work = fs::canonical(pattern);
        fs::current_path(work);
    }

    void TearDown() override
    {
        // Leave the directory before deleting it; otherwise the process would stand in a directory
        // that is gone, and current_path() in the next SetUp would throw.
        fs::current_path(previous);
        std::error_code ignored;
        // remove_all needs the owner's rights to list and unlink entries, so they are added back
        // first. The error code absorbs the case where a test never made the storage directory.
        fs::permissions(storageRoot(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(work, ignored);
    }

    fs::path storageRoot() const { return work / ".xelo_isolated_storage"; }

    // Goes straight to disk, past the streams under test, and creates parent directories as
    // needed. The temporary ofstream closes at the end of its statement, so the bytes can be read
    // as soon as this returns.
    void writeRaw(const fs::path& path, const std::string& bytes)
    {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Returns the message for an exact comparison. An exception of another type passes through and
    // fails the test, and an action that does not throw records a failure here.
    static std::string isolatedMessage(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const IsolatedStorageException& e) {
            return e.what();
        }
        ADD_FAILURE() << "no IsolatedStorageException";
        return {};
    }

    fs::path previous;
    fs::path work;
};

} // namespace

TEST_F(StorageTest, RootIsMadeOnDemandInsideTheWorkingDirectory)
{
    ASSERT_FALSE(fs::exists(storageRoot()));
    const IsolatedStorageFile store = IsolatedStorageFile::GetUserStoreForApplication();
    // The file is absent, but the root directory must exist once this has been answered.
    EXPECT_FALSE(store.FileExists("a.dat"));
    EXPECT_TRUE(fs::is_directory(storageRoot()));
    EXPECT_EQ(store.getRootDirectoryProperty(), storageRoot());
    EXPECT_EQ(IsolatedStorageFile::GetUserStoreForAssembly().getRootDirectoryProperty(), storageRoot());
    EXPECT_EQ(Veltra::Storage::StoragePaths::GetIsolatedStorageRoot(), storageRoot());
}

TEST_F(StorageTest, RootThatCannotBeMadeReportsTheFileSystemError)
{
    writeRaw(work / ".xelo_isolated_storage", "a file where the directory should be");
    EXPECT_THROW(Veltra::Storage::StoragePaths::GetIsolatedStorageRoot(), fs::filesystem_error);
}

TEST_F(StorageTest, SaveBlockRoundTripsThroughCreateAndOpen)
{
    const IsolatedStorageFile store = IsolatedStorageFile::GetUserStoreForApplication();
    // Zero, 255 and CR LF in both orders are the bytes that text-mode streams or zero-terminated
    // strings would damage.
    const unsigned char block[] = {0, 1, 2, '\r', '\n', 255, 10, 13};
    {
        IsolatedStorageFileStream out = store.OpenFile("TorvelGlimo", FileMode::Create);
        out.Write(block, 0, sizeof block);
        out.Close();
        EXPECT_FALSE(out.IsOpen());
    }
    ASSERT_TRUE(store.FileExists("TorvelGlimo"));

    IsolatedStorageFileStream in = store.OpenFile("TorvelGlimo", FileMode::Open);
    ASSERT_EQ(in.getLengthProperty(), static_cast<int>(sizeof block));
    unsigned char back[16] = {};
    // Ten bytes are asked for at offset 2 but the file holds 8, so Read returns 8 and fills
    // back[2] to back[9].
    EXPECT_EQ(in.Read(back, 2, 10), static_cast<int>(sizeof block));
    EXPECT_EQ(std::string(back + 2, back + 2 + sizeof block), std::string(block, block + sizeof block));
}

TEST_F(StorageTest, CreateTruncatesAnOlderLongerFile)
{
    const IsolatedStorageFile store = IsolatedStorageFile::GetUserStoreForApplication();
    // Had Create only overwritten the start, the size would still be 100 after writing two bytes.
    writeRaw(storageRoot() / "CurrentGame", std::string(100, 'x'));
    const unsigned char two[] = {'o', 'k'};
    IsolatedStorageFileStream out = store.OpenFile("CurrentGame", FileMode::Create);
    out.Write(two, 0, 2);
    out.Close();
    EXPECT_EQ(fs::file_size(storageRoot() / "CurrentGame"), 2u);
}

TEST_F(StorageTest, DestroyingAStreamFlushesWhatWasWritten)
{
    const IsolatedStorageFile store = IsolatedStorageFile::GetUserStoreForApplication();
    const unsigned char data[] = {'a', 'b', 'c', 'd'};
    {
        // There is no Close: leaving the block destroys the stream, and that alone must put the
        // bytes on disk. Offset 1 with count 3 selects b, c and d.
        IsolatedStorageFileStream out = store.OpenFile("f", FileMode::Create);
        out.Write(data, 1, 3);
    }
    std::ifstream in(storageRoot() / "f", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "bcd");
}

TEST_F(StorageTest, SubdirectoriesAreCreatedForNestedNames)
{
    const IsolatedStorageFile store = IsolatedStorageFile::GetUserStoreForApplication();
    store.OpenFile("sub/deeper/b.dat", FileMode::Create).Close();
    EXPECT_TRUE(fs::is_regular_file(storageRoot() / "sub" / "deeper" / "b.dat"));
    EXPECT_TRUE(store.FileExists("sub/deeper/b.dat"));
    EXPECT_FALSE(store.FileExists("sub")) << "a directory is not a file";
}

TEST_F(StorageTest, FailureMessagesNameTheFullPath)
{
    const IsolatedStorageFile store = IsolatedStorageFile::GetUserStoreForApplication();
    const std::string missing = (storageRoot() / "missing.dat").string();
    EXPECT_EQ(isolatedMessage([&] { store.OpenFile("missing.dat", FileMode::Open); }),
              "Failed to open isolated storage file: " + missing);

    writeRaw(storageRoot() / "ro.dat", "abcd");
    // The arguments of the write below are valid, so this is the failure that names the path, not
    // the refusal of bad arguments, whose message has no path.
    IsolatedStorageFileStream readOnly = store.OpenFile("ro.dat", FileMode::Open);
    const unsigned char byte[] = {1};
    EXPECT_EQ(isolatedMessage([&] { readOnly.Write(byte, 0, 1); }),
              "Failed to write isolated storage file: " + (storageRoot() / "ro.dat").string());

    // A directory with entries cannot be removed without recursion, whatever rights the user has,
    // which makes the delete fail dependably.
    fs::create_directories(storageRoot() / "full" / "inside");
    writeRaw(storageRoot() / "full" / "inside" / "x", "x");
    EXPECT_EQ(isolatedMessage([&] { store.DeleteFile("full"); }),
              "Failed to delete isolated storage file: " + (storageRoot() / "full").string());
}

TEST_F(StorageTest, BadWriteArgumentsAndClosedStreamsAreRefused)
{
    const IsolatedStorageFile store = IsolatedStorageFile::GetUserStoreForApplication();
    IsolatedStorageFileStream out = store.OpenFile("w.dat", FileMode::Create);
    const unsigned char data[] = {1, 2, 3};
    const std::string invalid = "Invalid write operation on isolated storage stream.";
    // Each call breaks one condition: a negative count, a negative offset, a null buffer and,
    // after Close, a stream that is no longer open.
    EXPECT_EQ(isolatedMessage([&] { out.Write(data, 0, -1); }), invalid);
    EXPECT_EQ(isolatedMessage([&] { out.Write(data, -1, 1); }), invalid);
    EXPECT_EQ(isolatedMessage([&] { out.Write(nullptr, 0, 1); }), invalid);
    out.Close();
    EXPECT_EQ(isolatedMessage([&] { out.Write(data, 0, 1); }), invalid);
}

TEST_F(StorageTest, ReadsReturnWhatIsThereAndRefuseBadArguments)
{
    const IsolatedStorageFile store = IsolatedStorageFile::GetUserStoreForApplication();
    writeRaw(storageRoot() / "four", "wxyz");
    IsolatedStorageFileStream in = store.OpenFile("four", FileMode::Open);
    unsigned char buffer[10] = {};
    // The three refused reads must leave the position alone, or the next read could not return all
    // 4 bytes.
    EXPECT_EQ(in.Read(nullptr, 0, 4), 0);
    EXPECT_EQ(in.Read(buffer, -1, 4), 0);
    EXPECT_EQ(in.Read(buffer, 0, -4), 0);
    EXPECT_EQ(in.Read(buffer, 0, 10), 4);
    EXPECT_EQ(in.Read(buffer, 0, 10), 0) << "at the end";
    in.Close();
    EXPECT_EQ(in.Read(buffer, 0, 10), 0);
    EXPECT_EQ(in.getLengthProperty(), 4) << "the length is the size on disk";
}

TEST_F(StorageTest, DeletingAMissingFileIsNotAnError)
{
    const IsolatedStorageFile store = IsolatedStorageFile::GetUserStoreForApplication();
    EXPECT_NO_THROW(store.DeleteFile("never-written"));
    writeRaw(storageRoot() / "gone", "1");
    store.DeleteFile("gone");
    EXPECT_FALSE(store.FileExists("gone"));
}

TEST_F(StorageTest, NamesCannotReachOutsideTheStorageDirectory)
{
    const IsolatedStorageFile store = IsolatedStorageFile::GetUserStoreForApplication();
    writeRaw(work / "outside.dat", "keep me");
    const std::string absolute = (work / "outside.dat").string();
    // Three ways out: a direct step up, a climb behind a subdirectory (down one level, then up
    // two), and an absolute path, which the / operator of fs::path would let replace the root.
    for (const std::string& name : {std::string("../outside.dat"), std::string("sub/../../outside.dat"), absolute}) {
        // A query answers false even though the file exists on disk; opening and deleting throw
        // instead.
        EXPECT_FALSE(store.FileExists(name)) << name;
        EXPECT_THROW(store.OpenFile(name, FileMode::Create), IsolatedStorageException) << name;
        EXPECT_THROW(store.DeleteFile(name), IsolatedStorageException) << name;
    }
    // Create would have emptied the file and DeleteFile removed it, so its content shows that
    // neither got through.
    std::ifstream in(work / "outside.dat");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");
    // Dots that stay inside are ordinary names.
    store.OpenFile("sub/../inside.dat", FileMode::Create).Close();
    EXPECT_TRUE(store.FileExists("inside.dat"));
}

TEST_F(StorageTest, TitleFilesReadWholeWithoutConversion)
{
    writeRaw(work / "worlds" / "abc.txt", "abc");
    writeRaw(work / "worlds" / "empty.txt", "");
    // A converting reader would drop the byte order mark or fold CR LF into LF; both must come
    // back unchanged.
    writeRaw(work / "worlds" / "bom.txt", "\xEF\xBB\xBFline1\r\nline2");

    System::IO::FileStream abc("worlds/abc.txt");
    EXPECT_EQ(abc.getLengthProperty(), 3);
    EXPECT_EQ(System::IO::StreamReader(&abc).ReadToEnd(), "abc");

    System::IO::FileStream empty("worlds/empty.txt");
    EXPECT_EQ(System::IO::StreamReader(&empty).ReadToEnd(), "");

    System::IO::FileStream bom("worlds/bom.txt");
    EXPECT_EQ(System::IO::StreamReader(&bom).ReadToEnd(), "\xEF\xBB\xBFline1\r\nline2");
    bom.Close();
    EXPECT_FALSE(bom.IsOpen());
    unsigned char buffer[4];
    EXPECT_EQ(bom.Read(buffer, 0, 4), 0);

    // A reader without a stream behaves like one over an empty file.
    EXPECT_EQ(System::IO::StreamReader(nullptr).ReadToEnd(), "");
}

TEST_F(StorageTest, MissingTitleFileNamesThePath)
{
    // The message repeats the path as it was passed, here relative, whereas storage errors give
    // the full path.
    try {
        System::IO::FileStream("worlds/world999.txt");
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Failed to open file: worlds/world999.txt");
    }
}
