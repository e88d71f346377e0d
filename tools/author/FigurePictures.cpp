#include "author/FigurePictures.h"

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
#include "progression/balance/BalanceManager.h"

#include <cstdio>

namespace {

/// World units between the figures' centres; a figure spans one unit at most.
constexpr float kSpacing = 1.6f;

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
    const int count = settings.figures.empty() ? 21 : static_cast<int>(settings.figures.size());
    const int columns = std::max(1, std::min(settings.columns, count));
    const int rows = (count + columns - 1) / columns;
    EngineOptions options;
    options.display.width = settings.cellSize * columns;
    options.display.height = settings.cellSize * rows;
    options.display.visible = false;
    options.audio = false;
    options.assets = settings.assets;
    options.baked = settings.baked;
    Engine engine(options);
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
    const int usedRows = (used + columns - 1) / columns;
    for (int i = 0; i < used; ++i) {
        Figure* copy = figures[i]->InstantiateForPreview(*SceneObject::Create(figures[i]->Name() + "Holder"));
        SceneObject& holder = *copy->Owner().Parent();
        float column = static_cast<float>(i % columns) - (columns - 1) * 0.5f;
        float row = static_cast<float>(i / columns) - (usedRows - 1) * 0.5f;
        holder.SetPosition({0, -row * kSpacing, -column * kSpacing});
        holder.SetEulerAngles({-20, 35, 0});
    }
    SceneObject* cameraObject = SceneObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = usedRows * kSpacing * 0.5f;
    cameraObject->SetPosition({-10, 0, 0});
    cameraObject->SetEulerAngles({0, 90, 0});

    engine.RunFrame(1.0 / 60);
    engine.RunFrame(1.0 / 60);
    Image picture = engine.renderer()->ReadDisplay();
    int status = 0;
    if (!picture.SavePng(settings.png.string())) {
        std::fprintf(stderr, "author: cannot write %s\n", settings.png.string().c_str());
        status = 1;
    }
    engine.world().Quit();
    Resources::Clear();
    return status;
}
