// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/FuzzEntries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zentaro::fuzz {
namespace {

// Replays saved fuzz inputs as ordinary tests: a target pairs a name with an entry function, and
// the parameterized test feeds that function the bytes of each file saved under the name. The name
// is folder name and test name in one, so it has to match the folders on disk. An entry reports a
// problem through the Finding it returns; an empty one passes.
struct Target {
    std::string name;
    Finding (*entry)(std::string_view);
};

// GoogleTest picks this up when it prints the parameter, which would otherwise appear as raw
// bytes.
std::ostream& operator<<(std::ostream& out, const Target& target) { return out << target.name; }

// The saved inputs of one target: its seeds and its regressions, in a stable order.
std::vector<std::filesystem::path> savedInputs(const std::string& target) {
    std::vector<std::filesystem::path> inputs;
    for (const char* folder : {"corpus", "regressions"}) {
        const std::filesystem::path root = std::filesystem::path(ZENTARO_FUZZ_DIR) / folder / target;
        // A target may have no regressions yet; iterating a folder that does not exist would
        // throw.
        if (!std::filesystem::is_directory(root)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.is_regular_file() && !entry.path().filename().string().starts_with(".")) {
                inputs.push_back(entry.path());
            }
        }
    }
    // Directory iteration has no specified order.
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FuzzReplay : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzReplay, EverySavedInputPasses) {
    const std::vector<std::filesystem::path> inputs = savedInputs(GetParam().name);
    // Without this, a misspelt name or an absent corpus would pass, as the loop would have nothing
    // to run.
    ASSERT_FALSE(inputs.empty()) << "no seed corpus for " << GetParam().name;
    for (const std::filesystem::path& input : inputs) {
        const Finding finding = GetParam().entry(contents(input));
        // The streamed part is evaluated only on failure, so an empty finding is not dereferenced.
        EXPECT_FALSE(finding) << input << ": " << *finding;
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay,
                         ::testing::Values(Target{"parse", parseText}, Target{"evaluate", evaluateText},
                                           Target{"calculate", calculateText}, Target{"keypress", pressKeys}),
                         [](const ::testing::TestParamInfo<Target>& target) { return target.param.name; });

}  // namespace
}  // namespace zentaro::fuzz
