/*
 * Renders pictures by building a small scene in an engine, running two frames and reading the
 * display back. One entry point lays figures out in a grid before an orthographic camera; the
 * other builds an engine for each location request, lays its sections, adds light, fog and an
 * optional figure, and can then mix the finished pictures into one. Types are registered before
 * anything is loaded, since the loads that follow ask for the game's types. Changes to a loaded
 * material or scheme act on resources that are cleared at the end of a drawing, before the next
 * engine is made.
 */
#include "author/FigurePictures.h"

#include "author/PictureEngine.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "figures/Figure.h"
#include "game/Game.h"
#include "level/Decoration.h"
#include "level/Location.h"
#include "level/Section.h"
#include "level/fog/VolumetricFog.h"
#include "level/interactives/Chromaticity.h"
#include "progression/balance/BalanceManager.h"

#include <algorithm>
#include <cstdio>

namespace {

/// World units between the figures' centres; a figure spans one unit at most.
constexpr float kSpacing = 1.6f;

// Empty table entries are skipped, but a single named figure that does not load empties the whole
// list, so the caller fails instead of drawing a picture with a figure missing.
std::vector<Figure*> FiguresToDraw(const FigurePictureSettings& settings) {
    std::vector<Figure*> figures;
    if (settings.figures.empty()) {
        if (auto* tables = Resources::Load<BalanceManager>("Prefabs/Scripts/BalanceManager"))
            for (const auto& figure : tables->StartRandomFigures())
                if (figure) figures.push_back(figure.Get());
        return figures;
    }
    for (const std::string& name : settings.figures) {
        Figure* figure = Resources::Load<Figure>("Prefabs/Figures/" + name);
        if (!figure) return {};
        figures.push_back(figure);
    }
    return figures;
}

}  // namespace

int DrawFigurePictures(const FigurePictureSettings& settings) {
    // The picture's size has to be known when the engine is made, and the balance tables are
    // loaded only after that, so without names the size rests on this fixed count.
    const int count = settings.figures.empty() ? 21 : static_cast<int>(settings.figures.size());
    // No more columns than figures, and at least one: two figures with three columns asked for
    // give two, and a setting of 0 gives one, which keeps the division below valid.
    const int columns = std::max(1, std::min(settings.columns, count));
    // Division rounded up: 21 figures in 3 columns give (21 + 2) / 3 = 7 rows, and 22 give 8.
    const int rows = (count + columns - 1) / columns;
    Engine engine(
        PictureEngineOptions(settings.cellSize * columns, settings.cellSize * rows, settings.assets, settings.baked));
    Game::RegisterTypes();

    std::vector<Figure*> figures = FiguresToDraw(settings);
    if (figures.empty()) {
        std::fprintf(stderr, "author: no figure to draw\n");
        return 1;
    }
    if (auto* material = Resources::Load<Material>("Configs/Figures/FigureMaterial")) {
        if (!settings.texture.empty()) material->SetTexture("_MainTex", Resources::Load<Texture>(settings.texture));
        if (!settings.color.empty()) material->SetColor("_Color", Color::FromHex(settings.color.c_str()));
    }
    if (auto* sky = Resources::Load<SceneObject>("Prefabs/Level/Environment/World1")) SceneObject::Instantiate(*sky);
    SceneObject* sun = SceneObject::Create("Sun");
    sun->SetEulerAngles({50, 60, 0});
    sun->AddComponent<Light>();

    // Laid out in the plane facing the camera, which looks along +x as the run's camera does.
    const int used = static_cast<int>(figures.size());
    // Counted again from the figures actually loaded, because the layout and the camera must fit
    // those and not the count assumed above.
    const int usedRows = (used + columns - 1) / columns;
    for (int i = 0; i < used; ++i) {
        Figure* copy = figures[i]->InstantiateForPreview(*SceneObject::Create(figures[i]->Name() + "Holder"));
        // The holder is placed and turned, not the copy, so whatever pose the preview gave the
        // copy stays as it is.
        SceneObject& holder = *copy->Owner().Parent();
        // Centres the grid on the origin: with three columns the values are -1, 0 and 1. A last
        // row that is not full keeps the same column places and is not centred.
        float column = static_cast<float>(i % columns) - (columns - 1) * 0.5f;
        const int rowIndex = i / columns;
        float row = static_cast<float>(rowIndex) - (usedRows - 1) * 0.5f;
        // Both signs are turned so that the first row is on top: with seven rows, row 0 has the
        // value -3 and lands at y = 4.8. With three columns, column 0 lands at z = 1.6.
        holder.SetPosition({0, -row * kSpacing, -column * kSpacing});
        holder.SetEulerAngles({-20, 35, 0});
    }
    SceneObject* cameraObject = SceneObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographic = true;
    // Half of the visible height: seven rows give 7 * 1.6 * 0.5 = 5.6, so 11.2 units are seen, one
    // spacing for each row.
    camera->orthographicSize = usedRows * kSpacing * 0.5f;
    cameraObject->SetPosition({-10, 0, 0});
    cameraObject->SetEulerAngles({0, 90, 0});

    engine.RunFrame(1.0 / 60);
    engine.RunFrame(1.0 / 60);
    Image picture = engine.renderer()->ReadDisplay();
    // A failed save only sets the status, so that the world still quits and the resources are
    // cleared before returning.
    int status = 0;
    if (!picture.SavePng(settings.png.string())) {
        std::fprintf(stderr, "author: cannot write %s\n", settings.png.string().c_str());
        status = 1;
    }
    engine.world().Quit();
    // The engine is a local object and is destroyed after this, so the resources are let go while
    // it still exists.
    Resources::Clear();
    return status;
}

