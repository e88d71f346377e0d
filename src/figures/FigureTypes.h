#pragma once
// Registration of the figure model's described types.

/// Registers the figure and its statistics record.
void RegisterFigureTypes();
