// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/about/DataFiles.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using namespace qarmel;

namespace {

// A fresh installation tree: prefix/bin holds the program, prefix/share/qarmel its data.
class DataFilesTest : public testing::Test {
protected:
    // Each test gets its own folder, named after the test and wiped first, so files left by an
    // earlier run or by another test never count.
    void SetUp() override
    {
        prefix = fs::temp_directory_path()
                 / (std::string("qarmel-data-") + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(prefix);
        fs::create_directories(bin());
    }
    void TearDown() override { fs::remove_all(prefix); }

    fs::path bin() const { return prefix / "bin"; }
    fs::path shared() const { return prefix / "share" / "qarmel"; }

    // Creates missing parent folders and writes one byte so the file exists.
    static void touch(const fs::path &file)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "x";
    }

    fs::path prefix;
};

} // namespace

TEST_F(DataFilesTest, LooksBesideTheProgramFirstThenInTheInstalledDataFolder)
{
    // Candidates come in search order: beside the program first, then the shared data folder.
    // kGuideFileName resolves here to help/index.html.
    const auto places = dataFilePlaces(bin(), kGuideFileName);
    EXPECT_EQ(places[0], bin() / "help" / "index.html");
    EXPECT_EQ(places[1], shared() / "help" / "index.html");
}

// With neither file present nothing is found. The shared copy is found when it is alone, and once
// both exist the one beside the program wins.
TEST_F(DataFilesTest, FindsWhicheverPlaceHoldsTheFile)
{
    EXPECT_FALSE(findDataFile(bin(), kMusicFileName));
    touch(shared() / kMusicFileName);
    EXPECT_EQ(findDataFile(bin(), kMusicFileName), shared() / kMusicFileName);
    touch(bin() / kMusicFileName);
    EXPECT_EQ(findDataFile(bin(), kMusicFileName), bin() / kMusicFileName);
}

// A folder bearing the file's name is passed over, so a folder never counts as the file.
TEST_F(DataFilesTest, AFolderOfTheFilesNameIsNoFile)
{
    fs::create_directories(bin() / kMusicFileName);
    EXPECT_FALSE(findDataFile(bin(), kMusicFileName));
}

TEST_F(DataFilesTest, DocumentationPageFallsBackToThePlaceBesideTheProgram)
{
    // With no page anywhere, the path beside the program still comes back, so the caller always
    // gets a path; the shared page is used once it exists.
    EXPECT_EQ(documentationPage(bin()), bin() / "help" / "index.html");
    touch(shared() / "help" / "index.html");
    EXPECT_EQ(documentationPage(bin()), shared() / "help" / "index.html");
}
