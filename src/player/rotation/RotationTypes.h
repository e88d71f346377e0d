#pragma once
// Registration of the touch rotator's described record.

void RegisterRotationTypes();
