#pragma once
// Registration of the figure model's described types.

/// Registers the figure, its statistics record, its renderer and its cube animation.
void RegisterFigureTypes();
