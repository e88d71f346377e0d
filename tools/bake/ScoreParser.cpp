/*
 * Turns the text of a score into a Score, or throws a ScoreError at the first thing that does not
 * read. The text is cut into statements, which are then walked twice: everything except tracks in
 * file order, then the tracks, so a track may stand above the instrument or phrase it names. All
 * steps fill one shared Score, and later steps rely on what earlier ones put there, such as the
 * key signature or the loop length. Settings of the form key=value share one path, from splitting
 * through a table lookup to a range-checked number. Checks and defaults that need the whole score
 * come last.
 */
#include "ScoreParser.h"

#include "NoteReader.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <span>
#include <sstream>

namespace Bake {

namespace {

/// A statement: its first line split into words, and the indented lines that continue it.
struct Statement {
    int line = 0;
    // Holds at least one word: a statement starts on a line whose first character is not a space,
    // so words[0] can be read without a check.
    std::vector<std::string> words;
    // Kept as text with line numbers, because its meaning depends on the statement: settings for a
    // master, variant or instrument, notes for a phrase or track.
    Text body;
};

/// A `key=value` word, with the line it stands on.
struct Setting {
    int line = 0;
    std::string key;
    std::string value;
};

// One row of a settings table: the key as written in the score, the float it fills in T, and the
// range allowed, both ends included. A new plain number setting needs only a new row, since Apply
// does the rest.
template <typename T>
struct NumberField {
    std::string_view key;
    float T::*member;
    float min;
    float max;
};

// The lower bounds matter to the renderer: decay, fdecay and sweeptime are divisors there, so they
// stop at 0.001. The attacks and release may be 0, because the renderer raises them to a minimum
// or steps around the division. Settings that are not plain floats (drum, wave, note, voices) are
// handled in ReadInstrument.
constexpr NumberField<Instrument> kInstrumentFields[] = {
    {"pulse", &Instrument::pulseWidth, 0.05f, 0.95f},
    {"detune", &Instrument::detune, 0, 100},
    {"spread", &Instrument::spread, 0, 1},
    {"sub", &Instrument::sub, 0, 2},
    {"noise", &Instrument::noise, 0, 2},
    {"attack", &Instrument::attack, 0, 10},
    {"decay", &Instrument::decay, 0.001f, 20},
    {"sustain", &Instrument::sustain, 0, 1},
    {"release", &Instrument::release, 0, 20},
    {"gate", &Instrument::gate, 0.05f, 1},
    {"cutoff", &Instrument::cutoff, 20, 20000},
    {"q", &Instrument::resonance, 0.3f, 12},
    {"fenv", &Instrument::filterEnv, -20000, 20000},
    {"fattack", &Instrument::filterAttack, 0, 10},
    {"fdecay", &Instrument::filterDecay, 0.001f, 20},
    {"keytrack", &Instrument::keyTrack, 0, 1},
    {"highpass", &Instrument::highpass, 0, 12000},
    {"vibrato", &Instrument::vibratoDepth, 0, 200},
    {"rate", &Instrument::vibratoRate, 0.1f, 20},
    {"vdelay", &Instrument::vibratoDelay, 0, 10},
    {"sweep", &Instrument::sweep, -48, 48},
    {"sweeptime", &Instrument::sweepTime, 0.001f, 10},
    {"gain", &Instrument::gain, -40, 20},
};

constexpr NumberField<Track> kTrackFields[] = {
    {"volume", &Track::volume, -60, 12},
    {"pan", &Track::pan, -1, 1},
    {"reverb", &Track::reverb, 0, 1},
    {"delay", &Track::delay, 0, 1},
};

// Feedback ends at 0.9 because an echo fed back at 1 or more would never die away. The keys echo,
// loudness and peak are read in ReadMaster instead.
constexpr NumberField<Master> kMasterFields[] = {
    {"room", &Master::room, 0, 1},          {"damp", &Master::damp, 0, 1},
    {"reverb", &Master::reverbLevel, 0, 2}, {"feedback", &Master::feedback, 0, 0.9f},
    {"delay", &Master::delayLevel, 0, 2},   {"threshold", &Master::threshold, -40, 0},
    {"ratio", &Master::ratio, 1, 20},       {"ceiling", &Master::ceiling, -12, -0.5f},
};

constexpr NumberField<Variant> kVariantFields[] = {
    {"gain", &Variant::gain, -24, 0},
};

// A key's signature as one number: sharps count up from 0, flats count down, so D is 2 and Eb is
// -3.
struct KeyName {
    std::string_view name;
    int sharps;
};

constexpr KeyName kMajorKeys[] = {{"C", 0},   {"G", 1},   {"D", 2},   {"A", 3},   {"E", 4},
                                  {"B", 5},   {"F#", 6},  {"C#", 7},  {"F", -1},  {"Bb", -2},
                                  {"Eb", -3}, {"Ab", -4}, {"Db", -5}, {"Gb", -6}, {"Cb", -7}};
// Each minor key has the signature of the major key three semitones above it: A shares 0 with C,
// and D shares -1 with F. This table must stay as long as the major one, because ReadKey picks
// between the two as spans of the same fixed size.
constexpr KeyName kMinorKeys[] = {{"A", 0},  {"E", 1},  {"B", 2},   {"F#", 3},  {"C#", 4},
                                  {"G#", 5}, {"D#", 6}, {"A#", 7},  {"D", -1},  {"G", -2},
                                  {"C", -3}, {"F", -4}, {"Bb", -5}, {"Eb", -6}, {"Ab", -7}};

/// Cuts a comment: a '#' that starts a word (a sharp follows a letter, so it never does).
std::string_view StripComment(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i) {
        // The cast is needed because isspace is undefined for negative values, which a plain char
        // can hold for bytes outside ASCII.
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
            return line.substr(0, i);
        }
    }
    return line;
}

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Counts '\r' as blank, so an empty line in a file with Windows line ends is skipped too.
bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// Puts the words from index `from` on back together with single spaces, so runs of spaces in a
// title shrink to one. Gives an empty string when no words are left.
std::string Join(const std::vector<std::string>& words, size_t from) {
    std::string out;
    for (size_t i = from; i < words.size(); ++i) out += (out.empty() ? "" : " ") + words[i];
    return out;
}

