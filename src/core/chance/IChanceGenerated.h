#pragma once
// The contract of an item that the weighted-chance picker can choose.

/// An item that states its own weight for a generation step and records when it was picked.
class IChanceGenerated {
public:
    virtual ~IChanceGenerated() = default;

    /// The weight at generation step `currentIndex`; zero or less means not wanted now. A value of at least the
    /// largest finite float asks for the item to be taken at once.
    virtual float GetChance(int currentIndex) const = 0;
    /// The step of the last pick; any negative value means never picked since the record was reset.
    virtual int LastGenerationIndex() const = 0;
    /// Records a pick at step `currentIndex`.
    virtual void CheckAsGenerated(int currentIndex) = 0;
};
