#include "author/ContentCheck.h"

#include "author/ContentWriter.h"

#include "core/localization/Language.h"
#include "core/localization/XmlSerializableDictionary.h"
#include "effects/EffectsProperties.h"
#include "engine/Engine.h"
#include "engine/assets/ObjectReader.h"
#include "engine/assets/ResourcePatterns.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Yaml.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/FileText.h"
#include "engine/system/Log.h"
#include "engine/system/Xml.h"
#include "engine/ui/Font.h"
#include "game/HeadlessEngine.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {

/// What the walk over the loaded content collects.
struct Found {
    std::map<std::string, std::string> translationKeys;              // key -> where it is used
    std::map<std::string, std::string> effectNames;                  // name -> where it is used
    std::vector<std::pair<std::string, std::string>> resourcePaths;  // path, where
    struct Pattern {
        const ResourcePattern* rule;
        const Object* owner;
        std::string pattern;
        std::string where;
    };
    std::vector<Pattern> patterns;
};

std::string Relative(const fs::path& file, const fs::path& root) {
    return fs::relative(file, root).generic_string();
}

/// A component's authored fields as data, nested records included.
Data Fields(Component& component, const TypeInfo& type) {
    Data out = Data::Map();
    WriteContext context;
    type.Write(type.fromObject ? type.fromObject(&component) : &component, out, context);
    return out;
}

/// Every text under `key` at any depth of the data.
void StringsAt(const Data& data, std::string_view key, const std::function<void(const std::string&)>& found) {
    if (data.IsMap()) {
        for (const auto& [name, value] : data.Members()) {
            if (name == key && value.IsScalar() && !value.AsString().empty()) found(value.AsString());
            StringsAt(value, key, found);
        }
    } else if (data.IsList()) {
        for (const Data& item : data.Items()) StringsAt(item, key, found);
    }
}

/// Runs the type's validation hooks on one loaded object. A hook that changes the authored data means the content
/// was not saved through it: the change is reported, with the command that writes it.
void Validate(Object& object, const TypeInfo& type, const std::string& where, const std::string& file,
              const std::function<std::string()>& written, ContentCheckReport& report) {
    // The type's own hooks and those it inherits; a hook that the type hides behind a method of the same name
    // does not run.
    for (const MethodInfo& method : type.methods) {
        if (!method.validation || type.FindMethod(method.name) != &method) continue;
        std::string before = written();
        method.invoke(type.fromObject ? type.fromObject(&object) : &object, CallArg{});
        if (written() == before) continue;
        std::string resource = file.substr(0, file.rfind('.'));
        report.problems.push_back(
            {file, fmt::format("the validation hook {}.{} changes {}; `author run {} {}.{} --write` "
                               "saves the change",
                               type.name, method.name, where, resource, type.name, method.name)});
    }
}

/// Notes the texts of the type's fields marked as resource paths, to be resolved once all content is read, and
/// those of the records the fields hold (a table's rows, a list of pages), to any depth.
void CollectResourcePaths(const Data& fields, const TypeInfo& type, const std::string& place, Found& found) {
    for (const FieldInfo& field : type.fields) {
        const Data* value = fields.Find(field.name);
        if (!value) continue;
        const TypeInfo* record = field.access->Record();
        std::function<void(const Data&, const std::string&)> visit = [&](const Data& item, const std::string& at) {
            if (item.IsList()) {
                for (size_t i = 0; i < item.Items().size(); ++i)
                    visit(item.Items()[i], at + "[" + std::to_string(i) + "]");
            } else if (record && item.IsMap()) {
                CollectResourcePaths(item, *record, at, found);
            } else if (field.markers.resourcesPath && item.IsScalar() && !item.AsString().empty()) {
                found.resourcePaths.emplace_back(item.AsString(), at);
            }
        };
        if (record || field.markers.resourcesPath) visit(*value, place + "." + field.name);
    }
}

/// Notes the patterns the object's fields hold, to be filled in and resolved once all content is read.
void CollectPatterns(const Object& object, const Data& fields, const std::string& place, Found& found) {
    for (const ResourcePattern& rule : ResourcePatterns::All()) {
        if (!rule.isOwner(object)) continue;
        const Data* value = fields.Find(rule.field);
        if (value && value->IsScalar() && !value->AsString().empty())
            found.patterns.push_back({&rule, &object, value->AsString(), place + "." + rule.field});
    }
}

