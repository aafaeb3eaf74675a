// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CanberraClick.h"

#include <alsa/asoundlib.h>
#include <canberra.h>

namespace zentaro::platform {

namespace {

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void CanberraClick::start(const std::string& appId) {
    // Without a sound server libcanberra falls back to ALSA, which prints every failed open to stderr; a key
    // press on a machine without sound must stay silent there too. Nothing else in Zentaro uses ALSA.
    snd_lib_error_set_handler(ignoreAlsaError);
    if (ca_context_create(&context_) != CA_SUCCESS) {
        context_ = nullptr;
        return;
    }
    ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Zentaro", CA_PROP_APPLICATION_ID, appId.c_str(),
                            nullptr);
}

void CanberraClick::stop() {
    if (context_ != nullptr) ca_context_destroy(context_);
    context_ = nullptr;
}

void CanberraClick::play(const std::filesystem::path& sound) {
    if (context_ == nullptr || sound.empty()) {
        failed_.fetch_add(1);
        return;
    }
    const int answer = ca_context_play(context_, 0, CA_PROP_MEDIA_FILENAME, sound.c_str(), CA_PROP_MEDIA_ROLE, "event",
                                       CA_PROP_EVENT_DESCRIPTION, "Key click", nullptr);
    (answer == CA_SUCCESS ? played_ : failed_).fetch_add(1);
}

}  // namespace zentaro::platform
