#pragma once
// The pair of values that measures a run, a total, a best, a gain, or what an item needs to open.

template <typename T>
class Type;

/// A score and an amount of plastic. Plastic is compared and summed as a whole number, the score as a float.
class Stats {
public:
    static void Describe(Type<Stats>& type);
    Stats() = default;
    Stats(float scores, int plastic) : m_scores(scores), m_plastic(plastic) {}
    Stats(const Stats&) = default;
    Stats& operator=(const Stats&) = default;
    virtual ~Stats() = default;

    /// Both values to 0.
    virtual void Clear();
    /// Score 0 or less and plastic 0 or less.
    bool IsClear() const;
    /// Each value becomes the larger of itself and `with`'s; `added`, when given, receives how much each rose.
    void Max(const Stats& with, Stats* added);
    /// Each value grows by `with`'s; `added`, when given, receives `with`'s values.
    void Summ(const Stats& with, Stats* added);
    /// As a requirement: each value of 0 or less is always met, any other must be reached by `curStats`.
    bool IsOpened(const Stats& curStats) const;
    /// (forStats' score + plastic) / (this score + plastic); infinite or not a number for an all-zero requirement.
    float GetOpenProgress(const Stats& forStats) const;
    float GetNeedProgress() const;

    static float ScoresGetter(const Stats& stats) { return stats.m_scores; }
    static int PlasticGetter(const Stats& stats) { return stats.m_plastic; }
    /// One shared zero pair: the requirement of items never locked by statistics. Nobody changes it.
    static const Stats& Empty();

    float m_scores = 0;
    int m_plastic = 0;
};
