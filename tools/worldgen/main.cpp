// torvel_worldgen: compiles the readable mission sources into the game's world files.
//
//   torvel_worldgen --missions content/missions --inventory content/art-inventory.tsv
//                   --out BUILD/game/worlds [--preview BUILD/mission-review --content BUILD/game/Content]
//                   [--figures FILE]
//
// --figures writes one line per mission (number, creatures, secrets, the frames of
// its longest deadly fall, name) for tools/mission_figures.py.
// Every *.mission file of the missions folder is compiled; legend.txt there is the
// shared legend. A designer mistake stops the run with "file:line: what" and exit code 1.
#include "Check.h"
#include "ObjectTypes.h"
#include "Parser.h"
#include "Preview.h"
#include "Reach.h"
#include "WorldWriter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

namespace fs = std::filesystem;
using namespace worldgen;

namespace {

// Paths exactly as given on the command line. An empty string means the option was not given, and
// run() skips the optional outputs on that basis.
struct Options {
    std::string missions, inventory, out, preview, content, figures;
};

// Takes the arguments as key and value pairs: with argc 7 the keys sit at 1, 3 and 5. A repeated
// option keeps its last value, and an unknown key throws before any file is touched.
Options parseArgs(int argc, char** argv)
{
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        if (key == "--missions")
            o.missions = value;
        else if (key == "--inventory")
            o.inventory = value;
        else if (key == "--out")
            o.out = value;
        else if (key == "--preview")
            o.preview = value;
        else if (key == "--content")
            o.content = value;
        else if (key == "--figures")
            o.figures = value;
        else
            throw std::runtime_error("unknown option " + key);
    }
    if (o.missions.empty() || o.inventory.empty() || o.out.empty())
        throw std::runtime_error("usage: torvel_worldgen --missions DIR --inventory decor.tsv --out DIR "
                                 "[--preview DIR --content DIR] [--figures FILE]");
    return o;
}

// Rewrites a file only when its text changes, so the game's build sees no needless change.
void writeIfChanged(const fs::path& path, const std::string& text)
{
    {
        // The inner block closes this reader before the same path is opened for writing. Binary
        // mode on both sides keeps line ends untranslated, so the comparison is byte for byte.
        std::ifstream in(path, std::ios::binary);
        if (in) {
            const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (old == text)
                return;
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // A failed open, write or flush all leave the stream in a failed state, so this one test
    // covers them. Without the flush, a full disk might show only in the destructor, which reports
    // nothing.
    if (!out.flush())
        throw std::runtime_error(path.string() + ": cannot be written");
}

// Rows come out in ascending mission number, the map's order, so unchanged missions give identical
// text and writeIfChanged() leaves the file alone.
std::string figuresText(const std::map<int, Mission>& missions)
{
    std::string text = "# mission\tcreatures\tsecrets\tdeadly-fall-frames\tname\n";
    for (const auto& [number, m] : missions) {
        const auto creatures =
            std::count_if(m.objects.begin(), m.objects.end(), [](const Object& o) { return isCreatureType(o.type); });
        const auto secrets =
            std::count_if(m.objects.begin(), m.objects.end(), [](const Object& o) { return o.secret; });
        text += std::to_string(number) + '\t' + std::to_string(creatures) + '\t' + std::to_string(secrets) + '\t' +
                std::to_string(longestDeadlyFall(m).frames) + '\t' + m.name + '\n';
    }
    return text;
}

// Parses and checks every mission before writing anything, so a mistake in one source leaves the
// output of the previous run as it was.
int run(const Options& o)
{
    DecorInventory inventory;
    inventory.load(o.inventory);
    inventory.checkMaterials(o.inventory);
    const Parser parser(inventory, (fs::path(o.missions) / "legend.txt").string());
    std::map<int, Mission> missions;
    std::vector<fs::path> sources;
    for (const auto& entry : fs::directory_iterator(o.missions))
        if (entry.path().extension() == ".mission")
            sources.push_back(entry.path());
    // Directory iteration has no fixed order; sorting makes the first reported mistake the same on
    // every machine.
    std::sort(sources.begin(), sources.end());
    for (const auto& path : sources) {
        Mission m = parser.parse(path.string());
        checkMission(m);
        checkReach(m);
        checkScenery(m, inventory);
        checkFalls(m);
        // Copied out because m is moved from in the emplace below.
        const int number = m.number;
        if (missions.count(number))
            throw DesignError(m.file, 1,
                              "mission " + std::to_string(number) + " is also defined in " + missions[number].file);
        missions.emplace(number, std::move(m));
    }
    // Needs the complete set of missions, so it can't join the checks in the loop.
    checkTree(missions);
    fs::create_directories(o.out);
    for (const auto& [number, m] : missions)
        writeIfChanged(fs::path(o.out) / worldFileName(number), worldText(m));
    // Previews need both folders; with only one given they are skipped without an error.
    if (!o.preview.empty() && !o.content.empty()) {
        fs::create_directories(o.preview);
        const PreviewPainter painter(o.content);
        // Each picture shares its world file's base name: world001.txt gives world001.png.
        for (const auto& [number, m] : missions)
            painter.write(m, (fs::path(o.preview) / worldFileName(number)).replace_extension(".png"));
    }
    if (!o.figures.empty())
        writeIfChanged(o.figures, figuresText(missions));
    std::cout << "torvel_worldgen: " << missions.size() << " missions compiled\n";
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Parsing the arguments inside the try gives a usage error the same one-line message and exit
    // code 1 as a failed run.
    try {
        return run(parseArgs(argc, argv));
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
