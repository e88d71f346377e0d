/*
 * Composes a card from a background, texts and a logo, renders it through its own camera into a
 * texture, and sends it on as an image file. The GenerateRandomScreenshot overloads fill the
 * widgets and end in CaptureScreenshot, whose routine draws, waits for the end of the frame, draws
 * again, stores texture and pixels and calls back with the texture. ShareScreenShot then uses that
 * texture as the key to the stored pixels, so it must be one this object rendered.
 */
#include "ui/share/ScreenShotSharing.h"

#include "core/sharing/SharingWrappers.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/system/Log.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRenderer.h"
#include "platform/DataFolder.h"
#include "ui/panels/boards/MessageBoardManager.h"

void ScreenShotSharing::Describe(Type<ScreenShotSharing>& type) {
    type.Base<Component>()
        .Field("m_screenCamera", &ScreenShotSharing::m_screenCamera)
        .Field("m_screenImage", &ScreenShotSharing::m_screenImage)
        .Field("m_logoImage", &ScreenShotSharing::m_logoImage)
        .Field("m_secondLogoImage", &ScreenShotSharing::m_secondLogoImage)
        .Field("m_screenText", &ScreenShotSharing::m_screenText)
        .Field("m_scoreText", &ScreenShotSharing::m_scoreText)
        .Field("m_possibleSpritePathes", &ScreenShotSharing::m_possibleSpritePathes)
        .ResourcesPath()
        .Field("m_textBackings", &ScreenShotSharing::m_textBackings);
}

// The camera refers to m_renderTexture without owning it, so it is detached before the member is
// destroyed. A target set by other code is left in place.
ScreenShotSharing::~ScreenShotSharing() {
    if (Camera* camera = m_screenCamera.Get(); camera && camera->TargetTexture() == m_renderTexture.get())
        camera->SetTargetTexture(nullptr);
}

void ScreenShotSharing::SetTranslatedScoreText(const std::string& text) {
    if (Text* label = m_scoreText.Get()) label->SetText(text);
}

void ScreenShotSharing::UseLogos(bool useSecondImage) {
    // A logo is its image with the wordmark drawn over it: it shows or hides whole.
    if (UiImage* logo = m_logoImage.Get()) logo->Owner().SetActive(!useSecondImage);
    if (UiImage* logo = m_secondLogoImage.Get()) logo->Owner().SetActive(useSecondImage);
}

void ScreenShotSharing::SetBackground(Texture* sprite) {
    if (UiImage* background = m_screenImage.Get()) background->texture = sprite;
}

Texture* ScreenShotSharing::RandomBackground() const {
    // With no paths to pick from, the picture already on the card is kept.
    if (m_possibleSpritePathes.empty()) return m_screenImage ? m_screenImage->texture.Get() : nullptr;
    // The number drawn is used directly as an index, so the size is the exclusive end: three paths
    // give 0, 1 or 2.
    const std::string& path = m_possibleSpritePathes[Random::Range(0, static_cast<int>(m_possibleSpritePathes.size()))];
    Texture* picture = Resources::Load<Texture>(path);
    if (!picture) Log::Warning("the share card's background {} is missing", path);
    return picture;
}

// Here the score goes into m_screenText; m_scoreText and the logos stay as they were last set.
void ScreenShotSharing::GenerateRandomScreenshot(float score, Rendered callback) {
    if (Text* label = m_screenText.Get()) label->SetText(NumberFormat::Fixed(score, 0));
    SetBackground(RandomBackground());
    CaptureScreenshot(std::move(callback));
}