/// Every path the game fills in from a pattern must hold what the game loads there, unless the game does without
/// it; loaded as the game loads it.
void CheckPatterns(const Found& found, ContentCheckReport& report) {
    for (const Found::Pattern& use : found.patterns)
        for (const std::string& path : use.rule->fill(*use.owner, use.pattern)) {
            std::string named = "\"" + path + "\" filled in from \"" + use.pattern + "\" by " + use.where;
            if (!Resources::Exists(path)) {
                if (!use.rule->mayBeMissing) report.problems.push_back({"", "no resource " + named});
            } else if (!Resources::LoadObject(path, use.rule->isAsset, use.rule->assetClass, true)) {
                report.problems.push_back({"", "no " + Resources::TypeName(use.rule->assetClass) + " at " + named});
            }
        }
}

void Walk(SceneObject& object, const std::string& where, Found& found, ContentCheckReport& report) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.ComponentAt(i);
        const TypeInfo* type = TypeRegistry::FindByRuntimeType(typeid(*component));
        if (!type) continue;
        Validate(
            *component, *type, object.Name(), where, [&] { return EmitYaml(Fields(*component, *type)); }, report);
        Data fields = Fields(*component, *type);
        std::string place = where + " (" + object.Name() + ", " + type->name + ")";
        if (type->name == "Localization.Utils.TextTranslate")
            StringsAt(fields, "m_id", [&](const std::string& key) { found.translationKeys.emplace(key, place); });
        StringsAt(fields, "m_effectName", [&](const std::string& name) { found.effectNames.emplace(name, place); });
        CollectResourcePaths(fields, *type, place, found);
        CollectPatterns(*component, fields, place, found);
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) Walk(*object.Child(i), where, found, report);
}

/// Decodes UTF-8; malformed bytes come out as U+FFFD, which no font draws.
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        int length = byte < 0x80 ? 1 : (byte >> 5) == 6 ? 2 : (byte >> 4) == 14 ? 3 : (byte >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += length;
    }
    return out;
}

std::string Hex(char32_t cp) {
    return fmt::format("U+{:04X}", static_cast<uint32_t>(cp));
}

/// Reads a language file; problems go to the report.
bool ReadLanguage(const fs::path& file, Core::Utils::XmlSerializableDictionary& into, ContentCheckReport& report,
                  const std::string& name) {
    const std::string text = ReadFileText(file).value_or("");
    try {
        into.ReadXml(text);
        // The reader stops at the first node without attributes (a comment, text, an empty element): every entry
        // after it would be lost without a word.
        size_t items = 0;
        for (const Xml::Node& node : Xml::Read(text).nodes)
            if (!node.attributes.empty() && node.name != Core::Utils::XmlSerializableDictionary::SectionName) ++items;
        if (items > into.Count())
            report.problems.push_back({name, fmt::format("only {} of its {} entries are read: a comment, text or an "
                                                         "element without attributes ends the reading",
                                                         into.Count(), items)});
        return true;
    } catch (const std::exception& e) {
        report.problems.push_back({name, e.what()});
        return false;
    }
}

void CheckLanguages(const fs::path& assets, const Found& found, ContentCheckReport& report) {
    fs::path folder = assets / "Configs" / "Languages";
    std::map<std::string, Core::Utils::XmlSerializableDictionary> languages;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".xml") {
                std::string name = Relative(entry.path(), assets);
                if (!LanguageNames::Parse(entry.path().stem().string()))
                    report.problems.push_back({name, "the file is not named after a language"});
                ReadLanguage(entry.path(), languages[entry.path().stem().string()], report, name);
            }
    auto english = languages.find("English");
    if (english == languages.end()) {
        report.problems.push_back({"Configs/Languages", "there is no English.xml, the default language"});
        return;
    }
    Font* regular = Font::Find("Regular");
    Font* chinese = Font::Find("Chinese");
    for (const auto& [language, dictionary] : languages) {
        std::string file = "Configs/Languages/" + language + ".xml";
        for (const auto& [key, where] : found.translationKeys)
            if (!dictionary.Contains(key))
                report.problems.push_back({file, "no text for the key \"" + key + "\" used by " + where});
        if (language != "English")
            for (const auto& entry : english->second.Entries())
                if (!dictionary.Contains(entry.first))
                    report.problems.push_back({file, "no text for the key \"" + entry.first + "\" that English has"});
        // Labels draw with the regular face and fall back on the Chinese one.
        std::set<char32_t> missing;
        for (const auto& entry : dictionary.Entries())
            for (char32_t cp : CodePoints(entry.second)) {
                if (cp < 0x20 || missing.count(cp)) continue;
                bool drawn = (regular && regular->GlyphIndex(cp)) || (chinese && chinese->GlyphIndex(cp));
                if (!drawn) {
                    missing.insert(cp);
                    report.problems.push_back(
                        {file, "no font draws " + Hex(cp) + " in the text of \"" + entry.first + "\""});
                }
            }
    }
    report.translationKeys = static_cast<int>(found.translationKeys.size());
}