/// Reads scores: statements first, then the header, instruments and phrases, then the tracks that use them.
class ScoreBuilder {
public:
    explicit ScoreBuilder(std::string fileName) : m_fileName(std::move(fileName)) {}

    // Runs once per builder: the statements pile up in a member and the finished score is moved
    // out at the end.
    Score Build(std::string_view text) {
        Split(text);
        for (const Statement& s : m_statements) {
            if (s.words[0] != "track") ReadStatement(s);
        }
        // Made only after the first pass, when the meter, key, instruments and phrases are all
        // known.
        NoteReader reader(m_score, m_phrases, m_fileName);
        for (const Statement& s : m_statements) {
            if (s.words[0] == "track") ReadTrack(s, reader);
        }
        Check();
        return std::move(m_score);
    }

private:
    void Split(std::string_view text) {
        int number = 0;
        // The `<=` lets a last line without a newline through. When the text ends in a newline, or
        // is empty, the extra round sees an empty line and skips it.
        for (size_t at = 0; at <= text.size();) {
            const size_t end = std::min(text.find('\n', at), text.size());
            std::string_view line = StripComment(text.substr(at, end - at));
            at = end + 1;
            ++number;
            // Comments are cut before this test, so a line with only a comment, indented or not,
            // neither starts a statement nor continues one. Blank lines do not end a statement
            // either: indented lines after them still belong to it.
            if (IsBlank(line)) continue;
            // The line is not blank, so back() has a character to look at. Without this, a '\r'
            // would stay at the end of the body text handed on to the note reader.
            if (line.back() == '\r') line.remove_suffix(1);
            if (std::isspace(static_cast<unsigned char>(line[0]))) {
                if (m_statements.empty()) Fail(number, "an indented line continues no statement");
                m_statements.back().body.push_back(TextLine{number, std::string(line)});
            } else {
                m_statements.push_back(Statement{number, SplitWords(line), {}});
            }
        }
    }

