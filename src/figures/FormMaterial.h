#pragma once
// The figure material as the figure model sees it: the one shared material of every figure, preview and cube.

#include "engine/scene/Ref.h"
#include "figures/FigureRendering.h"

class Material;

/// Reads and writes "_Color" and "_MainTex" of a shared material; changing it changes everything drawn with it.
class FormMaterial final : public IFormMaterial {
public:
    explicit FormMaterial(Material* material = nullptr);
    void SetMaterial(Material* material);
    Material* Get() const;

    Color MaterialColor() const override;
    void SetMaterialColor(const Color& color) override;
    Object* MainTexture() const override;
    void SetMainTexture(Object* texture) override;

private:
    Ref<Material> m_material;
};
