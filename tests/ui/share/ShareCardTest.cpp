/*
 * Takes one share card through its whole life on a headless engine: it is rendered from a
 * background, from a given picture and from a caption with a number, and then shared as a file. A
 * render is only requested at first and arrives through a callback at the end of the frame, so
 * RunFrame has to come before the texture is read. The steps build on one another, since they
 * share the engine, the card and a scratch folder. That folder is set before the engine starts and
 * removed after it is gone.
 */
#include "TestPaths.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/HeadlessEngine.h"
#include "platform/DataFolder.h"
#include "platform/sharing/Sharing.h"
#include "ui/share/ScreenShotSharing.h"
#include "ui/share/ScreenshotSharingItem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

fs::path GameAssets() {
    return Tests::Root() / "assets";
}

TEST(ShareCardTest, ACardIsTheCanvasItsCameraDrawsAtTheBackgroundsSizeSharedAsJpeg) {
    fs::path folder = Tests::ScratchFolder("share");
    // Files left by an earlier run would break the check that nothing has been written yet, and
    // the later count of shared copies.
    fs::remove_all(folder);
    Platform::SetDataFolder(folder);
    Preferences::Open(folder);
    EngineOptions options = Game::HeadlessOptions(GameAssets());
    options.display = DisplayOptions{.visible = false};
    auto engine = Game::MakeHeadlessEngine(options);

    SceneObject* card = SceneObject::Instantiate(*Resources::Load<SceneObject>("Prefabs/Ads/ShareCardResult"));
    auto* composer = card->GetComponent<ScreenShotSharing>();
    ASSERT_NE(composer, nullptr);
    composer->ShareScreenShot(nullptr);
    EXPECT_FALSE(fs::exists(folder / ScreenShotSharing::ScreenFileName)) << "nothing to share before a card";

    // A background of its own: a 1024 x 512 picture gives a card of that size.
    Image wide;
    wide.width = 1024;
    wide.height = 512;
    // Four bytes a pixel, all 200 with alpha included, make 2,097,152 bytes. The cast has the
    // product worked out as size_t instead of int.
    wide.pixels.assign(static_cast<size_t>(wide.width) * wide.height * 4, 200);
    std::unique_ptr<Texture> wideTexture = Texture::FromImage(wide, TextureFilter::Linear);
    // Emptied so that the random choice has nothing to put in place of the texture set on the next
    // line. That texture stays owned by wideTexture.
    composer->m_possibleSpritePathes.clear();
    composer->m_screenImage->texture = wideTexture.get();
    Texture* rendered = nullptr;
    composer->SetTranslatedScoreText("Best run");
    composer->GenerateRandomScreenshot(1234.5f, [&rendered](Texture* t) { rendered = t; });
    EXPECT_EQ(rendered, nullptr) << "delivered at the end of the frame";
    engine->RunFrame(1.0 / 60, true);
    ASSERT_NE(rendered, nullptr);
    EXPECT_EQ(rendered->Width(), 1024);
    EXPECT_EQ(rendered->Height(), 512);
    EXPECT_EQ(composer->m_screenText->text, "1235") << "the score with no decimals, rounded half away";
    EXPECT_EQ(composer->m_scoreText->text, "Best run");
    RenderTexture* target = composer->m_screenCamera->TargetTexture();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Width(), 1024);
    EXPECT_FALSE(target->HasDepthBuffer()) << "a flat card draws without depth";
    // The card is the canvas drawn by its camera: its panel is white where the background is grey.
    const Image* picture = composer->PictureOf(rendered);
    ASSERT_NE(picture, nullptr);
    // Reads the first of a pixel's four bytes, with the rows stored one after another: (100, 256)
    // in a picture 1024 wide is byte (256 * 1024 + 100) * 4 = 1,048,976.
    auto at = [picture](int x, int y) { return picture->pixels[(static_cast<size_t>(y) * picture->width + x) * 4]; };
    EXPECT_NEAR(at(100, 256), 205, 15) << "the background, grey";
    EXPECT_GT(at(752, 380), 245) << "the panel beside the caption";

    // A given picture of another size replaces the camera's render texture; the texts go, the second logo shows.
    Image tall;
    tall.width = 540;
    tall.height = 660;
    tall.pixels.assign(static_cast<size_t>(tall.width) * tall.height * 4, 90);
    std::unique_ptr<Texture> tallTexture = Texture::FromImage(tall, TextureFilter::Linear);
    Texture* second = nullptr;
    composer->GenerateRandomScreenshot(tallTexture.get(), true, [&second](Texture* t) { second = t; });
    engine->RunFrame(1.0 / 60, true);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, rendered) << "every render makes a new texture";
    EXPECT_EQ(second->Width(), 540);
    EXPECT_EQ(second->Height(), 660);
    EXPECT_NE(composer->m_screenCamera->TargetTexture(), target);
    EXPECT_EQ(composer->m_screenCamera->TargetTexture()->Height(), 660);
    EXPECT_EQ(composer->m_screenText->text, "");
    EXPECT_EQ(composer->m_scoreText->text, "");
    EXPECT_FALSE(composer->m_logoImage->Owner().ActiveSelf());
    EXPECT_TRUE(composer->m_secondLogoImage->Owner().ActiveSelf());
    EXPECT_FALSE(composer->m_screenText->Owner().Parent()->ActiveSelf()) << "a picture alone shows no empty panel";

    // A menu card's caption is its format with an empty argument, whatever the argument's form; the first logo.
    composer->GenerateRandomScreenshot("Total {0:N0}", 12.4f, false, nullptr);
    // The number goes to the score text alone, where 12.4 becomes 12, and the placeholder in the
    // caption is left blank.
    EXPECT_EQ(composer->m_screenText->text, "Total ");
    EXPECT_EQ(composer->m_scoreText->text, "12");
    EXPECT_TRUE(composer->m_logoImage->Owner().ActiveSelf());
    EXPECT_FALSE(composer->m_secondLogoImage->Owner().ActiveSelf());
    EXPECT_TRUE(composer->m_screenText->Owner().Parent()->ActiveSelf());
    // Lets the third render finish, although it has no callback, before sharing starts.
    engine->RunFrame(1.0 / 60, true);

    // Shares the first texture, which must still be usable after two later renders; the file's
    // width of 1024 shows that it is that one.
    composer->ShareScreenShot(rendered);
    std::ifstream file(folder / ScreenShotSharing::ScreenFileName, std::ios::binary);
    const int soi0 = file.get(), soi1 = file.get();
    EXPECT_EQ(soi0, 0xFF) << "JPEG data under the .png name";
    EXPECT_EQ(soi1, 0xD8);
    // Closed before the file is loaded again and later removed, since some platforms refuse to
    // delete an open file.
    file.close();
    EXPECT_EQ(Image::Load(folder / ScreenShotSharing::ScreenFileName).width, 1024);
    ASSERT_TRUE(fs::is_directory(folder / Platform::Sharing::Activity::SharedFolder));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / Platform::Sharing::Activity::SharedFolder),
                            fs::directory_iterator{}),
              1);
    // A card that cannot be written is not sent: the folder in the way of the file keeps the share from leaving.
    fs::remove(folder / ScreenShotSharing::ScreenFileName);
    // The file had to go first, as create_directory does not replace one. A folder of that name
    // makes the write fail whatever rights the test runs with.
    fs::create_directory(folder / ScreenShotSharing::ScreenFileName);
    const int errors = Log::ErrorCount();
    composer->ShareScreenShot(rendered);
    EXPECT_EQ(Log::ErrorCount(), errors + 1) << "the failed write is logged, and no send is tried";
    // Still one, the copy left by the first share.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / Platform::Sharing::Activity::SharedFolder),
                            fs::directory_iterator{}),
              1);
    SceneObject::DestroyNow(card);

    // 0.25 out of 0.5 is half-way, and the sine curve turns that into sin(pi / 4), about 0.707,
    // where a linear one would give 0.5.
    EXPECT_FLOAT_EQ(ScreenshotSharingItem::GetCoeff(ScreenshotSharingItem::LerpType::Sinerp, 0.25f, 0.5f),
                    std::sin(0.5f * 3.14159265f / 2));
    // The world quits and the resources are cleared while the engine still exists; the folder goes
    // last, when the engine no longer uses it.
    engine->world().Quit();
    Resources::Clear();
    engine.reset();
    fs::remove_all(folder);
}

}  // namespace
