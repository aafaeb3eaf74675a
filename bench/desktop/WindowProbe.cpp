// SPDX-License-Identifier: GPL-3.0-or-later
// window_probe: starts a windowed program on the X display and reports, as one line,
//   frame_ms=MS rss_kb=KB
// where MS is the time from the start of the program to the first frame of its own window that draws more
// than a plain fill, and KB its resident memory a few seconds later. The same measure applies to any X
// program, so our programs and their peers are timed alike. Run it on a display without a window manager,
// so that the program's top-level window is a child of the root window.
//
//   window_probe [--settle SECONDS] [--timeout SECONDS] -- PROGRAM [ARGUMENTS...]
//
// Exits 0 when it measured, 1 when the program showed no frame in time or ended first, 2 on a usage error.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    double settleSeconds = 3.0;
    double timeoutSeconds = 20.0;
    std::vector<char*> command;
};

std::optional<Options> parseOptions(int argc, char* argv[]) {
    Options options;
    int index = 1;
    for (; index < argc; ++index) {
        const std::string argument = argv[index];
        if (argument == "--") {
            ++index;
            break;
        }
        if ((argument == "--settle" || argument == "--timeout") && index + 1 < argc) {
            const double value = std::strtod(argv[++index], nullptr);
            (argument == "--settle" ? options.settleSeconds : options.timeoutSeconds) = value;
        } else {
            return std::nullopt;
        }
    }
    for (; index < argc; ++index) options.command.push_back(argv[index]);
    if (options.command.empty()) return std::nullopt;
    options.command.push_back(nullptr);
    return options;
}

long residentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// A frame counts once the window holds at least two colours: the server's background fill and a cleared
// but not yet drawn surface are single-coloured.
bool showsDrawing(xcb_connection_t* connection, xcb_window_t window) {
    auto geometry = std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)>(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &std::free);
    if (!geometry || geometry->width == 0 || geometry->height == 0) return false;
    auto image = std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)>(
        xcb_get_image_reply(
            connection,
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width, geometry->height, ~0U),
            nullptr),
        &std::free);
    if (!image) return false;
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image.get()));
    const int count = xcb_get_image_data_length(image.get()) / 4;
    for (int i = 1; i < count; ++i) {
        if ((pixels[i] & 0xFFFFFFU) != (pixels[0] & 0xFFFFFFU)) return true;
    }
    return false;
}

void stop(pid_t child) {
    kill(child, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::optional<Options> options = parseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: window_probe [--settle SECONDS] [--timeout SECONDS] -- PROGRAM [ARGS...]\n");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "window_probe: no X display\n");
        return 2;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "window_probe: the display has no DAMAGE extension\n");
        return 2;
    }
    std::free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(options->command[0], options->command.data());
        std::perror("window_probe: exec");
        _exit(127);
    }

    std::set<xcb_window_t> watched;
    std::optional<Clock::time_point> firstFrame;
    const auto deadline = start + std::chrono::duration<double>(options->timeoutSeconds);
    pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (!firstFrame && Clock::now() < deadline) {
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "window_probe: %s ended before showing a window\n", options->command[0]);
            return 1;
        }
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (!event) {
            poll(&descriptor, 1, 10);
            continue;
        }
        const std::uint8_t type = event->response_type & 0x7F;
        if (type == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (!map->override_redirect && watched.insert(map->window).second) {
                const xcb_damage_damage_t id = xcb_generate_id(connection);
                xcb_damage_create(connection, id, map->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(connection);
                if (showsDrawing(connection, map->window)) firstFrame = Clock::now();
            }
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            xcb_damage_subtract(connection, notify->damage, XCB_NONE, XCB_NONE);
            if (showsDrawing(connection, notify->drawable)) firstFrame = Clock::now();
        }
        std::free(event);
    }
    if (!firstFrame) {
        std::fprintf(stderr, "window_probe: %s showed no frame within %.0f s\n", options->command[0],
                     options->timeoutSeconds);
        stop(child);
        return 1;
    }
    const double frameMs = std::chrono::duration<double, std::milli>(*firstFrame - start).count();
    std::this_thread::sleep_for(std::chrono::duration<double>(options->settleSeconds));
    const long rss = residentKilobytes(child);
    stop(child);
    xcb_disconnect(connection);
    std::printf("frame_ms=%.1f rss_kb=%ld\n", frameMs, rss);
    return rss < 0 ? 1 : 0;
}
