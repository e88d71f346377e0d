/*
 * Turns files of the data folder into content addresses and back, and carries out a send request
 * by copying the file its address names. GetUriForFile escapes the path segment by segment, and
 * FileForUri undoes that and tests the result again, so an address built by hand meets the same
 * folder test as a file does. An intent is filled through chained setters; StartActivity then
 * checks its action, stream and permission flag, resolves the stream through FileForUri and copies
 * the file under a free name. Refused input ends in a SharingError.
 */
#include "platform/sharing/Sharing.h"

#include "engine/system/Time.h"
#include "platform/DataFolder.h"

#include <cstdio>
#include <ctime>
#include <system_error>

namespace Platform::Sharing {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kScheme = "content://";

// The ranges are written out because isalnum depends on the locale. Bytes above 127 match none of
// them, so each byte of a UTF-8 letter gets its own escape.
bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::string Encode(std::string_view segment) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (char ch : segment) {
        // Where char is signed, a byte such as 0xC3 would be negative and index before the start
        // of `hex`. As unsigned it gives 12 and 3, so "%C3".
        auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

// Accepts lower case too, although Encode writes upper case only: 'b' and 'B' both give 11. The -1
// for any other character is what Decode tests for.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string Decode(std::string_view segment, const std::string& whole) {
    std::string out;
    for (size_t i = 0; i < segment.size(); ++i) {
        if (segment[i] != '%') {
            out += segment[i];
            continue;
        }
        // Both digits must lie inside the segment: in "%4" the index 2 is not below the size 2, so
        // both values become -1 and the escape is refused.
        int high = i + 2 < segment.size() ? HexValue(segment[i + 1]) : -1;
        int low = i + 2 < segment.size() ? HexValue(segment[i + 2]) : -1;
        // "%00" is refused along with bad digits, since a zero byte would end the path early once
        // it reaches the system as a C string.
        if (high < 0 || low < 0 || high * 16 + low == 0) throw SharingError("a broken escape in " + whole);
        out += static_cast<char>(high * 16 + low);
        // Skips the two digits; the loop's own step passes the percent sign.
        i += 2;
    }
    return out;
}

/// The file's real place, links followed; throws when it does not exist.
fs::path RealPath(const fs::path& file) {
    std::error_code error;
    fs::path real = fs::canonical(file, error);
    if (error) throw SharingError("cannot share " + file.string() + ": " + error.message());
    return real;
}

/// `file`'s path under `folder`, both real paths; empty when it lies outside.
fs::path Inside(const fs::path& folder, const fs::path& file) {
    // This compares text only and follows no links, which is why both paths must come from
    // RealPath. A first element of ".." means the file lies outside. The folder itself gives ".",
    // which is not empty, so callers also test for a regular file.
    fs::path relative = file.lexically_relative(folder);
    if (relative.empty() || *relative.begin() == "..") return {};
    return relative;
}

// The declared type wins over the source's name: a file "a.dat" sent as image/jpeg is copied as
// ".jpg". Any other type keeps the source's extension, which may be empty.
std::string Extension(const std::string& type, const fs::path& source) {
    if (type == "image/jpeg") return ".jpg";
    if (type == "image/png") return ".png";
    return source.extension().string();
}

}  // namespace

Uri FileProvider::GetUriForFile(const Context& context, std::string_view authority, const fs::path& file) {
    if (authority != Authority(context))
        throw SharingError("no file provider is declared for the authority '" + std::string(authority) + "'");
    fs::path real = RealPath(file);
    fs::path relative = Inside(RealPath(context.dataFolder), real);
    if (relative.empty() || !fs::is_regular_file(real))
        throw SharingError(file.string() + " is not a file of the data folder");
    std::string text = std::string(kScheme) + std::string(authority);
    // Escaping each part on its own keeps the slashes between parts as separators: "album/my
    // card.png" becomes "/album/my%20card.png". Because `relative` comes from the real path, a
    // link inside the folder yields the address of its target.
    for (const fs::path& part : relative) text += "/" + Encode(part.string());
    return Uri::Parse(text);
}

