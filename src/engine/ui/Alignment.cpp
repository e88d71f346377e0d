/*
 * Registers a text name for each Alignment value, so that authored data can refer to it by name.
 */
#include "engine/ui/Alignment.h"

#include "engine/scene/FieldTraits.h"

void RegisterAlignmentNames() {
    // The pairs are written out by hand: a new enumerator has no name until it gets a row here.
    RegisterEnum<Alignment>({{"UpperLeft", Alignment::UpperLeft},
                             {"UpperCenter", Alignment::UpperCenter},
                             {"UpperRight", Alignment::UpperRight},
                             {"MiddleLeft", Alignment::MiddleLeft},
                             {"MiddleCenter", Alignment::MiddleCenter},
                             {"MiddleRight", Alignment::MiddleRight},
                             {"LowerLeft", Alignment::LowerLeft},
                             {"LowerCenter", Alignment::LowerCenter},
                             {"LowerRight", Alignment::LowerRight}});
}
