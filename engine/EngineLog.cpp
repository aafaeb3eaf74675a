// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/EngineLog.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace zentaro::engine {
namespace {

// Sends each line to the installed sink or, without one, to standard error. One mutex guards the
// sink and stays locked while it runs, so a sink must not call logLine or setLogSink.
std::mutex& sinkMutex() {
    static std::mutex mutex;
    return mutex;
}

LogSink& installedSink() {
    static LogSink sink;
    return sink;
}

}  // namespace

void logLine(std::string_view line) {
    std::lock_guard lock(sinkMutex());
    if (installedSink()) {
        installedSink()(line);
        return;
    }
    // The precision bounds the output, as a string_view need not end in a null character.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

LogSink setLogSink(LogSink sink) {
    std::lock_guard lock(sinkMutex());
    return std::exchange(installedSink(), std::move(sink));
}

}  // namespace zentaro::engine
