/*
 * Exercises sharing a picture through intents and content addresses, against a scratch folder on
 * disk. The fixture builds a data folder holding one picture, and its helpers turn a file into an
 * address and send it on the way the share card does. An address from the file provider goes into
 * an intent, and the activity copies the picture into shared-cards and raises an event with the
 * message for the player. The tests then try paths, addresses and intents that must end in a
 * SharingError. The root folder, data folder and preferences are global settings, so each test
 * sets them up anew.
 */
#include "TestPaths.h"
#include "core/localization/LocalizationTypes.h"
#include "core/localization/TextManager.h"
#include "core/sharing/SharingWrappers.h"
#include "engine/scene/World.h"
#include "engine/system/FileText.h"
#include "engine/system/Preferences.h"
#include "platform/DataFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using Platform::Sharing::SharingError;

class SharingTest : public ::testing::Test {
public:
    // The order matters: the wipe comes before SetDataFolder, and the picture is written last. An
    // ofstream makes no directories, so that write relies on the data folder being there again
    // after the wipe. The member data is built from root, so it must stay declared after it.
    SharingTest() : root(Tests::ScratchFolder("share")), data(root / "data") {
        RegisterLocalizationTypes();
        Resources::SetRoot(Tests::Root() / "assets");
        Preferences::Open({});
        fs::remove_all(root);
        Platform::SetDataFolder(data);
        // The space after the second escape ends it; a letter a directly behind it would be read
        // as one more hex digit.
        std::ofstream(data / "LastScreen.png", std::ios::binary) << "\xFF\xD8 a picture";
        Localization::TextManager::GetComponentOnly()->m_useOnlyDefaults = true;
    }
    // The world quits while resources and files still exist, and the folder goes last.
    ~SharingTest() override {
        world.Quit();
        Resources::Clear();
        fs::remove_all(root);
    }

protected:
    // The authority must be the application id plus ".fileprovider"; another one is refused. A
    // file that the provider will not serve makes this throw SharingError, which the tests below
    // rely on.
    Sharing::Uri UriOf(const fs::path& file) {
        Platform::Sharing::Context context = Sharing::Activity::Current().GetApplicationContext();
        return Sharing::FileProvider::GetUriForFile(context, context.applicationId + ".fileprovider", file);
    }
    /// The share card's sequence of calls.
    void Share(const fs::path& file) {
        // The grant flag, the send action and the stream are all required by StartActivity;
        // leaving one out makes it throw. The type says JPEG although the source is named .png,
        // and the saved card ends in .jpg.
        Sharing::Intent intent;
        intent.SetFlags(Sharing::Intent::FLAG_GRANT_READ_URI_PERMISSION)
            .SetAction(Sharing::Intent::ACTION_SEND)
            .PutExtra(Sharing::Intent::EXTRA_STREAM, UriOf(file))
            .SetType("image/jpeg");
        Sharing::Activity::Current().StartActivity(intent);
    }

    World world;
    fs::path root;
    fs::path data;
};

TEST_F(SharingTest, ASharedPictureIsCopiedToSharedCardsAndThePlayerIsToldWhere) {
    std::vector<std::string> told;
    // The handler holds a reference to the local list, so it must be removed before this function
    // returns. RemoveAll therefore stands ahead of the ASSERT lines, which can leave the test
    // early.
    Sharing::Activity::EventCardSaved().Add(this, [&told](const std::string& message) { told.push_back(message); });
    // The path in the address is relative to the data folder, so no folder of the disk shows in
    // it.
    EXPECT_EQ(UriOf(data / "LastScreen.png").Object()->ToString(), "content://tumblegate.fileprovider/LastScreen.png");
    Share(data / "LastScreen.png");
    Share(data / "LastScreen.png");
    Sharing::Activity::EventCardSaved().RemoveAll(this);

    std::vector<fs::path> cards;
    for (const auto& entry : fs::directory_iterator(data / "shared-cards")) cards.push_back(entry.path());
    ASSERT_EQ(cards.size(), 2u);  // the second share did not replace the first
    ASSERT_EQ(told.size(), 2u);
    for (const fs::path& card : cards) {
        EXPECT_EQ(card.extension(), ".jpg");
        EXPECT_EQ(ReadFileText(card), "\xFF\xD8 a picture");
        // Directory iteration has no fixed order, so each card may match either of the two
        // messages.
        bool named =
            told[0] == "Your card is saved as " + card.string() || told[1] == "Your card is saved as " + card.string();
        EXPECT_TRUE(named) << told[0] << " / " << told[1];
    }
}

