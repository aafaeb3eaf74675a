// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ClickSound.h"

#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace zentaro::platform {
namespace {

// The parts of a RIFF/WAVE file the click is judged by, read chunk by chunk as the format allows.
struct WaveFile {
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    // Bytes are paired into samples whatever bitsPerSample says, so a test checks that field for
    // itself. Several data chunks would be joined in file order.
    std::vector<std::int16_t> samples;
};

// Goes from the last byte down, so the first byte ends up lowest: 44 AC 00 00 (hex) gives 0xAC44,
// which is 44100. The cast to unsigned char keeps bytes from 0x80 up from spreading their sign
// over the higher bits. Callers check that at + width lies within bytes; width is at most 4.
std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Reads a 16-bit PCM wave file; nullopt when the container is not one.
std::optional<WaveFile> readWave(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators keep whitespace bytes. A file that cannot be opened gives an empty
    // string, which the size check below refuses.
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The length is tested first: it keeps the compare at 8 within the string and the subtraction
    // of 8 below from wrapping.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return {};
    // The RIFF size leaves out its own 8-byte header, so a 100-byte file must state 92.
    if (littleEndian(bytes, 4, 4) != bytes.size() - 8) return {};
    WaveFile wave;
    bool haveFormat = false;
    bool haveData = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = littleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // Every read inside a chunk relies on this check; a chunk that claims more than the file
        // holds refuses the whole file.
        if (body + size > bytes.size()) return {};
        // The fields below take up exactly 16 bytes; a longer format chunk is accepted and its
        // extra bytes are skipped.
        if (id == "fmt " && size >= 16) {
            wave.format = static_cast<std::uint16_t>(littleEndian(bytes, body, 2));
            wave.channels = static_cast<std::uint16_t>(littleEndian(bytes, body + 2, 2));
            wave.sampleRate = littleEndian(bytes, body + 4, 4);
            wave.byteRate = littleEndian(bytes, body + 8, 4);
            wave.blockAlign = static_cast<std::uint16_t>(littleEndian(bytes, body + 12, 2));
            wave.bitsPerSample = static_cast<std::uint16_t>(littleEndian(bytes, body + 14, 2));
            haveFormat = true;
        } else if (id == "data" && size % 2 == 0) {
            for (std::size_t i = 0; i < size; i += 2) {
                // The narrowing restores the sign: FF FF is read as 65535 and becomes -1.
                wave.samples.push_back(static_cast<std::int16_t>(littleEndian(bytes, body + i, 2)));
            }
            haveData = true;
        }
        // Chunks start at even offsets, so an odd one is followed by a pad byte: a body at 20 with
        // size 5 leads to 26. Chunks of other kinds are stepped over the same way.
        at = body + size + size % 2;
    }
    if (!haveFormat || !haveData) return {};
    return wave;
}

// Each test looks for the click with only the build's staged data folder among the system's data folders.
class ClickSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An override set in the developer's shell would otherwise decide the result.
        environment_.set("ZENTARO_CLICK_SOUND", std::nullopt);
        environment_.set("HOME", home_.path().string());
        environment_.set("XDG_DATA_HOME", (home_ / "data").string());
        environment_.set("XDG_DATA_DIRS", ZENTARO_STAGED_DATA_DIR);
    }

    // Declared before environment_ and so destroyed after it, as the variables name paths in this
    // folder.
    testing::TemporaryFolder home_;
    testing::ScopedEnvironment environment_;
};

TEST_F(ClickSoundTest, TheShippedClickIsAShortLoudCleanMonoWave) {
    const std::filesystem::path path = clickSoundPath();
    ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path;
    const std::optional<WaveFile> wave = readWave(path);
    ASSERT_TRUE(wave.has_value()) << path << " is not a wave file";

    EXPECT_EQ(wave->format, 1) << "PCM";
    EXPECT_EQ(wave->channels, 1);
    EXPECT_EQ(wave->sampleRate, 44100u);
    EXPECT_EQ(wave->bitsPerSample, 16);
    EXPECT_EQ(wave->blockAlign, 2);
    // 44100 samples a second of 2 bytes each.
    EXPECT_EQ(wave->byteRate, 88200u);

    // Between 10 and 20 ms: long enough to be heard, short enough to keep up with fast typing.
    const double milliseconds = 1000.0 * static_cast<double>(wave->samples.size()) / wave->sampleRate;
    // With one channel, the sample count is the length: 441 samples last 10 ms and 882 last 20 ms.
    EXPECT_GE(milliseconds, 10.0);
    EXPECT_LE(milliseconds, 20.0);

    const auto [lowest, highest] = std::minmax_element(wave->samples.begin(), wave->samples.end());
    // Worked out as int because the mirror of -32768 does not fit in 16 bits; such a sample gives
    // a peak of 32768 and fails the clipping check.
    const int peak = std::max(-static_cast<int>(*lowest), static_cast<int>(*highest));
    EXPECT_GE(peak, 32767 / 4) << "the click must be clearly audible";
    EXPECT_LT(peak, 32767) << "the click must not clip";

    // The root mean square asks for loudness over the whole click: a lone sample of 8191 among 882
    // passes the peak check but gives only about 276 here.
    double energy = 0.0;
    for (const std::int16_t sample : wave->samples) energy += static_cast<double>(sample) * sample;
    EXPECT_GE(std::sqrt(energy / static_cast<double>(wave->samples.size())), 1000.0) << "not silent";

    // It starts and ends at rest, so that playing it never pops.
    EXPECT_LE(std::abs(wave->samples.front()), 64);
    EXPECT_LE(std::abs(wave->samples.back()), 64);
}

