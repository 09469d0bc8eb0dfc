// Without libFuzzer (the g++ builds) each target is a program that feeds every
// file it is given, or every file of every directory it is given, to the
// target once: the corpus and every input that ever crashed become a
// regression test. Options in libFuzzer's "-name=value" form are skipped, so
// the test command is the same for both builds.
#include "FuzzSupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::filesystem::path> InputsOf(const std::filesystem::path& argument)
{
    std::vector<std::filesystem::path> inputs;
    if (std::filesystem::is_directory(argument)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(argument)) {
            if (entry.is_regular_file()) {
                inputs.push_back(entry.path());
            }
        }
        std::sort(inputs.begin(), inputs.end());
    } else {
        inputs.push_back(argument);
    }
    return inputs;
}

} // namespace

int main(int argc, char** argv)
{
    int replayed = 0;
    for (int i = 1; i < argc; i++) {
        const std::string argument = argv[i];
        if (argument.rfind('-', 0) == 0) {
            continue;
        }
        // Taken before the target moves into its scratch directory.
        const std::filesystem::path root = std::filesystem::absolute(argument);
        if (!std::filesystem::exists(root)) {
            std::cerr << argument << ": no such file or directory\n";
            return 1;
        }
        for (const std::filesystem::path& input : InputsOf(root)) {
            std::ifstream in(input, std::ios::binary);
            const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                                  std::istreambuf_iterator<char>());
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
            replayed++;
        }
    }
    std::cout << "replayed " << replayed << " inputs\n";
    return replayed > 0 ? 0 : 1;
}
