// Load time of a mission file (Decor::Read, through the file as the game reads
// it) and of a saved mission (Decor::CurrentLoad) for inputs of 10 KB, 100 KB
// and 1 MB of several shapes. A reader that looks a section up again for every
// cell grows with the square of its input; the figures here show how each one
// grows, and bytes_per_second should stay about the same from one size to the
// next.
//
//   world_read_bench [--benchmark_filter=...]

#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/GameData.h"
#include "WindowsPhoneTorvelGlimo/Worlds.h"

#include <SDL3/SDL_log.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using WindowsPhoneTorvelGlimo::Decor;
using WindowsPhoneTorvelGlimo::Worlds;

enum Shape : int {
    // A complete world (both grids full, 200 objects) followed by lines of an
    // unknown section up to the size.
    WellFormed,
    // The description line, then lines of numbers that belong to no grid.
    NoDecorSection,
    // One line of field-like text and no line feed at all.
    OneHugeLine,
    // Filler first and the grid headers last, with no columns under them:
    // every cell is looked for and none is found.
    GridsLast,
};

const char* const ShapeNames[] = {"well formed", "no decor section", "one huge line", "grids last"};

std::string Column(int x)
{
    std::string line;
    for (int y = 0; y < 100; y++) {
        line += std::to_string(100 + (x * 7 + y * 13) % 300);
        line += y < 99 ? "," : "\n";
    }
    return line;
}

std::string Text(Shape shape, std::size_t size)
{
    std::string text;
    switch (shape) {
    case WellFormed: {
        // Grids, then objects, then padding, each piece only while it fits.
        const auto add = [&](const std::string& piece) {
            if (text.size() + piece.size() > size) {
                return false;
            }
            text += piece;
            return true;
        };
        text = "DescFile: posDecor=0;0 dimDecor=100;100 music=1 region=3 glimoPos=128;256 glimoDir=2 \n";
        for (const char* section : {"Decor: \n", "BigDecor: \n"}) {
            add(section);
            for (int x = 0; x < 100 && add(Column(x)); x++) {
            }
        }
        for (int i = 0; i < 200; i++) {
            add("MoveObject: type=2 stepAdvance=40 stepRecede=40 timeStopStart=0 timeStopEnd=0 posStart=" +
                std::to_string(64 * (i % 90)) + ";640 posEnd=" + std::to_string(64 * (i % 90) + 256) +
                ";640 posCurrent=0;0 step=1 time=0 phase=0 channel=10 icon=100 \n");
        }
        while (add("Note: text=" + std::string(60, 'x') + " \n")) {
        }
        break;
    }
    case NoDecorSection:
        text = "DescFile: posDecor=0;0 music=1 region=3 \n";
        while (text.size() < size) {
            text += "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30\n";
        }
        break;
    case OneHugeLine:
        while (text.size() < size) {
            text += "key=value ";
        }
        break;
    case GridsLast: {
        const std::string tail = "BigDecor: \nDecor: \n";
        text = "DescFile: posDecor=0;0 music=1 region=3 \n";
        while (text.size() + tail.size() < size) {
            text += "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30\n";
        }
        text.resize(size - tail.size(), '\n');
        text += tail;
        break;
    }
    }
    text.resize(size, ' ');
    return text;
}

struct Fixture {
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::path directory;
    WindowsPhoneTorvelGlimo::GameData gameData;
    std::unique_ptr<Decor> decor = std::make_unique<Decor>();

    Fixture()
    {
        SDL_SetLogOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
        std::string pattern = (std::filesystem::temp_directory_path() / "torvel-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        directory = pattern;
        std::filesystem::current_path(directory);
        decor->Create(nullptr, nullptr, &gameData);
    }
    ~Fixture()
    {
        std::filesystem::current_path(previous);
        std::error_code ignored;
        std::filesystem::remove_all(directory, ignored);
    }
};

Fixture& TheFixture()
{
    static Fixture fixture;
    return fixture;
}

void BM_ReadWorldFile(benchmark::State& state)
{
    const Shape shape = static_cast<Shape>(state.range(0));
    const std::string text = Text(shape, static_cast<std::size_t>(state.range(1)));
    Fixture& f = TheFixture();
    const std::filesystem::path file = Worlds::GetWorldFilename(0, 1);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.decor->Read(0, 1, false));
    }
    state.SetLabel(ShapeNames[shape]);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void BM_LoadSavedMission(benchmark::State& state)
{
    const Shape shape = static_cast<Shape>(state.range(0));
    std::string text = Text(shape, static_cast<std::size_t>(state.range(1)));
    Fixture& f = TheFixture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.decor->CurrentLoad(text));
    }
    state.SetLabel(ShapeNames[shape]);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void Sizes(benchmark::internal::Benchmark* b)
{
    for (int shape : {WellFormed, NoDecorSection, OneHugeLine, GridsLast}) {
        for (int size : {10 << 10, 100 << 10, 1 << 20}) {
            b->Args({shape, size});
        }
    }
    b->Unit(benchmark::kMillisecond)->MinTime(0.2);
}

BENCHMARK(BM_ReadWorldFile)->Apply(Sizes);
BENCHMARK(BM_LoadSavedMission)->Apply(Sizes);

} // namespace

BENCHMARK_MAIN();