TEST_F(ClickSoundTest, TheEnvironmentChoosesAnotherClick) {
    struct Case {
        const char* environment;  // nullptr: not set
        bool choosesIt;
    };
    // An empty value counts as unset. Any other is returned as it stands, even when it is relative
    // or no file is there.
    const Case cases[] = {
        {nullptr, false},
        {"", false},
        {"/opt/sounds/other-click.wav", true},
        {"/opt/sounds/missing.wav", true},
        {"relative/click.wav", true},
    };
    for (const Case& row : cases) {
        environment_.set("ZENTARO_CLICK_SOUND",
                         row.environment ? std::optional<std::string>(row.environment) : std::nullopt);
        const std::filesystem::path path = clickSoundPath();
        if (row.choosesIt) {
            EXPECT_EQ(path, std::filesystem::path(row.environment));
        } else {
            EXPECT_EQ(path.filename(), "click.wav") << (row.environment ? row.environment : "(unset)");
            EXPECT_TRUE(path.is_absolute()) << path;
            EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
        }
    }
}

TEST_F(ClickSoundTest, TheFirstDataFolderHoldingTheClickWins) {
    // Four bytes are enough, since the search is judged only by the path it returns. The temporary
    // stream closes at the end of its statement, so the file is complete before the lookup.
    const auto clickIn = [this](const std::string& folder) {
        const std::filesystem::path sounds = home_ / folder / "zentaro" / "sounds";
        std::filesystem::create_directories(sounds);
        std::ofstream(sounds / "click.wav") << "RIFF";
        return sounds / "click.wav";
    };
    const std::filesystem::path user = clickIn("user");
    const std::filesystem::path system = clickIn("system");
    std::filesystem::create_directories(home_ / "empty");
    struct Case {
        std::vector<std::filesystem::path> folders;
        std::filesystem::path found;
    };
    // Order decides when both folders hold a click; empty paths, missing folders and folders
    // without a click are passed over, and no hit gives an empty path.
    const Case cases[] = {
        {{home_ / "user", home_ / "system"}, user},
        {{home_ / "system", home_ / "user"}, system},
        {{home_ / "empty", home_ / "missing", home_ / "system"}, system},
        {{{}, home_ / "user"}, user},
        {{home_ / "empty"}, {}},
        {{}, {}},
    };
    for (const Case& row : cases)
        EXPECT_EQ(findClickSound(row.folders), row.found) << ::testing::PrintToString(row.folders);

    // Through the environment: the user's data folder comes before the system's, a relative one is ignored.
    environment_.set("XDG_DATA_HOME", (home_ / "user").string());
    environment_.set("XDG_DATA_DIRS", (home_ / "system").string());
    EXPECT_EQ(clickSoundPath(), user);
    environment_.set("XDG_DATA_HOME", "relative/user");
    EXPECT_EQ(clickSoundPath(), system);
    // The search has to pass the relative entry and the empty folder before the third entry
    // matches.
    environment_.set("XDG_DATA_DIRS", "relative:" + (home_ / "empty").string() + ":" + (home_ / "system").string());
    EXPECT_EQ(clickSoundPath(), system);
}

TEST(WaveReading, RefusesFilesThatAreNotWaves) {
    // The process id keeps test runs going on at the same time from sharing the file.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("zentaro-not-a-wave-" + std::to_string(getpid()));
    const std::string contents[] = {"", "RIFF", "RIFF\x04\x00\x00\x00WAVE", "plain text, not a sound at all"};
    for (const std::string& content : contents) {
        // Opening truncates the file, so nothing of the previous content remains.
        std::ofstream(path, std::ios::binary) << content;
        EXPECT_FALSE(readWave(path).has_value()) << content;
    }
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace zentaro::platform
