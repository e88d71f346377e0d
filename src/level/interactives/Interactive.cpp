/*
 * Carries an interactive through its life: cloned from a template, shown by Init, used by a
 * player, then switched off and pooled under that template. The stored player pointer marks it as
 * held, and a return requested during that time waits until EndInteract. Placement weights come
 * from a table by slot, with a pause after each placement.
 */
#include "level/interactives/Interactive.h"

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "level/LevelServices.h"
#include "progression/records/Stats.h"

#include <stdexcept>

namespace Interactives {

void Interactive::Describe(Type<Interactive>& type) {
    type.Base<Component>()
        .Field("m_generationChances", &Interactive::m_generationChances)
        .Field("m_minSegmentsForGenerate", &Interactive::m_minSegmentsForGenerate)
        .Field("m_renderers", &Interactive::m_renderers)
        .Field("m_interactEffect", &Interactive::m_interactEffect);
}

Interactive* Interactive::Instantiate(Interactive& templ) {
    SceneObject* copy = SceneObject::InstantiateInactive(templ.Owner());
    auto* interactive = copy->GetComponent<Interactive>();
    interactive->m_template = &templ;
    return interactive;
}

void Interactive::Init() {
    IsInteractable = true;
    SetRenderersEnabled(true);
}

void Interactive::DeInit() {
    m_player = nullptr;
}

void Interactive::PlayInteractEffect(Level::LevelPlayer& player) {
    // A player without an anchor object gets no effect, and the interaction goes on.
    if (SceneObject* anchor = player.TagInteractEffect()) {
        m_interactEffect.m_parent = anchor;
        m_interactEffect.PlayEffect();
    }
}

// Stores no player, so the base object does not count as held and can be returned to the pool at
// once.
void Interactive::InteractImmidiate(Level::LevelPlayer& player) {
    PlayInteractEffect(player);
    IsInteractable = false;
    SetRenderersEnabled(false);
}

void Interactive::StartInteract(Level::LevelPlayer* player) {
    if (player) PlayInteractEffect(*player);
    IsInteractable = false;
    SetRenderersEnabled(false);
    m_player = player;
}

void Interactive::EndInteract(bool /*isSuccess*/) {
    m_player = nullptr;
    // Carries out a return that MarkForReturnToPool put off while the player held this object.
    if (m_markedForReturn) ReturnToPool();
}

float Interactive::GetChance(int index, int currentSegment) const {
    if (index < 0 || index >= static_cast<int>(m_generationChances.size())) return 0;
    // A negative mark means not placed yet, so no pause applies. With a last placement at segment
    // 4 and a minimum of 2, segments 5 and 6 give 0 and segment 7 is the first with a weight
    // again.
    if (m_lastGenerationSegment >= 0 && m_minSegmentsForGenerate > 0 &&
        currentSegment - m_lastGenerationSegment <= m_minSegmentsForGenerate)
        return 0;
    return m_generationChances[index];
}

float Interactive::GetChance(int /*currentLocationIndex*/) const {
    throw std::logic_error(Name() + " is not drawn by location");
}

const Stats& Interactive::StatsForOpen() const {
    return Stats::Empty();
}

void Interactive::OnNeedTeleport(float delta) {
    Vec3 position = transform().Position();
    position.x -= delta;
    transform().SetPosition(position);
}

void Interactive::CollectRenderers() {
    std::vector<Renderer*> found;
    Owner().GetComponentsInChildren(found, true);
    m_renderers.assign(found.begin(), found.end());
}

void Interactive::SetRenderersEnabled(bool enabled) {
    // An empty list is filled on first use, with renderers on inactive children included.
    if (m_renderers.empty()) CollectRenderers();
    for (auto& renderer : m_renderers)
        if (renderer) renderer->SetEnabled(enabled);
}

void Interactive::MarkForReturnToPool() {
    m_markedForReturn = true;
    if (!m_player) ReturnToPool();
}

void Interactive::ReturnToPool() {
    m_markedForReturn = false;
    // DeInit clears the player and runs before the object is deactivated, so overrides still find
    // it as it was.
    DeInit();
    Owner().SetActive(false);
    // An object that was not cloned through Instantiate has no template to serve as key and is
    // only deactivated.
    if (Interactive* templ = Template()) Level::LevelServices::Current().Pools().InteractivePool.PutToPool(templ, this);
}

}  // namespace Interactives
