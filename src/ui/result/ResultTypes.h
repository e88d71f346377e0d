#pragma once
// Registers the end-of-run screens: the result screen and the restore-progress offer.

void RegisterResultTypes();
