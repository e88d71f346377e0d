#pragma once
// Reads the compact note notation of tracks and phrases (see ScoreParser.h) into timed notes.

#include "Score.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// One line of a score, with its number for error messages.
struct TextLine {
    int number = 0;
    std::string text;
};
using Text = std::vector<TextLine>;

/// The MIDI number of a note name such as "F#3", "Bb2" or "E4" under a key signature; empty if it is none.
std::optional<int> ReadPitch(std::string_view name, int keySharps);

/// The length in beats of a duration such as "4", "8.", "8t" or "2+8"; empty if it is none.
std::optional<double> ReadDuration(std::string_view text);

/// Turns note text into the notes of a track, checking bar lines against the meter.
class NoteReader {
public:
    NoteReader(const Score& score, const std::map<std::string, Text>& phrases, std::string fileName);

    /// Appends the notes of `text` to `track` and sets its length. Throws ScoreError.
    void Read(const Text& text, Track& track);

private:
    struct Source;

    /// Reads up to the end of the text, or up to and including the ')' of a group; returns the group's count.
    int ReadSequence(Source& source, int depth, bool inGroup);
    void ReadChord(Source& source);
    void ReadWord(Source& source, std::string_view word, int depth);
    void CheckBar(const Source& source) const;
    void Add(int pitch, float velocity);
    [[noreturn]] void Fail(const Source& source, const std::string& message) const;

    const Score& m_score;
    const std::map<std::string, Text>& m_phrases;
    std::string m_fileName;
    Track* m_track = nullptr;
    double m_position = 0;    // beats
    double m_length = 1;      // beats of the next note, until another length is written
    float m_velocity = 0.8f;  // of the next note, until another is written
};

}  // namespace Bake
