// The indexed field reader against the reader that walks the lines for every
// query: both must give the same answer to every query, on every world the
// build generates and on texts made to hit the corners of the syntax.
#include "System/String.h"
#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/Worlds.h"
#include "worlds_scanning_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using WindowsPhoneTorvelGlimo::Decor;
using WindowsPhoneTorvelGlimo::TinyPoint;
using WindowsPhoneTorvelGlimo::Worlds;

namespace {

// Names the game asks for, whether or not a text holds them.
const char* const GameNames[] = {"posDecor",     "dimDecor",        "music",    "region", "glimoPos", "glimoDir",
                                 "type",         "index",           "posStart", "icon",   "hide",     "_Doors_",
                                 "_glimoFocus_", "_glimoVitesseX_", "nope",     ""};

// Every section name a line answers to: the text before each of its ":".
std::set<std::string> SectionsOf(const std::vector<std::string>& lines)
{
    std::set<std::string> sections = {"", "Nope", "DescFil", "Decor", "MoveObject"};
    for (const std::string& line : lines) {
        for (std::size_t colon = line.find(':'); colon != std::string::npos; colon = line.find(':', colon + 1)) {
            sections.insert(line.substr(0, colon));
        }
    }
    return sections;
}

// Every key written before a "=", and the same key without its first letter,
// which the reader also finds inside the longer key.
std::set<std::string> NamesOf(const std::vector<std::string>& lines)
{
    std::set<std::string> names(std::begin(GameNames), std::end(GameNames));
    for (const std::string& line : lines) {
        for (std::size_t equal = line.find('='); equal != std::string::npos; equal = line.find('=', equal + 1)) {
            const std::size_t space = line.rfind(' ', equal);
            const std::size_t start = space == std::string::npos ? 0 : space + 1;
            const std::string key = line.substr(start, equal - start);
            names.insert(key);
            if (!key.empty()) {
                names.insert(key.substr(1));
            }
        }
    }
    return names;
}

int Occurrences(const std::vector<std::string>& lines, const std::string& section)
{
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.size() > section.size() && line.compare(0, section.size(), section) == 0 &&
               line[section.size()] == ':';
    }));
}

struct Mismatches {
    int count = 0;
    std::vector<std::string> first;
    void Add(const std::string& what)
    {
        if (count++ < 10) {
            first.push_back(what);
        }
    }
};

std::string Where(const std::string& section, int rank, const std::string& name, int count)
{
    std::ostringstream out;
    out << "section '" << section << "' rank " << rank << " name '" << name << "' count " << count;
    return out.str();
}

// The line counts a query is limited to: all the lines, or, for the small
// texts, every count around the ends too.
std::vector<int> CountsFor(const ScanningReader::Lines& lines, bool edges)
{
    const int size = static_cast<int>(lines.size());
    if (!edges) {
        return {size};
    }
    return {size, size - 1, size / 2, 1, 0, -1, size + 3};
}

void CompareFields(const Worlds::Lines& indexed, const ScanningReader::Lines& scanned, bool edges, Mismatches& bad)
{
    const std::set<std::string> names = NamesOf(scanned);
    for (const std::string& section : SectionsOf(scanned)) {
        const int ranks = Occurrences(scanned, section);
        for (const int count : CountsFor(scanned, edges)) {
            for (int rank = -1; rank <= ranks + 1; rank++) {
                for (const std::string& name : names) {
                    const std::string at = Where(section, rank, name, count);
                    if (Worlds::GetIntField(indexed, count, section, rank, name) !=
                        ScanningReader::GetIntField(scanned, count, section, rank, name)) {
                        bad.Add("int " + at);
                    }
                    if (Worlds::GetBoolField(indexed, count, section, rank, name) !=
                        ScanningReader::GetBoolField(scanned, count, section, rank, name)) {
                        bad.Add("bool " + at);
                    }
                    const double a = Worlds::GetDoubleField(indexed, count, section, rank, name);
                    const double b = ScanningReader::GetDoubleField(scanned, count, section, rank, name);
                    if (std::memcmp(&a, &b, sizeof a) != 0) {
                        bad.Add("double " + at);
                    }
                    const TinyPoint p = Worlds::GetPointField(indexed, count, section, rank, name);
                    const TinyPoint q = ScanningReader::GetPointField(scanned, count, section, rank, name);
                    if (p.X != q.X || p.Y != q.Y) {
                        bad.Add("point " + at);
                    }
                    // Elements past the value must keep what they held.
                    std::vector<int> x(12, -7);
                    std::vector<int> y(12, -7);
                    Worlds::GetIntArrayField(indexed, count, section, rank, name, x.data(), 10);
                    ScanningReader::GetIntArrayField(scanned, count, section, rank, name, y.data(), 10);
                    if (x != y) {
                        bad.Add("array " + at);
                    }
                }
            }
        }
    }
}

