/*
 * Keeps 32 layer names and a symmetric bit matrix of which layers interact. Writes to an invalid
 * layer are logged and dropped, while lookups answer with an empty name or -1.
 */
#include "engine/physics/LayerTable.h"

#include "engine/system/Log.h"

LayerTable::LayerTable() {
    m_names[0] = "Default";
    m_interacts.fill(0xFFFFFFFFu);
}

void LayerTable::SetName(int layer, std::string name) {
    if (!Valid(layer)) {
        Log::Error("layer {} cannot be named \"{}\": layers run from 0 to 31", layer, name);
        return;
    }
    m_names[layer] = std::move(name);
}

const std::string& LayerTable::Name(int layer) const {
    static const std::string none;
    return Valid(layer) ? m_names[layer] : none;
}

int LayerTable::Find(std::string_view name) const {
    // Unnamed layers hold empty strings, so an empty name would otherwise match one of them.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (m_names[i] == name) return i;
    return -1;
}

void LayerTable::SetIgnore(int a, int b, bool ignore) {
    if (!Valid(a) || !Valid(b)) {
        Log::Error("layers {} and {} cannot be paired: layers run from 0 to 31", a, b);
        return;
    }
    // Raised by each valid call, even one that leaves the bits as they were.
    ++m_version;
    if (ignore) {
        m_interacts[a] &= ~Bit(b);
        m_interacts[b] &= ~Bit(a);
    } else {
        m_interacts[a] |= Bit(b);
        m_interacts[b] |= Bit(a);
    }
}
