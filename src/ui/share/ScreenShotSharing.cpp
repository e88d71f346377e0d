#include "ui/share/ScreenShotSharing.h"

#include "core/localization/TextManagerExtensions.h"
#include "core/sharing/SharingWrappers.h"
#include "engine/assets/Resources.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/system/Log.h"
#include "engine/ui/NumberFormat.h"
#include "platform/DataFolder.h"
#include "platform/screens/Painter.h"
#include "ui/panels/boards/MessageBoardManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

using Platform::Painter;

namespace {

/// The painted background styles: two sky colours and the colour of the drifting cubes.
struct Style {
    const char* name;
    const char* top;
    const char* bottom;
    const char* cubes;
};

constexpr Style kStyles[] = {
    {"Share/Dawn", "#FFE3C2", "#FF9AA2", "#FFFFFF"},
    {"Share/Lagoon", "#B8F2E6", "#5E9FD8", "#FFFFFF"},
    {"Share/Dusk", "#C3B1E1", "#5B4B8A", "#F6E7FF"},
};

Image PaintStyle(const Style& style, int width, int height) {
    Painter painter(width, height);
    painter.Gradient(Color::FromHex(style.top), Color::FromHex(style.bottom));
    const float s = width / 1080.0f;
    // Cubes scattered by a fixed rule, so that a style always looks the same.
    for (int i = 0; i < 14; ++i) {
        float x = std::fmod(i * 397.0f + 120, 1080.0f) * s, y = std::fmod(i * 263.0f + 60, 1080.0f) * height / 1080.0f;
        float size = (40 + (i * 37) % 90) * s;
        painter.TurnedSquare(x, y, size, static_cast<float>((i * 29) % 90),
                             Color::FromHex(style.cubes).WithAlpha(0.18f));
    }
    return painter.Picture();
}

}  // namespace

void ScreenShotSharing::Describe(Type<ScreenShotSharing>& type) {
    type.Base<Component>()
        .Field("m_screenCamera", &ScreenShotSharing::m_screenCamera)
        .Field("m_possibleSpritePathes", &ScreenShotSharing::m_possibleSpritePathes)
        .Field("m_cardSize", &ScreenShotSharing::m_cardSize)
        .Field("m_screenText", &ScreenShotSharing::m_screenText)
        .Field("m_scoreText", &ScreenShotSharing::m_scoreText);
}

ScreenShotSharing::~ScreenShotSharing() = default;

Image ScreenShotSharing::LoadBackground(const std::string& path) const {
    for (const Style& style : kStyles)
        if (path == style.name)
            return PaintStyle(style, static_cast<int>(m_cardSize.x), static_cast<int>(m_cardSize.y));
    for (const std::filesystem::path& file : Resources::FilesAt(path)) {
        Image picture = Image::Load(file);
        if (!picture.Empty()) return picture;
    }
    Log::Warning("the share card's background {} is missing: a painted one takes its place", path);
    return PaintStyle(kStyles[0], static_cast<int>(m_cardSize.x), static_cast<int>(m_cardSize.y));
}

Image ScreenShotSharing::RandomBackground() const {
    if (m_possibleSpritePathes.empty())
        return PaintStyle(kStyles[0], static_cast<int>(m_cardSize.x), static_cast<int>(m_cardSize.y));
    int pick = Random::Range(0, static_cast<int>(m_possibleSpritePathes.size()));
    return LoadBackground(m_possibleSpritePathes[pick]);
}

void ScreenShotSharing::GenerateRandomScreenshot(float score, Rendered callback) {
    m_screenText = NumberFormat::Fixed(score, 0);
    CaptureScreenshot(RandomBackground(), std::move(callback));
}

void ScreenShotSharing::GenerateRandomScreenshot(const std::string& scoreFormatter, float score, bool useSecondImage,
                                                 Rendered callback) {
    std::string caption = scoreFormatter;
    // The caption is the format with an empty argument: "{0}" and "{0:N0}" alike give way to nothing.
    for (size_t at = caption.find("{0"); at != std::string::npos; at = caption.find("{0", at)) {
        size_t close = caption.find('}', at);
        if (close == std::string::npos) break;
        caption.erase(at, close - at + 1);
    }
    while (!caption.empty() && caption.back() == ' ') caption.pop_back();
    m_screenText = caption;
    m_scoreText = NumberFormat::Fixed(score, 0);
    m_useLogo = !useSecondImage;
    m_useSecondLogo = useSecondImage;
    CaptureScreenshot(RandomBackground(), std::move(callback));
}

void ScreenShotSharing::GenerateRandomScreenshot(const Image& background, bool useSecondImage, Rendered callback) {
    m_screenText.clear();
    m_scoreText.clear();
    m_useLogo = !useSecondImage;
    m_useSecondLogo = useSecondImage;
    CaptureScreenshot(background, std::move(callback));
}

void ScreenShotSharing::GenerateRandomScreenshot(const std::string& path, Rendered callback) {
    GenerateRandomScreenshot(LoadBackground(path), true, std::move(callback));
}

void ScreenShotSharing::CaptureScreenshot(Image background, Rendered callback) {
    StartRoutine(Render(std::move(background), std::move(callback)));
}

