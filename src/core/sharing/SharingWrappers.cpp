/*
 * Forwards the typed sharing calls to the platform objects held by the wrappers. The Uri factories
 * move the platform's result into a new shared object, and the Intent setters change the held
 * object in place. Activity::StartActivity ends the chain: it hands the intent over, then logs and
 * announces where the card was saved.
 */
#include "core/sharing/SharingWrappers.h"

#include "core/localization/TextManagerExtensions.h"
#include "engine/system/Log.h"

namespace Sharing {

Uri Uri::Parse(const std::string& path) {
    return Uri(std::make_shared<Platform::Sharing::Uri>(Platform::Sharing::Uri::Parse(path)));
}

Uri FileProvider::GetUriForFile(const Platform::Sharing::Context& context, const std::string& authority,
                                const std::filesystem::path& file) {
    return Uri(std::make_shared<Platform::Sharing::Uri>(
        Platform::Sharing::FileProvider::GetUriForFile(context, authority, file)));
}

// Copies of an Intent share one platform object, so a change made through one copy shows in the
// others.
Intent& Intent::SetFlags(int flags) {
    m_object->SetFlags(flags);
    return *this;
}

Intent& Intent::SetAction(const std::string& action) {
    m_object->SetAction(action);
    return *this;
}

Intent& Intent::SetType(const std::string& type) {
    m_object->SetType(type);
    return *this;
}

Intent& Intent::PutExtra(const std::string& name, const Uri& value) {
    m_object->PutExtra(name, *value.Object());
    return *this;
}

Activity Activity::Current() {
    // The platform's activity lives for the whole program; the wrapper does not own it.
    return Activity(std::shared_ptr<const Platform::Sharing::Activity>(&Platform::Sharing::Activity::Current(),
                                                                       [](const Platform::Sharing::Activity*) {}));
}

void Activity::StartActivity(const Intent& intent) const {
    // If this call throws, neither the log line nor the event follows.
    std::filesystem::path saved = m_object->StartActivity(*intent.Object());
    std::string message = Localization::Utils::TextManagerExtensions::Translate("SharedCardSaved", saved.string());
    Log::Info("{}", message);
    EventCardSaved().Invoke(message);
}

Event<const std::string&>& Activity::EventCardSaved() {
    // Created at the first call and shared by all Activity wrappers, so a listener need not keep
    // the wrapper that sends.
    static Event<const std::string&> told;
    return told;
}

}  // namespace Sharing
