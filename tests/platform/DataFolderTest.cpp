#include "TestPaths.h"
#include "engine/system/FileReplace.h"
#include "engine/system/FileText.h"
#include "platform/DataFolder.h"
#include "platform/DataLock.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

class DataFolderTest : public ::testing::Test {
public:
    DataFolderTest() : folder(Tests::ScratchFolder("data")) {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~DataFolderTest() override { fs::remove_all(folder); }

protected:
    fs::path folder;
};

TEST_F(DataFolderTest, OneCopyHoldsTheFolderUntilItEnds) {
    {
        Platform::DataLock first(folder);
        EXPECT_TRUE(first.Held());
        Platform::DataLock second(folder);
        EXPECT_FALSE(second.Held());
        EXPECT_TRUE(second.Busy());
    }
    Platform::DataLock again(folder);
    EXPECT_TRUE(again.Held());
    // A folder that cannot hold the lock file is not taken for another copy.
    std::ofstream(folder / "plain") << "x";
    Platform::DataLock nowhere(folder / "plain");
    EXPECT_FALSE(nowhere.Held());
    EXPECT_FALSE(nowhere.Busy());
}

TEST_F(DataFolderTest, AReplacedFileIsTheNewOneOrStaysTheOld) {
    std::string why;
    const fs::path file = folder / "scores.json";
    ASSERT_TRUE(ReplaceFile(file, "first", why)) << why;
    ASSERT_TRUE(ReplaceFile(file, "second", why)) << why;
    EXPECT_EQ(ReadFileText(file), "second");
    EXPECT_FALSE(fs::exists(folder / "scores.json.tmp"));
    // A folder in the temporary file's place makes the write fail, even for root: the old file stays whole.
    fs::create_directory(folder / "scores.json.tmp");
    EXPECT_FALSE(ReplaceFile(file, "third", why));
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(ReadFileText(file), "second");
}

}  // namespace