    // Handles everything but tracks. A header statement given twice simply overwrites the earlier
    // value, while names of phrases, variants and instruments must be unique.
    void ReadStatement(const Statement& s) {
        const std::string& word = s.words[0];
        if (word == "title") {
            m_score.title = Join(s.words, 1);
        } else if (word == "tempo") {
            m_score.tempo = Number(s.line, "tempo", One(s), 20, 400);
        } else if (word == "meter") {
            ReadMeter(s);
        } else if (word == "key") {
            ReadKey(s);
        } else if (word == "output") {
            const std::string& value = One(s);
            if (value != "stereo" && value != "mono") Fail(s.line, "output is \"stereo\" or \"mono\"");
            m_score.stereo = value == "stereo";
        } else if (word == "loop") {
            m_score.loopBars = WholeNumber(s.line, "loop", One(s), 1, 512);
        } else if (word == "length") {
            m_score.length = Number(s.line, "length", One(s), 0.01, 600);
        } else if (word == "master") {
            ReadMaster(s);
        } else if (word == "variant") {
            ReadVariant(s);
        } else if (word == "instrument") {
            ReadInstrument(s);
        } else if (word == "phrase") {
            if (s.words.size() != 2) Fail(s.line, "a phrase reads \"phrase NAME\" with its notes on indented lines");
            // emplace leaves the map alone when the name exists and says so in `second`. The notes
            // are stored unread, so a phrase may stand above the key or meter it depends on.
            if (!m_phrases.emplace(s.words[1], s.body).second) Fail(s.line, "phrase \"" + s.words[1] + "\" is taken");
        } else {
            Fail(s.line, fmt::format("\"{}\" is no statement (title, tempo, meter, key, output, loop, length, "
                                     "master, variant, instrument, phrase or track)",
                                     word));
        }
    }

    void ReadMeter(const Statement& s) {
        const std::string& value = One(s);
        const size_t slash = value.find('/');
        if (slash == std::string::npos) Fail(s.line, "a meter reads like 4/4 or 6/8");
        // A missing side, as in "4/", reaches Number as empty text and fails there.
        const double upper = Number(s.line, "meter", value.substr(0, slash), 1, 32);
        const double lower = Number(s.line, "meter", value.substr(slash + 1), 1, 32);
        const int unit = static_cast<int>(lower);
        // Both sides must be whole and the lower one a power of two. For 6/8, 8 & 7 is 0 and
        // passes; for 4/6, 6 & 5 is 4 and fails.
        if (upper != std::floor(upper) || unit != lower || (unit & (unit - 1)) != 0) {
            Fail(s.line, "a meter reads like 4/4 or 6/8");
        }
        m_score.beatsPerBar = static_cast<int>(upper);
        m_score.beatUnit = unit;
    }

    void ReadKey(const Statement& s) {
        if (s.words.size() < 2 || s.words.size() > 3) Fail(s.line, "a key reads like \"D\", \"Bm\" or \"F# minor\"");
        std::string tonic = s.words[1];
        bool minor = s.words.size() == 3 && s.words[2] == "minor";
        if (s.words.size() == 3 && s.words[2] != "minor" && s.words[2] != "major") {
            Fail(s.line, "a key is major or minor");
        }
        // The short form counts only without a mode word: "Bm" becomes tonic "B" in minor, two
        // sharps, while "Bm minor" keeps its 'm' and matches no key. The size test keeps a lone
        // "m" from turning into an empty tonic.
        if (s.words.size() == 2 && tonic.size() > 1 && tonic.back() == 'm') {
            minor = true;
            tonic.pop_back();
        }
        for (const KeyName& key : minor ? std::span(kMinorKeys) : std::span(kMajorKeys)) {
            if (key.name == tonic) {
                m_score.keySharps = key.sharps;
                return;
            }
        }
        Fail(s.line, fmt::format("\"{}\" is no key with at most seven sharps or flats", Join(s.words, 1)));
    }

