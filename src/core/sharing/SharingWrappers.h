#pragma once
// The typed calls that share a picture, in the order the share card makes them:
//
//     Sharing::Activity activity = Sharing::Activity::Current();
//     Platform::Sharing::Context context = activity.GetApplicationContext();
//     Sharing::Uri uri = Sharing::FileProvider::GetUriForFile(context, context.applicationId + ".fileprovider", file);
//     Sharing::Intent intent;
//     intent.SetFlags(Sharing::Intent::FLAG_GRANT_READ_URI_PERMISSION).SetAction(Sharing::Intent::ACTION_SEND);
//     intent.PutExtra(Sharing::Intent::EXTRA_STREAM, uri).SetType("image/jpeg");
//     activity.StartActivity(intent);
//
// The wrappers check nothing: a failure surfaces as the platform's Platform::Sharing::SharingError.

#include "core/sharing/PlatformObjectWrapper.h"
#include "engine/scene/Event.h"
#include "platform/sharing/Sharing.h"

#include <filesystem>
#include <string>

namespace Sharing {

/// A content address.
class Uri : public PlatformObjectWrapper<Uri, Platform::Sharing::Uri> {
public:
    explicit Uri(std::shared_ptr<Platform::Sharing::Uri> object) : PlatformObjectWrapper(std::move(object)) {}
    static Uri Parse(const std::string& path);
};

/// The provider of content addresses for the files of the data folder.
class FileProvider {
public:
    static Uri GetUriForFile(const Platform::Sharing::Context& context, const std::string& authority,
                             const std::filesystem::path& file);
};

/// A request to an activity; the setters return the same wrapper, so that calls chain.
class Intent : public PlatformObjectWrapper<Intent, Platform::Sharing::Intent> {
public:
    static constexpr int FLAG_GRANT_READ_URI_PERMISSION = Platform::Sharing::Intent::FLAG_GRANT_READ_URI_PERMISSION;
    static constexpr const char* ACTION_SEND = Platform::Sharing::Intent::ACTION_SEND;
    static constexpr const char* EXTRA_STREAM = Platform::Sharing::Intent::EXTRA_STREAM;

    /// A new, empty intent.
    Intent() : PlatformObjectWrapper(std::in_place) {}
    explicit Intent(std::shared_ptr<Platform::Sharing::Intent> object) : PlatformObjectWrapper(std::move(object)) {}

    Intent& SetFlags(int flags);
    Intent& SetAction(const std::string& action);
    Intent& SetType(const std::string& type);
    Intent& PutExtra(const std::string& name, const Uri& value);
};

/// The running game as the sharing side sees it.
class Activity : public PlatformObjectWrapper<Activity, const Platform::Sharing::Activity> {
public:
    static Activity Current();
    Platform::Sharing::Context GetApplicationContext() const { return m_object->GetApplicationContext(); }
    /// Sends the intent; the player is then told, in the current language, where the shared card is kept.
    void StartActivity(const Intent& intent) const;
    /// Raised with that message, for the interface to show.
    static Event<const std::string&>& EventCardSaved();

private:
    using PlatformObjectWrapper::PlatformObjectWrapper;
};

}  // namespace Sharing
