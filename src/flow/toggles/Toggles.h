#pragma once
// Small components that switch objects, components or a picture on and off by the game state, the social
// platform, the language or the player's death. Scene authors place them; nothing calls them.

#include "core/localization/Language.h"
#include "core/social/SocialPlatform.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

class EndGameEventArgs;
class ResurectEventArg;
class StartDeadProcessEventArg;
class StartGameEventArgs;
class Texture;
class UiImage;

/// Its object is shown in the menu or in runs, as m_activeInMainMenu says; it follows every run's start and end,
/// also while hidden.
class EnableDisableByGameState : public Component {
public:
    static void Describe(Type<EnableDisableByGameState>& type);
    void OnCreate() override;
    void OnDestroy() override;
    bool m_activeInMainMenu = false;

private:
    void OnStartGame(const StartGameEventArgs&);
    void OnEndGame(const EndGameEventArgs&);
};

/// Before its first frame, on the given platform, sets the listed objects' active state.
class EnableObjectBySocialPlatform : public Component {
public:
    static void Describe(Type<EnableObjectBySocialPlatform>& type);
    void OnStart() override;
    bool m_enable = true;
    Social::SocialPlatform m_forPlatform = Social::SocialPlatform::Editor;
    std::vector<Ref<SceneObject>> m_objects;
};

/// Before its first frame, on the given platform, sets the listed components' enabled flag.
class EnableComponentBySocialPlatform : public Component {
public:
    static void Describe(Type<EnableComponentBySocialPlatform>& type);
    void OnStart() override;
    bool m_enable = true;
    Social::SocialPlatform m_forPlatform = Social::SocialPlatform::Editor;
    std::vector<Ref<Component>> m_components;
};

/// Each time it is enabled: a picture of its own for the listed languages, the image's first picture otherwise.
class EnableComponentByLanguage : public Component {
public:
    static void Describe(Type<EnableComponentByLanguage>& type);
    void OnEnable() override;
    Ref<UiImage> m_targetImage;
    std::string m_spritePath;
    std::vector<Language> m_forLanguages{Language::Chinese, Language::ChineseSimplified, Language::ChineseTraditional};
    Language m_lastAppliedLang = Language::Unknown;

private:
    Ref<Texture> m_defaultSprite;
};

/// Hidden while the player's figure dies, shown again when it is resurrected.
class OnStartDeadDisabler : public Component {
public:
    static void Describe(Type<OnStartDeadDisabler>& type);
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnStartDead(const StartDeadProcessEventArg&);
    void OnResurect(const ResurectEventArg&);
};

/// Registers the toggles.
void RegisterToggleTypes();
