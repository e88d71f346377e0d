#pragma once
// The share card's composer: fills an interface of its own (a background, a logo, two texts), renders it off screen
// with a camera of its own into a texture, and shares a rendered card.

#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Camera;
class Text;
class UiImage;

/// One per scene that offers sharing; callers find it in the loaded scene by its type. The card is the size of its
/// background picture; m_screenCamera draws it (with the canvas that targets that camera) into a render texture of
/// that size, made again only when the size changes. Every render makes a new texture, owned by the composer, handed
/// to the callback at the end of the frame of the request.
class ScreenShotSharing : public Component {
public:
    using Rendered = std::function<void(Texture*)>;
    static constexpr const char* ScreenFileName = "LastScreen.png";

    static void Describe(Type<ScreenShotSharing>& type);
    ~ScreenShotSharing() override;

    /// The result screen's card: the score in the first text, a random background; logos and the second text stay.
    void GenerateRandomScreenshot(float score, Rendered callback);
    /// A menu card: the caption format (its {0} left empty) in the first text, the score in the second.
    void GenerateRandomScreenshot(const std::string& scoreFormatter, float score, bool useSecondImage,
                                  Rendered callback);
    /// A card with a given background and no texts.
    void GenerateRandomScreenshot(Texture* sprite, bool useSecondImage, Rendered callback);
    /// The same with the background at a resource path, and the second logo.
    void GenerateRandomScreenshot(const std::string& path, Rendered callback);
    void SetTranslatedScoreText(const std::string& text);

    /// Writes the card as JPEG to "LastScreen.png" in the data folder and sends it. A texture this composer did
    /// not render, or a write that fails, sends nothing.
    void ShareScreenShot(Texture* texture);
    /// Sends the file at `path` to the phone's share intent; false when it could not.
    static bool ShareToInstalledApps(const std::string& path);

    /// The composer of the loaded scenes, or none.
    static ScreenShotSharing* FindInScenes();
    /// The picture of a texture this composer rendered; none for any other.
    const Image* PictureOf(const Texture* texture) const;

    // Authored.
    Ref<Camera> m_screenCamera;
    /// The background; its picture's size is the card's size in pixels.
    Ref<UiImage> m_screenImage;
    Ref<UiImage> m_logoImage;
    Ref<UiImage> m_secondLogoImage;
    /// The card's first and second texts.
    Ref<Text> m_screenText;
    Ref<Text> m_scoreText;
    /// Resource paths of the background pictures to pick from.
    std::vector<std::string> m_possibleSpritePathes;
    /// What carries the two texts on the card (their panel and its shadow): drawn only when a text has something
    /// to say, so that a card of a picture alone shows no empty panel.
    std::vector<Ref<SceneObject>> m_textBackings;

private:
    void UseLogos(bool useSecondImage);
    void SetBackground(Texture* sprite);
    void ShowTextBackings();
    Texture* RandomBackground() const;
    void CaptureScreenshot(Rendered callback);
    Routine Capture(Rendered callback);
    /// Draws the card once into the camera's render texture.
    void RenderCard();

    std::unique_ptr<RenderTexture> m_renderTexture;
    std::vector<std::unique_ptr<Texture>> m_textures;
    std::map<const Texture*, Image> m_pictures;
};
