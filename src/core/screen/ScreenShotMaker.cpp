/*
 * Turns key presses into routines that save the display as PNG files, one for each listed size
 * that passes the platform filter. OnUpdate polls the triggers and starts the routines;
 * MakeScreenshots settles the output folder, sets the capture rate, then waits and captures size
 * by size. The loop position lives in the members m_i and m_stangeInt, not in the routine.
 * Failures to make a folder or write a file are logged, and the series goes on.
 */
#include "core/screen/ScreenShotMaker.h"

#include "engine/input/Input.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "platform/DataFolder.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <limits>

namespace {

/// The local date and time as text, with every "/", " " and ":" left out.
std::string TimeTag() {
    // time_t counts whole seconds, so the milliseconds are dropped: 1999 gives 1.
    auto now = static_cast<std::time_t>(Time::UtcMilliseconds() / 1000);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    // The hour is on the 12-hour clock, so the AM/PM mark is what keeps 2 and 14 o'clock apart: 5
    // March 2024, 14:07:09 gives "03052024020709PM" where the mark is written that way.
    std::strftime(text, sizeof text, "%m%d%Y%I%M%S%p", &local);
    return text;
}

std::string Number(float value) {
    return fmt::format("{}", value);
}

}  // namespace

void ScreenShotMaker::ScreenShotSize::Describe(Type<ScreenShotSize>& type) {
    type.Field("Name", &ScreenShotSize::Name)
        .Field("Enable", &ScreenShotSize::Enable)
        .Field("Size", &ScreenShotSize::Size)
        .Field("UseSafeArea", &ScreenShotSize::UseSafeArea)
        .Field("SafeAreaKoefficient", &ScreenShotSize::SafeAreaKoefficient)
        .Field("EnabledPlatforms", &ScreenShotSize::EnabledPlatforms)
        .Reordable();
}

// The registered names need not match the members: "_ScreenShotPath" stands for m_screenShotPath,
// and "CheckForSizeWithAdd" calls the variant that takes an index, CheckForSizeWithAddAt.
void ScreenShotMaker::Describe(Type<ScreenShotMaker>& type) {
    type.Base<Component>()
        .Field("DontDestroy", &ScreenShotMaker::DontDestroy)
        .Field("MakeScreenshotsForAllPlatforms", &ScreenShotMaker::MakeScreenshotsForAllPlatforms)
        .Field("ScreenShotKey", &ScreenShotMaker::ScreenShotKey)
        .Field("CurResScreenShotKey", &ScreenShotMaker::CurResScreenShotKey)
        .Field("ScreenShotKeys", &ScreenShotMaker::ScreenShotKeys)
        .Field("ScreenShotAnyKey", &ScreenShotMaker::ScreenShotAnyKey)
        .Field("ScreenShotSizes", &ScreenShotMaker::ScreenShotSizes)
        .Reordable()
        .Field("frames", &ScreenShotMaker::frames)
        .Field("_ScreenShotPath", &ScreenShotMaker::m_screenShotPath)
        .Field("m_i", &ScreenShotMaker::m_i)
        .NotEditable()
        .Field("m_stangeInt", &ScreenShotMaker::m_stangeInt)
        .NotEditable()
        .Method("CreateScreenShotFolder", &ScreenShotMaker::CreateScreenShotFolder)
        .Authoring()
        .Method("AddEmptyPlatformsToPhone", &ScreenShotMaker::AddEmptyPlatformsToPhone)
        .Authoring()
        .Method("AddEmptyPlatformsToTarget", &ScreenShotMaker::AddEmptyPlatformsToTarget)
        .Authoring()
        .Method("CheckForSizeWithAdd", &ScreenShotMaker::CheckForSizeWithAddAt)
        .Authoring();
}

void ScreenShotMaker::OnStart() {
    // Surviving scene loads matters only inside an authoring editor; the player's object lives as its scene does.
    if (DontDestroy && ::Platform::InEditor()) Owner().MarkPersistent();
}

bool ScreenShotMaker::ChordPressed() const {
    // A list of any other length switches the chord off, and guards the two reads below.
    if (ScreenShotKeys.size() != 2) return false;
    Key a = ScreenShotKeys[0];
    Key b = ScreenShotKeys[1];
    // Fires at the press that completes the chord, whichever key comes second. The inner KeyDown
    // tests cover both keys going down in the same frame.
    return (Input::KeyDown(a) && (Input::KeyHeld(b) || Input::KeyDown(b))) ||
           (Input::KeyDown(b) && (Input::KeyHeld(a) || Input::KeyDown(a)));
}

void ScreenShotMaker::OnUpdate() {
    // Each trigger starts its own series, so one press can start more than one.
    if (Input::KeyDown(ScreenShotKey)) StartRoutine(MakeScreenshots());
    if (ChordPressed()) StartRoutine(MakeScreenshots());
    if (ScreenShotAnyKey && Input::AnyKeyDown()) StartRoutine(MakeScreenshots());
    // Both keys default to F1, so one press then passes this test and the one for ScreenShotKey;
    // only the series has an effect.
    if (Input::KeyDown(CurResScreenShotKey)) StartRoutine(MakeScreenshotCurrentResolution());
}

