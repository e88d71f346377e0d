#include "engine/Engine.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleEngine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/system/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRenderer.h"

#include <cassert>

namespace {
Engine* g_engine = nullptr;
}  // namespace

void RegisterEngineTypes() {
    TypeRegistry::Register<Component>("Component");
    TypeRegistry::Register<SceneObject>("SceneObject");
    TypeRegistry::Register<ConfigAsset>("ConfigAsset");
    TypeRegistry::Register<TextAsset>("TextAsset");
    TypeRegistry::Register<AnimationClip>("AnimationClip");
    TypeRegistry::Register<Animation>("Animation");
    TypeRegistry::Register<Animator>("Animator");
    TypeRegistry::Register<AudioClip>("AudioClip");
    TypeRegistry::Register<AudioSource>("AudioSource");
    TypeRegistry::Register<Collider>("Collider");
    TypeRegistry::Register<BoxCollider>("BoxCollider");
    TypeRegistry::Register<Rigidbody>("Rigidbody");
    RegisterRenderTypes();
    RegisterParticleTypes();
    RegisterKeyNames();
    TypeRegistry::Register<RectTransform>("RectTransform");
    TypeRegistry::Register<Canvas>("Canvas");
    TypeRegistry::Register<PhysicsRaycaster>("PhysicsRaycaster");
    TypeRegistry::Register<CanvasGroup>("CanvasGroup");
    TypeRegistry::Register<RectMask>("RectMask");
    TypeRegistry::Register<UiImage>("Image");
    TypeRegistry::Register<RawImage>("RawImage");
    TypeRegistry::Register<Text>("Text");
    TypeRegistry::Register<Icon>("Icon");
    TypeRegistry::Register<Button>("Button");
    TypeRegistry::Register<Toggle>("Toggle");
    TypeRegistry::Register<ToggleGroup>("ToggleGroup");
    TypeRegistry::Register<ScrollRect>("ScrollRect");
    TypeRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    TypeRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    TypeRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    TypeRegistry::Register<LayoutElement>("LayoutElement");
    TypeRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
}

Engine::Engine(const EngineOptions& options) : m_options(options) {
    assert(!g_engine && "one engine at a time");
    g_engine = this;
    RegisterEngineTypes();
    Random::Seed(options.seed);
    Time::Reset();
    if (options.graphics) m_display = std::make_unique<Display>(options.display);
    m_world = std::make_unique<World>();
    if (!options.assets.empty()) Resources::SetRoot(options.assets);
    if (!options.baked.empty()) Resources::AddRoot(options.baked);
    Resources::AddLoader({".wav"}, [](const std::filesystem::path& file) -> std::unique_ptr<Object> {
        return AudioClip::LoadWav(file);
    });
    // Pictures become GL textures; without a display they keep their size only, so that content that shows them
    // still loads in headless tools.
    Resources::AddLoader(
        {".png", ".jpg", ".jpeg"},
        [display = m_display != nullptr](const std::filesystem::path& file) -> std::unique_ptr<Object> {
            Image picture = Image::Load(file);
            if (picture.Empty()) return nullptr;
            if (!display) return Texture::Unloaded(picture.width, picture.height);
            return Texture::FromImage(picture);
        });
    // Systems take their turns in this order within each phase of the frame. Fingers come first; the interface
    // takes those over it, and the gestures see the rest.
    m_input = std::make_unique<InputSystem>();
    m_world->AddSystem(m_input.get());
    m_uiInput = std::make_unique<UiInputSystem>();
    m_world->AddSystem(m_uiInput.get());
    m_gestures = std::make_unique<GestureSystem>();
    m_world->AddSystem(m_gestures.get());
    m_scenes = std::make_unique<SceneManager>(*m_world);
    m_world->AddSystem(m_scenes.get());
    m_physics = std::make_unique<PhysicsSystem>();
    m_world->AddSystem(m_physics.get());
    m_animation = std::make_unique<AnimationSystem>();
    m_world->AddSystem(m_animation.get());
    m_particles = std::make_unique<ParticleEngine>();
    m_world->AddSystem(m_particles.get());
    m_audio = std::make_unique<AudioSystem>(!options.audio          ? AudioOutput::None
                                            : options.loopbackAudio ? AudioOutput::Loopback
                                                                    : AudioOutput::Device);
    m_world->AddSystem(m_audio.get());
    if (m_display) {
        m_renderer = std::make_unique<RenderSystem>();
        m_world->AddSystem(m_renderer.get());
        // After the renderer, so that the interface draws over the 3D picture.
        m_uiRenderer = std::make_unique<UiRenderSystem>();
        m_world->AddSystem(m_uiRenderer.get());
    }
}

Engine::~Engine() {
    if (m_uiRenderer) m_world->RemoveSystem(m_uiRenderer.get());
    if (m_renderer) m_world->RemoveSystem(m_renderer.get());
    m_world->RemoveSystem(m_scenes.get());
    m_scenes.reset();
    // Assets go while the world, the audio device and the GL context they may hold on to still exist; sources
    // that played a clip read it as gone from then on.
    Resources::Clear();
    // The world goes next: its sources hand their voices back to the audio system, its colliders and bodies leave
    // the physics world, its particle systems leave the particle engine as they are destroyed.
    m_world.reset();
    m_uiRenderer.reset();
    m_renderer.reset();
    m_particles.reset();
    m_animation.reset();
    m_audio.reset();
    m_physics.reset();
    m_gestures.reset();
    m_uiInput.reset();
    m_input.reset();
    m_display.reset();
    g_engine = nullptr;
}

Engine& Engine::Get() {
    assert(g_engine && "no engine");
    return *g_engine;
}

bool Engine::Exists() {
    return g_engine != nullptr;
}

void Engine::RunFrame(double realDelta, bool draw) {
    m_world->RunFrame(realDelta, draw && m_display != nullptr);
}