    // Settings may be spread over several master statements, since each one writes into the same
    // Master. The clash of loudness and peak is therefore tested on the score, and also shows when
    // the two come from different statements.
    void ReadMaster(const Statement& s) {
        for (const Setting& setting : Settings(s, 1)) {
            if (setting.key == "echo") {
                const std::optional<double> beats = ReadDuration(setting.value);
                if (!beats) Fail(setting.line, "echo is a note length such as 8. or 4");
                m_score.master.delayBeats = *beats;
            } else if (setting.key == "loudness") {
                m_score.master.loudness = static_cast<float>(Number(setting, -40, -6));
            } else if (setting.key == "peak") {
                m_score.master.peak = static_cast<float>(Number(setting, -40, -1));
            } else {
                Apply(m_score.master, setting, kMasterFields, "the master");
            }
        }
        if (m_score.master.loudness && m_score.master.peak) {
            Fail(s.line, "the master sets either a loudness or a peak, not both");
        }
    }

    void ReadVariant(const Statement& s) {
        // An '=' in the second word means the name was left out and a setting stands in its place.
        if (s.words.size() < 2 || s.words[1].find('=') != std::string::npos) {
            Fail(s.line, "a variant reads \"variant NAME transpose=N gain=DB\"");
        }
        Variant variant{s.words[1]};
        // Keeps the name from reaching into another folder or carrying its own extension.
        if (variant.name.find_first_of("/\\.") != std::string::npos) {
            Fail(s.line, "a variant's name is a file name without folder or extension");
        }
        for (const Setting& setting : Settings(s, 2)) {
            if (setting.key == "transpose") {
                variant.transpose = WholeNumber(setting.line, setting.key, setting.value, -36, 36);
            } else {
                Apply(variant, setting, kVariantFields, "a variant");
            }
        }
        for (const Variant& other : m_score.variants) {
            if (other.name == variant.name) Fail(s.line, "variant \"" + variant.name + "\" is taken");
        }
        m_score.variants.push_back(variant);
    }

    void ReadInstrument(const Statement& s) {
        if (s.words.size() < 2 || s.words[1].find('=') != std::string::npos) {
            Fail(s.line, "an instrument reads \"instrument NAME setting=value ...\"");
        }
        Instrument instrument;
        instrument.name = s.words[1];
        // Tracks refer to instruments by index, found by name, so two of the same name would leave
        // the second unreachable.
        if (FindInstrument(instrument.name) >= 0) Fail(s.line, "instrument \"" + instrument.name + "\" is taken");
        const std::vector<Setting> settings = Settings(s, 2);
        // Drums go first because SetDrum overwrites many fields. That way "decay=0.2 drum=kick"
        // keeps its 0.2 just as "drum=kick decay=0.2" does.
        for (const Setting& setting : settings) {
            if (setting.key == "drum") SetDrum(instrument, setting);
        }
        for (const Setting& setting : settings) {
            if (setting.key == "drum") continue;
            if (setting.key == "wave") {
                instrument.wave = ReadWave(setting);
            } else if (setting.key == "note") {
                // The pitch is settled here with the key signature read so far, so a key statement
                // has to stand above the instruments that rely on it.
                const std::optional<int> pitch = ReadPitch(setting.value, m_score.keySharps);
                if (!pitch) Fail(setting.line, "note is a note name such as G1");
                instrument.note = *pitch;
            } else if (setting.key == "voices") {
                instrument.voices = WholeNumber(setting.line, setting.key, setting.value, 1, 8);
            } else {
                Apply(instrument, setting, kInstrumentFields, "an instrument");
            }
        }
        m_score.instruments.push_back(instrument);
    }