fs::path FileProvider::FileForUri(const Context& context, const Uri& uri) {
    const std::string& text = uri.ToString();
    // The closing slash belongs to the prefix, so an authority that merely begins with the right
    // text does not match.
    std::string prefix = std::string(kScheme) + Authority(context) + "/";
    if (text.compare(0, prefix.size(), prefix) != 0)
        throw SharingError("the address " + text + " was not handed out by this program's file provider");
    fs::path relative;
    std::string_view rest = std::string_view(text).substr(prefix.size());
    while (!rest.empty()) {
        size_t slash = rest.find('/');
        std::string segment = Decode(rest.substr(0, slash), text);
        // Tested after decoding, so that "%2E%2E" and "%2F" are caught like their plain forms. A
        // segment with a leading slash would otherwise make the append below replace the whole
        // path.
        if (segment.empty() || segment == "." || segment == ".." || segment.find('/') != std::string::npos)
            throw SharingError("the address " + text + " does not name a file of the data folder");
        relative /= segment;
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    fs::path folder = RealPath(context.dataFolder);
    // Resolved again because a segment may name a link that leads out of the folder, which the
    // text checks above cannot see.
    fs::path real = RealPath(folder / relative);
    if (Inside(folder, real).empty() || !fs::is_regular_file(real))
        throw SharingError("the address " + text + " does not name a file of the data folder");
    return real;
}

Intent& Intent::SetFlags(int flags) {
    m_flags = flags;
    return *this;
}

Intent& Intent::SetAction(std::string action) {
    m_action = std::move(action);
    return *this;
}

Intent& Intent::SetType(std::string type) {
    m_type = std::move(type);
    return *this;
}

Intent& Intent::PutExtra(std::string name, Uri value) {
    // A second value under the same name replaces the first.
    m_extras.insert_or_assign(std::move(name), std::move(value));
    return *this;
}

// The pointer leads into the intent's own map, so it must not outlive the intent. The map's
// transparent comparison lets a string_view be looked up without building a string.
const Uri* Intent::Extra(std::string_view name) const {
    auto it = m_extras.find(name);
    return it == m_extras.end() ? nullptr : &it->second;
}

Activity& Activity::Current() {
    static Activity activity;
    return activity;
}

Context Activity::GetApplicationContext() const {
    return Context{"tumblegate", Platform::DataFolder()};
}

fs::path Activity::StartActivity(const Intent& intent) const {
    if (intent.Action() != Intent::ACTION_SEND)
        throw SharingError("no activity handles the action '" + intent.Action() + "'");
    const Uri* stream = intent.Extra(Intent::EXTRA_STREAM);
    if (!stream) throw SharingError("the send intent has nothing to send");
    // Only this one bit is tested: flags of 3 pass, flags of 2 are refused.
    if (!(intent.Flags() & Intent::FLAG_GRANT_READ_URI_PERMISSION))
        throw SharingError("the send intent grants no permission to read " + stream->ToString());
    Context context = GetApplicationContext();
    fs::path source = FileProvider::FileForUri(context, *stream);

    fs::path folder = context.dataFolder / SharedFolder;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw SharingError("cannot make " + folder.string() + ": " + error.message());
    // Whole seconds, so two shares within one second get the same stamp and rely on the counter
    // below.
    std::time_t now = static_cast<std::time_t>(Time::UtcMilliseconds() / 1000);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "card %Y-%m-%d %H-%M-%S", &utc);
    std::string extension = Extension(intent.Type(), source);
    // Each share keeps its own copy: a name that is taken gets a counter.
    for (int counter = 1; counter < 1000; ++counter) {
        std::string name = std::string(stamp) + (counter > 1 ? " (" + std::to_string(counter) + ")" : "") + extension;
        fs::path target = folder / name;
        // With no copy option an existing target is left alone and reported as file_exists, the
        // one error that moves on to the next name. A second JPEG in the same second thus ends in
        // " (2).jpg"; after 999 taken names the share fails.
        if (fs::copy_file(source, target, fs::copy_options::none, error)) return target;
        if (error != std::errc::file_exists)
            throw SharingError("cannot copy to " + target.string() + ": " + error.message());
    }
    throw SharingError("too many cards shared in one second in " + folder.string());
}

}  // namespace Platform::Sharing
