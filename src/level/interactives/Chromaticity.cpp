/*
 * Blends the colours of cameras, fog, lights, the player and a set of materials towards the
 * targets of one scheme. StartInteract resets the progress, UpdateCoefficientWithColor waits out a
 * delay and then raises the coefficient, and EndInteract snaps everything to the targets. All of
 * these paths write through InternalApplyColors, which changes scene-wide state directly and keeps
 * no copy of the earlier colours. Going back to another look therefore means applying another
 * scheme.
 */
#include "level/interactives/Chromaticity.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Type.h"
#include "engine/system/Time.h"
#include "level/LevelServices.h"
#include "level/Location.h"
#include "level/fog/VolumetricFog.h"
#include "progression/inventory/Inventory.h"

#include <algorithm>

namespace Interactives {

namespace {
// Callers pass the colour as it is now, not the one the blend began with, so repeated calls
// compound: from 0 to 1 with k 0.25 and then 0.5 gives 0.25 and then 0.625. A k of 1 lands on the
// target whatever came before.
Color Towards(const Color& current, const Color& target, float k) {
    return Color::Lerp(current, target, std::clamp(k, 0.0f, 1.0f));
}
}  // namespace

void MaterialsColorFromTarget::MaterialColor::Describe(Type<MaterialColor>& type) {
    type.Field("m_material", &MaterialColor::m_material).Field("m_paramName", &MaterialColor::m_paramName);
}

void MaterialsColorFromTarget::Describe(Type<MaterialsColorFromTarget>& type) {
    type.Base<ConfigAsset>()
        .Field("m_lightMaterial", &MaterialsColorFromTarget::m_lightMaterial)
        .Field("m_lightParamName", &MaterialsColorFromTarget::m_lightParamName)
        .Field("m_materialColors", &MaterialsColorFromTarget::m_materialColors);
}

void MaterialsColorFromTarget::ApplyColor() {
    // Without a source there is no colour to copy, so the receiving materials keep theirs.
    if (!m_lightMaterial) return;
    Color color = m_lightMaterial->GetColor(m_lightParamName);
    for (auto& entry : m_materialColors)
        if (entry.m_material) entry.m_material->SetColor(entry.m_paramName, color);
}

void Chromaticity::MaterialColorParam::Describe(Type<MaterialColorParam>& type) {
    type.Field("m_material", &MaterialColorParam::m_material)
        .Field("m_paramName", &MaterialColorParam::m_paramName)
        .Field("m_color", &MaterialColorParam::m_color);
}

Chromaticity::MaterialColorParam::MaterialColorParam(Material* material, std::string paramName, const Color& color)
    : m_material(material), m_paramName(std::move(paramName)), m_color(color) {}

Chromaticity::MaterialColorParam Chromaticity::MaterialColorParam::FromMaterial(Material* material,
                                                                                const std::string& name) {
    // A null material gives an entry with transparent black, which ApplyColor later skips.
    return MaterialColorParam(material, name, material ? material->GetColor(name) : Color(0, 0, 0, 0));
}

void Chromaticity::MaterialColorParam::ApplyColor(float k) {
    if (!m_material) return;
    m_material->SetColor(m_paramName, Towards(m_material->GetColor(m_paramName), m_color, k));
}

void Chromaticity::Describe(Type<Chromaticity>& type) {
    type.Base<Interactive>()
        .Field("m_locationForOpen", &Chromaticity::m_locationForOpen)
        .Field("m_colorifitySpeed", &Chromaticity::m_colorifitySpeed)
        .Field("m_timeForStartApplyColor", &Chromaticity::m_timeForStartApplyColor)
        .Field("m_statsForOpen", &Chromaticity::m_statsForOpen)
        .Field("m_cost", &Chromaticity::m_cost)
        .Field("m_backgroundColorOnCamera", &Chromaticity::BackgroundColorOnCamera)
        .Field("m_globalFogColor", &Chromaticity::GlobalFogColor)
        .Field("m_volumetricFogColor", &Chromaticity::VolumetricFogColor)
        .Field("m_lightColor", &Chromaticity::LightColor)
        .Field("m_colorForForm", &Chromaticity::ColorForForm)
        .Field("m_playerPlanktonStartColor", &Chromaticity::PlayerPlanktonStartColor)
        .Field("m_materialColors", &Chromaticity::m_materialColors)
        .Field("m_otherMaterialAppliers", &Chromaticity::m_otherMaterialAppliers);
}

InventoryTrackers::OpenedBought* Chromaticity::GetOpenedBought(Inventory& inventory) const {
    return &inventory.Colors();
}

bool Chromaticity::IsOpenedByOther() const {
    Level::Location* location = m_locationForOpen.Get();
    // A scheme tied to no location counts as opened; otherwise it follows the state of that
    // location.
    return !location || Level::IUnlockableExt::IsOpened(*location);
}

void Chromaticity::InternalApplyColors(float k) {
    for (Camera* camera : Camera::All())
        camera->backgroundColor = Towards(camera->backgroundColor, BackgroundColorOnCamera, k);
    Environment& environment = RenderSettings::Current();
    environment.fogColor = Towards(environment.fogColor, GlobalFogColor, k);
    Level::LevelPlayer* player = Level::LevelServices::Current().Player();
    // Cameras, global fog, lights and materials are coloured even when there is no player; only
    // the parts reached through the player are left out.
    if (player) {
        for (Level::VolumetricFogBase* fog : player->VolumetricFogs()) {
            fog->FogColor = Towards(fog->FogColor, VolumetricFogColor, k);
            fog->UpdateFogColor();
        }
    }
    for (Light* light : Light::All()) light->color = Towards(light->color, LightColor, k);
    if (player) {
        player->SetColorFormOverride(Towards(player->ColorFormOverride(), ColorForForm, k));
        // The blend starts from the low end of the current start colour range, and one colour
        // replaces the whole range.
        if (ParticleSystem* plankton = player->PlanktonSystem())
            plankton->main.startColor = ColorRange(Towards(plankton->main.startColor.min, PlayerPlanktonStartColor, k));
    }
    for (auto& entry : m_materialColors) entry.ApplyColor(k);
    // Appliers copy the present colour of their source material, so they run after the loop that
    // may just have changed it. In the other order they would lag one step behind.
    for (auto& applier : m_otherMaterialAppliers)
        if (applier) applier->ApplyColor();
}

void Chromaticity::StartInteract(Level::LevelPlayer* player) {
    Interactive::StartInteract(player);
    // The last EndInteract left the coefficient at 1; without this reset a reused scheme would
    // report itself finished at once.
    m_currentCoefficient = 0;
    m_curTimeForStartApplyColor = m_timeForStartApplyColor;
}

void Chromaticity::UpdateCoefficientWithColor() {
    if (!m_player) return;
    if (m_curTimeForStartApplyColor > 0) {
        // The delay shrinks with travel speed: 2 seconds at factor 1 become 1 second at factor 2.
        // The call that uses up the rest still returns, so blending begins on the next one.
        m_curTimeForStartApplyColor -= Time::Delta() * m_player->CurMoveSpeedXKoefficient();
        return;
    }
    // The cap makes the last step exactly 1, the value IsFinished waits for. At the default speed
    // of 1.5 that takes about 0.67 seconds, regardless of travel speed.
    m_currentCoefficient = std::min(m_currentCoefficient + Time::Delta() * m_colorifitySpeed, 1.0f);
    InternalApplyColors(m_currentCoefficient);
}

void Chromaticity::EndInteract(bool isSuccess) {
    m_currentCoefficient = 1;
    // The full colours are set even if the blend was cut short or isSuccess is false, so no
    // half-mixed scene stays behind.
    InternalApplyColors(1);
    // The base call comes last because it drops the player and may return this object to the pool.
    Interactive::EndInteract(isSuccess);
}

}  // namespace Interactives
