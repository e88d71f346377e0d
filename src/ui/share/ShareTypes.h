#pragma once
// Registration of the share card's described types.

/// Registers the composer, the view and its transitions.
void RegisterShareTypes();
