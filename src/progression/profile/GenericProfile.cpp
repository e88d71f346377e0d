/*
 * Registers the record's version number as the only field the base describes.
 */
#include "progression/profile/GenericProfile.h"

#include "engine/scene/Type.h"

namespace Core::Utils::Game {

void ProfileData::Describe(Type<ProfileData>& type) {
    type.Field("m_version", &ProfileData::m_version);
}

}  // namespace Core::Utils::Game
