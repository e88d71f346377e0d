/*
 * Parses short scores held in strings and checks the notes, settings and error messages that come
 * out. ParseScore takes the text and a name, and the name appears only in errors, as the start of
 * "name:line: message". Correct scores are compared field by field, faulty ones must throw
 * ScoreError, and the last test parses the example from the bake tool's README so that the
 * documentation and the parser cannot drift apart.
 */
#include "bake/ScoreParser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace Bake;

namespace {

// Start and length are in beats, where a quarter note is one beat. The pitch is a MIDI number with
// C4 as 60, and the velocity defaults to what a note gets without any mark.
struct Expected {
    double start;
    double length;
    int pitch;
    float velocity = 0.8f;
};

// Wraps notes in the smallest complete score. The instrument's own note is G1, so an "x" in the
// notes reads as pitch 31.
std::string WithTrack(const std::string& header, const std::string& notes) {
    return header + "\ninstrument i wave=sine note=G1\ntrack t i\n    " + notes + "\n";
}

}  // namespace

TEST(ScoreParserTest, NotationReadsIntoTimedNotes) {
    struct Case {
        std::string header;
        std::string notes;
        std::vector<Expected> expected;
    };
    // A length divides a whole note and holds for later notes until changed: in "C4 D4:8 E4 F4:2",
    // E4 also lasts half a beat. Three triplet eighths take one beat, from 1.5 to 2.5, and the
    // rest "2+8" adds 2 and 0.5, so the next note starts at 5 and itself lasts 2.5. A key alters
    // plain letters, so F4 in D is 66, while "Fn4" stays 65. With v50, "?" halves 0.5 to 0.25. A
    // length set inside a phrase also outlives it: the "x" after "@a" is an eighth.
    const std::vector<Case> cases = {
        {"", "C4 D4:8 E4 F4:2", {{0, 1, 60}, {1, 0.5, 62}, {1.5, 0.5, 64}, {2, 2, 65}}},
        {"key D", "F4 C5 Fn4 Bb3", {{0, 1, 66}, {1, 1, 73}, {2, 1, 65}, {3, 1, 58}}},
        {"key Gm", "B3 E4 A4 F#4", {{0, 1, 58}, {1, 1, 63}, {2, 1, 69}, {3, 1, 66}}},
        {"",
         "C4:4. D4:8t D4 D4 r:2+8 E4",
         {{0, 1.5, 60}, {1.5, 1 / 3.0, 62}, {11 / 6.0, 1 / 3.0, 62}, {13 / 6.0, 1 / 3.0, 62}, {5, 2.5, 64}}},
        {"", "[C4 E4 G4]:2 A4", {{0, 2, 60}, {0, 2, 64}, {0, 2, 67}, {2, 2, 69}}},
        {"",
         "((C4:16)x2 D4:8)x2 r:2 |",
         {{0, 0.25, 60}, {0.25, 0.25, 60}, {0.5, 0.5, 62}, {1, 0.25, 60}, {1.25, 0.25, 60}, {1.5, 0.5, 62}}},
        {"",
         "v50 C4 D4! E4? v100 [F4 A4]:2?",
         {{0, 1, 60, 0.5f}, {1, 1, 62, 1}, {2, 1, 64, 0.25f}, {3, 2, 65, 0.5f}, {3, 2, 69, 0.5f}}},
        {"phrase a\n    C4:8 D4\n",
         "@a x @a",
         {{0, 0.5, 60}, {0.5, 0.5, 62}, {1, 0.5, 31}, {1.5, 0.5, 60}, {2, 0.5, 62}}},
        {"meter 6/8",
         "(x:8 x x)x2 | E4:2. |",
         {{0, 0.5, 31}, {0.5, 0.5, 31}, {1, 0.5, 31}, {1.5, 0.5, 31}, {2, 0.5, 31}, {2.5, 0.5, 31}, {3, 3, 64}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notes);
        const Score score = ParseScore(WithTrack(c.header, c.notes), "test.score");
        const std::vector<Note>& notes = score.tracks.at(0).notes;
        // Stops this test before the loop below could index past the shorter list.
        ASSERT_EQ(notes.size(), c.expected.size());
        for (size_t i = 0; i < notes.size(); ++i) {
            // Compared with a tolerance, because thirds of a beat have no exact binary value.
            EXPECT_NEAR(notes[i].start, c.expected[i].start, 1e-9) << "note " << i;
            EXPECT_NEAR(notes[i].length, c.expected[i].length, 1e-9) << "note " << i;
            EXPECT_EQ(notes[i].pitch, c.expected[i].pitch) << "note " << i;
            EXPECT_FLOAT_EQ(notes[i].velocity, c.expected[i].velocity) << "note " << i;
        }
    }
}

TEST(ScoreParserTest, StatementsAndSettingsRead) {
    // Covers every kind of statement except phrases in one score. The settings of "pad" run on to
    // an indented second line, and two bars of 3/4 match "loop 2".
    const Score score = ParseScore(R"(# a comment line
title   Small tune   # and a comment after a statement
tempo   90
meter   3/4
key     F# minor
output  stereo
loop    2
master  room=0.8 echo=8. feedback=0.5 loudness=-20 ratio=1
variant Low transpose=-12 gain=-3
variant High transpose=+7

instrument pad wave=square voices=3 detune=10
    attack=0.5 cutoff=1200 q=2 sweep=-3
instrument kick drum=kick decay=0.3
track pad pad volume=-6 pan=-0.5 reverb=0.3
    [C4 E4]:2. | r:2. |
track kick kick delay=0.2
    x x x | x x x |
)",
                                   "small.score");
    EXPECT_EQ(score.title, "Small tune");
    EXPECT_EQ(score.tempo, 90);
    EXPECT_EQ(score.BarBeats(), 3);
    // F# minor has three sharps. The value also shows that the "#" inside a word is kept and does
    // not start a comment as the one after the title does.
    EXPECT_EQ(score.keySharps, 3);
    EXPECT_TRUE(score.stereo);
    EXPECT_EQ(score.loopBars, 2);
    EXPECT_FLOAT_EQ(score.master.room, 0.8f);
    // "8." is a dotted eighth: half a beat and half of that again, 0.75 beats.
    EXPECT_DOUBLE_EQ(score.master.delayBeats, 0.75);
    EXPECT_FLOAT_EQ(*score.master.loudness, -20);
    // Loudness and peak are separate optional targets, and setting one leaves the other unset.
    EXPECT_FALSE(score.master.peak);
    ASSERT_EQ(score.variants.size(), 2u);
    EXPECT_EQ(score.variants[0].transpose, -12);
    EXPECT_FLOAT_EQ(score.variants[0].gain, -3);
    EXPECT_EQ(score.variants[1].transpose, 7);

    const Instrument& pad = score.instruments[0];
    EXPECT_EQ(pad.wave, Wave::Square);
    EXPECT_EQ(pad.voices, 3);
    EXPECT_FLOAT_EQ(pad.attack, 0.5f);  // from the continuation line
    EXPECT_FLOAT_EQ(pad.resonance, 2);
    EXPECT_FLOAT_EQ(pad.sweep, -3);
    const Instrument& kick = score.instruments[1];
    EXPECT_EQ(kick.drum, Drum::Kick);
    EXPECT_FLOAT_EQ(kick.decay, 0.3f);  // a setting after the drum tunes it

    ASSERT_EQ(score.tracks.size(), 2u);
    const Track& padTrack = score.tracks[0];
    // A track refers to its instrument by its index in the score's list, in the order of
    // declaration.
    EXPECT_EQ(padTrack.instrument, 0);
    EXPECT_FLOAT_EQ(padTrack.volume, -6);
    EXPECT_FLOAT_EQ(padTrack.pan, -0.5f);
    EXPECT_FLOAT_EQ(padTrack.reverb, 0.3f);
    // The chord lasts three beats and the rest three more, so a closing rest counts towards the
    // length although it makes no note.
    EXPECT_DOUBLE_EQ(padTrack.length, 6);
    const Track& kickTrack = score.tracks[1];
    EXPECT_EQ(kickTrack.instrument, 1);
    EXPECT_FLOAT_EQ(kickTrack.delay, 0.2f);
    ASSERT_EQ(kickTrack.notes.size(), 6u);
    EXPECT_EQ(kickTrack.notes[5].pitch, 31);  // a kick's own note is G1
}

