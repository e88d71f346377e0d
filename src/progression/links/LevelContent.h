#pragma once
// What the balance tables and the inventory need of the track's content: locations, colour schemes, boosters and
// gate configurations. The level's own classes derive from these and answer them.

#include "engine/math/Math.h"
#include "progression/inventory/Unlockable.h"
#include "progression/links/InterfaceRef.h"

#include <string>

namespace Level {

/// A location of the track. Numbered by the tables by its world; the static remembers the location bought last.
class ILocation : public IUnlockableBuyable {
public:
    virtual void SetNumber(int number) = 0;
    /// Resets the pick bookkeeping of the location, its sections and their decorations before a run.
    virtual void PrepareTemplates() = 0;

    /// Set by the inventory when a location is bought; the level picks it at once.
    static inline InterfaceRef<ILocation> LastBoughtLocation;
};

/// One gate configuration of the tables' gate list; it supports one figure, named.
class IGateConfigs {
public:
    virtual ~IGateConfigs() = default;
    virtual bool IsSupported(const std::string& formName) const = 0;
    virtual void PrepareTemplates() = 0;
};

}  // namespace Level

class BoosterDesc;
class Texture;

namespace Interactives {

/// A colour scheme, numbered by its position in the tables' colour list.
class IChromaticity : public Level::IUnlockableBuyable {
public:
    virtual void SetNumber(int number) = 0;
};

/// A booster of the track, numbered by its position in the booster list and chained to the booster before it.
class IBooster : public Level::IUnlockableBuyable {
public:
    virtual void SetNumber(int number) = 0;
    virtual void SetPrevBoosterForUnlock(IBooster* previous) = 0;

    // What the menu's booster cards and the run's booster indicator show; the track's boosters answer them.
    /// A price override while the booster is not bought; -1 = none.
    virtual int OverridedCost() const { return -1; }
    virtual void SetOverridedCost(int /*cost*/) {}
    /// The booster's icon, or none.
    virtual Texture* Sprite() const { return nullptr; }
    virtual Color FillImageColor() const { return {1, 1, 1, 1}; }
    /// Acts at once and has uses, rather than running for a while.
    virtual bool IsImmidiate() const { return false; }
    /// Uses left of a picked-up booster.
    virtual int LeftUseCount() const { return 0; }
    /// The level description given to a picked-up booster, or none.
    virtual BoosterDesc* Desc() const { return nullptr; }
};

}  // namespace Interactives

namespace Level {

/// The run's level generator, as far as the inventory reaches it.
class LevelGeneratorLink {
public:
    virtual ~LevelGeneratorLink() = default;
    /// Adds a colour scheme opened during the run to the schemes the run picks from.
    virtual void UpdateOpenedColor(Interactives::IChromaticity& chromaticity) = 0;
};

}  // namespace Level
