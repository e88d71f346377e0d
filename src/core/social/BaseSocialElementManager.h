#pragma once
// The owner of the achievements or the leaderboards: sets them up, saves their records, and sends what was earned
// while the player was signed out once they sign in.

#include "core/SingletonSceneObject.h"
#include "core/social/Social.h"
#include "platform/services/GameServices.h"

#include <vector>

namespace Social {

/// The scene singleton over an authored list of elements, T1 being the manager class itself and T2 the element type.
template <typename T1, typename T2>
class BaseSocialElementManager : public SingletonSceneObject<T1> {
public:
    static void Describe(Type<BaseSocialElementManager>& type) {
        type.template Base<Component>().Field("m_elements", &BaseSocialElementManager::m_elements);
    }

    const std::vector<Ref<T2>>& Elements() const { return m_elements; }
    /// Writes every element's record into the preference store: the profile calls this at its save points and
    /// flushes the store after.
    void Save() const {
        for (const Ref<T2>& element : m_elements)
            if (element) element->Save();
    }

    std::vector<Ref<T2>> m_elements;

protected:
    void Init() override {
        SingletonSceneObject<T1>::Init();
        for (const Ref<T2>& element : m_elements)
            if (element) element->Init();
        Platform::GameServices::SignedIn().Add(this, &BaseSocialElementManager::OnSignedIn);
    }
    void DeInit() override {
        Platform::GameServices::SignedIn().Remove(this, &BaseSocialElementManager::OnSignedIn);
        for (const Ref<T2>& element : m_elements)
            if (element) element->DeInit();
        SingletonSceneObject<T1>::DeInit();
    }
    /// Sends every element's progress that the platform does not have yet.
    virtual void SendPending() = 0;

private:
    void OnSignedIn() { SendPending(); }
};

}  // namespace Social
