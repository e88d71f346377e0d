/*
 * Walks note text with a line-and-column cursor and appends timed notes to a track. ReadSequence
 * drives it: it branches on the current character, calls itself for groups, and hands chords and
 * words to helpers, one of which calls back into it for a phrase. Position, length and velocity
 * live in the reader rather than in the cursor, so they carry on through groups, repeats and
 * phrases. The free functions that parse pitches and durations return empty on bad input, which
 * the reader turns into a ScoreError naming the file and line.
 */
#include "NoteReader.h"

#include "ScoreParser.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstring>

namespace Bake {

namespace {

constexpr int kMaxDepth = 16;          // nested groups and phrases; deeper is a phrase that uses itself
constexpr double kBeatEpsilon = 1e-6;  // triplets sum to a bar only up to rounding

// strchr also finds the terminating zero, so '\0' counts as a break as well.
bool IsBreak(char c) {
    return std::isspace(static_cast<unsigned char>(c)) || std::strchr("[]()|", c);
}

/// Semitones above C of each letter, and the accidental the key signature gives it.
int LetterSemitone(char letter) {
    switch (letter) {
        case 'C':
            return 0;
        case 'D':
            return 2;
        case 'E':
            return 4;
        case 'F':
            return 5;
        case 'G':
            return 7;
        case 'A':
            return 9;
        case 'B':
            return 11;
        default:
            return -1;
    }
}

// The letter must be one of A to G, which ReadPitch has checked by then. With keySharps 2, F
// (index 0) and C (index 1) are raised; with -1 only B (index 6, so 0 from the far end) is
// lowered.
int KeyAccidental(char letter, int keySharps) {
    constexpr std::string_view sharps = "FCGDAEB";  // the order sharps are added in; flats go the other way
    const size_t index = sharps.find(letter);
    if (keySharps > 0) return static_cast<int>(index) < keySharps ? 1 : 0;
    if (keySharps < 0) return static_cast<int>(sharps.size() - 1 - index) < -keySharps ? -1 : 0;
    return 0;
}

std::optional<int> ReadInt(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be the number: an empty text, trailing characters or a value too large
    // for int all give empty.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> ReadPitch(std::string_view name, int keySharps) {
    if (name.size() < 2) return std::nullopt;
    const int semitone = LetterSemitone(name[0]);
    if (semitone < 0) return std::nullopt;
    int accidental = KeyAccidental(name[0], keySharps);
    size_t at = 1;
    if (name[at] == '#' || name[at] == 'b' || name[at] == 'n') {
        // A written accidental replaces the one from the key signature rather than adding to it,
        // so in a key with F sharp, "F#4" is still one semitone up and "Fn4" is plain F.
        accidental = name[at] == '#' ? 1 : name[at] == 'b' ? -1 : 0;
        ++at;
    }
    const std::optional<int> octave = ReadInt(name.substr(at));
    if (!octave || *octave < 0 || *octave > 9) return std::nullopt;
    // C4 gives 12 * 5 + 0 = 60, and Bb2 gives 12 * 3 + 11 - 1 = 46. The octave is that of the
    // written letter, so Cb4 is 59, just below C4.
    return 12 * (*octave + 1) + semitone + accidental;
}

std::optional<double> ReadDuration(std::string_view text) {
    double total = 0;
    while (true) {
        const size_t plus = text.find('+');
        std::string_view term = text.substr(0, plus);
        bool triplet = false;
        // The 't' is taken off before the dots, so a dotted triplet is written "8.t"; "8t." is
        // rejected.
        if (!term.empty() && term.back() == 't') {
            triplet = true;
            term.remove_suffix(1);
        }
        int dots = 0;
        while (!term.empty() && term.back() == '.') {
            ++dots;
            term.remove_suffix(1);
        }
        const std::optional<int> division = ReadInt(term);
        // Only powers of two from 1 to 64 pass; the bit test clears the lowest set bit and expects
        // nothing left.
        if (!division || *division < 1 || *division > 64 || (*division & (*division - 1)) != 0) return std::nullopt;
        // Each dot adds half of what the one before added: "8." is 0.5 * 1.5 = 0.75 beats and
        // "8.." is 0.5 * 1.75 = 0.875.
        double beats = 4.0 / *division * (2.0 - std::pow(0.5, dots));
        if (triplet) beats *= 2.0 / 3.0;
        total += beats;
        if (plus == std::string_view::npos) return total;
        text.remove_prefix(plus + 1);
    }
}

// A cursor into text it does not own. It is cheap to copy, which is how a group is replayed. Peek,
// PeekNext, Word and Advance need AtEnd to be false.
struct NoteReader::Source {
    const Text* text = nullptr;
    size_t line = 0;
    size_t column = 0;

