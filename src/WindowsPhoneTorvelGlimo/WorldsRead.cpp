/*
 * Turns the lines of a world's text into typed values. Most getters find a section line by name
 * and rank, take one named field from it and parse that; a missing or malformed scalar comes back
 * as zero, false or a default point, not as an error. The grid getters go by position instead:
 * below the section's header each line is one column x, and its comma-separated elements are the
 * rows y. They give an empty optional where no number can be read, which keeps that case apart
 * from the -1 of a blank cell.
 */
#include "WindowsPhoneTorvelGlimo/Worlds.h"

#include "WindowsPhoneTorvelGlimo/DecimalText.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string_view>

namespace WindowsPhoneTorvelGlimo {

namespace {

// Clamps count to the lines that exist, so index arithmetic built on it stays in range: -5 gives
// 0, and 500 with 320 lines gives 320.
int UsableLines(const Worlds::Lines& lines, int count)
{
    return static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), lines.size()));
}

std::optional<std::string_view> FindField(const Worlds::Lines& lines, int count, const std::string& section, int rank,
                                          const std::string& name)
{
    // A negative index means the section was not found, and it must not reach Field as a line
    // number.
    const int index = lines.SectionLine(section, rank, count);
    return index < 0 ? std::nullopt : lines.Field(index, name);
}

bool IsDigit(char c)
{
    // A plain range test is defined for negative char values too, which std::isdigit is not.
    return c >= '0' && c <= '9';
}

// A leading "+" is accepted like a "-"; from_chars itself only knows the "-".
std::string_view WithoutPlus(std::string_view text)
{
    // Only a single plus is dropped. "+1.5" becomes "1.5", but "+-2" stays whole, since without
    // its plus it would pass as a valid -2.
    return text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+' ? text.substr(1) : text;
}

// Decimal with an optional sign and nothing else; out of range counts as
// malformed. Written out by hand: a grid holds twenty thousand of these, and
// the library's general parser after a separate digit check cost twice over.
std::optional<int> ParseInt(std::string_view text)
{
    const bool negative = !text.empty() && text[0] == '-';
    // Index of the first digit. The size test below then refuses an empty text as well as a lone
    // "-" or "+".
    const std::size_t first = !text.empty() && (negative || text[0] == '+') ? 1 : 0;
    if (text.size() <= first) {
        return std::nullopt;
    }
    // One more than the largest int, which is the magnitude of the smallest int, so one bound
    // serves both signs.
    constexpr long long Limit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    long long value = 0;
    for (std::size_t i = first; i < text.size(); i++) {
        if (!IsDigit(text[i])) {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
        // Tested after each digit, so value is at most Limit before the next multiplication and
        // cannot overflow long long, however long the text is.
        if (value > Limit) {
            return std::nullopt;
        }
    }
    // With a 32-bit int, "-2147483648" is accepted and "2147483648" is refused.
    if (value == Limit && !negative) {
        return std::nullopt;
    }
    // The negation happens in long long, because the magnitude of the smallest int does not fit an
    // int.
    return static_cast<int>(negative ? -value : value);
}

bool IsDoubleChar(char c)
{
    return IsDigit(c) || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
}

// Always with a decimal point, never the locale's separator; infinities and NaN
// are not numbers a world can hold.
double ParseDouble(std::string_view text)
{
    // The character test keeps out "inf", "nan", spaces and a comma as separator, so "1,5" gives
    // 0.0. It does not check the order of the characters; that is left to the parser.
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsDoubleChar)) {
        return 0.0;
    }
    const std::string_view number = WithoutPlus(text);
    double value = 0.0;
    return DecimalText::Parse(number, value) ? value : 0.0;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view word)
{
    // Only text is lowered, so word has to be given in lower case. The size test comes first
    // because std::equal reads as many characters of word as text has.
    return text.size() == word.size() && std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

// Calls use(k, element) for the comma-separated elements of text, in order, until
// use returns false or the elements run out.
template <typename Use> void ForEachElement(std::string_view text, Use use)
{
    std::size_t start = 0;
    for (int k = 0;; k++) {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        // The element is handed over before the end is tested, so the last one is not lost. "1,,3"
        // gives "1", "" and "3", and an empty text gives one empty element.
        if (!use(k, text.substr(start, end - start)) || comma == std::string_view::npos) {
            return;
        }
        start = comma + 1;
    }
}

} // namespace

int Worlds::GetIntField(const Lines& lines, int count, const std::string& section, int rank, const std::string& name)
{
    const std::optional<std::string_view> value = FindField(lines, count, section, rank, name);
    // An absent field, a malformed one and a written 0 all give 0; the caller cannot tell them
    // apart.
    return value ? ParseInt(*value).value_or(0) : 0;
}

bool Worlds::GetBoolField(const Lines& lines, int count, const std::string& section, int rank, const std::string& name)
{
    const std::optional<std::string_view> value = FindField(lines, count, section, rank, name);
    return value && EqualsIgnoringCase(*value, "true");
}

