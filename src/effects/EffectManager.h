#pragma once
// The effect manager: plays every named sound, music track, particle burst and small animation from a pool of
// instances per name, takes the instances back when they stop, and holds the on/off switch of each kind.

#include "core/SingletonSceneObject.h"
#include "effects/EffectEnums.h"
#include "effects/EffectsProperties.h"
#include "engine/math/Math.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Effects {

namespace Player {
class EffectPlayer;
}

/// Loads an effect's template on its first play, keeps a small pool of instances per name and place, hands one
/// out for each play request and takes it back once it no longer plays. Idle instances are inactive and hang under
/// the manager's object; played ones are in the active list until they are taken back.
class EffectManager : public SingletonSceneObject<EffectManager> {
public:
    static void Describe(Type<EffectManager>& type);

    /// One instance of an effect.
    struct EffectInfo {
        /// The priority of the request that took the instance last.
        int Priority = 0;
        /// Real seconds since start-up of its last play; 0 for a new instance.
        float LastPlayTime = 0;
        Ref<::SceneObject> SceneObject;
        Ref<Player::EffectPlayer> EffectPlayer;
    };

    /// The pool of one name in one place.
    class EffectsGroup {
    public:
        /// Loads the template; a missing one leaves the group without instances for the rest of the run.
        EffectsGroup(EffectManager& effectManager, EffectProperty property);

        /// A free instance, else a new one below the maximum count, else one taken over by the reuse rule; none
        /// when the group can have no instance. The chosen instance takes the request's priority.
        EffectInfo* GetEffectInfoForPlay(int priority, const std::vector<Ref<Player::EffectPlayer>>& activeEffects);
        /// Stops the instance first when it still plays or is still handed out (so that its former holder forgets
        /// it), stamps it and plays it. True when it was stopped.
        bool Play(EffectInfo& info, Transform* parent, const Vec3& position, const Quat& rotation, bool handedOut);
        /// Makes an instance from the template, inactive and kept across scene loads.
        EffectInfo& CreateEffectInfo();
        /// Forgets the instances that were destroyed with an object they hung under.
        void DropDestroyed();
        /// Destroys every instance now and forgets them.
        void DestroyInstances();

        /// The property the group was made from (one record).
        EffectProperty EffectsProperties;
        /// In creation order.
        std::vector<EffectInfo> Effects;
        /// The loaded template, or none.
        Ref<::SceneObject> Resource;

    private:
        EffectManager& m_effectManager;
    };

    /// Plays one instance of `name` under `parent` (none: a root) at a local position and rotation; none when the
    /// pool gives no instance. The caller keeps the player but never destroys it.
    Player::EffectPlayer* PlayEffect(const std::string& name, GamePlace place, Transform* parent, const Vec3& position,
                                     const Quat& rotation, int priority);
    /// The same at zero position and identity rotation.
    Player::EffectPlayer* PlayEffect(const std::string& name, GamePlace place, Transform* parent, int priority);

    /// Stores the switch of a kind and applies it to every instance of every group, idle or playing.
    void SetEffectsState(EffectType kind, bool state);
    /// The stored switch of a kind; on until set.
    bool IsEffectsState(EffectType kind) const {
        auto found = m_curEffectStates.find(kind);
        return found == m_curEffectStates.end() || found->second;
    }
    /// Before a scene change: stops the active effects that hang under an object and parks them; effects played
    /// with no parent go on playing.
    void CollectAllChildActiveEffects();
    /// Stops and drops the active effects whose parent is `parent` (none: the unparented ones); returns them.
    std::vector<Player::EffectPlayer*> StopActiveEffectsByTag(Transform* parent);
    /// The active effects whose parent is `parent`, in the order they were handed out.
    std::vector<Player::EffectPlayer*> GetActiveEffectsByTag(Transform* parent) const;
    /// Stops every active effect and empties the active list.
    void UnloadEffects();

    /// The group of that name and place, made (and its template loaded) on first use.
    EffectsGroup& GetEffectsGroup(const std::string& name, GamePlace place);
    /// The configured property of the name and place, else a default one that is not added to the table: one
    /// instance, reused by time.
    EffectProperty GetEffectProp(const std::string& name, GamePlace place) const;
    /// The folder of the place's templates.
    const std::string& GetGamePlaceEffectPath(GamePlace place) const;
    /// Makes the advance instances of the table's static effects, in place Game.
    void CreateStaticEffects(EffectsProperties& asset);

    EffectsProperties* Properties() const { return m_effectsProperties.Get(); }
    /// The players handed out and not yet taken back, in the order handed out.
    const std::vector<Ref<Player::EffectPlayer>>& ActiveEffects() const { return m_activeEffects; }
    /// Where stopped players are parked: the manager's object, or none when there is no manager or it is closing.
    static Transform* ParkingPlace();

    /// Takes back the players that no longer play, unless the application is paused.
    void OnUpdate() override;
    void OnFocus(bool focused) override;
    void OnQuit() override;

protected:
    void Init() override;
    void DeInit() override;

private:
    void Remove(Player::EffectPlayer* player);

    Ref<EffectsProperties> m_effectsProperties;
    std::string m_path = "Prefabs/Effects/";
    std::string m_minigamePath = "Prefabs/Effects/Minigame/";
    std::map<GamePlace, std::map<std::string, std::unique_ptr<EffectsGroup>, std::less<>>> m_effectGroups;
    std::vector<Ref<Player::EffectPlayer>> m_activeEffects;
    std::map<EffectType, bool> m_curEffectStates;
    bool m_isApplicationPaused = false;
    /// Set while the manager is torn down: stopped players stay where they are.
    bool m_closing = false;
};

}  // namespace Effects