Routine ScreenShotMaker::MakeScreenshotCurrentResolution() {
    // Kept as a trigger for the authoring tools: a capture at the current resolution ends before it captures.
    co_return;
}

Routine ScreenShotMaker::MakeScreenshots() {
    // Taken once, before any wait, so that all files of a series carry the same tag however long
    // it runs.
    std::string tag = TimeTag();
    // The folder is made before the first capture, in the data folder when none is set.
    if (m_screenShotPath.empty())
        CreateScreenShotFolder();
    else {
        std::error_code error;
        std::filesystem::create_directories(m_screenShotPath, error);
        if (error) Log::Error("cannot make the screenshot folder {}: {}", m_screenShotPath, error.message());
    }
    // At the highest rate an int can hold, a frame stands for next to no game time, which holds
    // the clock still.
    Time::SetCaptureFrameRate(std::numeric_limits<int>::max());
    for (m_i = 0; m_i < static_cast<int>(ScreenShotSizes.size()); ++m_i) {
        const ScreenShotSize& size = ScreenShotSizes[m_i];
        if (!NeedPassItem(size)) continue;
        co_await EndOfFrame{};
        for (m_stangeInt = 0;; ++m_stangeInt) {
            // With frames at 30 the counter waits at 0 to 29 and captures at 30, after 31 frame
            // ends counting the one before this loop. With 0 it captures right after that first
            // wait.
            if (m_stangeInt == frames) {
                // Size is used here as text only and does not change the captured resolution.
                // Entries with equal Name and Size get the same path within a series, as the tag
                // does not differ.
                std::string file = m_screenShotPath + "/" + size.Name + "_" + Number(size.Size.x) + "x" +
                                   Number(size.Size.y) + "_" + tag + ".png";
                Log::Info("screenshot {}", file);
                if (!Screenshot::OfDisplay().SavePng(file)) Log::Error("cannot write the screenshot {}", file);
                break;
            }
            co_await EndOfFrame{};
        }
        co_await NextFrame{};
    }
    // Also reached when no size passes the filter, so the rate set above does not outlast the
    // series.
    Time::SetCaptureFrameRate(0);
}

// True means the size is captured. A cleared Enable overrules everything,
// MakeScreenshotsForAllPlatforms included; only when neither that flag nor an empty list accepts
// the size is the current platform looked up.
bool ScreenShotMaker::NeedPassItem(const ScreenShotSize& curItem) const {
    if (!curItem.Enable) return false;
    if (MakeScreenshotsForAllPlatforms || curItem.EnabledPlatforms.empty()) return true;
    const auto& list = curItem.EnabledPlatforms;
    return std::find(list.begin(), list.end(), ::Platform::CurrentPlatform()) != list.end();
}

std::string ScreenShotMaker::GetCorrectedName(const std::string& nameForCorrect) {
    // The length is counted in bytes: a name of 45 keeps its first 39, a shorter one comes back
    // whole.
    return nameForCorrect.substr(0, std::min<size_t>(nameForCorrect.size(), MaxNameLength));
}

void ScreenShotMaker::CreateScreenShotFolder() {
    // The "~" is an ordinary folder name here, since std::filesystem does not expand it to the
    // home folder. The path is stored, so later series find it set and skip this method.
    m_screenShotPath = (::Platform::DataFolder() / "~" / "ScreenShots").string();
    Log::Info("{}", m_screenShotPath);
    std::error_code error;
    std::filesystem::create_directories(m_screenShotPath, error);
    if (error) Log::Error("cannot make the screenshot folder {}: {}", m_screenShotPath, error.message());
}

void ScreenShotMaker::AddEmptyPlatformsToTarget(RuntimePlatform target) {
    for (ScreenShotSize& size : ScreenShotSizes) {
        // An empty list means all platforms, so adding one narrows the size to that platform.
        // Sizes with a list are left alone, which makes a second run change nothing.
        if (!size.EnabledPlatforms.empty()) continue;
        size.EnabledPlatforms.push_back(target);
        Log::Info("Added to {}", size.Name);
    }
}

void ScreenShotMaker::AddEmptyPlatformsToPhone() {
    AddEmptyPlatformsToTarget(::Platform::PhonePlatform);
}

void ScreenShotMaker::CheckForSizeWithAdd(const ScreenShotSize&) {}

void ScreenShotMaker::CheckForSizeWithAddAt(int index) {
    // The negative test comes first because the cast would turn -1 into a huge index. With three
    // sizes listed, 0 to 2 pass and 3 is refused.
    if (index < 0 || static_cast<size_t>(index) >= ScreenShotSizes.size()) {
        Log::Error("there is no screenshot size {}: {} are listed", index, ScreenShotSizes.size());
        return;
    }
    CheckForSizeWithAdd(ScreenShotSizes[index]);
}
