#pragma once
// Registers the run controller's types with the type registry.

void RegisterPlayerTypes();
