#pragma once
// Sharing a picture with the player's other programs, as a phone does with its share sheet. On the desktop the
// picture is copied to shared-cards/ in the data folder and the player is told where it is; nothing is sent
// anywhere and no other program is started.

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform::Sharing {

/// A share that cannot be made: an address the file provider did not hand out, a file outside the data folder,
/// an intent no activity handles.
class SharingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the sharing side knows of the running program.
struct Context {
    std::string applicationId;
    std::filesystem::path dataFolder;
};

/// A content address: "content://<authority>/<path>", the path's segments percent-encoded.
class Uri {
public:
    Uri() = default;
    static Uri Parse(std::string text) { return Uri(std::move(text)); }
    const std::string& ToString() const { return m_text; }
    bool operator==(const Uri&) const = default;

private:
    explicit Uri(std::string text) : m_text(std::move(text)) {}
    std::string m_text;
};

/// Hands out content addresses for files of the data folder, and for no other file.
class FileProvider {
public:
    /// The one authority the program declares: its application id and ".fileprovider".
    static std::string Authority(const Context& context) { return context.applicationId + ".fileprovider"; }
    /// The address of an existing file inside the data folder. Throws SharingError for any other authority, a
    /// missing file, or a file outside the data folder (also through "..", or a link that leads out).
    static Uri GetUriForFile(const Context& context, std::string_view authority, const std::filesystem::path& file);
    /// The file behind an address this provider handed out; throws SharingError for any other address.
    static std::filesystem::path FileForUri(const Context& context, const Uri& uri);
};

/// A request to an activity: an action, a type, flags and extras.
class Intent {
public:
    static constexpr int FLAG_GRANT_READ_URI_PERMISSION = 0x1;
    static constexpr const char* ACTION_SEND = "tumblegate.intent.action.SEND";
    static constexpr const char* EXTRA_STREAM = "tumblegate.intent.extra.STREAM";

    Intent& SetFlags(int flags);
    Intent& SetAction(std::string action);
    Intent& SetType(std::string type);
    Intent& PutExtra(std::string name, Uri value);

    int Flags() const { return m_flags; }
    const std::string& Action() const { return m_action; }
    const std::string& Type() const { return m_type; }
    /// The extra of that name, or none.
    const Uri* Extra(std::string_view name) const;

private:
    int m_flags = 0;
    std::string m_action;
    std::string m_type;
    std::map<std::string, Uri, std::less<>> m_extras;
};

/// The running program as the sharing side sees it.
class Activity {
public:
    static Activity& Current();
    /// The program's application id and its data folder.
    Context GetApplicationContext() const;
    /// Handles a send intent: its stream, readable through the granted permission, is copied into shared-cards/ in
    /// the data folder under a new name that no earlier card has. Returns the copy. Throws SharingError for an
    /// intent it cannot handle or a copy that fails.
    std::filesystem::path StartActivity(const Intent& intent) const;

    static constexpr const char* SharedFolder = "shared-cards";
};

}  // namespace Platform::Sharing
