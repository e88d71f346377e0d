#pragma once
// Captures a series of screenshots for store listings at the press of a key.

#include "engine/input/Key.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "platform/RuntimePlatform.h"

#include <string>
#include <vector>

/// On its key, waits a number of frames before each listed size and saves the screen under that size's name, with
/// the engine's clock held still for the series. The sizes are nominal: they only name the files.
class ScreenShotMaker : public Component {
public:
    using RuntimePlatform = ::Platform::RuntimePlatform;

    /// One capture of a series.
    struct ScreenShotSize {
        static void Describe(Type<ScreenShotSize>& type);
        std::string Name;
        bool Enable = true;
        /// The nominal width and height, written into the file name.
        Vec2 Size{0};
        bool UseSafeArea = false;
        Rect SafeAreaKoefficient{0, 0, 1, 1};
        /// Platforms the size is taken on; empty: all.
        std::vector<RuntimePlatform> EnabledPlatforms;
    };

    static void Describe(Type<ScreenShotMaker>& type);
    static constexpr int MaxNameLength = 39;

    void OnStart() override;
    void OnUpdate() override;

    /// Whether a series takes this size on the platform the game runs on.
    bool NeedPassItem(const ScreenShotSize& curItem) const;
    /// The name cut to at most MaxNameLength characters.
    static std::string GetCorrectedName(const std::string& nameForCorrect);
    /// Points the output at "~/ScreenShots" in the data folder and makes the folder.
    void CreateScreenShotFolder();
    /// Authoring commands: add the phone (or any) platform to every size with an empty platform list.
    void AddEmptyPlatformsToPhone();
    void AddEmptyPlatformsToTarget(RuntimePlatform target);
    /// Kept for the authoring tools; it checks nothing.
    void CheckForSizeWithAdd(const ScreenShotSize& curItem);
    /// The same for the size at `index` of ScreenShotSizes, counted from 0, as the authoring tools name it.
    void CheckForSizeWithAddAt(int index);

    bool DontDestroy = true;
    bool MakeScreenshotsForAllPlatforms = false;
    Key ScreenShotKey = Key::F1;
    Key CurResScreenShotKey = Key::F1;
    /// A two-key chord that starts a series.
    std::vector<Key> ScreenShotKeys{Key::None, Key::None};
    bool ScreenShotAnyKey = false;
    std::vector<ScreenShotSize> ScreenShotSizes;
    /// Frames to wait before each capture.
    int frames = 30;
    std::string m_screenShotPath;
    int m_i = 0;
    int m_stangeInt = 0;

private:
    Routine MakeScreenshots();
    Routine MakeScreenshotCurrentResolution();
    bool ChordPressed() const;
};
