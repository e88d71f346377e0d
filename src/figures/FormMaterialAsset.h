#pragma once
// The shared figure material as the balance tables hold it: a configuration asset naming the material.

#include "engine/assets/ConfigAsset.h"
#include "engine/scene/Ref.h"
#include "figures/FigureRendering.h"
#include "figures/FormMaterial.h"

class Material;

/// Reads and writes the colour and texture of the material it names, which every figure, preview and cube shares.
class FormMaterialAsset final : public ConfigAsset, public IFormMaterial {
public:
    static void Describe(Type<FormMaterialAsset>& type);

    Color MaterialColor() const override { return Form().MaterialColor(); }
    void SetMaterialColor(const Color& color) override { Form().SetMaterialColor(color); }
    Object* MainTexture() const override { return Form().MainTexture(); }
    void SetMainTexture(Object* texture) override { Form().SetMainTexture(texture); }

private:
    FormMaterial Form() const { return FormMaterial(m_material.Get()); }

    Ref<Material> m_material;
};
