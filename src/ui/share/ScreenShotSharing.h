#pragma once
// The share card's composer: fills a card with a background, a picture of the game, a caption, a score and the
// logo, renders it into a texture, and shares a rendered card.

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Camera;
class Texture;

/// One per scene that offers sharing; callers find it in the loaded scene by its type. Every render makes a new
/// texture, owned by the composer, handed to the callback at the end of the frame of the request. The card is the
/// size of its background picture (m_cardSize when it is painted from a named style).
class ScreenShotSharing : public Component {
public:
    using Rendered = std::function<void(Texture*)>;
    static constexpr const char* ScreenFileName = "LastScreen.png";

    static void Describe(Type<ScreenShotSharing>& type);
    ~ScreenShotSharing() override;

    /// The result screen's card: the score in the first text, a random background.
    void GenerateRandomScreenshot(float score, Rendered callback);
    /// A menu card: the caption format (its {0} left empty) in the first text, the score in the second.
    void GenerateRandomScreenshot(const std::string& scoreFormatter, float score, bool useSecondImage,
                                  Rendered callback);
    /// A card with a given background and no texts.
    void GenerateRandomScreenshot(const Image& background, bool useSecondImage, Rendered callback);
    /// The same with the background at a resource path, and the second logo.
    void GenerateRandomScreenshot(const std::string& path, Rendered callback);
    void SetTranslatedScoreText(const std::string& text) { m_scoreText = text; }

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
    /// Renders the game's picture on the card; when none is set, the scene's main camera does.
    Ref<Camera> m_screenCamera;
    /// Background pictures (resource paths of pictures, or the names of the painted styles).
    std::vector<std::string> m_possibleSpritePathes;
    Vec2 m_cardSize{1080, 1080};
    bool m_useLogo = true;
    bool m_useSecondLogo = false;
    /// The card's first and second texts.
    std::string m_screenText;
    std::string m_scoreText;

private:
    Image LoadBackground(const std::string& path) const;
    Image RandomBackground() const;
    void CaptureScreenshot(Image background, Rendered callback);
    Routine Render(Image background, Rendered callback);
    Image Compose(const Image& background, const Image& picture) const;

    std::vector<std::unique_ptr<Texture>> m_textures;
    std::map<const Texture*, Image> m_pictures;
};