double Worlds::GetDoubleField(const Lines& lines, int count, const std::string& section, int rank,
                              const std::string& name)
{
    const std::optional<std::string_view> value = FindField(lines, count, section, rank, name);
    return value ? ParseDouble(*value) : 0.0;
}

TinyPoint Worlds::GetPointField(const Lines& lines, int count, const std::string& section, int rank,
                                const std::string& name)
{
    const std::optional<std::string_view> value = FindField(lines, count, section, rank, name);
    if (!value) {
        return TinyPoint();
    }
    // The first semicolon divides the point: "12;-5" gives (12, -5). In "1;2;3" the second half is
    // "2;3", which is no number, so the whole point falls back to the default instead of keeping
    // x.
    const std::size_t separator = value->find(';');
    if (separator == std::string_view::npos) {
        return TinyPoint();
    }
    const std::optional<int> x = ParseInt(value->substr(0, separator));
    const std::optional<int> y = ParseInt(value->substr(separator + 1));
    return x && y ? TinyPoint(*x, *y) : TinyPoint();
}

void Worlds::GetObjectFields(const Lines& lines, int count, int rank, MoveObjectRecord& object)
{
    // The type of the visited field selects the overload. Each visited field is assigned, so one
    // that is absent from the line is reset to 0 or the default point and does not keep its old
    // value.
    struct FieldReader {
        const Lines& lines;
        int count;
        int rank;
        void operator()(const char* name, std::int32_t& field, ObjectFieldHold) const
        {
            field = GetIntField(lines, count, "MoveObject", rank, name);
        }
        void operator()(const char* name, TinyPoint& field, ObjectFieldHold) const
        {
            field = GetPointField(lines, count, "MoveObject", rank, name);
        }
    };
    VisitObjectFields(object, FieldReader{lines, count, rank});
}

void Worlds::GetIntArrayField(const Lines& lines, int count, const std::string& section, int rank,
                              const std::string& name, int* array, int size)
{
    const std::optional<std::string_view> value = FindField(lines, count, section, rank, name);
    // Without the field the array keeps what the caller put there; it is not zeroed.
    if (!value || array == nullptr) {
        return;
    }
    // Elements past size are ignored, and slots past the last element stay untouched. With size 4,
    // "5,,x" stores 5, 0, 0 and leaves array[3] alone.
    ForEachElement(*value, [&](int k, std::string_view element) {
        if (k >= size) {
            return false;
        }
        array[k] = ParseInt(element).value_or(0);
        return true;
    });
}

namespace {

// The line that holds column x of section's grid among the first count lines,
// or -1 when there is none (no header, or fewer lines than the column needs).
int ColumnLine(const Worlds::Lines& lines, int count, const std::string& section, int x)
{
    const int header = lines.SectionLine(section, 0, count);
    if (header < 0 || x < 0 || x >= UsableLines(lines, count) - header - 1) {
        return -1;
    }
    return header + 1 + x;
}

std::optional<int> CellValue(std::string_view element)
{
    // A blank cell stands for -1, matching what WriteDecorField leaves out; a malformed one stays
    // without a value.
    return element.empty() ? std::optional<int>(-1) : ParseInt(element);
}

} // namespace

std::optional<int> Worlds::GetDecorField(const Lines& lines, int count, const std::string& section, int x, int y)
{
    const int column = ColumnLine(lines, count, section, x);
    // An empty line counts as a column without cells, not as a column with one blank cell.
    if (column < 0 || y < 0 || lines[static_cast<std::size_t>(column)].empty()) {
        return std::nullopt;
    }
    const std::optional<std::string_view> element = lines.Element(column, y);
    return element.has_value() ? CellValue(*element) : std::nullopt;
}

void Worlds::GetDecorColumn(const Lines& lines, int count, const std::string& section, int x,
                            std::span<std::optional<int>> cells)
{
    // Clearing first lets the early returns below leave the unread cells without a value.
    std::fill(cells.begin(), cells.end(), std::nullopt);
    const int column = ColumnLine(lines, count, section, x);
    if (column < 0) {
        return;
    }
    const std::string_view line = lines[static_cast<std::size_t>(column)];
    // Without this test the loop would store -1 in the first cell, unlike GetDecorField.
    if (line.empty()) {
        return;
    }
    // Elements are cut at every comma; the last one runs to the line's end.
    const char* at = line.data();
    const char* const end = at + line.size();
    // Walks the line once for the whole column, where separate lookups would start again for each
    // y. "3,,7" into five cells gives 3, -1, 7 and two without a value.
    for (std::optional<int>& cell : cells) {
        const char* comma = at;
        while (comma != end && *comma != ',') {
            comma++;
        }
        cell = CellValue(std::string_view(at, static_cast<std::size_t>(comma - at)));
        if (comma == end) {
            return;
        }
        at = comma + 1;
    }
}

} // namespace WindowsPhoneTorvelGlimo
