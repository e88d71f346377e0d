#pragma once
// A general pool of scene objects keyed by text, for code that has no pool of its own.

#include "core/Singleton.h"
#include "core/pools/DictionaryPool.h"
#include "engine/scene/Ref.h"

#include <string>

class SceneObject;

/// A plain singleton holding one pool of scene objects per text key (default text equality).
class PoolController : public Singleton<PoolController> {
public:
    PoolController() = default;

    DictionaryPool<std::string, Ref<SceneObject>> ObjectsPool;
};
