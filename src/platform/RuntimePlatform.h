#pragma once
// Which kind of device and build the game runs as: per-platform content and authoring lists name these.

namespace Platform {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer, LinuxEditor };

/// The platform of this build: the Linux desktop player.
RuntimePlatform CurrentPlatform();
/// True inside an authoring editor; this game has none, so false.
bool InEditor();
/// The phone platform the game was made for, that authoring commands add to per-platform lists.
inline constexpr RuntimePlatform PhonePlatform = RuntimePlatform::Android;

}  // namespace Platform
