#pragma once
// The base of everything that draws: shared materials, per-renderer overrides and world bounds.

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

struct CameraView;
class DrawList;

/// Something on an object that draws, with materials and per-renderer overrides.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);
    ~Renderer() override;

    /// The materials, one per submesh (the last one serves any further submeshes).
    const std::vector<Ref<Material>>& SharedMaterials() const { return m_materials; }
    void SetSharedMaterials(const std::vector<Ref<Material>>& materials) { m_materials = materials; }
    Material* SharedMaterial() const;
    void SetSharedMaterial(Material* material);

    /// Overrides of material values for this renderer only; an empty block removes them.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    /// Copies the renderer's current overrides into `block` (empty when it has none).
    void GetPropertyBlock(MaterialPropertyBlock& block) const;
    bool HasPropertyBlock() const { return !m_block.IsEmpty(); }

    /// World-space box around what it draws.
    virtual Bounds WorldBounds() const = 0;
    /// Adds its draws for the camera; called only when the bounds are in view and the layer is in the mask.
    virtual void Collect(DrawList& out, const CameraView& view) = 0;
    /// Live renderers: enabled, on objects active in a live tree.
    static const std::vector<Renderer*>& All();

    /// Draw order among transparent renderers at equal queue: higher draws later.
    int sortingOrder = 0;

protected:
    void OnLiveChanged(bool live) override;
    /// The instance colour and the remaining overrides for material `index`.
    Vec4 InstanceColor(const Material& material) const;
    const PropertySheet* ExtraProperties() const { return m_extraProperties ? &m_block.Sheet() : nullptr; }

private:
    std::vector<Ref<Material>> m_materials;
    MaterialPropertyBlock m_block;
    bool m_extraProperties = false;  // the block holds more than "_Color"
    int m_slot = -1;
};