void CheckEffects(const Found& found, ContentCheckReport& report) {
    // Without a table every effect is its own template.
    constexpr const char* kTable = "Configs/Effects/EffectsProperties";
    auto* table = Resources::Exists(kTable) ? Resources::Load<Effects::EffectsProperties>(kTable) : nullptr;
    for (const auto& named : found.effectNames) {
        const std::string& name = named.first;
        const std::string& where = named.second;
        const Effects::EffectProperty* property =
            table ? table->Find([&name](const Effects::EffectProperty& p) { return p.m_effectName == name; }) : nullptr;
        std::string path = "Prefabs/Effects/" + (property ? property->EffectPath() : name);
        if (!Resources::Exists(path))
            report.problems.push_back(
                {"", "the effect \"" + name + "\" used by " + where + " has no template " + path});
    }
}

}  // namespace

ContentCheckReport CheckContent(const fs::path& assets, const fs::path& baked) {
    ContentCheckReport report;
    std::unique_ptr<Engine> engine = Game::MakeHeadlessEngine(Game::HeadlessOptions(assets, baked));

    // Whatever the loaders log while a file loads belongs to that file.
    std::string current;
    int listener = Log::AddListener([&](const LogMessage& message) {
        if (message.type == LogType::Info) return;
        report.problems.push_back({current, message.text});
    });
    Log::SetPrintLevel(LogType::Exception);

    Found found;
    std::vector<fs::path> files;
    for (const char* folder : {"Prefabs", "Configs", "Scenes"})
        if (fs::is_directory(assets / folder))
            for (const auto& entry : fs::recursive_directory_iterator(assets / folder))
                if (entry.is_regular_file() && entry.path().extension() == ".yaml") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        current = Relative(file, assets);
        ++report.files;
        if (current.starts_with("Scenes/")) {
            // Built in the template scene, where no hook runs, and thrown away again.
            try {
                Data data = Yaml::ReadFile(file, current);
                ObjectReader reader(ObjectReader::Layout::Scene);
                if (data.IsList())
                    for (const Data& root : data.Items()) reader.BuildRoot(root);
                for (SceneObject* root : reader.Finish()) {
                    Walk(*root, current, found, report);
                    SceneObject::DestroyNow(root);
                }
            } catch (const std::exception& e) {
                report.problems.push_back({current, e.what()});
            }
            continue;
        }
        std::string path = current.substr(0, current.size() - file.extension().string().size());
        Object* asset = Resources::LoadObject(
            path, [](Object*) { return true; }, "asset", true);
        if (auto* root = dynamic_cast<SceneObject*>(asset)) {
            Walk(*root, current, found, report);
        } else if (const TypeInfo* type = asset ? TypeRegistry::FindByRuntimeType(typeid(*asset)) : nullptr) {
            Validate(
                *asset, *type, "the asset", current, [&] { return EmitYaml(WriteAsset(*asset)); }, report);
            Data fields = WriteAsset(*asset);
            const std::string place = current + " (" + type->name + ")";
            CollectResourcePaths(fields, *type, place, found);
            CollectPatterns(*asset, fields, place, found);
        }
    }
    current.clear();
    for (const auto& [path, where] : found.resourcePaths)
        if (!Resources::Exists(path)) report.problems.push_back({"", "no resource \"" + path + "\" named by " + where});
    CheckPatterns(found, report);
    CheckEffects(found, report);
    CheckLanguages(assets, found, report);

    Log::RemoveListener(listener);
    Log::SetPrintLevel(LogType::Info);
    Resources::Clear();
    return report;
}
