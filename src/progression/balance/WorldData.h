#pragma once
// A world: three consecutive figures of the single mode with their location, colour scheme and picture.

#include "progression/links/InterfaceRef.h"
#include "progression/links/LevelContent.h"

#include <string>
#include <vector>

class Figure;

/// Authored in the balance tables' world list; numbered and given its figures when the tables start.
class WorldData {
public:
    static void Describe(Type<WorldData>& type);
    WorldData() { m_forms.reserve(3); }
    WorldData(Level::ILocation* location, Interactives::IChromaticity* chromaticity)
        : m_chromaticity(chromaticity), m_location(location) {
        m_forms.reserve(3);
    }

    /// Bought figures over all figures, 0 to 1.
    float CalcProgress() const;
    int GetBoughtFormsCount() const;
    std::string ToString() const;

    const std::vector<Figure*>& Forms() const { return m_forms; }
    Interactives::IChromaticity* Chromaticity() const { return m_chromaticity.Get(); }
    Level::ILocation* Location() const { return m_location.Get(); }
    Object* Image() const { return m_image.Get(); }
    void SetImage(Object* image) { m_image = image; }

    /// 1-based position in the world list; 0 while the tables are not started.
    int Number = 0;

private:
    friend class BalanceManager;

    std::vector<Figure*> m_forms;
    InterfaceRef<Interactives::IChromaticity> m_chromaticity;
    InterfaceRef<Level::ILocation> m_location;
    Ref<Object> m_image;
};
