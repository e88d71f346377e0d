#pragma once
// Registration of the track's component and record types.

void RegisterLevelTypes();
