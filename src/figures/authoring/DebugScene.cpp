/*
 * Keeps debug objects in one growing list and hands out list positions as their ids. Each Create
 * method fills in an object and passes it to Add, which stamps it with the newest view and appends
 * it. No method removes or reorders objects, so an id stays valid, and parent links are such ids,
 * with -1 for a root.
 */
#include "figures/authoring/DebugScene.h"

#include "engine/system/Log.h"
#include "figures/authoring/VoxelBox.h"

void DebugScene::BeginView(std::string title) {
    m_views.push_back(std::move(title));
}

int DebugScene::Add(DebugObject object) {
    // An object made before any BeginView still needs a view to point at, so a first one titled
    // "Debug" is made and the index below becomes 0 rather than -1.
    if (m_views.empty()) m_views.push_back("Debug");
    object.view = static_cast<int>(m_views.size()) - 1;
    m_objects.push_back(std::move(object));
    return Count() - 1;
}

int DebugScene::CreateEmpty(std::string name, int parent) {
    DebugObject object;
    object.name = std::move(name);
    object.parent = parent;
    return Add(std::move(object));
}

int DebugScene::CreateQuad(const Bounds& box, std::optional<Color> color, bool withLog) {
    Vec3 size = VoxelBox::Size(box);
    // The negated test also catches NaN, which a test for size[a] <= 0 would let through.
    for (int a = 0; a < 3; ++a)
        if (!(size[a] > 0)) size[a] = 0.01f;
    DebugObject object;
    object.name = "Cube";
    object.shape = DebugObject::Shape::Box;
    object.scale = size;
    object.position = box.center;
    object.color = color;
    object.rendererEnabled = false;
    int id = Add(std::move(object));
    if (withLog) Log::Info("{}", VoxelBox::Text(box));
    return id;
}

int DebugScene::CreateSphereInPoint(const Vec3& point, std::optional<Color> color, bool withLog) {
    DebugObject object;
    object.name = "Sphere";
    object.shape = DebugObject::Shape::Sphere;
    object.color = color;
    object.scale = Vec3(0.1f);
    object.position = point;
    int id = Add(std::move(object));
    if (withLog) Log::Info("{}", VoxelBox::Text(point));
    return id;
}

int DebugScene::CreateLine(std::string name, int parent) {
    DebugObject object;
    object.name = std::move(name);
    object.shape = DebugObject::Shape::Line;
    object.parent = parent;
    return Add(std::move(object));
}

int DebugScene::Find(const std::string& name) const {
    for (int i = 0; i < Count(); ++i)
        if (m_objects[i].name == name) return i;
    return -1;
}

std::vector<int> DebugScene::Children(int parent) const {
    std::vector<int> children;
    for (int i = 0; i < Count(); ++i)
        if (m_objects[i].parent == parent) children.push_back(i);
    return children;
}

bool DebugScene::ActiveInHierarchy(int id) const {
    // Climbs the parent links from the object itself to its root, so one inactive ancestor is
    // enough for false. The links must not form a loop.
    for (int i = id; i >= 0; i = m_objects[i].parent)
        if (!m_objects[i].active) return false;
    return true;
}
