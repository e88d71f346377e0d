/*
 * Enters the figure types in the type registry under fixed names and makes baked meshes loadable.
 * Described types and mesh files are separate mechanisms, so the loader needs its own call at the
 * end.
 */
#include "figures/FigureTypes.h"

#include "engine/scene/Type.h"
#include "figures/Figure.h"
#include "figures/FigureCubeAnimExplosionHelper.h"
#include "figures/FigureCubeAnimParams.h"
#include "figures/FigureMeshFile.h"
#include "figures/FigureRenderer.h"
#include "figures/FigureStats.h"
#include "figures/FormMaterialAsset.h"

void RegisterFigureTypes() {
    TypeRegistry::Register<Figure>("Figure");
    TypeRegistry::Register<FigureStats>("FigureStats");
    TypeRegistry::Register<FigureCubeAnimParams>("FigureCubeAnimParams");
    TypeRegistry::Register<FigureCubeAnimExplosionHelper>("FigureCubeAnimExplosionHelper");
    TypeRegistry::Register<FigureRenderer>("FigureRenderer");
    TypeRegistry::Register<FormMaterialAsset>("FormMaterialAsset");
    FigureMeshFile::RegisterLoader();
}
