// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <filesystem>
#include <string>

struct ca_context;

namespace zentaro::platform {

// Event sounds through libcanberra. Used on the feedback thread only; the context is made once and kept.
class CanberraClick {
public:
    // Makes the context under the program's name. Opening the sound server waits for the first sound.
    void start(const std::string& appId);
    void stop();

    // Starts playing `sound` and returns; without a sound server or with an unreadable file nothing is heard.
    void play(const std::filesystem::path& sound);

    // How many sounds were handed to the sound server and how many could not be, for diagnostics and tests.
    int played() const { return played_; }
    int failed() const { return failed_; }

private:
    ca_context* context_ = nullptr;
    std::atomic<int> played_{0};
    std::atomic<int> failed_{0};
};

}  // namespace zentaro::platform
