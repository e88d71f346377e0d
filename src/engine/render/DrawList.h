#pragma once
// What renderers hand the renderer for one camera: draws of a mesh with a material, each with instances.

#include "engine/math/Math.h"

#include <cstdint>
#include <vector>

class Material;
class Mesh;
class PropertySheet;

/// One instance as the GPU reads it: a model matrix and a colour (80 bytes).
struct InstanceData {
    Mat4 model{1};
    Vec4 color{1};
};

/// The camera a draw list is gathered for.
struct CameraView {
    Mat4 view{1};
    Mat4 projection{1};
    Mat4 viewProjection{1};
    Vec3 position{0};
    Vec3 forward{0, 0, 1};
    Vec3 up{0, 1, 0};
    Vec3 right{1, 0, 0};
    Vec4 planes[6];  // frustum planes, inside where dot(plane.xyz, p) + plane.w >= 0
    int cullingMask = -1;
    bool orthographic = false;

    bool Visible(const Bounds& bounds) const;
};

/// The draws gathered for one camera, before sorting and batching.
class DrawList {
public:
    struct Item {
        Mesh* mesh = nullptr;
        Material* material = nullptr;
        /// Extra per-renderer values beyond the colour; none for most draws.
        const PropertySheet* properties = nullptr;
        int subMesh = 0;
        int queue = 0;
        float distance = 0;  // from the camera, for sorting
        float nearest = 0;   // opaque: the least distance of the draws it merges with into one instanced draw
        uint32_t rank = 0;   // opaque: its place in the order by queue, material and mesh
        int sortingOrder = 0;
        uint32_t firstInstance = 0;
        uint32_t instanceCount = 0;
    };

    /// One instance of a mesh's submesh. `properties` may be null; its "_Color" belongs in `color`.
    void Add(Mesh* mesh, int subMesh, Material* material, const Mat4& model, const Vec4& color,
             const PropertySheet* properties, float distance);
    /// Many instances drawn together (particles): reserves them and returns where to write them.
    InstanceData* AddInstances(Mesh* mesh, int subMesh, Material* material, uint32_t count,
                               const PropertySheet* properties, float distance);

    void Clear();
    /// The sorting order given to the items added from now on (the renderer being collected).
    int sortingOrder = 0;
    std::vector<Item>& Items() { return m_items; }
    std::vector<InstanceData>& Instances() { return m_instances; }

private:
    std::vector<Item> m_items;
    std::vector<InstanceData> m_instances;
};
