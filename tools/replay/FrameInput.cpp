/*
 * Turns a replay script into a checked list of runs. Each line is stripped of its comment and
 * parsed on its own, then a second pass over the finished list checks the rule that links
 * neighbouring runs, the spacing of button releases. Every error goes through one function that
 * throws with the script's line number, so a caller gets either a complete valid list or an
 * exception.
 */
#include "FrameInput.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace Replay {

using WindowsPhoneTorvelGlimo::Def;

namespace {

// The buttons of the play screen. Only the action button is ever let go to the
// world: jump and down act while held, and pause opens the pause screen instead.
constexpr std::pair<const char*, Def::ButtonGlyph> playButtons[] = {
    {"PlayAction", Def::ButtonGlyph::PlayAction},
    {"PlayJump", Def::ButtonGlyph::PlayJump},
    {"PlayDown", Def::ButtonGlyph::PlayDown},
    {"PlayPause", Def::ButtonGlyph::PlayPause},
};

// A script run may last a whole mission, but not forever.
constexpr long MaxRunLength = 1000000;

// Being marked as never returning lets ParseButton end on a call to it without a return statement.
[[noreturn]] void Fail(int line, const std::string& what)
{
    throw std::runtime_error("script line " + std::to_string(line) + ": " + what);
}

// Checks only that the whole word is a number fitting a long; the range is the caller's to check.
// errno is cleared first because strtol leaves it alone on success, and an old error would look
// like a new one.
long ParseNumber(int line, const std::string& word, const char* what)
{
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(word.c_str(), &end, 10);
    if (word.empty() || *end != '\0' || errno != 0) {
        Fail(line, std::string(what) + " \"" + word + "\" is not a number");
    }
    return value;
}

int ParseSteer(int line, const std::string& word, const char* what)
{
    const long value = ParseNumber(line, word, what);
    if (value < -1 || value > 1) {
        Fail(line, std::string(what) + " must be -1, 0 or 1, not " + word);
    }
    return static_cast<int>(value);
}

// Of the known names only PlayAction is ever returned. The others are in the table so that they
// get an explanation instead of "unknown button".
Def::ButtonGlyph ParseButton(int line, const std::string& name)
{
    for (const auto& [known, glyph] : playButtons) {
        if (name == known && glyph != Def::ButtonGlyph::PlayAction) {
            Fail(line, "the game never lets " + name + " go to the world: jump and down act while held, pause "
                       "opens the pause screen");
        }
        if (name == known) {
            return glyph;
        }
    }
    Fail(line, "unknown button \"" + name + "\"");
}

ScriptRun ParseLine(int line, std::istringstream& words)
{
    std::string count;
    std::string dx;
    std::string dy;
    if (!(words >> count >> dx >> dy)) {
        Fail(line, "expected COUNT DX DY");
    }
    ScriptRun run;
    run.line = line;
    const long length = ParseNumber(line, count, "count");
    // Checked while still a long, so the cast to int below cannot change the value.
    if (length < 1 || length > MaxRunLength) {
        Fail(line, "count must be 1 ... " + std::to_string(MaxRunLength) + ", not " + count);
    }
    run.count = static_cast<int>(length);
    run.input.steerX = ParseSteer(line, dx, "DX");
    run.input.steerY = ParseSteer(line, dy, "DY");
    std::string word;
    bool pressed = false;
    while (words >> word) {
        if (word == "jump") {
            run.input.keys |= Def::KEY_JUMP;
        } else if (word == "down") {
            run.input.keys |= Def::KEY_DOWN;
        } else if (word == "fire") {
            Fail(line, "fire is no input of the game: no key, finger or button holds it");
        } else if (word == "action" || word.rfind("press=", 0) == 0) {
            // The input has room for one button, so a second would silently replace the first.
            // Repeating "action" is refused too.
            if (pressed) {
                Fail(line, "only one button can be released per step");
            }
            pressed = true;
            // Six is the length of "press=", so "press=PlayAction" leaves "PlayAction"; a bare
            // "press=" leaves an empty name, which is refused as unknown.
            run.input.button =
                word == "action" ? Def::ButtonGlyph::PlayAction : ParseButton(line, word.substr(6));
        } else {
            Fail(line, "unknown word \"" + word + "\"");
        }
    }
    return run;
}

} // namespace

std::vector<ScriptRun> ParseScript(const std::string& text)
{
    std::vector<ScriptRun> runs;
    std::istringstream lines(text);
    std::string raw;
    int line = 0;
    while (std::getline(lines, raw)) {
        // Counted before blank and comment lines are skipped, so the numbers in messages match the
        // script as an editor shows it.
        line++;
        const std::string::size_type hash = raw.find('#');
        if (hash != std::string::npos) {
            raw.erase(hash);
        }
        std::istringstream words(raw);
        std::string first;
        if (!(words >> first)) {
            continue;
        }
        // The test for a blank line has already taken the count from the first stream, so parsing
        // starts afresh on the whole line.
        std::istringstream whole(raw);
        runs.push_back(ParseLine(line, whole));
    }
    // A button acts when it is let go, so it is held on the step before: never on
    // the first step, never on two steps in a row.
    bool lastStepReleased = true;
    // "5 0 0" followed by "1 0 0 action" passes; another "1 0 0 action" straight after fails,
    // because the run before it also released.
    for (const ScriptRun& run : runs) {
        const bool releases = run.input.button != Def::ButtonGlyph::None;
        if (releases && lastStepReleased) {
            // A line gives at most one run, so equal line numbers mean this is the first run,
            // which gets its own message.
            Fail(run.line, runs.front().line == run.line ? "the first step cannot let a button go: it was never pressed"
                                                         : "a button cannot be let go on two steps in a row");
        }
        // A run repeats its input on each step, so a count of 2 would release on two steps in a
        // row within a single line.
        if (releases && run.count > 1) {
            Fail(run.line, "a button cannot be let go on two steps in a row; write a count of 1");
        }
        lastStepReleased = releases;
    }
    return runs;
}

} // namespace Replay