TEST_F(SharingTest, OnlyFilesOfTheDataFolderAreServed) {
    std::ofstream(root / "secret.txt") << "not the game's";
    fs::create_directories(data / "sub");
    // The link lies inside the data folder but leads outside it, so comparing the plain path would
    // not be enough to refuse it.
    fs::create_symlink(root / "secret.txt", data / "link.txt");
    Platform::Sharing::Context context = Sharing::Activity::Current().GetApplicationContext();
    // The second path begins with the data folder, yet its two ".." steps climb from data/sub to
    // root and reach secret.txt there. The last two are inside the folder but are a missing file
    // and a directory.
    for (const fs::path& file : {root / "secret.txt", data / "sub" / ".." / ".." / "secret.txt", data / "link.txt",
                                 data / "missing.png", data / "sub"})
        EXPECT_THROW(UriOf(file), SharingError) << file;
    EXPECT_THROW(Sharing::FileProvider::GetUriForFile(context, "other.fileprovider", data / "LastScreen.png"),
                 SharingError);

    // Addresses that the provider did not hand out.
    for (const char* forged :
         {"content://tumblegate.fileprovider/..%2Fsecret.txt", "content://tumblegate.fileprovider/sub/../../secret.txt",
          "content://other.fileprovider/LastScreen.png", "file:///etc/passwd",
          "content://tumblegate.fileprovider/link.txt", "content://tumblegate.fileprovider/bad%2"})
        EXPECT_THROW(Platform::Sharing::FileProvider::FileForUri(context, Platform::Sharing::Uri::Parse(forged)),
                     SharingError)
            << forged;
    // The way back yields the resolved path, hence the comparison with the canonical form.
    EXPECT_EQ(Platform::Sharing::FileProvider::FileForUri(context, *UriOf(data / "LastScreen.png").Object()),
              fs::canonical(data / "LastScreen.png"));
}

TEST_F(SharingTest, AnIntentWithoutSendPermissionOrStreamIsRefused) {
    Sharing::Uri uri = UriOf(data / "LastScreen.png");
    // Each of the three intents lacks or changes just one requirement, so a refusal can be traced
    // to it.
    Sharing::Intent noPermission;
    noPermission.SetAction(Sharing::Intent::ACTION_SEND).PutExtra(Sharing::Intent::EXTRA_STREAM, uri);
    Sharing::Intent noStream;
    noStream.SetFlags(Sharing::Intent::FLAG_GRANT_READ_URI_PERMISSION).SetAction(Sharing::Intent::ACTION_SEND);
    Sharing::Intent otherAction;
    otherAction.SetFlags(Sharing::Intent::FLAG_GRANT_READ_URI_PERMISSION)
        .SetAction("view")
        .PutExtra(Sharing::Intent::EXTRA_STREAM, uri);
    for (const Sharing::Intent* intent : {&noPermission, &noStream, &otherAction})
        EXPECT_THROW(Sharing::Activity::Current().StartActivity(*intent), SharingError);
    // A missing folder is as good as an empty one. The exists test comes first because is_empty
    // throws for a path that does not exist.
    EXPECT_FALSE(fs::exists(data / "shared-cards") && !fs::is_empty(data / "shared-cards"));
}

}  // namespace