    bool AtEnd() const { return line >= text->size(); }
    char Peek() const { return (*text)[line].text[column]; }
    /// The character right after the current one on the same line, or 0.
    char PeekNext() const {
        const std::string& s = (*text)[line].text;
        return column + 1 < s.size() ? s[column + 1] : '\0';
    }
    // At the end of the text this gives the last line's number, so that an unclosed group or chord
    // can still be reported.
    int LineNumber() const { return AtEnd() ? (text->empty() ? 0 : text->back().number) : (*text)[line].number; }
    void Advance() {
        if (++column >= (*text)[line].text.size()) NextLine();
    }
    void NextLine() {
        ++line;
        column = 0;
        while (!AtEnd() && (*text)[line].text.empty()) ++line;
    }
    /// Skips blanks and line ends; false at the end of the text.
    bool SkipSpace() {
        // Needed when the first line is empty: the cursor starts at column 0, where there is no
        // character to peek at.
        if (!AtEnd() && column >= (*text)[line].text.size()) NextLine();
        while (!AtEnd() && std::isspace(static_cast<unsigned char>(Peek()))) Advance();
        return !AtEnd();
    }
    /// The characters up to the next blank or bracket on this line.
    std::string_view Word() {
        const std::string& s = (*text)[line].text;
        const size_t start = column;
        size_t end = start;
        while (end < s.size() && !IsBreak(s[end])) ++end;
        // The view points into the score's text, so it stays valid when the cursor moves on to the
        // next line below.
        std::string_view word(s.data() + start, end - start);
        column = end;
        if (column >= s.size()) NextLine();
        return word;
    }
};

// The score and phrases are held by reference and must outlive the reader. The key, meter and
// instruments are looked up while reading, so they must be filled in before Read.
NoteReader::NoteReader(const Score& score, const std::map<std::string, Text>& phrases, std::string fileName)
    : m_score(score), m_phrases(phrases), m_fileName(std::move(fileName)) {}

void NoteReader::Read(const Text& text, Track& track) {
    m_track = &track;
    // Each track starts afresh, so a length or velocity set in one does not leak into the next.
    m_position = 0;
    m_length = 1;
    m_velocity = 0.8f;
    Source source{&text};
    ReadSequence(source, 0, false);
    // The position rather than the last note's end, so closing rests count towards the length.
    track.length = m_position;
}

int NoteReader::ReadSequence(Source& source, int depth, bool inGroup) {
    if (depth > kMaxDepth) Fail(source, "groups and phrases nest too deep (does a phrase use itself?)");
    const int openedOn = source.LineNumber();
    while (source.SkipSpace()) {
        const char c = source.Peek();
        if (c == '|') {
            CheckBar(source);
            source.Advance();
        } else if (c == '(') {
            source.Advance();
            // Repeats are read again from here instead of copying notes, so each pass gets its own
            // positions and bar checks. The count is known only once the ')' has been reached, by
            // which time the first pass is done.
            const Source start = source;
            const int count = ReadSequence(source, depth + 1, true);
            // Starts at 1 for that first pass: "(C4 D4)x3" is read twice more and gives six notes.
            for (int i = 1; i < count; ++i) {
                Source again = start;
                ReadSequence(again, depth + 1, true);
            }
        } else if (c == ')') {
            if (!inGroup) Fail(source, "a ')' closes no group");
            const bool repeat = source.PeekNext() == 'x';
            source.Advance();
            if (!repeat) return 1;
            source.Advance();
            // Column 0 means the 'x' ended its line and the cursor has moved to the next one,
            // whose first word must not be taken for the count.
            const std::optional<int> count =
                source.AtEnd() || source.column == 0 ? std::nullopt : ReadInt(source.Word());
            if (!count || *count < 1 || *count > 999) Fail(source, "a repeat reads ')xN' with N from 1 to 999");
            return *count;
        } else if (c == '[') {
            source.Advance();
            ReadChord(source);
        } else if (c == ']') {
            Fail(source, "a ']' closes no chord");
        } else {
            ReadWord(source, source.Word(), depth);
        }
    }
    if (inGroup) Fail(source, fmt::format("the group opened on line {} is never closed", openedOn));
    return 1;
}

void NoteReader::ReadChord(Source& source) {
    std::vector<int> pitches;
    while (true) {
        if (!source.SkipSpace()) Fail(source, "a chord is never closed with ']'");
        if (source.Peek() == ']') break;
        if (IsBreak(source.Peek())) Fail(source, fmt::format("a chord holds only notes, not '{}'", source.Peek()));
        const std::string_view word = source.Word();
        const std::optional<int> pitch = word == "x" ? std::optional<int>(m_score.instruments[m_track->instrument].note)
                                                     : ReadPitch(word, m_score.keySharps);
        if (!pitch) Fail(source, fmt::format("\"{}\" in a chord is not a note (a length goes after the ']')", word));
        pitches.push_back(*pitch);
    }
    if (pitches.empty()) Fail(source, "a chord holds no notes");
    // Must be found out before Advance, which may step to the next line and make an unrelated word
    // look like the suffix.
    const bool hasSuffix = source.PeekNext() != '\0' && !IsBreak(source.PeekNext());
    source.Advance();
    const std::string_view suffix = hasSuffix ? source.Word() : std::string_view();
    std::string_view rest = suffix;
    float velocity = m_velocity;
    if (!rest.empty() && (rest.back() == '!' || rest.back() == '?')) {
        // Applies to this chord alone since m_velocity is left as it is, whereas a length after
        // the chord stays in force for later notes.
        velocity = rest.back() == '!' ? 1.0f : m_velocity * 0.5f;
        rest.remove_suffix(1);
    }
    if (!rest.empty()) {
        const std::optional<double> length = rest[0] == ':' ? ReadDuration(rest.substr(1)) : std::nullopt;
        if (!length) Fail(source, fmt::format("\"{}\" after a chord is not a length such as \":2\"", suffix));
        m_length = *length;
    }
    // Every note gets the same start; the position moves on once, after the last.
    for (int pitch : pitches) Add(pitch, velocity);
    m_position += m_length;
}

void NoteReader::ReadWord(Source& source, std::string_view word, int depth) {
    if (word.empty()) Fail(source, fmt::format("'{}' is out of place here", source.Peek()));
    if (word[0] == '@') {
        const auto phrase = m_phrases.find(std::string(word.substr(1)));
        if (phrase == m_phrases.end()) Fail(source, fmt::format("there is no phrase \"{}\"", word.substr(1)));
        // The phrase has a cursor of its own but shares the reader's state: it starts at the
        // current position, and a length or velocity it sets lasts after it. Passing false for
        // inGroup keeps its brackets balanced within itself.
        Source inner{&phrase->second};
        ReadSequence(inner, depth + 1, false);
        return;
    }
    if (word[0] == 'v' && word.size() > 1) {
        const std::optional<int> percent = ReadInt(word.substr(1));
        if (!percent || *percent < 0 || *percent > 100) Fail(source, "a velocity reads v0 to v100");
        m_velocity = *percent / 100.0f;
        return;
    }
    std::string_view head = word;
    float velocity = m_velocity;
    if (head.back() == '!' || head.back() == '?') {
        velocity = head.back() == '!' ? 1.0f : m_velocity * 0.5f;
        head.remove_suffix(1);
    }
    const size_t colon = head.find(':');
    if (colon != std::string_view::npos) {
        const std::optional<double> length = ReadDuration(head.substr(colon + 1));
        if (!length)
            Fail(source, fmt::format("\"{}\" is not a length such as :4, :8., :8t or :2+8", head.substr(colon)));
        m_length = *length;
        head = head.substr(0, colon);
    }
    // Tested after the length is stored, so "r:2" also sets the length of the notes that follow.
    if (head == "r") {
        m_position += m_length;
        return;
    }
    const std::optional<int> pitch = head == "x" ? std::optional<int>(m_score.instruments[m_track->instrument].note)
                                                 : ReadPitch(head, m_score.keySharps);
    if (!pitch) Fail(source, fmt::format("\"{}\" is not a note such as C4, F#3, Bb2, r or x", word));
    Add(*pitch, velocity);
    m_position += m_length;
}

void NoteReader::CheckBar(const Source& source) const {
    const double bar = m_score.BarBeats();
    // The epsilon keeps a position just short of a bar line from counting as almost a full bar:
    // with 4 beats, 3.9999999 rounds down to bar 1 and leaves about -0.0000001, not 3.9999999.
    const double into = m_position - bar * std::floor(m_position / bar + kBeatEpsilon);
    if (std::abs(into) <= kBeatEpsilon) return;
    // At position 5.5 with 4 beats to a bar, this reports 1.5 beats into bar 2.
    Fail(source, fmt::format("the bar line falls {:g} beats into bar {}, where a bar holds {:g} beats", into,
                             static_cast<int>(std::floor(m_position / bar)) + 1, bar));
}

void NoteReader::Add(int pitch, float velocity) {
    m_track->notes.push_back(Note{m_position, m_length, pitch, velocity});
}

void NoteReader::Fail(const Source& source, const std::string& message) const {
    throw ScoreError(fmt::format("{}:{}: {}", m_fileName, source.LineNumber(), message));
}

}  // namespace Bake
