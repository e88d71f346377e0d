#pragma once
// The pools of reusable run objects, kept for the whole life of the program.

#include "core/Singleton.h"
#include "core/pools/DictionaryPool.h"
#include "core/pools/Pool.h"
#include "engine/scene/Ref.h"
#include "level/LevelServices.h"

class SceneObject;

/// Holds the idle objects of the run, keyed by the template they were made from. They survive scene changes
/// because the game flow moves them under its own persistent object at the end of every run; the animation cubes
/// live there from their creation.
class GamePoolController : public Singleton<GamePoolController> {
public:
    /// Idle track decorations, gates, gate corners and interactives.
    Level::LevelPools LevelPools;
    /// Idle flying points of the heads-up display, keyed by the prototype they were copied from.
    DictionaryPool<const SceneObject*, Ref<SceneObject>> HudElementsPool;
    /// Idle cubes of the figure animations.
    Pool<Ref<SceneObject>> AnimCubes;
};
