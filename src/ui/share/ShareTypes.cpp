/*
 * Enters the share card's enum, transition structs and components in the type registry, each under
 * a fixed text name.
 */
#include "ui/share/ShareTypes.h"

#include "engine/scene/Type.h"
#include "ui/share/ScreenShotSharing.h"
#include "ui/share/ScreenshotSharingItem.h"

void RegisterShareTypes() {
    using Item = ScreenshotSharingItem;
    // Each curve's text must stay paired with its own enumerator.
    RegisterEnum<Item::LerpType>({{"Simple", Item::LerpType::Simple},
                                  {"Sinerp", Item::LerpType::Sinerp},
                                  {"Coserp", Item::LerpType::Coserp},
                                  {"Exponent", Item::LerpType::Exponent},
                                  {"Smoothstep2", Item::LerpType::Smoothstep2},
                                  {"Smoothstep3", Item::LerpType::Smoothstep3}});
    // Nested types carry their owner's name before a dot, and are registered ahead of the
    // component whose fields use them.
    TypeRegistry::Register<Item::RectsTransition>("ScreenshotSharingItem.RectsTransition");
    TypeRegistry::Register<Item::FontSizeTransition>("ScreenshotSharingItem.FontSizeTransition");
    TypeRegistry::Register<ScreenShotSharing>("ScreenShotSharing");
    TypeRegistry::Register<ScreenshotSharingItem>("ScreenshotSharingItem");
}
