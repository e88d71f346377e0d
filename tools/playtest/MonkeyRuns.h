#pragma once
// How the monkey treats the runs it finds itself in, and what became of them.

#include <random>
#include <string>

class Player;

/// Draws a temper for every run the monkey enters: half it plays at random like everything else (and so mostly
/// leaves by Pause or Back), the rest it lets go until the hearts are gone, keeping its hands off the figure, turning
/// it at random, or first flying it well with the auto-player for a while (far enough to open figures and to end
/// close to the next one); it then meets the countdown's offer of a video as a player does, taking it once or
/// letting the countdown run out, so that runs also end on the result screens and the boards after them. Counts runs,
/// deaths and result screens.
class MonkeyRuns {
public:
    /// Random: any input. Still: hands off. Turning: drags over the run only. Skilled: the auto-player flies, until
    /// the temper turns Still. Taking: the offer's video, once.
    enum class Temper { Random, Still, Turning, Skilled, Taking };
    /// What became of the runs: entered, let go, seen to die, seen to end on a result screen.
    struct Counts {
        int runs = 0;
        int letGo = 0;
        int deaths = 0;
        int results = 0;
    };

    /// Looks at the game after an action at `clock` (game seconds): a new run and a death draw from `random`.
    void Look(double clock, std::mt19937& random);
    /// How the next action treats the game. A letting-go temper holds only while its run flies on the run's own
    /// screen or its death goes on to the countdown; anything over those (a board, a question, a video) is met at
    /// random.
    Temper Now() const;
    /// The offer's video was asked for: the rest of this countdown is waited out.
    void OfferTaken() { m_takeOffer = false; }
    /// A dead figure has stayed on the run's own screen, with no countdown or result screen coming, for longer than
    /// the fall and the screens' switches take: the run can neither go on nor end.
    bool FallenFigureLeft() const { return m_deadOnRunScreen > kFallLimit; }

    const Counts& Seen() const { return m_seen; }
    /// "12 runs, 5 let go, 6 deaths, 4 result screens": what was seen since `before`.
    std::string Summary(const Counts& before) const;

private:
    /// Game seconds a let-go run may last before the monkey plays it at random after all: a run that waits for the
    /// player (a lesson's swipe) would never end by itself.
    static constexpr double kLetGoLimit = 240.0;
    /// The longest a skilled run flies well, in game seconds.
    static constexpr double kSkillLimit = 150.0;
    /// Game seconds a dead figure may stay on the run's screen: the fall takes about one.
    static constexpr double kFallLimit = 20.0;

    const Player* m_player = nullptr;  // the run last seen; compared, never used, as it may be gone
    Temper m_temper = Temper::Random;
    double m_runStart = 0;
    double m_skillEnd = 0;  // game seconds at which a skilled run's auto-player lets go
    double m_clock = 0;
    double m_deadOnRunScreen = 0;  // game seconds the dead figure has been on the run's screen without a break
    bool m_flying = false;         // the run's player lives and the run's screen is on top
    bool m_countdown = false;      // the run's player is dead, on its way to the countdown or in it
    bool m_takeOffer = false;      // drawn at each death of a let-go run
    bool m_dead = false;
    bool m_onResult = false;
    Counts m_seen;
};