    /// A drum sets the defaults that make it one; settings after it tune it.
    void SetDrum(Instrument& instrument, const Setting& setting) {
        instrument.wave = Wave::Sine;
        instrument.attack = 0.001f;
        instrument.sustain = 0;
        instrument.release = 0.01f;
        if (setting.value == "kick") {
            instrument.drum = Drum::Kick;
            instrument.note = 31;  // G1, 49 Hz
            instrument.decay = 0.45f;
            // Thirty semitones above 49 Hz is 49 * 2^2.5, about 277 Hz: the pitch starts there and
            // falls onto the note.
            instrument.sweep = 30;
            instrument.sweepTime = 0.06f;
            instrument.noise = 0.25f;
            instrument.cutoff = 5000;
        } else if (setting.value == "snare") {
            instrument.drum = Drum::Snare;
            instrument.wave = Wave::Triangle;
            instrument.note = 54;  // F#3, 185 Hz
            instrument.decay = 0.18f;
            instrument.sweep = 5;
            instrument.sweepTime = 0.03f;
            instrument.noise = 1;
            instrument.cutoff = 9000;
            instrument.highpass = 1000;
        } else if (setting.value == "hat") {
            instrument.drum = Drum::Hat;
            instrument.note = 84;
            instrument.decay = 0.05f;
            instrument.noise = 1;
            instrument.cutoff = 16000;
            instrument.highpass = 7000;
        } else {
            Fail(setting.line, "drum is kick, snare or hat");
        }
    }

    Wave ReadWave(const Setting& setting) {
        if (setting.value == "sine") return Wave::Sine;
        if (setting.value == "triangle") return Wave::Triangle;
        if (setting.value == "saw") return Wave::Saw;
        if (setting.value == "square") return Wave::Square;
        if (setting.value == "noise") return Wave::Noise;
        Fail(setting.line, "wave is sine, triangle, saw, square or noise");
    }

    // Needs the first pass to be complete, for the instrument lookup and the loop length. Settings
    // are taken from the first line only, since the indented lines hold notes.
    void ReadTrack(const Statement& s, NoteReader& reader) {
        if (s.words.size() < 3 || s.words[1].find('=') != std::string::npos ||
            s.words[2].find('=') != std::string::npos) {
            Fail(s.line, "a track reads \"track NAME INSTRUMENT setting=value ...\" with its notes on indented lines");
        }
        Track track;
        track.name = s.words[1];
        for (const Track& other : m_score.tracks) {
            if (other.name == track.name) Fail(s.line, "track \"" + track.name + "\" is taken");
        }
        track.instrument = FindInstrument(s.words[2]);
        if (track.instrument < 0) Fail(s.line, "there is no instrument \"" + s.words[2] + "\"");
        for (size_t i = 3; i < s.words.size(); ++i)
            Apply(track, ToSetting(s.line, s.words[i]), kTrackFields, "a track");
        reader.Read(s.body, track);
        // The small tolerance absorbs rounding from adding up lengths such as triplets, which have
        // no exact binary form. A track shorter than the loop is accepted.
        if (m_score.loopBars && track.length > *m_score.loopBars * m_score.BarBeats() + 1e-6) {
            Fail(s.line, fmt::format("track \"{}\" is {:g} bars long, but the loop is {}", track.name,
                                     track.length / m_score.BarBeats(), *m_score.loopBars));
        }
        m_score.tracks.push_back(std::move(track));
    }

    // Runs after all tracks are in. A score that names no level gets one by its output: loudness
    // -18 for stereo, peak -6 for mono. As ReadMaster allows only one of the two, exactly one is
    // set afterwards.
    void Check() {
        if (m_score.tracks.empty()) Fail(0, "a score needs at least one track");
        if (m_score.loopBars && m_score.length) Fail(0, "a score either loops or has a length, not both");
        if (!m_score.master.loudness && !m_score.master.peak) {
            if (m_score.stereo) {
                m_score.master.loudness = -18;
            } else {
                m_score.master.peak = -6;
            }
        }
    }

