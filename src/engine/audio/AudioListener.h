#pragma once
// What every source is heard through: one overall volume and one pause for all.

/// The ears of the game. Sound is unpositioned, so the listener is no object: it is a volume and a pause switch
/// that every source goes through, reset when an audio system starts.
class AudioListener {
public:
    /// 0..1, applied over every source's own volume.
    static float Volume();
    static void SetVolume(float volume);
    /// While paused, sources hold their position (except those that ignore the listener's pause).
    static bool Paused();
    static void SetPaused(bool paused);
};
