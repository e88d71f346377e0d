/*
 * Builds, copies, moves and destroys the object trees of the scenes and computes their poses. A
 * parent's child list or a scene's root list owns each placed object, and a child finds its scene
 * through its root. Operations change the links first and then call RefreshActivity, which passes
 * a change of activity down to components and children. Hooks run on the way may alter the tree,
 * so those walks use snapshots of references and check again after a hook. Poses are lazy: a
 * setter marks the subtree dirty, and LocalToWorld recomputes on demand.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/system/Log.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/quaternion.hpp>

#include <unordered_map>

namespace {

/// Snapshot of children as references, so that hooks may destroy or move them while we walk.
std::vector<Ref<SceneObject>> ChildRefs(const SceneObject& object) {
    std::vector<Ref<SceneObject>> refs;
    refs.reserve(object.ChildCount());
    // A child that is already dead gives an empty reference, so callers test each entry before
    // use.
    for (size_t i = 0; i < object.ChildCount(); ++i) refs.emplace_back(object.Child(i));
    return refs;
}

// One counter serves all objects: each recomputed world matrix takes the next number as its
// version.
uint32_t g_poseStamp = 0;

}  // namespace

std::vector<Ref<Component>> SceneObject::ComponentRefs() const {
    std::vector<Ref<Component>> refs;
    refs.reserve(m_components.size());
    // Dying components are left out as well, so a walk started from inside a destroy hook does not
    // reach the component being destroyed.
    for (const auto& component : m_components)
        if (component->Alive() && !component->m_dying) refs.emplace_back(component.get());
    return refs;
}

namespace {}  // namespace

/// Deep copies of object trees with references remapped into the copy.
class Instantiator final : public CopyContext {
public:
    // Works in two passes. The whole tree is cloned first, so that m_map is complete when fields
    // are copied; otherwise a component on the root that refers to the last child would keep
    // pointing at the original child.
    std::unique_ptr<SceneObject> CopyTree(const SceneObject& original) {
        std::unique_ptr<SceneObject> root = CloneStructure(original);
        for (auto& [from, to] : m_pairs) CopyComponentFields(*from, *to);
        return root;
    }
    Object* Remap(Object* original) override {
        auto it = m_map.find(original);
        // References to objects outside the copied tree, and null, come back unchanged, so a copy
        // shares its outside targets with the original.
        return it == m_map.end() ? original : it->second;
    }

private:
    // Members are set directly, without setters or SetLive, so no activity hook is triggered on a
    // half-built tree. Dead components and children are skipped and get no entry in m_map.
    std::unique_ptr<SceneObject> CloneStructure(const SceneObject& original) {
        std::unique_ptr<SceneObject> copy(new SceneObject());
        copy->Object::SetName(original.Name());
        copy->m_tag = original.m_tag;
        copy->m_layer = original.m_layer;
        copy->m_activeSelf = original.m_activeSelf;
        copy->m_localPosition = original.m_localPosition;
        copy->m_localRotation = original.m_localRotation;
        copy->m_localScale = original.m_localScale;
        m_map[const_cast<SceneObject*>(&original)] = copy.get();
        for (const auto& component : original.m_components) {
            if (!component->Alive()) continue;
            const Component& part = *component;
            const TypeInfo* type = part.DescribedType();
            // Throwing here leaves the scene as it was: the partial copy is held by local owners
            // that free it, and PlaceCopy links a copy in after CopyTree has returned.
            if (!type || !type->create)
                throw std::logic_error(fmt::format("cannot copy {}: its component type {} is not registered",
                                                   original.Path(), typeid(part).name()));
            std::unique_ptr<Component> clone = type->create();
            clone->m_owner = copy.get();
            clone->m_enabled = component->m_enabled;
            m_map[component.get()] = clone.get();
            m_pairs.emplace_back(component.get(), clone.get());
            copy->m_components.push_back(std::move(clone));
        }
        for (const auto& child : original.m_children) {
            if (!child->Alive()) continue;
            std::unique_ptr<SceneObject> childCopy = CloneStructure(*child);
            childCopy->m_parent = copy.get();
            copy->m_children.push_back(std::move(childCopy));
        }
        return copy;
    }

    void CopyComponentFields(const Component& from, Component& to) {
        const TypeInfo* type = from.DescribedType();
        // The type needs no null check, because CloneStructure has already thrown for a component
        // without one. The destination comes first, and this object supplies Remap for the
        // references among the fields.
        type->Copy(type->fromObject(&to), type->fromObject(const_cast<Component*>(&from)), *this);
    }

    std::unordered_map<Object*, Object*> m_map;
    std::vector<std::pair<const Component*, Component*>> m_pairs;
};

// The pose properties are relative to the parent, with the rotation as angles in degrees. Writing
// "active" goes through SetActive and can therefore run hooks.
void SceneObject::Describe(Type<SceneObject>& type) {
    type.Property("position", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition)
        .Property("rotation", &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles)
        .Property("scale", &SceneObject::LocalScale, &SceneObject::SetLocalScale)
        .Property("active", &SceneObject::ActiveSelf, &SceneObject::SetActive)
        .Method("SetActive", &SceneObject::SetActive);
}

SceneObject::SceneObject() = default;

SceneObject::~SceneObject() {
    // Children and components go first, while this object still exists for them.
    m_children.clear();
    m_components.clear();
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> object(new SceneObject());
    object->Object::SetName(std::move(name));
    SceneObject* raw = object.get();
    if (parent)
        parent->AttachChild(std::move(object), -1);
    else {
        Scene& scene = World::Get().ActiveScene();
        raw->m_scene = &scene;
        scene.m_roots.push_back(std::move(object));
    }
    // Must follow the linking above: a root without a scene counts as inactive, and a child takes
    // its state from its parent.
    raw->RefreshActivity();
    return raw;
}

SceneObject* SceneObject::Create(std::string name, Scene& scene) {
    std::unique_ptr<SceneObject> object(new SceneObject());
    object->Object::SetName(std::move(name));
    SceneObject* raw = object.get();
    raw->m_scene = &scene;
    scene.m_roots.push_back(std::move(object));
    raw->RefreshActivity();
    return raw;
}

// Hooks start in RefreshActivity, when the copy has all its fields and its place in the tree, so
// they can look at parents, siblings and remapped references.
SceneObject* SceneObject::Instantiate(const SceneObject& original, SceneObject* parent) {
    SceneObject* copy = PlaceCopy(original, parent, true);
    copy->RefreshActivity();
    return copy;
}

// The copy's own switch is off, so no component goes live yet. The caller can fill in fields first
// and then call SetActive(true), which runs the hooks.
SceneObject* SceneObject::InstantiateInactive(const SceneObject& original, SceneObject* parent) {
    return PlaceCopy(original, parent, false);
}

// Under a parent the copy keeps the original's local values, so it appears at the same offset from
// its new parent. Activity is not refreshed here; that is left to the caller.
SceneObject* SceneObject::PlaceCopy(const SceneObject& original, SceneObject* parent, bool keepActivity) {
    Instantiator instantiator;
    std::unique_ptr<SceneObject> copy = instantiator.CopyTree(original);
    if (!keepActivity) copy->m_activeSelf = false;
    SceneObject* raw = copy.get();
    if (!parent) {
        // A root keeps the original's world pose.
        raw->m_localPosition = original.Position();
        raw->m_localRotation = original.Rotation();
        raw->m_localScale = original.LossyScale();
        Scene& scene = World::Get().ActiveScene();
        raw->m_scene = &scene;
        scene.m_roots.push_back(std::move(copy));
    } else {
        parent->AttachChild(std::move(copy), -1);
    }
    raw->MarkPoseDirty();
    return raw;
}

// Null and dead targets are ignored. The queued flag makes a second request for the same scene
// object return without queuing it again.
void SceneObject::Destroy(Object* target) {
    if (!target || !target->Alive()) return;
    if (auto* component = dynamic_cast<Component*>(target); component && component->m_dying) return;
    if (auto* object = dynamic_cast<SceneObject*>(target)) {
        if (object->m_destroyQueued || object->m_dying) return;
        object->m_destroyQueued = true;
    }
    World::Get().DestroyAtFrameEnd(target);
}

// Ends a target at once for its references while its memory goes to the world's queue, since the
// call may come from the target's own code. A component is switched off, told, stopped and killed
// in that order, so its hooks still run on a living component.
void SceneObject::DestroyNow(Object* target) {
    if (!target || !target->Alive()) return;
    if (auto* component = dynamic_cast<Component*>(target)) {
        // A destroy hook that destroys its own component again changes nothing.
        if (component->m_dying) return;
        // Set before any hook runs: it stops nested destroy calls and takes the component out of
        // later ComponentRefs snapshots.
        component->m_dying = true;
        SceneObject& owner = component->Owner();
        component->SetLive(false);
        if (component->m_created) {
            Log::Guard([&] { component->OnDestroy(); }, [&] { return component->Name() + ".OnDestroy"; });
        }
        component->StopAllRoutines();
        component->Kill();
        for (auto it = owner.m_components.begin(); it != owner.m_components.end(); ++it) {
            if (it->get() == component) {
                World::Get().QueueDestroy(std::move(*it));
                owner.m_components.erase(it);
                break;
            }
        }
        return;
    }
    auto* object = dynamic_cast<SceneObject*>(target);
    if (!object || object->m_dying) return;
    object->m_dying = true;
    // Switch the tree off first, so that OnDisable runs before OnDestroy everywhere in it.
    if (object->m_activeInHierarchy) {
        // Turning off its own switch forces the wanted activity to false whatever the parent's
        // state, so the refresh walks the active part of the tree. If an ancestor was already off,
        // those hooks ran then and this step is skipped.
        object->m_activeSelf = false;
        object->RefreshActivity();
    }
    // A hook may have destroyed an ancestor, which killed this object too. Its memory then goes
    // with that ancestor and must not be queued separately.
    if (!object->Alive()) return;
    object->KillRecursive();
    // Descendants stay in their parents' lists, so queuing this one pointer hands over the whole
    // subtree.
    World::Get().QueueDestroy(object->DetachFromParent());
}

// Goes bottom up: children, then components, then the object itself, so an OnDestroy hook still
// finds its owner and the objects above it alive. With runHooks false everything is killed without
// OnDestroy being called.
void SceneObject::KillRecursive(bool runHooks) {
    m_dying = true;
    for (auto& child : ChildRefs(*this))
        if (child) child->KillRecursive(runHooks);
    for (Ref<Component>& ref : ComponentRefs()) {
        Component* component = ref.Get();
        // The hook of an earlier component may have destroyed this one since the snapshot was
        // taken.
        if (!component) continue;
        component->m_dying = true;
        if (component->m_created && runHooks) {
            Log::Guard([&] { component->OnDestroy(); }, [&] { return component->Name() + ".OnDestroy"; });
        }
        component->StopAllRoutines();
        component->Kill();
    }
    Kill();
}

void SceneObject::SetName(std::string name) {
    Object::SetName(std::move(name));
}

// Under an inactive parent this just records the switch: the refresh finds the object inactive
// before and after and runs no hook. The setting takes effect when the parent is turned on.
void SceneObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    RefreshActivity();
}

void SceneObject::MarkPersistent() {
    if (m_parent) {
        Log::Error("{}: only a root object can be kept across scene loads", Path());
        return;
    }
    Scene& persistent = World::Get().PersistentScene();
    if (m_scene == &persistent) return;
    auto& roots = m_scene->m_roots;
    for (auto it = roots.begin(); it != roots.end(); ++it) {
        if (it->get() == this) {
            // Ownership is taken out before the erase, which would otherwise delete the object.
            std::unique_ptr<SceneObject> self = std::move(*it);
            roots.erase(it);
            m_scene = &persistent;
            persistent.m_roots.push_back(std::move(self));
            return;
        }
    }
}

void SceneObject::MoveToScene(Scene& scene) {
    if (m_parent) {
        Log::Error("{}: only a root object can move to another scene", Path());
        return;
    }
    if (m_scene == &scene || !m_scene) return;
    // Switched off while it moves between a template and a live scene, so that the right hooks run.
    bool wasActive = m_activeSelf;
    // Turning the object off here and on again after the move gives the components a full off and
    // on cycle across the boundary. Between two scenes of the same kind the final refresh finds no
    // change and no hook runs.
    if (m_activeInHierarchy && m_scene->IsLive() != scene.IsLive()) {
        m_activeSelf = false;
        RefreshActivity();
        // A hook run by the refresh may have destroyed the object, and a dead one must not enter
        // the new scene.
        if (!Alive()) return;
    }
    std::unique_ptr<SceneObject> self = DetachFromParent();
    m_scene = &scene;
    scene.m_roots.push_back(std::move(self));
    m_activeSelf = wasActive;
    RefreshActivity();
}

// AttachChild clears a child's scene pointer, so the answer has to come from the root. It is null
// while the tree is detached.
Scene* SceneObject::scene() const {
    const SceneObject* root = this;
    while (root->m_parent) root = root->m_parent;
    return root->m_scene;
}

// A detached tree has no scene and is neither a template nor live, so this is not simply the
// opposite of LiveTree.
bool SceneObject::IsTemplate() const {
    Scene* s = scene();
    return s && !s->IsLive();
}

bool SceneObject::LiveTree() const {
    Scene* s = scene();
    return s && s->IsLive();
}

// Brings the effective activity in line with the object's own switch and its surroundings. An
// object that is switched on under an inactive parent wants false. When the result is unchanged
// the walk stops, because the children depend on nothing else here. In a template an object can be
// active while its components are still given SetLive(false).
void SceneObject::RefreshActivity() {
    bool want = m_activeSelf && (m_parent ? m_parent->m_activeInHierarchy : m_scene != nullptr);
    if (want == m_activeInHierarchy) return;
    m_activeInHierarchy = want;
    bool live = want && LiveTree();
    // Routines are stopped before any component is switched off, so none is left running while the
    // hooks do their work.
    if (!want)
        for (auto& component : m_components) component->StopAllRoutines();
    Ref<SceneObject> self(this);
    // A hook may add or destroy components: walk a snapshot and skip those that are gone.
    for (Ref<Component>& component : ComponentRefs()) {
        if (!component) continue;
        component->SetLive(live);
        // A hook may have switched, moved or destroyed this object: that call has done the rest.
        if (!self || m_activeInHierarchy != want) return;
    }
    for (auto& child : ChildRefs(*this)) {
        // A child that a hook moved elsewhere was refreshed by that move and no longer takes its
        // state from this object.
        if (!child || child->m_parent != this) continue;
        child->RefreshActivity();
        if (!Alive() || m_activeInHierarchy != want) return;
    }
}

// A null parent makes the object a root of the active scene, but a root given null again returns
// at once and stays in its present scene. Without keepWorldPose the local values are kept, so the
// object may jump in the world.
void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == m_parent) return;
    // Walks up from the new parent; meeting this object, also when it is itself the proposed
    // parent, would close a loop that the upward walks could never leave.
    for (SceneObject* p = parent; p; p = p->m_parent)
        if (p == this) {
            Log::Error("{}: cannot become a child of its own descendant", Path());
            return;
        }
    // Read before detaching, because these values and the live state depend on the old parent and
    // scene.
    Vec3 worldPosition = Position();
    Quat worldRotation = Rotation();
    Vec3 worldScale = LossyScale();
    bool wasLive = m_activeInHierarchy && LiveTree();
    std::unique_ptr<SceneObject> self = DetachFromParent();
    if (parent) {
        parent->AttachChild(std::move(self), -1);
    } else {
        Scene& scene = World::Get().ActiveScene();
        m_scene = &scene;
        scene.m_roots.push_back(std::move(self));
    }
    if (keepWorldPose) {
        if (m_parent) {
            m_localPosition = m_parent->InverseTransformPoint(worldPosition);
            // Undoes the parent's turn: with the parent at 90 degrees and the object at 120 about
            // the same axis, the local rotation becomes 30.
            m_localRotation = glm::normalize(glm::inverse(m_parent->Rotation()) * worldRotation);
            Vec3 parentScale = m_parent->LossyScale();
            // The sign is split off so that the lower limit on the divisor also works for mirrored
            // parents. World scale 6 under parent scale -2 gives 6 / 2 * -1 = -3, and -2 * -3 is 6
            // again. A zero parent axis gives 0 instead of a division by zero.
            m_localScale = worldScale / glm::max(glm::abs(parentScale), Vec3(1e-6f)) * glm::sign(parentScale);
        } else {
            m_localPosition = worldPosition;
            m_localRotation = worldRotation;
            m_localScale = worldScale;
        }
    }
    MarkPoseDirty();
    // Kept to tell two cases apart: if the activity changes, RefreshActivity has already given the
    // components their new live state; if it stays on, a change between live and template still
    // has to be passed down.
    bool activeBefore = m_activeInHierarchy;
    RefreshActivity();
    // Moving between a live tree and a template keeps the activity but switches the hooks.
    if (Alive() && activeBefore == m_activeInHierarchy && m_activeInHierarchy && wasLive != LiveTree())
        SetLiveRecursive(!wasLive);
}

void SceneObject::SetLiveRecursive(bool live) {
    Ref<SceneObject> self(this);
    for (Ref<Component>& component : ComponentRefs()) {
        if (component) component->SetLive(live);
        if (!self) return;
    }
    // An inactive child can be skipped with its whole subtree, since nothing below it is active
    // either.
    for (auto& child : ChildRefs(*this))
        if (child && child->m_parent == this && child->m_activeInHierarchy) child->SetLiveRecursive(live);
}

// Links the child without refreshing its pose or activity, which callers do afterwards. A negative
// index, or one at or past the end, appends: with three children, 3 appends and 1 makes the new
// child second.
void SceneObject::AttachChild(std::unique_ptr<SceneObject> child, int index) {
    child->m_parent = this;
    child->m_scene = nullptr;
    if (index < 0 || index >= static_cast<int>(m_children.size()))
        m_children.push_back(std::move(child));
    else
        m_children.insert(m_children.begin() + index, std::move(child));
}

// Hands ownership to the caller, who must store the result, because dropping it deletes the
// object. The result is null when the object is in no list. Cached pose and activity are left as
// they were.
std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
    std::vector<std::unique_ptr<SceneObject>>* list = nullptr;
    if (m_parent)
        list = &m_parent->m_children;
    else if (m_scene)
        list = &m_scene->m_roots;
    std::unique_ptr<SceneObject> self;
    if (list) {
        for (auto it = list->begin(); it != list->end(); ++it) {
            if (it->get() == this) {
                self = std::move(*it);
                list->erase(it);
                break;
            }
        }
    }
    m_parent = nullptr;
    m_scene = nullptr;
    return self;
}

int SceneObject::SiblingIndex() const {
    const auto* list = m_parent ? &m_parent->m_children : (m_scene ? &m_scene->m_roots : nullptr);
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return static_cast<int>(i);
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    auto* list = m_parent ? &m_parent->m_children : (m_scene ? &m_scene->m_roots : nullptr);
    if (!list) return;
    int current = SiblingIndex();
    // The index is the final position. Moving A to 2 in A, B, C, D first removes it, leaving B, C,
    // D, and then inserts it before D, giving B, C, A, D. The limits allow any input, which
    // SetAsLastSibling relies on.
    index = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (index == current) return;
    std::unique_ptr<SceneObject> self = std::move((*list)[current]);
    list->erase(list->begin() + current);
    list->insert(list->begin() + index, std::move(self));
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void SceneObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// Follows a path from this object. An empty path gives the object itself, and going above a root
// or missing a name gives null. Among equal names the first living child wins.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts are skipped, so "a//b" equals "a/b", and a leading slash does not jump to
        // the root.
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            current = current->m_parent;
            continue;
        }
        const SceneObject* next = nullptr;
        for (const auto& child : current->m_children)
            if (child->Alive() && child->Name() == part) {
                next = child.get();
                break;
            }
        current = next;
    }
    return const_cast<SceneObject*>(current);
}

// Searches depth first: a match deep under the first child is returned before the second child is
// looked at. The object itself is not tested, and dead children are skipped with their subtrees.
SceneObject* SceneObject::FindDeep(std::string_view name) const {
    for (const auto& child : m_children) {
        if (!child->Alive()) continue;
        if (child->Name() == name) return child.get();
        if (SceneObject* found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

// The walk starts at the object itself, so it counts as its own child here.
bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* p = this; p; p = p->m_parent)
        if (p == &ancestor) return true;
    return false;
}

SceneObject& SceneObject::Root() {
    SceneObject* root = this;
    while (root->m_parent) root = root->m_parent;
    return *root;
}

std::string SceneObject::Path() const {
    return m_parent ? m_parent->Path() + "/" + Name() : Name();
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->m_owner = this;
    m_components.push_back(std::move(component));
    // The owner and the list entry are in place before SetLive, so hooks can reach both. On an
    // inactive object nothing is called now; a later RefreshActivity picks the component up.
    if (m_activeInHierarchy) raw->SetLive(LiveTree());
    return raw;
}

// ---- transform

void SceneObject::MarkPoseDirty() {
    if (m_poseDirty) return;  // descendants of a dirty object are dirty already
    m_poseDirty = true;
    for (auto& child : m_children) child->MarkPoseDirty();
}

void SceneObject::SetLocalPosition(const Vec3& position) {
    m_localPosition = position;
    MarkPoseDirty();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    m_localRotation = rotation;
    MarkPoseDirty();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    m_localScale = scale;
    MarkPoseDirty();
}

void SceneObject::SetLocalPose(const Vec3& position, const Quat& rotation) {
    m_localPosition = position;
    m_localRotation = rotation;
    MarkPoseDirty();
}

Vec3 SceneObject::LocalEulerAngles() const {
    return Math::ToEuler(m_localRotation);
}
void SceneObject::SetLocalEulerAngles(const Vec3& degrees) {
    SetLocalRotation(Math::Euler(degrees));
}

const Mat4& SceneObject::LocalToWorld() const {
    if (m_poseDirty) {
        Mat4 local = Math::TRS(m_localPosition, m_localRotation, m_localScale);
        // The parent is brought up to date before this flag is cleared, so a clean object never
        // sits under a dirty one. MarkPoseDirty depends on that when it stops early.
        m_localToWorld = m_parent ? m_parent->LocalToWorld() * local : local;
        m_poseDirty = false;
        m_poseVersion = ++g_poseStamp;
    }
    return m_localToWorld;
}

uint32_t SceneObject::PoseVersion() const {
    // Settles a pending change first, so that it shows in the number returned. Setting a pose to
    // the value it already had also yields a new version once recomputed.
    LocalToWorld();
    return m_poseVersion;
}

Mat4 SceneObject::WorldToLocal() const {
    // Inverted anew on each call, so keep the result when converting many points. The matrix needs
    // a nonzero scale on every axis to have an inverse.
    return glm::inverse(LocalToWorld());
}

Vec3 SceneObject::Position() const {
    return Vec3(LocalToWorld()[3]);
}

void SceneObject::SetPosition(const Vec3& position) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

Quat SceneObject::Rotation() const {
    // Multiplies rotations up the parent chain instead of reading the matrix, where scale is mixed
    // in.
    return m_parent ? m_parent->Rotation() * m_localRotation : m_localRotation;
}

void SceneObject::SetRotation(const Quat& rotation) {
    SetLocalRotation(m_parent ? glm::normalize(glm::inverse(m_parent->Rotation()) * rotation) : rotation);
}

Vec3 SceneObject::EulerAngles() const {
    return Math::ToEuler(Rotation());
}
void SceneObject::SetEulerAngles(const Vec3& degrees) {
    SetRotation(Math::Euler(degrees));
}

Vec3 SceneObject::LossyScale() const {
    // A product per axis that ignores rotation. Under a parent scaled (2, 1, 1), a child turned 90
    // degrees about z is stretched along its own y, yet the 2 is still reported on x.
    return m_parent ? m_parent->LossyScale() * m_localScale : m_localScale;
}

Vec3 SceneObject::TransformPoint(const Vec3& point) const {
    return Vec3(LocalToWorld() * Vec4(point, 1.0f));
}

Vec3 SceneObject::InverseTransformPoint(const Vec3& point) const {
    return Vec3(WorldToLocal() * Vec4(point, 1.0f));
}

Vec3 SceneObject::TransformDirection(const Vec3& direction) const {
    // Applies rotation alone, so the length is kept whatever the scale, unlike TransformPoint,
    // which uses the full matrix.
    return Rotation() * direction;
}

Vec3 SceneObject::InverseTransformDirection(const Vec3& direction) const {
    return glm::inverse(Rotation()) * direction;
}

void SceneObject::Rotate(const Vec3& degrees, bool worldSpace) {
    // The side of the product picks the axes: turn on the left rotates about the world's, on the
    // right about the object's own. Normalizing keeps rounding errors from building up over
    // repeated calls.
    Quat turn = Math::Euler(degrees);
    if (worldSpace)
        SetRotation(glm::normalize(turn * Rotation()));
    else
        SetLocalRotation(glm::normalize(m_localRotation * turn));
}

void SceneObject::Translate(const Vec3& offset, bool worldSpace) {
    // A local offset is turned but not scaled: an object scaled by 5 and moved by (0, 0, 1)
    // travels one world unit along its own z axis.
    SetPosition(Position() + (worldSpace ? offset : TransformDirection(offset)));
}