namespace {

/// Sections laid for a location picture, and the one among them that shows its column.
constexpr int kPictureSections = 16;
// Counted from 0, so it is the sixth section laid. It has to stay below kPictureSections, or no
// section would show the column.
constexpr int kPictureColumnSection = 5;
/// The track lies this far under the figure's path, as the run's level generator does.
constexpr float kTrackDepth = 2.6f;

// An empty scheme or figure means that none was asked for; the location is the only part needed.
struct LocationRequest {
    std::string location;
    std::string scheme;
    std::string figure;
};

// "A:B:C" gives location A, scheme B and figure C, the scheme's length being 3 - 1 - 1 = 1. "A::C"
// leaves the scheme empty and still names a figure. Everything after the second colon belongs to
// the figure, further colons included.
LocationRequest ParseRequest(const std::string& text) {
    LocationRequest request;
    size_t first = text.find(':');
    request.location = text.substr(0, first);
    if (first == std::string::npos) return request;
    size_t second = text.find(':', first + 1);
    request.scheme = text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    if (second != std::string::npos) request.figure = text.substr(second + 1);
    return request;
}

/// Lays the location's sections from x 0 along +x with decorations in every slot, as the generator would: each
/// ordinary slot a different template in turn, every slot of the column section the column.
bool LayLocation(Level::Location& location) {
    // An empty list has to be refused here, since its size is the divisor of the remainder that
    // picks each template.
    const auto& sections = location.Sections();
    if (sections.empty()) return false;
    int drawn = 0;
    for (int k = 0; k < kPictureSections; ++k) {
        // Templates repeat in turn: with three of them, section 5 uses template 2.
        Level::Section* templ = sections[static_cast<size_t>(k) % sections.size()].Get();
        if (!templ) return false;
        SceneObject* section = SceneObject::Instantiate(templ->Owner());
        // The offset is k times this template's own width, so sections meet without gap or overlap
        // when the templates share one width.
        section->SetPosition({k * templ->Width(), -kTrackDepth, 0});
        auto* copy = section->GetComponent<Level::Section>();
        const bool column = location.ColumnEverySection() > 0 && k == kPictureColumnSection;
        const auto& possible = copy->PossibleDecorations();
        for (const Ref<SceneObject>& slot : copy->Tags()) {
            if (!slot) continue;
            // A section without a column template falls back to the ordinary decorations.
            Level::Decoration* decoration = column ? copy->ColumnTemplate() : nullptr;
            if (!decoration && !possible.empty())
                decoration = possible[static_cast<size_t>(drawn++) % possible.size()].Get();
            // The counter runs on across sections, so the next section continues the turn and does
            // not begin again with the first decoration. Column slots and missing slots do not
            // advance it.
            if (decoration) SceneObject::Instantiate(decoration->Owner(), slot.Get());
        }
    }
    return true;
}

// The picture is assigned only when the scene could be built. Failures skip the drawing but not
// the ending, so world and resources are released on every path.
bool DrawLocation(const LocationPictureSettings& settings, const LocationRequest& request, Image& picture) {
    Engine engine(PictureEngineOptions(settings.width, settings.height, settings.assets, settings.baked));
    Game::RegisterTypes();
    bool done = false;
    auto* location = Resources::Load<Level::Location>("Prefabs/Level/Locations/" + request.location);
    auto* scheme = request.scheme.empty()
                       ? nullptr
                       : Resources::Load<Interactives::Chromaticity>("Prefabs/Level/Colors/" + request.scheme);
    // No scheme asked for is fine and keeps the colours as loaded; a scheme that was named and
    // does not load is a failure.
    if (!location || (!request.scheme.empty() && !scheme)) {
        std::fprintf(stderr, "author: no location %s or scheme %s\n", request.location.c_str(), request.scheme.c_str());
    } else if (!LayLocation(*location)) {
        std::fprintf(stderr, "author: location %s has no sections to lay\n", request.location.c_str());
    } else {
        if (auto* sky = Resources::Load<SceneObject>("Prefabs/Level/Environment/World1"))
            SceneObject::Instantiate(*sky);
        SceneObject* sun = SceneObject::Create("Sun");
        sun->SetEulerAngles({50, 60, 0});
        auto* light = sun->AddComponent<Light>();
        light->intensity = 0.85f;

        // The figure's place: a few sections in, with the column ahead of it.
        const float figureX = 4.0f * 1.5f;
        SceneObject* cameraObject = SceneObject::Create("Camera");
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->fieldOfView = 50;
        camera->farClip = 120;
        // Higher than the run's camera, so that the picture is more architecture than floor.
        cameraObject->SetPosition({figureX - 6.5f, 4.6f, 0});
        // The turn of 90 looks along +x and the 15 tilts the view down to the track. With figureX
        // at 6, the camera stands at x = -0.5 and the figure at x = 3, in front of it.
        cameraObject->SetEulerAngles({15, 90, 0});
        Level::VolumetricFogBase::AddCamera(*camera);
        if (auto* fogTemplate = Resources::Load<SceneObject>("Prefabs/Level/Environment/FogBox")) {
            SceneObject* fogObject = SceneObject::Instantiate(*fogTemplate);
            // Added to the template's own position, so that the offset authored for the fog box is
            // kept.
            fogObject->SetPosition(fogObject->Position() + Vec3(figureX, 0, 0));
            if (auto* fog = fogObject->GetComponent<Level::VolumetricFogBase>(); fog && scheme) {
                fog->FogColor = scheme->VolumetricFogColor;
                // Called after the assignment, so that the update works from the scheme's colour
                // and not from the template's.
                fog->UpdateFogColor();
            }
        }
        if (!request.figure.empty()) {
            // A figure that does not load is left out and the location is still drawn, unlike a
            // missing location or scheme.
            if (Figure* figure = Resources::Load<Figure>("Prefabs/Figures/" + request.figure)) {
                Figure* copy = figure->InstantiateForPreview(*SceneObject::Create("FigureHolder"));
                SceneObject& holder = *copy->Owner().Parent();
                // Close before the camera, over the track, turned so that three of its sides show.
                holder.SetPosition({figureX - 3.0f, 3.2f, 0});
                holder.SetEulerAngles({-15, 30, 0});
                holder.SetLocalScale(Vec3(1.15f));
                if (scheme)
                    if (auto* material = Resources::Load<Material>("Configs/Figures/FigureMaterial"))
                        material->SetColor("_Color", scheme->ColorForForm);
            }
        }
        if (scheme) scheme->ApplyColor();
        engine.RunFrame(1.0 / 60);
        engine.RunFrame(1.0 / 60);
        picture = engine.renderer()->ReadDisplay();
        done = !picture.Empty();
    }
    engine.world().Quit();
    Resources::Clear();
    return done;
}

/// The pictures side by side: strip k of the result is strip k of picture k.
Image MixPictures(const std::vector<Image>& pictures) {
    // Starts as a copy of the first picture, which fixes the size of the result and shows through
    // wherever a strip's own picture has another size and is skipped.
    Image mix;
    if (pictures.empty()) return mix;
    mix = pictures.front();
    const int count = static_cast<int>(pictures.size());
    for (int y = 0; y < mix.height; ++y) {
        // With three pictures of 540 by 660 the divisor is 540 + 165 = 705, so strips change where
        // the slanted sum reaches 235 and 470. In the top row 165 is added, giving x = 70 and 305;
        // in the bottom row nothing is added, giving x = 235 and 470.
        for (int x = 0; x < mix.width; ++x) {
            // Slanted strips, so that each world keeps some of its sky and some of its track.
            int strip = std::clamp((x + (mix.height - y) / 4) * count / (mix.width + mix.height / 4), 0, count - 1);
            const Image& source = pictures[static_cast<size_t>(strip)];
            if (source.width != mix.width || source.height != mix.height) continue;
            // Four values per pixel, row by row: x 2, y 1 at width 540 starts at (540 + 2) * 4 =
            // 2168.
            size_t at = (static_cast<size_t>(y) * mix.width + x) * 4;
            std::copy_n(source.pixels.begin() + static_cast<std::ptrdiff_t>(at), 4,
                        mix.pixels.begin() + static_cast<std::ptrdiff_t>(at));
        }
    }
    return mix;
}

}  // namespace

