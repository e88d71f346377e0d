#pragma once
// Quality tiers: a tier's settings, and the manager that measures the device and applies the first tier it meets.

#include "core/SingletonSceneObject.h"
#include "engine/assets/ConfigAsset.h"

#include <optional>
#include <string>
#include <vector>

/// One quality tier, a configuration asset; today it sets the frame rate the game runs at.
class Quality : public ConfigAsset {
public:
    static void Describe(Type<Quality>& type);

    /// Sets the program's target frame rate to this tier's.
    void Apply() const;

    /// Frames per second; -1 is the platform's default.
    int m_targetFps = -1;
};

/// Measures the device once at start-up (memory, graphics processor, processor cores) and applies the first tier
/// of its table whose requirement the device meets. Its template carries the tables.
class QualityManager : public SingletonSceneObject<QualityManager> {
public:
    static void Describe(Type<QualityManager>& type);

    /// One row of the graphics-processor table: every processor named scores the row's points.
    struct GraphicsPoints {
        static void Describe(Type<GraphicsPoints>& type);
        std::vector<std::string> m_graphicsCards;
        int m_points = 0;
    };

    /// A requirement, or a device's measures.
    struct Systems {
        static void Describe(Type<Systems>& type);
        Systems() = default;
        Systems(int ram, int graphicPoints, int cpuCores)
            : m_ram(ram), m_grapicPoints(graphicPoints), m_cpuCoresCount(cpuCores) {}

        /// True when the device has at least this much of all three.
        bool IsSupported(const Systems& device) const;

        /// Megabytes.
        int m_ram = 512;
        int m_grapicPoints = 512;
        int m_cpuCoresCount = 1;
    };

    /// One tier row: the requirement and the tier it earns.
    struct QualityByRequirement {
        static void Describe(Type<QualityByRequirement>& type);
        const Systems& Requirement() const { return m_requirement; }
        ::Quality* Quality() const { return m_quality.Get(); }

        Systems m_requirement;
        Ref<::Quality> m_quality;
    };

    /// Applies the first tier, in table order, that the device meets; nothing when none does.
    void DetectQuality();
    ::Quality* CurrentQuality() const { return m_currentQuality.Get(); }
    /// Stores the tier and, when there is one, sets its frame rate.
    void SetCurrentQuality(::Quality* quality);
    /// The device's measures, taken on first use.
    const Systems& CurrentSystems();
    /// The device's graphics-processor points: the first row naming it, else the table's last row.
    int GetGraphicPoints() const;
    /// Lower case, without blanks, dashes, "(tm)" and "/gfxwrapper"; none means this device's processor.
    static std::string GetUnifiedGraphicsDeviceName(const std::optional<std::string>& name = std::nullopt);

protected:
    void Init() override;

private:
    std::vector<GraphicsPoints> m_pointsForGraphicsCards;
    std::vector<QualityByRequirement> m_qualityRequirements = std::vector<QualityByRequirement>(1);
    std::optional<Systems> m_currentSystems;
    Ref<::Quality> m_currentQuality;
};