// Every cell of the two grids, and of any other section on the small texts;
// on the large ones a few cells at the edges of the others, where the scanning
// reader would take too long for every cell of every section.
void CompareGrids(const Worlds::Lines& indexed, const ScanningReader::Lines& scanned, bool edges, Mismatches& bad)
{
    std::vector<int> every;
    for (int k = -1; k <= 100; k++) {
        every.push_back(k);
    }
    const std::vector<int> some = {-1, 0, 1, 50, 98, 99, 100};
    for (const std::string& section : SectionsOf(scanned)) {
        const bool grid = section == "Decor" || section == "BigDecor";
        const std::vector<int>& cells = edges || grid ? every : some;
        for (const int count : CountsFor(scanned, edges)) {
            for (const int x : cells) {
                for (const int y : cells) {
                    if (Worlds::GetDecorField(indexed, count, section, x, y) !=
                        ScanningReader::GetDecorField(scanned, count, section, x, y)) {
                        bad.Add("cell " + std::to_string(x) + "," + std::to_string(y) + " of " +
                                Where(section, 0, "", count));
                    }
                }
                // The column reader the world loader uses must give the same
                // cells, one past the grid's height included.
                std::array<std::optional<int>, 101> column;
                Worlds::GetDecorColumn(indexed, count, section, x, column);
                for (int y = 0; y < static_cast<int>(column.size()); y++) {
                    if (column[static_cast<std::size_t>(y)] != Worlds::GetDecorField(indexed, count, section, x, y)) {
                        bad.Add("column cell " + std::to_string(x) + "," + std::to_string(y) + " of " +
                                Where(section, 0, "", count));
                    }
                }
            }
        }
    }
}

// edges: also compare under every line count around the ends of the text,
// which is affordable for the small texts only.
void ExpectAgreement(const std::string& label, const std::string& text, bool edges)
{
    SCOPED_TRACE(label);
    const std::vector<std::string> split = System::String::Split(text, '\n');
    const Worlds::Lines indexed = split;
    Mismatches bad;
    CompareFields(indexed, split, edges, bad);
    CompareGrids(indexed, split, edges, bad);
    EXPECT_EQ(bad.count, 0) << ::testing::PrintToString(bad.first);
}

std::string TextOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace

TEST(WorldsReaderAgreement, OnEveryGeneratedWorld)
{
    const std::filesystem::path folder = TORVEL_BINARY_DIR "/game/worlds";
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".txt") {
            files.push_back(entry.path());
        }
    }
    ASSERT_FALSE(files.empty()) << "no world files in " << folder;
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        ExpectAgreement(file.filename().string(), TextOf(file), false);
    }
}

TEST(WorldsReaderAgreement, OnTheCornersOfTheSyntax)
{
    const struct {
        const char* label;
        std::string text;
    } cases[] = {
        {"empty text", ""},
        {"one line feed", "\n"},
        {"key inside a longer key", "DescFile: xposDecor=5;6 posDecor=7;8 music=3 \n"},
        {"last value without a space", "DescFile: music=4 region=2"},
        {"carriage returns", "DescFile: music=4 \r\nDecor:\r\n1,2\r\n3,,4\r\n"},
        {"section names holding colons", "A:B: k=1 \nA: k=2 \nA:B:C: k=3 \n:lead k=4 \nA:B: k=5 \n"},
        {"one name the prefix of another", "DescFileX: music=1 \nDescFile: music=2 \nDescFile music=3 \n"},
        {"objects ended by a free slot",
         "MoveObject: type=1 posStart=1;2 \nMoveObject: type=0 \nMoveObject: type=3 posEnd=4;5 \n"},
        {"grid values of every kind", "Decor: ignored=1 \n0,abc,,5\n\n1,2,3,\n+7,-3,0x1, 4\nBigDecor:\n,,,\n"},
        {"grid running off the end", "BigDecor:\n1\n2\n"},
        {"arrays", "DescFile: _Doors_=1,,3,abc,5,6,7,8,9,10,11,12 _RankCaisse_= _MoveTraj_=, \n"},
        {"doubles and booleans", "DescFile: d=0.1 e=1e-05 f=-7.25 g=TRUE h=1 i=nan j=inf k=+3.5 l=1,5 m=. n=True \n"},
        {"points", "DescFile: a=12 b=12;x c=3;4;5 d=;4 e=-1;+2 f=; g=2147483648;1 \n"},
        {"keys with spaces and equals signs", "DescFile: a b=1 c==2 =3 d= e=4 \n"},
        {"sections later in the file", "junk\nDescFile: music=9 \nmore: junk=1 \nDecor:\n7\n"},
    };
    for (const auto& c : cases) {
        ExpectAgreement(c.label, c.text, true);
    }
}

TEST(WorldsReaderAgreement, OnAMissionInProgress)
{
    const auto decor = std::make_unique<Decor>();
    decor->InitDecor();
    decor->m_decor[3][4].icon = 0;
    decor->m_glimoVitesseX = 0.1;
    decor->m_doors[5] = 1;
    decor->m_moveObject[17] = decor->m_moveObject[0];
    ExpectAgreement("CurrentGame", decor->CurrentText(), false);
}
