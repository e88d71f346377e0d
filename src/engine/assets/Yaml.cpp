/*
 * Parse has yaml-cpp build its node tree, and Convert copies that recursively into Data; ReadFile
 * only fetches the text first. All values of one document share a single file name string, and
 * syntax errors leave as AssetError.
 */
#include "engine/assets/Yaml.h"

#include "engine/system/FileText.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <memory>

namespace {

using FileName = std::shared_ptr<const std::string>;

// Carries only a place, for errors raised before there is a value to blame.
Data At(const FileName& file, int line) {
    Data at;
    at.file = file;
    at.line = line;
    return at;
}

// yaml-cpp counts lines from zero, hence the + 1. An empty list item falls back to the line of its
// list.
Data Convert(const YAML::Node& node, const FileName& file, int parentLine) {
    // An empty value ("key:") is marked where the next token starts: it takes its key's line instead.
    int line = node.Mark().line >= 0 && !node.IsNull() ? node.Mark().line + 1 : parentLine;
    Data out;
    switch (node.Type()) {
        case YAML::NodeType::Scalar:
            out = Data::String(node.Scalar());
            break;
        case YAML::NodeType::Sequence:
            out = Data::List();
            for (const YAML::Node& item : node) out.Push(Convert(item, file, line));
            break;
        case YAML::NodeType::Map:
            out = Data::Map();
            for (const auto& entry : node) {
                int keyLine = entry.first.Mark().line + 1;
                if (!entry.first.IsScalar()) throw AssetError(At(file, keyLine), "a map key must be plain text");
                const std::string& key = entry.first.Scalar();
                // Checked before the value is converted, so the error names the line of the second
                // key.
                if (out.Find(key)) throw AssetError(At(file, keyLine), fmt::format("the key '{}' appears twice", key));
                out.Members().emplace_back(key, Convert(entry.second, file, keyLine));
            }
            break;
        default:
            break;  // null and undefined stay null
    }
    // Set last, because the cases above replace `out` whole.
    out.file = file;
    out.line = line;
    return out;
}

}  // namespace

namespace Yaml {

Data Parse(std::string_view text, std::string name) {
    auto file = std::make_shared<const std::string>(std::move(name));
    YAML::Node root;
    try {
        root = YAML::Load(std::string(text));
    } catch (const YAML::Exception& e) {
        throw AssetError(At(file, e.mark.line >= 0 ? e.mark.line + 1 : 0), e.msg);
    }
    return Convert(root, file, 1);
}

Data ReadFile(const std::filesystem::path& file, std::string name) {
    std::optional<std::string> text = ReadFileText(file);
    if (!text) throw AssetError(fmt::format("{}: the file cannot be read", name));
    return Parse(*text, std::move(name));
}

}  // namespace Yaml