Routine ScreenShotSharing::Render(Image background, Rendered callback) {
    co_await EndOfFrame{};
    Image picture;
    // A card without a camera of its own shows what the scene's main camera sees.
    Camera* camera = m_screenCamera ? m_screenCamera.Get() : Camera::Main();
    // A card of a given picture without texts (a location's) is that picture alone.
    const bool withTexts = !m_screenText.empty() || !m_scoreText.empty();
    if (camera && background.width > 0 && withTexts) {
        // A wide view of the track: the card's width less its margins, at 16:9.
        const int side = background.width * 13 / 15;
        picture = Screenshot::OfCamera(*camera, side, side * 9 / 16);
    }
    Image card = Compose(background, picture);
    std::unique_ptr<Texture> texture = Texture::FromImage(card, TextureFilter::Linear);
    Texture* rendered = texture.get();
    m_pictures[rendered] = std::move(card);
    m_textures.push_back(std::move(texture));
    if (callback) callback(rendered);
}

namespace {

/// A text of digits (and the signs a formatted number holds): the card's number, drawn large.
bool IsNumber(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != ',' && c != '.' && c != ' ' && c != '+') return false;
    return true;
}

}  // namespace

Image ScreenShotSharing::Compose(const Image& background, const Image& picture) const {
    Painter painter(background);
    const float w = static_cast<float>(painter.Width()), h = static_cast<float>(painter.Height()), s = w / 1080.0f;
    const Color ink = Color::FromHex("#2A2650"), accent = Color::FromHex("#F07E6E"), shadow(0.16f, 0.1f, 0.3f, 0.18f);
    float y = 56 * s;
    if (m_useLogo || m_useSecondLogo) {
        const float title = 72 * s;
        const float width = Painter::MeasureText("TUMBLEGATE", title, "ExtraBold");
        painter.TurnedSquare(w / 2 - width / 2 - 44 * s, y + 48 * s, 44 * s, 20, accent);
        painter.Text("TUMBLEGATE", w / 2 + 8 * s, y + 74 * s, title, ink, Painter::Align::Center, "ExtraBold");
        y += 104 * s;
        if (m_useSecondLogo) {
            painter.Text(Localization::Utils::TextManagerExtensions::Translate("ShareCardTagline"), w / 2, y + 28 * s,
                         32 * s, ink.WithAlpha(0.75f), Painter::Align::Center, "Medium");
            y += 48 * s;
        }
        y += 20 * s;
    }
    if (!picture.Empty()) {
        const float pw = static_cast<float>(picture.width), ph = static_cast<float>(picture.height);
        const float px = (w - pw) / 2;
        painter.RoundRect(px - 14 * s, y - 6 * s, pw + 28 * s, ph + 28 * s, 40 * s, shadow);
        painter.RoundRect(px - 14 * s, y - 14 * s, pw + 28 * s, ph + 28 * s, 40 * s, Color(1, 1, 1, 1));
        painter.Picture(picture, px, y, pw, ph);
        y += ph + 44 * s;
    } else {
        y = std::max(y, h * 0.3f);
    }
    // The number large, its caption under it; menu cards hand the caption first, the result card the number.
    std::string number = m_screenText, caption = m_scoreText;
    if (!IsNumber(number) && IsNumber(caption)) std::swap(number, caption);
    if (caption.empty() && IsNumber(number))
        caption = Localization::Utils::TextManagerExtensions::Translate("ShareCardPoints");
    const float panel = h - y - 48 * s;
    if (panel > 80 * s && (!number.empty() || !caption.empty())) {
        painter.RoundRect(72 * s, y + 8 * s, w - 144 * s, panel, 44 * s, shadow);
        painter.RoundRect(72 * s, y, w - 144 * s, panel, 44 * s, Color(1, 1, 1, 0.96f));
        const float big = std::min(150 * s, panel * 0.5f);
        const float captionSize = std::min(40 * s, panel * 0.16f);
        const float block = big * 0.75f + 24 * s + captionSize;
        const float top = y + (panel - block) / 2;
        painter.Text(number, w / 2, top + big * 0.75f, big, ink, Painter::Align::Center, "ExtraBold");
        painter.Text(caption, w / 2, top + block, captionSize, accent, Painter::Align::Center, "Bold");
    }
    return painter.Picture();
}

ScreenShotSharing* ScreenShotSharing::FindInScenes() {
    for (Scene* scene : World::Get().LoadedScenes())
        for (size_t i = 0; i < scene->RootCount(); ++i)
            if (auto* composer = scene->Root(i)->GetComponentInChildren<ScreenShotSharing>(true)) return composer;
    return nullptr;
}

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

bool ScreenShotSharing::ShareToInstalledApps(const std::string& path) {
    try {
        Sharing::Activity activity = Sharing::Activity::Current();
        Platform::Sharing::Context context = activity.GetApplicationContext();
        Sharing::Uri uri = Sharing::FileProvider::GetUriForFile(context, context.applicationId + ".fileprovider", path);
        Sharing::Intent intent;
        intent.SetFlags(Sharing::Intent::FLAG_GRANT_READ_URI_PERMISSION).SetAction(Sharing::Intent::ACTION_SEND);
        intent.PutExtra(Sharing::Intent::EXTRA_STREAM, uri).SetType("image/jpeg");
        // The player is told where the card is kept, on a board of its own.
        static const int told = 0;
        Sharing::Activity::EventCardSaved().Add(&told, [](const std::string& message) {
            if (MessageBoardManager* boards = MessageBoardManager::TryInstance()) boards->ShowSimpleText(message);
        });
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
