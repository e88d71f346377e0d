/*
 * Checks how player settings reach the outputs, how boolean preferences are read, and when the
 * generic profile holder writes its record. The first two use the fixture's running profile; the
 * last registers a small record and holder of its own and compares the stored text before and
 * after start and release.
 */
#include "ProgressionFixture.h"
#include "progression/profile/GenericProfile.h"
#include "progression/profile/ProfilePrefs.h"

namespace Tests {

/// A record of the generic holder at version 2: a fresh one (version 1) wants saving.
class GameRecord : public Core::Utils::Game::ProfileData {
public:
    static void Describe(Type<GameRecord>& type) {
        type.Base<Core::Utils::Game::ProfileData>().Field("m_coins", &GameRecord::m_coins);
    }
    // Records stored with a lower m_version than this count as outdated and are saved at start-up.
    int Version() const override { return 2; }
    int m_coins = 5;
};

class GameProfile : public Core::Utils::Game::Profile<GameProfile, GameRecord> {
public:
    static void Describe(Type<GameProfile>& type) { type.Base<Component>(); }
    // The preference key that holds the record's JSON; the test reads and writes the same key
    // directly.
    std::string MainSaveKey() const override { return "GameProfile"; }
};

}  // namespace Tests

namespace {

using namespace Tests;

class SettingsTest : public ProgressionTest {};

TEST_F(SettingsTest, SwitchesApplyAtOnceAndStoredOnesApplyAtStartUp) {
    Settings& settings = Holder().Settings();
    EXPECT_TRUE(outputs.gyroscope);  // the profile's start-up enables it from the setting
    // With the hardware gone the effective answer turns false while the stored wish stays true, so
    // the setting survives a device that cannot follow it for now.
    outputs.gyroscopeAvailable = false;
    EXPECT_FALSE(settings.IsAccelerometerUse());
    EXPECT_TRUE(settings.IsAccelerometerUseOrigin());
    outputs.gyroscopeAvailable = true;
    settings.SetAccelerometerUse(false);
    EXPECT_FALSE(outputs.gyroscope);
    // Music carries the ad network's sound with it, which is why adSound is checked here, before
    // the sound effects are switched off.
    settings.SetMusicEnabled(false);
    EXPECT_FALSE(outputs.music);
    EXPECT_FALSE(outputs.adSound);
    settings.SetSoundsEnabled(false);
    EXPECT_FALSE(outputs.sound);

    Profile::FreeInstance();
    Preferences::Open(m_folder);
    // Everything is set to true by hand, so the false values below can only come from the start-up
    // applying the stored settings.
    outputs.music = outputs.sound = outputs.gyroscope = outputs.adSound = true;
    Profile::InitInstance();
    EXPECT_FALSE(outputs.music);
    EXPECT_FALSE(outputs.sound);
    EXPECT_FALSE(outputs.gyroscope);
    EXPECT_TRUE(outputs.adSound);  // the ad network follows only the player's changes
}

TEST_F(SettingsTest, PreferenceFlagsAreTheIntegerOne) {
    // A stored 2 reads as false even with a default of true: the value is compared with 1, and the
    // default counts only when the key is missing.
    Preferences::Get().SetInt("Flag", 2);
    EXPECT_FALSE(ProfilePrefs::PrefsExt::GetBool("Flag", true));
    EXPECT_TRUE(ProfilePrefs::PrefsExt::GetBool("Missing", true));
    EXPECT_FALSE(ProfilePrefs::PrefsExt::GetBool("Missing", false));
    ProfilePrefs::PrefsExt::SetBool("Flag", true);
    EXPECT_TRUE(ProfilePrefs::PrefsExt::GetBool("Flag", false));
    EXPECT_FALSE(ProfileData::TutorialIsDone());
    Preferences::Get().SetInt("ScenarioFirstInGameHintsShowed", 1);
    EXPECT_TRUE(ProfileData::TutorialIsDone());
}

TEST_F(SettingsTest, TheGenericHolderReadsItsRecordBeforeItWritesOne) {
    TypeRegistry::Register<GameRecord>("Tests.GameRecord");
    TypeRegistry::Register<GameProfile>("Tests.GameProfile");
    // The spaces in this text are deliberate. The holder writes compact JSON, so the spacing shows
    // whether the stored text was rewritten or left alone.
    Preferences::Get().SetString("GameProfile", R"({"m_version": 0, "m_coins": 40})");
    GameProfile::InitInstance();
    // The stored record below version 2 wants saving: it is saved as read, not replaced by a fresh one.
    EXPECT_EQ(GameProfile::Instance().Data().m_coins, 40);
    // Saving keeps the version that was read: m_version stays 0 and is not raised to 2.
    EXPECT_EQ(Preferences::Get().GetString("GameProfile"), R"({"m_version":0,"m_coins":40})");
    GameProfile::FreeInstance();

    Preferences::Get().SetString("GameProfile", R"({"m_version": 2, "m_coins": 41})");
    GameProfile::InitInstance();
    // A record already at version 2 is not written at start, so the spaces are still there;
    // releasing the holder then saves it and they vanish.
    EXPECT_EQ(Preferences::Get().GetString("GameProfile"), R"({"m_version": 2, "m_coins": 41})");
    GameProfile::FreeInstance();
    EXPECT_EQ(Preferences::Get().GetString("GameProfile"), R"({"m_version":2,"m_coins":41})");

    Preferences::Get().DeleteKey("GameProfile");
    GameProfile::InitInstance();  // nothing stored: the fresh record saves itself
    EXPECT_EQ(Preferences::Get().GetString("GameProfile"), R"({"m_version":1,"m_coins":5})");
    GameProfile::FreeInstance();
}

}  // namespace
