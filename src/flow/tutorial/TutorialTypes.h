#pragma once
// Registers the tutorial's scenario states, rules and actions.

void RegisterTutorialTypes();
