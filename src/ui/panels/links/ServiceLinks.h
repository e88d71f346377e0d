#pragma once
// Connects the screens' ad and analytics links to the game's ad manager and analytics facade.

namespace ServiceLinks {

/// From now on the links answer through the ad manager and the analytics facade; called once they exist.
void Attach();

}  // namespace ServiceLinks
