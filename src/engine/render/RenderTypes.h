#pragma once
// Registration of the renderer's described types and enumerations.

/// Registers cameras, lights, render settings, mesh filters and renderers, line renderers and materials.
void RegisterRenderTypes();
