/*
 * Rates the device and applies a matching quality tier, which sets the target frame rate. Init
 * brings the graphics card names of the table into one spelling, then DetectQuality compares the
 * device's measures with each tier row in turn. The measures come from CurrentSystems, which takes
 * them once and keeps them, so the names must be unified before its first call. SetCurrentQuality
 * can replace the detected tier later.
 */
#include "flow/Quality.h"

#include "engine/system/Time.h"
#include "platform/Device.h"

#include <algorithm>
#include <cctype>

void Quality::Describe(Type<Quality>& type) {
    type.Base<ConfigAsset>().Field("m_targetFps", &Quality::m_targetFps);
}

void Quality::Apply() const {
    Time::SetTargetFrameRate(m_targetFps);
}

void QualityManager::Describe(Type<QualityManager>& type) {
    type.Base<Component>()
        .Field("m_pointsForGraphicsCards", &QualityManager::m_pointsForGraphicsCards)
        .Field("m_qualityRequirements", &QualityManager::m_qualityRequirements);
}

void QualityManager::GraphicsPoints::Describe(Type<GraphicsPoints>& type) {
    type.Field("m_graphicsCards", &GraphicsPoints::m_graphicsCards).Field("m_points", &GraphicsPoints::m_points);
}

void QualityManager::Systems::Describe(Type<Systems>& type) {
    type.Field("m_ram", &Systems::m_ram)
        .Field("m_grapicPoints", &Systems::m_grapicPoints)
        .Field("m_cpuCoresCount", &Systems::m_cpuCoresCount);
}

void QualityManager::QualityByRequirement::Describe(Type<QualityByRequirement>& type) {
    type.Field("m_requirement", &QualityByRequirement::m_requirement)
        .Field("m_quality", &QualityByRequirement::m_quality);
}

// Called on the requirement with the device as argument. All three measures must reach it, and
// equality is enough: 1024 MB, 300 points and 8 cores fail a 512/512/1 requirement on points
// alone.
bool QualityManager::Systems::IsSupported(const Systems& device) const {
    return device.m_ram >= m_ram && device.m_grapicPoints >= m_grapicPoints &&
           device.m_cpuCoresCount >= m_cpuCoresCount;
}

namespace {

// The search resumes where the text was cut, because the rest has moved left: "a--b" loses both
// dashes at index 1. The part must not be empty, since an empty one is found at the same place
// forever.
void EraseAll(std::string& text, std::string_view part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

}  // namespace

std::string QualityManager::GetUnifiedGraphicsDeviceName(const std::optional<std::string>& name) {
    std::string unified = name ? *name : Platform::Device().graphicsDeviceName;
    // Lower case comes first because the searches below are case-sensitive: "Fast-GPU (TM) 7" ends
    // as "fastgpu7". The unsigned char parameter keeps std::tolower within its valid range for
    // non-ASCII bytes.
    std::transform(unified.begin(), unified.end(), unified.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    EraseAll(unified, " ");
    EraseAll(unified, "-");
    EraseAll(unified, "(tm)");
    EraseAll(unified, "/gfxwrapper");
    return unified;
}

void QualityManager::Init() {
    SingletonSceneObject::Init();
    // GetGraphicPoints compares names for equality with the device's unified name, so an authored
    // name left as written could miss its row.
    for (GraphicsPoints& row : m_pointsForGraphicsCards)
        for (std::string& card : row.m_graphicsCards) card = GetUnifiedGraphicsDeviceName(card);
    DetectQuality();
}

int QualityManager::GetGraphicPoints() const {
    // An empty table is no valid configuration; it scores nothing.
    if (m_pointsForGraphicsCards.empty()) return 0;
    std::string device = GetUnifiedGraphicsDeviceName();
    for (const GraphicsPoints& row : m_pointsForGraphicsCards)
        for (const std::string& card : row.m_graphicsCards)
            if (card == device) return row.m_points;
    return m_pointsForGraphicsCards.back().m_points;
}

const QualityManager::Systems& QualityManager::CurrentSystems() {
    if (!m_currentSystems) {
        Platform::DeviceInfo device = Platform::Device();
        m_currentSystems = Systems(device.systemMemoryMb, GetGraphicPoints(), device.processorCount);
    }
    return *m_currentSystems;
}

void QualityManager::DetectQuality() {
    const Systems& device = CurrentSystems();
    // Row order decides, so a demanding tier has to stand before an easier one that the same
    // device also meets. When no row fits, the current tier and the frame rate stay as they were.
    for (const QualityByRequirement& row : m_qualityRequirements) {
        if (!row.Requirement().IsSupported(device)) continue;
        SetCurrentQuality(row.Quality());
        return;
    }
}

// A null tier clears the current one but leaves the frame rate last set in force.
void QualityManager::SetCurrentQuality(::Quality* quality) {
    m_currentQuality = quality;
    if (quality) quality->Apply();
}
