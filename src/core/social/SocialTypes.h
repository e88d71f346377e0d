#pragma once
// Registration of the social-platform base's described types.

/// Registers the connection, the elements, the identifier maps, the managers and the platform names.
void RegisterSocialTypes();