void ScreenShotSharing::GenerateRandomScreenshot(const std::string& scoreFormatter, float score, bool useSecondImage,
                                                 Rendered callback) {
    // The caption is the format with an empty argument: "{0}" and "{0:N0}" alike give way to nothing.
    std::string caption = scoreFormatter;
    // In "Score: {0:N0}!" the brace opens at 7 and closes at 12, so six characters go and "Score:
    // !" is left. The search resumes at the same position because the rest of the text has moved
    // up to it.
    for (size_t at = caption.find("{0"); at != std::string::npos; at = caption.find("{0", at)) {
        size_t close = caption.find('}', at);
        // An unclosed placeholder stays in the caption. Without this exit the loop would find it
        // at the same position forever.
        if (close == std::string::npos) break;
        caption.erase(at, close - at + 1);
    }
    if (Text* label = m_screenText.Get()) label->SetText(caption);
    if (Text* label = m_scoreText.Get()) label->SetText(NumberFormat::Fixed(score, 0));
    UseLogos(useSecondImage);
    SetBackground(RandomBackground());
    CaptureScreenshot(std::move(callback));
}

// Emptying both texts also makes ShowTextBackings hide the backings, so the card is just the
// picture and a logo.
void ScreenShotSharing::GenerateRandomScreenshot(Texture* sprite, bool useSecondImage, Rendered callback) {
    if (Text* label = m_screenText.Get()) label->SetText({});
    if (Text* label = m_scoreText.Get()) label->SetText({});
    SetBackground(sprite);
    UseLogos(useSecondImage);
    CaptureScreenshot(std::move(callback));
}

void ScreenShotSharing::GenerateRandomScreenshot(const std::string& path, Rendered callback) {
    Texture* sprite = Resources::Load<Texture>(path);
    // A missing picture is passed on as null, and Capture then ends without calling back.
    if (!sprite) Log::Warning("the share card's background {} is missing", path);
    GenerateRandomScreenshot(sprite, true, std::move(callback));
}

void ScreenShotSharing::ShowTextBackings() {
    // One non-empty text is enough to show all the backings. The texts must therefore be set
    // before CaptureScreenshot is called.
    const bool anyText = (m_screenText && !m_screenText->text.empty()) || (m_scoreText && !m_scoreText->text.empty());
    for (const Ref<SceneObject>& backing : m_textBackings)
        if (SceneObject* object = backing.Get()) object->SetActive(anyText);
}

void ScreenShotSharing::CaptureScreenshot(Rendered callback) {
    ShowTextBackings();
    StartRoutine(Capture(std::move(callback)));
}

void ScreenShotSharing::RenderCard() {
    Camera* camera = m_screenCamera.Get();
    // The camera draws first so that the canvases land on top of its picture. It is used without a
    // null test here, so callers check it beforehand.
    camera->Render();
    if (Engine::Exists())
        if (UiRenderSystem* interface = Engine::Get().uiRenderer()) interface->DrawCanvasesOf(*camera);
}

Routine ScreenShotSharing::Capture(Rendered callback) {
    Camera* camera = m_screenCamera.Get();
    Texture* background = m_screenImage ? m_screenImage->texture.Get() : nullptr;
    // The callback is not called on this path, so a caller must not count on an answer to each
    // request. The background is required because its size sets the size of the card.
    if (!camera || !background) {
        Log::Warning("the share card has no camera or no background picture: nothing is rendered");
        co_return;
    }
    const int w = background->Width(), h = background->Height();
    if (!camera->TargetTexture() || camera->TargetTexture()->Width() != w || camera->TargetTexture()->Height() != h) {
        // The card is a flat interface drawn in order: its target needs no depth buffer.
        std::unique_ptr<RenderTexture> target = RenderTexture::WithoutDepth(w, h);
        // The camera gets the new target before the move below destroys the old one, so it does
        // not point at a dead texture in between. A target that already has the right size is
        // reused.
        camera->SetTargetTexture(target.get());
        m_renderTexture = std::move(target);
    }
    RenderCard();
    co_await EndOfFrame{};
    // Drawn again: what the frame changed (a later request's texts) is what the texture shows.
    camera = m_screenCamera.Get();
    // The camera or its target may have gone during the wait, hence the fresh lookup; the routine
    // then ends without calling back.
    if (!camera || !camera->TargetTexture()) co_return;
    RenderCard();
    Image card = camera->TargetTexture()->ReadPixels();
    // Kept as RGB: the card is opaque.
    for (size_t i = 3; i < card.pixels.size(); i += 4) card.pixels[i] = 255;
    std::unique_ptr<Texture> texture = Texture::FromImage(card, TextureFilter::Linear);
    // The plain pointer is taken before ownership moves into m_textures. The move leaves the
    // address unchanged, so it serves both as the key in m_pictures and as the callback's
    // argument.
    Texture* rendered = texture.get();
    // Moved only after FromImage has read the pixels. They are kept beside the texture so that
    // sharing needs no readback.
    m_pictures[rendered] = std::move(card);
    m_textures.push_back(std::move(texture));
    if (callback) callback(rendered);
}

