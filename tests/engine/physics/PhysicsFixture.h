#pragma once
// A headless engine with boxes to place, and a listener that writes down the contacts it hears.

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

/// Writes "Self+Other" on enter and "Self-Other" on exit; `onEnter` runs after the entry is written.
struct ContactLog : Component {
    explicit ContactLog(std::vector<std::string>* out) : log(out) {}
    std::vector<std::string>* log;
    std::function<void(Collider&)> onEnter;
    void OnTriggerEnter(Collider& other) override {
        log->push_back(Name() + "+" + other.Name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { log->push_back(Name() + "-" + other.Name()); }
};

class PhysicsFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    PhysicsFixture() : engine(EngineOptions{.graphics = false, .audio = false}) { Time::SetFixedDelta(kStep); }

    /// A box of `size` on a new object at `position` turned by `rotation`.
    BoxCollider* Box(const std::string& name, const Vec3& position, const Vec3& size = Vec3(1),
                     const Quat& rotation = Math::Identity(), bool trigger = false, SceneObject* parent = nullptr) {
        SceneObject* object = SceneObject::Create(name, parent);
        object->SetLocalPose(position, rotation);
        auto* box = object->AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        return box;
    }
    ContactLog* Listen(SceneObject& object) { return object.AddComponent<ContactLog>(&log); }
    /// Runs frames until exactly one more physics step has run.
    void Step() {
        long before = engine.world().m_physicsStepCount;
        while (engine.world().m_physicsStepCount == before) engine.RunFrame(kStep, false);
    }
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    Engine engine;
    std::vector<std::string> log;
};
