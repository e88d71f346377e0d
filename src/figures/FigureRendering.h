#pragma once
// The figure's visible side as the figure model uses it: the renderer that shows its mesh and the material that all
// figures, previews and cubes share. The renderer's components answer these; the model only switches and tints.

#include "engine/math/Math.h"

class Object;

/// The material shared by every figure: the selected texture and the colour scheme's figure colour are put on it.
class IFormMaterial {
public:
    virtual ~IFormMaterial() = default;
    virtual Color MaterialColor() const = 0;
    virtual void SetMaterialColor(const Color& color) = 0;
    /// The texture asset on the material, or none.
    virtual Object* MainTexture() const = 0;
    virtual void SetMainTexture(Object* texture) = 0;
};

/// The component that draws the figure's mesh, on the figure's own object.
class IFigureRenderer {
public:
    virtual ~IFigureRenderer() = default;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    /// The material it draws with, shared with every figure; none before one is set.
    virtual IFormMaterial* SharedMaterial() const = 0;
};
