// A mission source of any bytes is compiled as the mission compiler compiles
// one: the only way out of a bad source is a designer error naming the file
// and the line.
#include "FuzzSupport.h"

#include "Check.h"
#include "Legend.h"
#include "Parser.h"
#include "WorldWriter.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

struct Compiler {
    worldgen::DecorInventory inventory;
    std::unique_ptr<worldgen::Parser> parser;
    Compiler()
    {
        TorvelFuzz::ScratchDirectory();
        inventory.load(TORVEL_SOURCE_DIR "/content/art-inventory.tsv");
        parser = std::make_unique<worldgen::Parser>(inventory, TORVEL_SOURCE_DIR "/content/missions/legend.txt");
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Compiler compiler;
    static const std::string path = (TorvelFuzz::ScratchDirectory() / "fuzz.mission").string();
    TorvelFuzz::PutFile("fuzz.mission", data, size);
    try {
        const worldgen::Mission mission = compiler.parser->parse(path);
        worldgen::checkMission(mission);
        volatile std::size_t written = worldgen::worldText(mission).size();
        (void)written;
    } catch (const worldgen::DesignError& e) {
        if (std::string(e.what()).rfind(path + ":", 0) != 0) {
            std::fprintf(stderr, "a designer error without its file: %s\n", e.what());
            std::abort();
        }
    }
    return 0;
}
