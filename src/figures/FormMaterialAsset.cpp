/*
 * Describes the material reference as a field on top of the configuration asset's base.
 */
#include "figures/FormMaterialAsset.h"

#include "engine/render/Material.h"
#include "engine/scene/Type.h"

void FormMaterialAsset::Describe(Type<FormMaterialAsset>& type) {
    type.Base<ConfigAsset>().Field("m_material", &FormMaterialAsset::m_material);
}
