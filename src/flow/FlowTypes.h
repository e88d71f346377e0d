#pragma once
// Registration of the game flow's described types.

/// Registers the flow manager, the loading screen, the quality tiers, the camera and screen adapters, the mesh
/// combiners and the renderer property helpers, with the enumerations that content names.
void RegisterFlowTypes();