ScreenShotSharing* ScreenShotSharing::FindInScenes() {
    for (Scene* scene : World::Get().LoadedScenes())
        for (size_t i = 0; i < scene->RootCount(); ++i)
            if (auto* composer = scene->Root(i)->GetComponentInChildren<ScreenShotSharing>(true)) return composer;
    return nullptr;
}

// The pointer is only compared as a key and not dereferenced, so null or an unknown texture simply
// gives null.
const Image* ScreenShotSharing::PictureOf(const Texture* texture) const {
    auto found = m_pictures.find(texture);
    return found == m_pictures.end() ? nullptr : &found->second;
}

void ScreenShotSharing::ShareScreenShot(Texture* texture) {
    const Image* picture = PictureOf(texture);
    if (!picture) {
        Log::Warning("there is no rendered card to share");
        return;
    }
    std::filesystem::path path = Platform::DataFolder() / ScreenFileName;
    // JPEG data under the ".png" name the phone's share expects.
    if (!picture->SaveJpeg(path, 92)) {
        Log::Error("the share card cannot be written to {}: nothing is sent", path.string());
        return;
    }
    ShareToInstalledApps(path.string());
}

// Returns true once the activity has started without an exception, which does not mean that the
// player sent the card. A SharingError is logged and becomes false; other exceptions pass through
// to the caller.
bool ScreenShotSharing::ShareToInstalledApps(const std::string& path) {
    try {
        Sharing::Activity activity = Sharing::Activity::Current();
        Platform::Sharing::Context context = activity.GetApplicationContext();
        Sharing::Uri uri = Sharing::FileProvider::GetUriForFile(context, context.applicationId + ".fileprovider", path);
        Sharing::Intent intent;
        // The receiving app gets read access to this one URI; without the flag it could not open
        // the app's own file.
        intent.SetFlags(Sharing::Intent::FLAG_GRANT_READ_URI_PERMISSION).SetAction(Sharing::Intent::ACTION_SEND);
        intent.PutExtra(Sharing::Intent::EXTRA_STREAM, uri).SetType("image/jpeg");
        // The player is told where the card is kept, on a board of its own.
        static const int told = 0;
        // Only the address of told matters: it identifies this subscription, and being static it
        // is the same in each call and in both RemoveAll calls.
        Sharing::Activity::EventCardSaved().Add(&told, [](const std::string& message) {
            if (MessageBoardManager* boards = MessageBoardManager::TryInstance()) boards->ShowSimpleText(message);
        });
        // The inner try removes the handler whatever is thrown, then rethrows so that the outer
        // catch still sees a SharingError. The handler thus lives only as long as StartActivity
        // runs, and repeated shares do not pile up boards.
        try {
            activity.StartActivity(intent);
        } catch (...) {
            Sharing::Activity::EventCardSaved().RemoveAll(&told);
            throw;
        }
        Sharing::Activity::EventCardSaved().RemoveAll(&told);
        return true;
    } catch (const Platform::Sharing::SharingError& e) {
        Log::Error("the card cannot be shared: {}", e.what());
        return false;
    }
}
