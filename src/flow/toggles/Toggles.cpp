/*
 * Switches objects, components or an image's texture according to the run, the platform, the
 * language or a death. Two of the components stay on the broadcast bus from creation to
 * destruction and change their own object's active state from its messages. The platform toggles
 * act once at start, and the language toggle checks again at every enabling; these three subscribe
 * to nothing.
 */
#include "flow/toggles/Toggles.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/PanelMessages.h"
#include "core/bus/RunMessages.h"
#include "core/helpers/SceneObjectExtension.h"
#include "core/localization/TextManager.h"
#include "core/social/Social.h"
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/ui/UiImage.h"
#include "progression/links/GameFlowLink.h"

#include <algorithm>

using Bus = BroadcastEvent::BroadcastEventManager;

void EnableDisableByGameState::Describe(Type<EnableDisableByGameState>& type) {
    type.Base<Component>().Field("m_activeInMainMenu", &EnableDisableByGameState::m_activeInMainMenu);
}

void EnableDisableByGameState::OnCreate() {
    GameFlowLink* flow = GameFlowLink::Current();
    // Without a flow link the game counts as being in the menu. The messages only tell of changes,
    // so the state at creation is worked out here.
    bool inMenu = !flow || flow->CurrentGameState() == GameFlowLink::GameState::MainMenu;
    // Shown when both sides agree: in the menu with the flag true, or in a run with the flag
    // false. A mixed pair hides the object.
    Owner().SetActive(inMenu == m_activeInMainMenu);
    Bus::Instance().Add(this, &EnableDisableByGameState::OnStartGame);
    Bus::Instance().Add(this, &EnableDisableByGameState::OnEndGame);
}

void EnableDisableByGameState::OnDestroy() {
    // Mirrors OnCreate handler for handler; one added there needs its removal here.
    Bus::Instance().Remove(this, &EnableDisableByGameState::OnStartGame);
    Bus::Instance().Remove(this, &EnableDisableByGameState::OnEndGame);
}

void EnableDisableByGameState::OnStartGame(const StartGameEventArgs&) {
    // A run is the opposite of the menu, hence the negation: with the default flag false the
    // object appears when a run starts.
    Owner().SetActive(!m_activeInMainMenu);
}

void EnableDisableByGameState::OnEndGame(const EndGameEventArgs&) {
    Owner().SetActive(m_activeInMainMenu);
}

void EnableObjectBySocialPlatform::Describe(Type<EnableObjectBySocialPlatform>& type) {
    type.Base<Component>()
        .Field("m_enable", &EnableObjectBySocialPlatform::m_enable)
        .Field("m_forPlatform", &EnableObjectBySocialPlatform::m_forPlatform)
        .Field("m_objects", &EnableObjectBySocialPlatform::m_objects);
}

void EnableObjectBySocialPlatform::OnStart() {
    // On another platform nothing is touched: the objects keep the state they have and are not set
    // to the opposite of m_enable.
    if (m_forPlatform != Social::Social::Instance().GetSocialPlatform()) return;
    for (const Ref<SceneObject>& object : m_objects)
        if (object) SceneObjectExtension::TrySetActive(*object, m_enable);
}

void EnableComponentBySocialPlatform::Describe(Type<EnableComponentBySocialPlatform>& type) {
    type.Base<Component>()
        .Field("m_enable", &EnableComponentBySocialPlatform::m_enable)
        .Field("m_forPlatform", &EnableComponentBySocialPlatform::m_forPlatform)
        .Field("m_components", &EnableComponentBySocialPlatform::m_components);
}

void EnableComponentBySocialPlatform::OnStart() {
    // The same rule as for objects, but only the component's enabled flag changes; the object that
    // carries it stays as it is.
    if (m_forPlatform != Social::Social::Instance().GetSocialPlatform()) return;
    for (const Ref<Component>& component : m_components)
        if (component) component->SetEnabled(m_enable);
}

void EnableComponentByLanguage::Describe(Type<EnableComponentByLanguage>& type) {
    type.Base<Component>()
        .Field("m_targetImage", &EnableComponentByLanguage::m_targetImage)
        .Field("m_spritePath", &EnableComponentByLanguage::m_spritePath)
        .ResourcesPath()
        .Field("m_forLanguages", &EnableComponentByLanguage::m_forLanguages)
        .Field("m_lastAppliedLang", &EnableComponentByLanguage::m_lastAppliedLang);
}

void EnableComponentByLanguage::OnEnable() {
    UiImage* image = m_targetImage.Get();
    if (!image) return;
    // The image's own texture is taken only before a language was applied, since later the image
    // may already show the picture from m_spritePath. The field is also described, so its authored
    // value has to stay Unknown for this to happen.
    if (m_lastAppliedLang == Language::Unknown) m_defaultSprite = image->texture;
    Localization::TextManager* texts = Localization::TextManager::TryInstance();
    Language current = texts ? texts->CurrentLanguage() : Language::English;
    // The same language as last time leaves the image alone and saves a load.
    if (current == m_lastAppliedLang) return;
    m_lastAppliedLang = current;
    bool own = std::find(m_forLanguages.begin(), m_forLanguages.end(), current) != m_forLanguages.end();
    // With the default list, ChineseSimplified loads m_spritePath; if English is current at the
    // next enabling, m_defaultSprite comes back. A language change while enabled shows only after
    // the component is enabled again.
    image->texture = own ? Ref<Texture>(Resources::Load<Texture>(m_spritePath)) : m_defaultSprite;
}

void OnStartDeadDisabler::Describe(Type<OnStartDeadDisabler>& type) {
    type.Base<Component>();
}

void OnStartDeadDisabler::OnCreate() {
    // Tied to creation and not to enabling: OnStartDead deactivates this very object, and
    // OnResurect must still arrive to show it.
    Bus::Instance().Add(this, &OnStartDeadDisabler::OnStartDead);
    Bus::Instance().Add(this, &OnStartDeadDisabler::OnResurect);
}

void OnStartDeadDisabler::OnDestroy() {
    Bus::Instance().Remove(this, &OnStartDeadDisabler::OnStartDead);
    Bus::Instance().Remove(this, &OnStartDeadDisabler::OnResurect);
}

void OnStartDeadDisabler::OnStartDead(const StartDeadProcessEventArg&) {
    Owner().SetActive(false);
}

void OnStartDeadDisabler::OnResurect(const ResurectEventArg&) {
    Owner().SetActive(true);
}

void RegisterToggleTypes() {
    TypeRegistry::Register<EnableDisableByGameState>("EnableDisableByGameState");
    TypeRegistry::Register<EnableObjectBySocialPlatform>("EnableObjectBySocialPlatform");
    TypeRegistry::Register<EnableComponentBySocialPlatform>("EnableComponentBySocialPlatform");
    TypeRegistry::Register<EnableComponentByLanguage>("EnableComponentByLanguage");
    TypeRegistry::Register<OnStartDeadDisabler>("OnStartDeadDisabler");
}
