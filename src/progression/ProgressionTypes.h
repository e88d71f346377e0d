#pragma once
// Registration of the progression's described types.

/// Registers the profile record and its parts, the balance tables and their records, the tasks, the inventory
/// check and the novelty marker.
void RegisterProgressionTypes();
