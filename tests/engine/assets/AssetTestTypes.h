#pragma once
// Small component and asset types that the asset tests load from YAML.

#include "TestPaths.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/system/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace assets_test {

/// A lamp that can be toggled and dimmed; it counts its creation hooks so that tests see what ran.
class Lamp : public Component {
public:
    static void Describe(Type<Lamp>& type) {
        type.Base<Component>()
            .Field("m_brightness", &Lamp::m_brightness)
            .Method("Toggle", &Lamp::Toggle)
            .Method("Dim", &Lamp::Dim);
    }
    void Toggle() { on = !on; }
    void Dim(int steps) { m_brightness -= static_cast<float>(steps); }
    void OnCreate() override { ++created; }
    void OnEnable() override { ++enabled; }

    float m_brightness = 1;
    bool on = false;
    int created = 0;
    int enabled = 0;
};

class Palette;

/// Points at its lamp, its home and a template, and reports when it is done (the beacon of the design notes).
class Beacon : public Component {
public:
    static void Describe(Type<Beacon>& type) {
        type.Base<Component>()
            .Field("m_lamp", &Beacon::m_lamp)
            .Field("m_home", &Beacon::m_home)
            .Field("m_target", &Beacon::m_target)
            .Field("m_spawn", &Beacon::m_spawn)
            .Field("m_palette", &Beacon::m_palette)
            .Field("m_spares", &Beacon::m_spares)
            .Field("m_blinks", &Beacon::m_blinks)
            .Field("m_period", &Beacon::m_period)
            .Field("m_onDone", &Beacon::m_onDone);
    }

    Ref<Lamp> m_lamp;
    Ref<SceneObject> m_home;
    Ref<SceneObject> m_target;
    Ref<SceneObject> m_spawn;
    Ref<Palette> m_palette;
    std::vector<Ref<Lamp>> m_spares;
    int m_blinks = 3;
    float m_period = 0.4f;  // seconds
    EventList<> m_onDone;
};

/// A configuration asset: a few tuning values and a template's lamp.
class Palette : public ConfigAsset {
public:
    static void Describe(Type<Palette>& type) {
        type.Base<ConfigAsset>()
            .Field("m_title", &Palette::m_title)
            .Field("m_levels", &Palette::m_levels)
            .Field("m_lamp", &Palette::m_lamp);
    }
    void OnLoad() override {
        levelSum = 0;
        for (int level : m_levels) levelSum += level;
    }

    std::string m_title = "Plain";
    std::vector<int> m_levels;
    Ref<Lamp> m_lamp;
    int levelSum = -1;
};

inline void RegisterTypes() {
    TypeRegistry::Register<Lamp>("Test.Lamp");
    TypeRegistry::Register<Beacon>("Test.Beacon");
    TypeRegistry::Register<Palette>("Test.Palette");
}

inline std::filesystem::path Fixtures() {
    return Tests::Root() / "tests/engine/assets/fixtures";
}

/// Collects log lines of a level while it lives.
class LogCapture {
public:
    explicit LogCapture(LogType level = LogType::Warning)
        : m_id(Log::AddListener([this, level](const LogMessage& m) {
              if (m.type >= level) lines.push_back(m.text);
          })) {}
    ~LogCapture() { Log::RemoveListener(m_id); }
    bool Contains(const std::string& text) const {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    int m_id;
};

/// A content root in a fresh temporary folder, for files a test writes itself.
class TempContent {
public:
    TempContent() {
        m_root = Tests::ScratchFolder("assets");
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
    }
    ~TempContent() { std::filesystem::remove_all(m_root); }
    void Write(const std::string& relative, const std::string& text) const {
        Tests::WriteFile(m_root / relative, text);
    }
    const std::filesystem::path& root() const { return m_root; }

private:
    std::filesystem::path m_root;
};

}  // namespace assets_test
