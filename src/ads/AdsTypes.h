#pragma once
// Registration of the ads' and the promotion's described types.

/// Registers the ad manager, the boards' content, the plastic offer, the SDK bridges and the promotion view.
void RegisterAdsTypes();
