/*
 * Declares a scheme's target colours and the helpers that write them to materials. A scheme sets
 * its own material entries first and then runs its MaterialsColorFromTarget assets, which spread
 * one resulting colour to further materials. While a player holds a scheme,
 * UpdateCoefficientWithColor moves the coefficient from 0 to 1, and IsFinished turns true at the
 * end. The weights are zero, so schemes do not compete with pick-ups for places on the track.
 */
#pragma once
// Colour schemes: target colours for the whole scene, blended in by a coefficient.

#include "engine/assets/ConfigAsset.h"
#include "engine/math/Math.h"
#include "level/interactives/Interactive.h"
#include "progression/links/LevelContent.h"
#include "progression/records/Stats.h"

#include <string>
#include <vector>

class Material;

namespace Level {
class Location;
}

namespace Interactives {

/// Copies one material colour onto a list of other materials.
class MaterialsColorFromTarget : public ConfigAsset {
public:
    /// A material and the colour parameter that receives the copy.
    struct MaterialColor {
        static void Describe(Type<MaterialColor>& type);
        Ref<Material> m_material;
        std::string m_paramName;
    };
    static void Describe(Type<MaterialsColorFromTarget>& type);
    void ApplyColor();

    // The source of the copy; its colour is read each time ApplyColor runs, not stored.
    Ref<Material> m_lightMaterial;
    std::string m_lightParamName;
    std::vector<MaterialColor> m_materialColors;
};

/// A scheme of scene colours; unlockable and buyable, held by the player while it blends in.
class Chromaticity : public Interactive, public IChromaticity {
public:
    /// One material colour the scheme sets.
    struct MaterialColorParam {
        static void Describe(Type<MaterialColorParam>& type);
        MaterialColorParam() = default;
        MaterialColorParam(Material* material, std::string paramName, const Color& color);
        // Captures the colour the material has now as the target of a new entry.
        static MaterialColorParam FromMaterial(Material* material, const std::string& name);
        void ApplyColor(float k);

        Ref<Material> m_material;
        std::string m_paramName;
        Color m_color{0, 0, 0, 0};
    };

    static void Describe(Type<Chromaticity>& type);

    // Sets the colours at once without touching the coefficient, so IsFinished and
    // CurrentCoefficient do not change.
    void ApplyColor() { InternalApplyColors(1); }
    // Takes one blend step from the present colours; values outside 0 to 1 are clamped.
    void ApplyColor(float value) { InternalApplyColors(value); }
    void StartInteract(Level::LevelPlayer* player) override;
    // Meant to be called once per frame, since it adds the frame's time; it does nothing until
    // StartInteract has stored a player.
    void UpdateCoefficientWithColor();
    void EndInteract(bool isSuccess) override;
    bool IsImmidiate() const override { return false; }
    bool IsFinished() const override { return m_currentCoefficient >= 1; }
    float GetChance(int, int) const override { return 0; }
    // Replaces the base version, which throws, so a draw by location can ask a scheme for its
    // weight.
    float GetChance(int) const override { return 0; }

    // Unlockable and buyable content.
    const std::string& Name() const override { return Interactive::Name(); }
    int Number() const override { return m_number; }
    void SetNumber(int number) override { m_number = number; }
    InventoryTrackers::OpenedBought* GetOpenedBought(Inventory& inventory) const override;
    bool IsOpenedByOther() const override;
    const Stats& StatsForOpen() const override { return m_statsForOpen; }
    // Empty opening stats mean that there is no requirement to meet.
    bool IsFreeForOpen() const override { return m_statsForOpen.IsClear(); }
    int Cost() const override { return m_cost; }

    Color BackgroundColorOnCamera{1, 1, 1, 1};
    Color GlobalFogColor{1, 1, 1, 1};
    Color VolumetricFogColor{0, 0, 0, 0};
    Color LightColor{1, 1, 1, 1};
    Color ColorForForm{0, 0, 0, 0};
    Color PlayerPlanktonStartColor{0, 0, 0, 0};
    const std::vector<MaterialColorParam>& MaterialColors() const { return m_materialColors; }
    float CurrentCoefficient() const { return m_currentCoefficient; }

private:
    void InternalApplyColors(float k);

    int m_number = 0;
    Ref<Level::Location> m_locationForOpen;
    // Coefficient gained per second once the delay is over.
    float m_colorifitySpeed = 1.5f;
    // Seconds to wait before the first colour change, at speed factor 1.
    float m_timeForStartApplyColor = 2;
    Stats m_statsForOpen;
    int m_cost = 0;
    std::vector<MaterialColorParam> m_materialColors;
    std::vector<Ref<MaterialsColorFromTarget>> m_otherMaterialAppliers;
    // Blend progress from 0 to 1; it starts at 0 so that an unused scheme is not finished.
    float m_currentCoefficient = 0;
    // What is left of the delay; StartInteract refills it.
    float m_curTimeForStartApplyColor = 0;
};

}  // namespace Interactives