    // Returns the index that tracks store, or -1 for an unknown name. The order of the instruments
    // must not change once a track has been read.
    int FindInstrument(const std::string& name) const {
        for (size_t i = 0; i < m_score.instruments.size(); ++i) {
            if (m_score.instruments[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }

    // Gathers the settings from word `from` of the first line and from all indented lines, in
    // reading order. Each keeps its own line number, so an error points at the line where the word
    // stands. When a plain setting is repeated, the last one wins.
    std::vector<Setting> Settings(const Statement& s, size_t from) {
        std::vector<Setting> settings;
        for (size_t i = from; i < s.words.size(); ++i) settings.push_back(ToSetting(s.line, s.words[i]));
        for (const TextLine& line : s.body) {
            for (const std::string& word : SplitWords(line.text)) settings.push_back(ToSetting(line.number, word));
        }
        return settings;
    }

    Setting ToSetting(int line, const std::string& word) {
        const size_t equals = word.find('=');
        // Turns away words with no '=', no key or no value, such as "pan", "=5" and "pan=". The
        // split is at the first '=', so any further one belongs to the value.
        if (equals == std::string::npos || equals == 0 || equals + 1 == word.size()) {
            Fail(line, "\"" + word + "\" is not a setting such as volume=-6");
        }
        return Setting{line, word.substr(0, equals), word.substr(equals + 1)};
    }

    // Finds the row whose key matches and writes the checked number through its member pointer.
    // `what` completes the error message when no row matches.
    template <typename T, size_t N>
    void Apply(T& target, const Setting& setting, const NumberField<T> (&fields)[N], std::string_view what) {
        for (const NumberField<T>& field : fields) {
            if (field.key == setting.key) {
                target.*field.member = static_cast<float>(Number(setting, field.min, field.max));
                return;
            }
        }
        Fail(setting.line, fmt::format("\"{}\" is no setting of {}", setting.key, what));
    }

    double Number(const Setting& setting, double min, double max) {
        return Number(setting.line, setting.key, setting.value, min, max);
    }

    double Number(int line, std::string_view what, std::string_view text, double min, double max) {
        // from_chars does not take a leading plus, yet "transpose=+5" is a natural way to write
        // it.
        if (!text.empty() && text[0] == '+') text.remove_prefix(1);
        double value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be used, which rejects "6dB". The finite test is there because
        // from_chars also reads "inf" and "nan", and a nan would slip through both range
        // comparisons below.
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
            Fail(line, fmt::format("{} is a number, not \"{}\"", what, text));
        }
        if (value < min || value > max)
            Fail(line, fmt::format("{} is from {:g} to {:g}, not {:g}", what, min, max, value));
        return value;
    }

    int WholeNumber(int line, std::string_view what, std::string_view text, int min, int max) {
        const double value = Number(line, what, text, min, max);
        if (value != std::floor(value)) Fail(line, fmt::format("{} is a whole number, not {:g}", what, value));
        // The value is whole and lies between two ints, so the cast loses nothing.
        return static_cast<int>(value);
    }

    // Insists on exactly one word after the keyword, so both "tempo" and "tempo 120 4" fail. The
    // reference points into the statement and lives as long as it does.
    const std::string& One(const Statement& s) {
        if (s.words.size() != 2) Fail(s.line, fmt::format("{} takes one value", s.words[0]));
        return s.words[1];
    }

    /// Line 0 stands for the score as a whole.
    [[noreturn]] void Fail(int line, const std::string& message) const {
        if (line == 0) throw ScoreError(fmt::format("{}: {}", m_fileName, message));
        throw ScoreError(fmt::format("{}:{}: {}", m_fileName, line, message));
    }

    std::string m_fileName;
    // Complete after Split and not changed afterwards, so both passes in Build can hold references
    // into it.
    std::vector<Statement> m_statements;
    std::map<std::string, Text> m_phrases;
    Score m_score;
};

}  // namespace

Score ParseScore(std::string_view text, const std::string& fileName) {
    return ScoreBuilder(fileName).Build(text);
}

Score LoadScore(const std::filesystem::path& path) {
    // Binary mode leaves line ends as they are on every platform; Split removes any '\r' itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScoreError(path.string() + ":0: the file cannot be read");
    std::ostringstream text;
    // An empty file puts nothing into the stream, and the parse then fails because the score has
    // no track.
    text << in.rdbuf();
    return ParseScore(text.str(), path.string());
}

}  // namespace Bake
