#pragma once
// Registration of the auto-player.

void RegisterAutoplayTypes();
