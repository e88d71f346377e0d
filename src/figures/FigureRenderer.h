#pragma once
// The renderer of a figure's mesh and of its animation cubes: a mesh renderer drawing with the shared figure
// material, switched on and off by the figure model.

#include "engine/render/MeshRenderer.h"
#include "figures/FigureRendering.h"
#include "figures/FormMaterial.h"

/// Shows its object's mesh; hidden means disabled, so that it costs nothing while the cubes fly.
class FigureRenderer final : public MeshRenderer, public IFigureRenderer {
public:
    static void Describe(Type<FigureRenderer>& type);

    bool Visible() const override { return Enabled(); }
    void SetVisible(bool visible) override { SetEnabled(visible); }
    IFormMaterial* SharedMaterial() const override;

private:
    mutable FormMaterial m_form;
};
