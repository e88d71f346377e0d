/*
 * Draws interface templates into PNG files, each in an engine of its own, so that no scene or
 * loaded resource carries over from one to the next. A template is copied under a canvas,
 * stretched over it, rendered for two frames and read back. An empty image is the sign of failure
 * between the two functions; the remaining templates are still drawn.
 */
#include "author/InterfacePictures.h"

#include "author/PictureEngine.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Game.h"

#include <cstdio>

namespace {

/// Draws one template; an empty picture when it does not load.
Image DrawTemplate(const InterfacePictureSettings& settings, const std::string& path) {
    Engine engine(PictureEngineOptions(settings.width * settings.scale, settings.height * settings.scale,
                                       settings.assets, settings.baked));
    Game::RegisterTypes();
    Image picture;
    if (auto* drawing = Resources::Load<SceneObject>(path)) {
        SceneObject* cameraObject = SceneObject::Create("Camera");
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->clear = CameraClear::SolidColor;
        // Zero alpha, so that parts no image covers are cleared as transparent, not as solid
        // white.
        camera->backgroundColor = Color(1, 1, 1, 0);
        SceneObject* root = SceneObject::Create("Canvas");
        auto* canvas = root->AddComponent<Canvas>();
        // By the width alone, so that a unit is exactly `scale` pixels.
        canvas->referenceResolution = Vec2(settings.width, settings.height);
        // With 0 the canvas scale follows the width: 832 pixels over 416 units give exactly 2.
        canvas->matchWidthOrHeight = 0;
        SceneObject* copy = SceneObject::Instantiate(*drawing, root);
        // Anchors at opposite corners with no extra size or offset make the copy fill the canvas,
        // whatever place its template was authored with. A root without this component is left as
        // it is.
        if (auto* rect = copy->GetComponent<RectTransform>()) {
            rect->anchorMin = Vec2(0);
            rect->anchorMax = Vec2(1);
            rect->sizeDelta = Vec2(0);
            rect->anchoredPosition = Vec2(0);
        }
        engine.RunFrame(1.0 / 60);
        engine.RunFrame(1.0 / 60);
        picture = engine.renderer()->ReadDisplay();
    }
    engine.world().Quit();
    // Reached also when the template did not load, so the next call finds no resources kept from
    // this engine.
    Resources::Clear();
    return picture;
}

}  // namespace

int DrawInterfacePictures(const InterfacePictureSettings& settings) {
    std::error_code error;
    std::filesystem::create_directories(settings.folder, error);
    int status = 0;
    for (const std::string& path : settings.templates) {
        // Only the last part of the path is used: "Prefabs/Ui/Help/Fit" gives Fit.png. Templates
        // that share that last part share the file.
        std::filesystem::path file = settings.folder / (std::filesystem::path(path).filename().string() + ".png");
        Image picture = DrawTemplate(settings, path);
        if (picture.Empty() || !picture.SavePng(file)) {
            std::fprintf(stderr, "author: cannot draw %s into %s\n", path.c_str(), file.string().c_str());
            status = 1;
        }
    }
    return status;
}
