#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// The names of the 32 layers and which pairs of layers report contacts to each other.
class LayerTable {
public:
    LayerTable();

    static bool Valid(int layer) { return layer >= 0 && layer < 32; }
    static uint32_t Bit(int layer) { return Valid(layer) ? 1u << layer : 0u; }

    void SetName(int layer, std::string name);
    const std::string& Name(int layer) const;
    int Find(std::string_view name) const;

    void SetIgnore(int a, int b, bool ignore);
    /// False for an invalid layer.
    bool Interact(int a, int b) const { return Valid(a) && (m_interacts[a] & Bit(b)) != 0; }
    /// Changes whenever the matrix does.
    uint32_t Version() const { return m_version; }

private:
    std::array<std::string, 32> m_names;
    std::array<uint32_t, 32> m_interacts;  // bit b of entry a: layers a and b interact
    uint32_t m_version = 0;
};
