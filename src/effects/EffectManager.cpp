/*
 * Turns a request for a named effect into a playing instance and takes that instance back when it
 * ends. PlayEffect finds or makes the group of the name and place, the group picks a free, new or
 * taken-over instance, and the player enters m_activeEffects, the list by which groups tell used
 * instances from free ones. OnUpdate drops finished players from it. Stopping a player can run
 * listeners that call back into the manager, so code around a Stop must expect the list and the
 * pools to change.
 */
#include "effects/EffectManager.h"

#include "effects/player/EffectPlayer.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"

#include <algorithm>

namespace Effects {

using Player::EffectPlayer;

namespace {

bool Contains(const std::vector<Ref<EffectPlayer>>& players, const EffectPlayer* player) {
    return std::find(players.begin(), players.end(), player) != players.end();
}

}  // namespace

// Only the table and the two folders are described as fields; the groups, the active list and the
// switches are built at run time.
void EffectManager::Describe(Type<EffectManager>& type) {
    type.Base<Component>()
        .Field("m_effectsProperties", &EffectManager::m_effectsProperties)
        .Field("m_path", &EffectManager::m_path)
        .Field("m_minigamePath", &EffectManager::m_minigamePath);
}

void EffectManager::Init() {
    SingletonSceneObject::Init();
    // Indexing creates an empty map of groups for each place.
    m_effectGroups[GamePlace::Game];
    m_effectGroups[GamePlace::SubGame];
    if (m_effectsProperties) CreateStaticEffects(*m_effectsProperties);
    // PlayEffect applies the switches by walking this map, so a kind without an entry would not be
    // set on a player there.
    for (EffectType kind : {EffectType::GraphicEffect, EffectType::Sound, EffectType::Music})
        m_curEffectStates[kind] = true;
}

void EffectManager::DeInit() {
    // Set before anything is stopped, so ParkingPlace returns none and players are not hung under
    // an object that is being torn down.
    m_closing = true;
    UnloadEffects();
    // The instances belong to their groups, which end with the manager.
    for (auto& [place, groups] : m_effectGroups)
        for (auto& [name, group] : groups) group->DestroyInstances();
    m_effectGroups.clear();
    SingletonSceneObject::DeInit();
}

Transform* EffectManager::ParkingPlace() {
    EffectManager* manager = TryInstance();
    return manager && !manager->m_closing ? &manager->Owner() : nullptr;
}

// ---- playing

EffectPlayer* EffectManager::PlayEffect(const std::string& name, GamePlace place, Transform* parent,
                                        const Vec3& position, const Quat& rotation, int priority) {
    EffectsGroup& group = GetEffectsGroup(name, place);
    // None comes back when the group has no template, since its maximum count is then 0 and its
    // pool is empty.
    EffectInfo* info = group.GetEffectInfoForPlay(priority, m_activeEffects);
    if (!info) return nullptr;
    EffectPlayer* player = info->EffectPlayer.Get();
    // SetEffectsState reaches only instances that exist when it is called, so one made later gets
    // the current switches here.
    for (const auto& [kind, state] : m_curEffectStates) player->SetState(kind, state);
    // Read before Play, whose stop may run listeners that alter the active list.
    bool handedOut = Contains(m_activeEffects, player);
    // Dropping the old entry lets the player be added again at the end, which keeps the list in
    // handing-out order: the first of three active players, once taken over, becomes the third.
    // The check on the next line prevents a second entry.
    if (group.Play(*info, parent, position, rotation, handedOut)) Remove(player);
    if (!Contains(m_activeEffects, player)) m_activeEffects.emplace_back(player);
    return player;
}

EffectPlayer* EffectManager::PlayEffect(const std::string& name, GamePlace place, Transform* parent, int priority) {
    return PlayEffect(name, place, parent, Vec3(0), Math::Identity(), priority);
}

EffectManager::EffectsGroup& EffectManager::GetEffectsGroup(const std::string& name, GamePlace place) {
    auto& groups = m_effectGroups[place];
    if (auto it = groups.find(name); it != groups.end()) return *it->second;
    // Groups are held by pointer, so a returned reference stays valid when a listener's play adds
    // further groups.
    auto group = std::make_unique<EffectsGroup>(*this, GetEffectProp(name, place));
    return *groups.emplace(name, std::move(group)).first->second;
}

// Returned by value: the group owns its copy and can set its maximum count to 0 without changing
// the table.
EffectProperty EffectManager::GetEffectProp(const std::string& name, GamePlace place) const {
    if (m_effectsProperties) {
        const EffectProperty* found = m_effectsProperties->Find([&](const EffectProperty& property) {
            return property.m_effectName == name && property.m_gamePlace == place;
        });
        if (found) return *found;
    }
    return EffectProperty(name, name, place, 1, PriorityType::Time);
}

const std::string& EffectManager::GetGamePlaceEffectPath(GamePlace place) const {
    return place == GamePlace::SubGame ? m_minigamePath : m_path;
}

void EffectManager::CreateStaticEffects(EffectsProperties& asset) {
    for (size_t i = 0; i < asset.Count(); ++i) {
        if (!asset[i].m_isStatic) continue;
        // Advance instances are always made in place Game, whatever the property's own place.
        EffectsGroup& group = GetEffectsGroup(asset[i].m_effectName, GamePlace::Game);
        // CreateEffectInfo dereferences the template, so a group without one must be skipped.
        if (!group.Resource) continue;
        group.DropDestroyed();
        // The target comes from the group's own property and counts existing instances: with one
        // present and a target of three, two are made. Destroyed ones were dropped first so that
        // they do not count.
        int target = group.EffectsProperties.StaticTarget();
        while (static_cast<int>(group.Effects.size()) < target) group.CreateEffectInfo();
    }
}

// ---- switches and taking back

void EffectManager::SetEffectsState(EffectType kind, bool state) {
    m_curEffectStates[kind] = state;
    for (auto& [place, groups] : m_effectGroups)
        for (auto& [name, group] : groups)
            for (const EffectInfo& info : group->Effects)
                if (EffectPlayer* player = info.EffectPlayer.Get()) player->SetState(kind, state);
}

void EffectManager::OnUpdate() {
    // Without focus nothing is taken back, so a player that reports not playing in that time keeps
    // its place in the list.
    if (m_isApplicationPaused) return;
    // The index advances only past a playing entry; after an erase the next entry has moved into
    // the same slot.
    for (size_t i = 0; i < m_activeEffects.size();) {
        EffectPlayer* player = m_activeEffects[i].Get();
        if (player && player->IsPlaying()) {
            ++i;
            continue;
        }
        if (!player) {
            // Destroyed with an object it hung under.
            m_activeEffects.erase(m_activeEffects.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        player->Stop();
        // A listener of the stop may have changed the list; take out this player wherever it now is.
        if (i < m_activeEffects.size() && m_activeEffects[i] == player)
            m_activeEffects.erase(m_activeEffects.begin() + static_cast<std::ptrdiff_t>(i));
        else
            Remove(player);
    }
}

void EffectManager::OnFocus(bool focused) {
    m_isApplicationPaused = !focused;
}

void EffectManager::OnQuit() {
    UnloadEffects();
}

void EffectManager::CollectAllChildActiveEffects() {
    std::vector<Ref<EffectPlayer>> unparented;
    // Goes by index and reads the size anew each time, because a listener of the stop may play an
    // effect and grow the list.
    for (size_t i = 0; i < m_activeEffects.size(); ++i) {
        EffectPlayer* player = m_activeEffects[i].Get();
        if (!player) continue;
        if (!player->Owner().Parent()) {
            unparented.emplace_back(player);
            continue;
        }
        player->Stop();
        // Also a player that does not move itself when it stops.
        player->Owner().SetParent(&Owner(), false);
    }
    // Replacing the list drops the parked players and the emptied references in one step.
    m_activeEffects = std::move(unparented);
}

std::vector<EffectPlayer*> EffectManager::GetActiveEffectsByTag(Transform* parent) const {
    std::vector<EffectPlayer*> found;
    for (const Ref<EffectPlayer>& ref : m_activeEffects)
        if (EffectPlayer* player = ref.Get(); player && player->Owner().Parent() == parent) found.push_back(player);
    return found;
}

std::vector<EffectPlayer*> EffectManager::StopActiveEffectsByTag(Transform* parent) {
    // Collected before the first stop, since stopping may move a player to another parent and
    // change the active list. Remove then accepts players that are already out of it.
    std::vector<EffectPlayer*> found = GetActiveEffectsByTag(parent);
    for (EffectPlayer* player : found) player->Stop();
    for (EffectPlayer* player : found) Remove(player);
    return found;
}

void EffectManager::UnloadEffects() {
    if (m_activeEffects.empty()) return;
    // The list is moved out first, so listeners see it empty and an effect they start goes into
    // the fresh list, not the one being walked. The clear is needed because a moved-from vector
    // has no guaranteed content.
    std::vector<Ref<EffectPlayer>> active = std::move(m_activeEffects);
    m_activeEffects.clear();
    for (const Ref<EffectPlayer>& player : active)
        if (player) player->Stop();
}

void EffectManager::Remove(EffectPlayer* player) {
    auto it = std::find(m_activeEffects.begin(), m_activeEffects.end(), player);
    if (it != m_activeEffects.end()) m_activeEffects.erase(it);
}

// ---- groups

EffectManager::EffectsGroup::EffectsGroup(EffectManager& effectManager, EffectProperty property)
    : EffectsProperties(std::move(property)), m_effectManager(effectManager) {
    std::string path =
        m_effectManager.GetGamePlaceEffectPath(EffectsProperties.m_gamePlace) + EffectsProperties.EffectPath();
    // A missing template is not reported: the name then plays nothing for the rest of the run.
    auto isObject = [](Object* object) { return dynamic_cast<::SceneObject*>(object) != nullptr; };
    // The cast is sound because the filter accepts nothing but scene objects.
    auto* templ = static_cast<::SceneObject*>(Resources::LoadObject(path, isObject, "SceneObject", true));
    // The player must sit on the root, where CreateEffectInfo looks for it in every copy.
    if (templ && !templ->GetComponent<EffectPlayer>()) {
        Log::Error("the effect template {} has no effect player on its root", path);
        templ = nullptr;
    }
    if (templ) {
        templ->SetActive(false);
        Resource = templ;
    } else {
        // With a maximum of 0 and no instances, GetEffectInfoForPlay can neither make nor take
        // over one.
        EffectsProperties.m_maxCount = 0;
    }
}

// Needs a loaded template. The returned reference points into Effects and is good only until that
// vector next changes.
EffectManager::EffectInfo& EffectManager::EffectsGroup::CreateEffectInfo() {
    ::SceneObject* instance = ::SceneObject::InstantiateInactive(*Resource);
    instance->MarkPersistent();
    EffectInfo info;
    info.SceneObject = instance;
    info.EffectPlayer = instance->GetComponent<EffectPlayer>();
    Effects.push_back(std::move(info));
    return Effects.back();
}

// Dead records would otherwise count towards the maximum and block new instances, and Play would
// dereference an empty player.
void EffectManager::EffectsGroup::DropDestroyed() {
    std::erase_if(Effects, [](const EffectInfo& info) { return !info.SceneObject || !info.EffectPlayer; });
}

void EffectManager::EffectsGroup::DestroyInstances() {
    for (const EffectInfo& info : Effects)
        if (info.SceneObject) ::SceneObject::DestroyNow(info.SceneObject.Get());
    Effects.clear();
}

EffectManager::EffectInfo* EffectManager::EffectsGroup::GetEffectInfoForPlay(
    int priority, const std::vector<Ref<EffectPlayer>>& activeEffects) {
    DropDestroyed();
    EffectInfo* chosen = nullptr;
    // The first free instance in creation order is taken, whatever the reuse rule; the rule
    // matters only when all are active and the pool is full.
    for (EffectInfo& info : Effects) {
        if (!Contains(activeEffects, info.EffectPlayer.Get())) {
            chosen = &info;
            break;
        }
    }
    if (!chosen && static_cast<int>(Effects.size()) < EffectsProperties.m_maxCount) chosen = &CreateEffectInfo();
    if (!chosen && !Effects.empty()) {
        // A full pool always gives up an instance; the request's priority is compared with nothing. Of equal
        // times or priorities the latest made wins. No distance is measured.
        chosen = &Effects.front();
        // Under Time, last plays at 5, 3 and 3 seconds choose the third instance, as an equal
        // value replaces the earlier choice. Under Distance and PriorityAndDist neither test
        // applies, so the first instance made is taken.
        for (EffectInfo& info : Effects) {
            if (EffectsProperties.m_priority == PriorityType::Time && info.LastPlayTime <= chosen->LastPlayTime)
                chosen = &info;
            if (EffectsProperties.m_priority == PriorityType::Priority && info.Priority <= chosen->Priority)
                chosen = &info;
        }
    }
    // Stored for free and new instances too, because a later request under the Priority rule
    // compares these values.
    if (chosen) chosen->Priority = priority;
    return chosen;
}

bool EffectManager::EffectsGroup::Play(EffectInfo& info, Transform* parent, const Vec3& position, const Quat& rotation,
                                       bool handedOut) {
    // The player is bound before the stop; after it `info` may no longer be valid and is not
    // touched again.
    EffectPlayer& player = *info.EffectPlayer;
    // Stamped first: the listeners of the stop below may play effects of this group and move its records.
    info.LastPlayTime = static_cast<float>(Time::RealSinceStartup());
    // An instance taken over from its holder is stopped even when it has finished on its own, so that the holder
    // is told and cannot stop or fade the new play.
    bool wasPlaying = handedOut || (player.IsActiveAndEnabled() && player.IsPlaying());
    if (wasPlaying) player.Stop();
    player.Play(parent, position, rotation);
    return wasPlaying;
}

}  // namespace Effects
