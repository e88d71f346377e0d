#pragma once
// What the player owns: the plastic balance, one unlock tracker per kind of content and the booster levels.

#include "progression/inventory/OpenedBought.h"

#include <vector>

namespace Interactives {
class IBooster;
}

/// Lives inside the saved record; reached through the profile.
class Inventory {
public:
    using OpenedBought = InventoryTrackers::OpenedBought;
    using OpenedBoughtAllNames = InventoryTrackers::OpenedBoughtAllNames;

    static void Describe(Type<Inventory>& type);

    int Plastic() const { return m_plastic; }
    /// A change posts PlasticChangedEventArg with the new balance and new minus old.
    void SetPlastic(int plastic);
    /// The balance reaches the item's price.
    bool CanPay(const Level::IBuyable& item) const;
    bool IsCanBuy(const Level::IBuyable& item) const { return CanPay(item); }
    /// Takes the price (without testing the balance: callers ask CanPay first), marks the item bought in its
    /// tracker, remembers a location as the last bought one, and posts BuyEventArg.
    void Buy(Level::IBuyable& item);

    /// 0 for no booster; else its saved upgrade level, the list padded with 0 up to it.
    int GetBoosterLevel(const Interactives::IBooster* booster);
    /// Raises the booster's level by one and returns the new level.
    int IncBoosterLevel(const Interactives::IBooster& booster);

    OpenedBought& Locations() { return m_locations; }
    OpenedBought& Figures() { return m_figures; }
    OpenedBought& Colors() { return m_colors; }
    OpenedBought& Boosters() { return m_boosters; }
    OpenedBoughtAllNames& Textures() { return m_textures; }
    const OpenedBought& Figures() const { return m_figures; }
    const std::vector<int>& BoosterLevels() const { return m_boosterLevels; }

    bool CheckCorrectSetFormBought() const { return m_checkCorrectSetFormBought; }
    /// A change posts CorrectSetFormBoughtEvent.
    void SetCheckCorrectSetFormBought(bool bought);
    /// The score that follows the last figure has been reached.
    bool LastFigureOpened() const { return m_lastFigureOpened; }
    void SetLastFigureOpened(bool opened) { m_lastFigureOpened = opened; }
    /// The restore offer's plastic option is open to every player.
    bool DoublePlasticBought() const { return true; }

private:
    bool m_lastFigureOpened = false;
    OpenedBought m_locations;
    OpenedBought m_figures;
    OpenedBought m_colors;
    OpenedBought m_boosters;
    std::vector<int> m_boosterLevels;
    OpenedBoughtAllNames m_textures;
    int m_plastic = 10;
    bool m_checkCorrectSetFormBought = false;
};
