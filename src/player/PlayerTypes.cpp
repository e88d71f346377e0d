/*
 * Gives the run controller's enumerations, records and components their names in the type
 * registry, in one call that registers the enumerations first and the types after them.
 */
#include "player/PlayerTypes.h"

#include "engine/scene/Type.h"
#include "player/OnSwitchFormNotInteract.h"
#include "player/Player.h"

void RegisterPlayerTypes() {
    using Reason = Player::SoundFadeReason;
    using Variant = Player::SoundRealizationVariant;
    // Each name is written out by hand, so a new reason needs its own entry here to be known by
    // name.
    RegisterEnum<Reason>({{"Pause", Reason::Pause},
                          {"DeadProcess", Reason::DeadProcess},
                          {"ResurectCounting", Reason::ResurectCounting},
                          {"SpeedUp", Reason::SpeedUp},
                          {"SlowDown", Reason::SlowDown},
                          {"ChangedKoefficient", Reason::ChangedKoefficient},
                          {"Number", Reason::Number}});
    RegisterEnum<Variant>({{"None", Variant::None},
                           {"OnlySwipe", Variant::OnlySwipe},
                           {"SwipeVolume", Variant::SwipeVolume},
                           {"SwipeAndMove", Variant::SwipeAndMove}});
    // The records are reached through `Player`, though they are nested in its base
    // `PlayerRecords`.
    TypeRegistry::Register<Player::SpeedForMode>("Player.SpeedForMode");
    TypeRegistry::Register<Player::MultiplierEffect>("Player.MultiplierEffect");
    TypeRegistry::Register<Player::SoundFadeParams>("Player.SoundFadeParams");
    TypeRegistry::Register<Player>("Player");
    TypeRegistry::Register<OnSwitchFormNotInteract>("OnSwitchFormNotInteract");
}
