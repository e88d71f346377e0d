#include "figures/FigureTypes.h"

#include "engine/scene/Type.h"
#include "figures/Figure.h"
#include "figures/FigureStats.h"

void RegisterFigureTypes() {
    TypeRegistry::Register<Figure>("Figure");
    TypeRegistry::Register<FigureStats>("FigureStats");
}
