#pragma once
// The base of every achievement and leaderboard: authored data plus the progress saved under its local id.

#include "engine/assets/ConfigAsset.h"

#include <string>
#include <vector>

template <typename T>
class Type;

namespace Social {

/// A configuration asset whose saved fields are kept as one JSON record in the preference store, under
/// GetPrefsPrefix() + "." + the local id.
class BaseElement : public ConfigAsset {
public:
    static void Describe(Type<BaseElement>& type);

    /// Restores the saved record over the authored values. A record that cannot be read leaves the authored
    /// values; a target that the record holds as 0 or less takes the authored one back.
    virtual void Init();
    /// Stores the record.
    virtual void DeInit();
    /// Sets the local id to the asset's name.
    virtual void AutoConfig();
    /// The record key's prefix ("Achievement", "LeaderBoard").
    virtual std::string GetPrefsPrefix() const = 0;

    /// Writes the record into the preference store now; whoever calls it flushes the store.
    void Save() const;
    std::string PrefsKey() const { return GetPrefsPrefix() + "." + m_localId; }
    const std::string& LocalId() const { return m_localId; }
    /// An asset without a local id takes its name, so that two elements never share a record.
    void OnLoad() override;
    /// Authoring: the same rule for an asset edited since it was loaded.
    void OnValidate() {
        if (m_localId.empty()) AutoConfig();
    }

    /// The game's own name of the element: the key into the identifier map and the saved records.
    std::string m_localId;

protected:
    /// The saved fields that hold authored targets, which must stay above 0.
    virtual std::vector<std::string> TargetFields() const { return {}; }
};

}  // namespace Social