TEST(ScoreParserTest, MistakesAreToldWithTheirLine) {
    struct Case {
        std::string text;
        std::string message;
    };
    const std::string head = "instrument i\ntrack t i\n";
    // Each message is matched as a part of the whole text. In the loop case, C4:1 and D4:4 make 4
    // + 1 = 5 beats, 1.25 bars against a loop of one, and the error points to the track's line
    // rather than to its notes. A misspelt setting is reported on the continuation line it stands
    // on. The missing track belongs to no line, so that message has only the name. "nan" needs its
    // own case because common number readers accept it.
    const std::vector<Case> cases = {
        {head + "    C4 D4 E4 |", "t.score:3: the bar line falls 3 beats into bar 1"},
        {head + "    C4:1 |\n    (C4 D4", "t.score:4: the group opened on line 4 is never closed"},
        {head + "    C4 H4", "t.score:3: \"H4\" is not a note"},
        {head + "    C4:5", "t.score:3: \":5\" is not a length"},
        {head + "    [C4 E4:2]", "t.score:3: \"E4:2\" in a chord is not a note"},
        {head + "    @riff", "t.score:3: there is no phrase \"riff\""},
        {"phrase a\n    C4 @a\n" + head + "    @a", "nest too deep"},
        {"instrument i wave=sine\ntrack t j\n    C4", "t.score:2: there is no instrument \"j\""},
        {"instrument i\n    volumee=3\ntrack t i\n    C4", "t.score:2: \"volumee\" is no setting of an instrument"},
        {"instrument i\ntrack t i pan=2\n    C4", "t.score:2: pan is from -1 to 1, not 2"},
        {"loop 1\n" + head + "    C4:1 D4:4", "t.score:3: track \"t\" is 1.25 bars long, but the loop is 1"},
        {"tempo fast\n" + head, "t.score:1: tempo is a number, not \"fast\""},
        {"tune 3\n" + head, "t.score:1: \"tune\" is no statement"},
        {"loop 1.5\n" + head, "t.score:1: loop is a whole number, not 1.5"},
        {"tempo nan\n" + head, "t.score:1: tempo is a number, not \"nan\""},
        {"key H\n" + head, "t.score:1: \"H\" is no key"},
        {"    C4\n", "t.score:1: an indented line continues no statement"},
        {"instrument i\n", "t.score: a score needs at least one track"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ParseScore(c.text, "t.score");
            // Reached only if the parser accepted the text. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "no error";
        } catch (const ScoreError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(ScoreParserTest, TheDocumentedExampleReads) {
    // The path is relative, so the test has to run from the folder that holds tools/. If the file
    // cannot be opened, the text stays empty and the search for the fence fails the assertion.
    std::ifstream in("tools/bake/README.md");
    const std::string readme((std::istreambuf_iterator<char>(in)), {});
    const size_t start = readme.find("```score\n");
    ASSERT_NE(start, std::string::npos);
    // The opening fence with its newline is 9 characters long. Searching from behind it finds the
    // closing fence and not the opening one again.
    const size_t end = readme.find("```", start + 9);
    const Score score = ParseScore(readme.substr(start + 9, end - start - 9), "README.md");
    EXPECT_EQ(score.variants.size(), 2u);
    ASSERT_EQ(score.tracks.size(), 2u);
    EXPECT_DOUBLE_EQ(score.tracks[0].length, 16);  // four bars, as the loop says
    EXPECT_DOUBLE_EQ(score.tracks[1].length, 16);
}