int DrawLocationPictures(const LocationPictureSettings& settings) {
    std::error_code error;
    // With the error code given, a folder that cannot be made does not throw; it shows up as a
    // failed save of the pictures.
    std::filesystem::create_directories(settings.folder, error);
    std::vector<Image> pictures;
    int status = 0;
    for (const std::string& text : settings.locations) {
        LocationRequest request = ParseRequest(text);
        Image picture;
        // The name comes from the location alone; scheme and figure do not enter it.
        std::filesystem::path file = settings.folder / (request.location + ".png");
        if (!DrawLocation(settings, request, picture) || !picture.SavePng(file)) {
            std::fprintf(stderr, "author: cannot draw %s into %s\n", request.location.c_str(), file.string().c_str());
            status = 1;
            // A failed request sets the status but does not stop the others. It is also kept out
            // of the mix, whose strips are then shared among the pictures that succeeded, in the
            // order they were asked for.
            continue;
        }
        pictures.push_back(std::move(picture));
    }
    if (!settings.mixName.empty() && !pictures.empty()) {
        std::filesystem::path file = settings.folder / (settings.mixName + ".png");
        if (!MixPictures(pictures).SavePng(file)) {
            std::fprintf(stderr, "author: cannot write %s\n", file.string().c_str());
            status = 1;
        }
    }
    return status;
}
