#pragma once
// The one tree of objects for 3D and interface alike. A scene object is its own transform.

#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Component;
class Scene;
template <typename T>
class Type;

class SceneObject final : public Object {
public:
    static void Describe(Type<SceneObject>& type);
    ~SceneObject() override;

    /// A new active object under `parent`, or a root of the active scene.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    /// A new active root of `scene` (the template scene, for loaders that build objects whose hooks must wait).
    static SceneObject* Create(std::string name, Scene& scene);
    /// A deep copy of `original` (a template or a live object): references inside the copy point into it.
    /// The copy takes the original's name and local pose under `parent`, or its world pose as a root.
    static SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    /// As Instantiate, but the copy is made inactive: nothing of it runs until it is activated.
    static SceneObject* InstantiateInactive(const SceneObject& original, SceneObject* parent = nullptr);
    /// Destroys the object (or component) at the frame's end.
    static void Destroy(Object* target);
    /// Destroys at once: hooks run now, references read as empty now; memory waits for the frame's end.
    static void DestroyNow(Object* target);

    // Identity.
    void SetName(std::string name) override;
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    // Activity.
    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);
    /// Keeps the object (a root) across scene loads.
    void MarkPersistent();
    /// Moves a root to another scene. Into a live scene from a template scene, its creation hooks run now.
    void MoveToScene(Scene& scene);
    Scene* scene() const;
    /// True for template objects and their parts: their hooks never run.
    bool IsTemplate() const;

    // Hierarchy.
    SceneObject* Parent() const { return m_parent; }
    /// Moves the object under `parent` (or to the roots); keeps its world pose, or else its local values.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    size_t ChildCount() const { return m_children.size(); }
    SceneObject* Child(size_t index) const { return m_children[index].get(); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    /// A descendant by a path of names ("Panel/Button"); none when missing.
    SceneObject* Find(std::string_view path) const;
    /// The first descendant with this name at any depth, or none.
    SceneObject* FindDeep(std::string_view name) const;
    bool IsChildOf(const SceneObject& ancestor) const;
    SceneObject& Root();
    /// "Root/Child/Leaf", for messages.
    std::string Path() const;

    // Components. Look-ups match base classes.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    Component* AddComponent(std::unique_ptr<Component> component);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    void GetComponents(std::vector<T*>& out) const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    size_t ComponentCount() const { return m_components.size(); }
    Component* ComponentAt(size_t index) const { return m_components[index].get(); }

    // Transform: local values and their world counterparts.
    const Vec3& LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(const Vec3& position);
    const Quat& LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(const Quat& rotation);
    const Vec3& LocalScale() const { return m_localScale; }
    void SetLocalScale(const Vec3& scale);
    Vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vec3& degrees);
    void SetLocalPose(const Vec3& position, const Quat& rotation);

    Vec3 Position() const;
    void SetPosition(const Vec3& position);
    Quat Rotation() const;
    void SetRotation(const Quat& rotation);
    Vec3 EulerAngles() const;
    void SetEulerAngles(const Vec3& degrees);
    Vec3 LossyScale() const;

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(const Vec3& point) const;
    Vec3 InverseTransformPoint(const Vec3& point) const;
    Vec3 TransformDirection(const Vec3& direction) const;
    Vec3 InverseTransformDirection(const Vec3& direction) const;
    Vec3 Forward() const { return Rotation() * Math::Forward; }
    Vec3 Up() const { return Rotation() * Math::Up; }
    Vec3 Right() const { return Rotation() * Math::Right; }
    /// Turns by Euler angles about the object's own axes (or the world's).
    void Rotate(const Vec3& degrees, bool worldSpace = false);
    void Translate(const Vec3& offset, bool worldSpace = false);
    /// Changes each time the world pose is recomputed, so that caches can tell it moved.
    uint32_t PoseVersion() const;

private:
    friend class Component;
    friend class Scene;
    friend class World;
    friend class Instantiator;

    SceneObject();
    /// A copy of `original` under `parent` (or a root keeping its world pose), not yet switched on in the tree.
    static SceneObject* PlaceCopy(const SceneObject& original, SceneObject* parent, bool keepActivity);
    void MarkPoseDirty();
    void RefreshActivity();
    void SetLiveRecursive(bool live);
    void AttachChild(std::unique_ptr<SceneObject> child, int index);
    std::unique_ptr<SceneObject> DetachFromParent();
    bool LiveTree() const;
    void KillRecursive(bool runHooks = true);
    std::vector<Ref<Component>> ComponentRefs() const;

    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_destroyQueued = false;
    bool m_dying = false;  // inside its destruction: hooks that destroy it again change nothing
    SceneObject* m_parent = nullptr;
    Scene* m_scene = nullptr;  // set on roots only
    std::vector<std::unique_ptr<SceneObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;

    Vec3 m_localPosition{0};
    Quat m_localRotation{1, 0, 0, 0};
    Vec3 m_localScale{1};
    mutable Mat4 m_localToWorld{1};
    mutable bool m_poseDirty = true;
    mutable uint32_t m_poseVersion = 0;
};

using Transform = SceneObject;

#include "engine/scene/Component.h"

template <typename T, typename... Args>
T* SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(AddComponent(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
}

template <typename T>
T* SceneObject::GetComponent() const {
    for (const auto& c : m_components)
        if (c->Alive())
            if (T* typed = dynamic_cast<T*>(c.get())) return typed;
    return nullptr;
}

template <typename T>
void SceneObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : m_components)
        if (c->Alive())
            if (T* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
}

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    // The object asked is searched whatever its own activity, so look-ups work under an inactive root.
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : m_children) {
        if (!includeInactive && !child->m_activeSelf) continue;
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <typename T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    GetComponents(out);
    for (const auto& child : m_children)
        if (includeInactive || child->m_activeSelf) child->GetComponentsInChildren(out, includeInactive);
}

template <typename T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->m_parent)
        if (T* found = o->GetComponent<T>()) return found;
    return nullptr;
}
