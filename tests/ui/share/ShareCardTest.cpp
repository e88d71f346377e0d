#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "game/Game.h"
#include "platform/DataFolder.h"
#include "platform/sharing/Sharing.h"
#include "ui/share/ScreenShotSharing.h"
#include "ui/share/ScreenshotSharingItem.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

fs::path GameAssets() {
    return fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "assets";
}

TEST(ShareCardTest, ACardIsRenderedAtTheEndOfTheFrameAndSharedAsJpegIntoTheSharedFolder) {
    fs::path folder = fs::temp_directory_path() / ("tg-share-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    Platform::SetDataFolder(folder);
    Preferences::Open(folder);
    EngineOptions options;
    options.display = DisplayOptions{.visible = false};
    options.audio = false;
    options.assets = GameAssets();
    auto engine = std::make_unique<Engine>(options);
    RegisterEngineTypes();
    Game::RegisterTypes();

    SceneObject* holder = SceneObject::Create("Share");
    auto* composer = holder->AddComponent<ScreenShotSharing>();
    composer->m_possibleSpritePathes = {"Share/Lagoon"};
    composer->m_cardSize = {1024, 512};
    composer->ShareScreenShot(nullptr);
    EXPECT_FALSE(fs::exists(folder / ScreenShotSharing::ScreenFileName)) << "nothing to share before a card";

    Texture* card = nullptr;
    composer->SetTranslatedScoreText("Best run");
    composer->GenerateRandomScreenshot(1234.4f, [&card](Texture* t) { card = t; });
    EXPECT_EQ(card, nullptr) << "delivered at the end of the frame";
    engine->RunFrame(1.0 / 60, true);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Width(), 1024);
    EXPECT_EQ(card->Height(), 512);
    ASSERT_NE(composer->PictureOf(card), nullptr);

    composer->ShareScreenShot(card);
    Image written = Image::Load(folder / ScreenShotSharing::ScreenFileName);
    EXPECT_EQ(written.width, 1024) << "JPEG data under the .png name";
    ASSERT_TRUE(fs::is_directory(folder / Platform::Sharing::Activity::SharedFolder));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / Platform::Sharing::Activity::SharedFolder),
                            fs::directory_iterator{}),
              1);
    // A card that cannot be written is not sent: the folder in the way of the file keeps the share from leaving.
    fs::remove(folder / ScreenShotSharing::ScreenFileName);
    fs::create_directory(folder / ScreenShotSharing::ScreenFileName);
    const int errors = Log::ErrorCount();
    composer->ShareScreenShot(card);
    EXPECT_GT(Log::ErrorCount(), errors) << "the failed write is logged";
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / Platform::Sharing::Activity::SharedFolder),
                            fs::directory_iterator{}),
              1);

    // A menu card's caption is its format with an empty argument, whatever the argument's form.
    composer->GenerateRandomScreenshot("Total {0:N0}", 12.4f, true, nullptr);
    EXPECT_EQ(composer->m_screenText, "Total");
    EXPECT_EQ(composer->m_scoreText, "12");
    engine->RunFrame(1.0 / 60, true);

    EXPECT_FLOAT_EQ(ScreenshotSharingItem::GetCoeff(ScreenshotSharingItem::LerpType::Sinerp, 0.25f, 0.5f),
                    std::sin(0.5f * 3.14159265f / 2));
    engine->world().Quit();
    Resources::Clear();
    engine.reset();
    fs::remove_all(folder);
}

}  // namespace
