// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FeedbackdHaptics.h"

#define LIBFEEDBACK_USE_UNSTABLE_API
#include <libfeedback.h>

namespace zentaro::platform {

namespace {

// Our reference to an event is given back when the daemon says its feedback is over, so the library can
// forget it; a refused event never ends and is given back at once.
void onFeedbackEnded(LfbEvent* event, gpointer) { g_object_unref(event); }

void onTriggered(GObject* source, GAsyncResult* result, gpointer data) {
    auto* haptics = static_cast<FeedbackdHaptics*>(data);
    auto* event = LFB_EVENT(source);
    GError* error = nullptr;
    if (lfb_event_trigger_feedback_finish(event, result, &error)) {
        haptics->recordAnswer(true);
    } else {
        haptics->recordAnswer(false);
        g_clear_error(&error);
        g_object_unref(event);
    }
}

}  // namespace

void FeedbackdHaptics::start(const std::string& appId) {
    GError* error = nullptr;
    connected_ = lfb_init(appId.c_str(), &error) != FALSE;
    g_clear_error(&error);
}

void FeedbackdHaptics::stop() {
    if (!connected_) return;
    // Key presses just before exit still reach the daemon: write out what the connection holds.
    if (LfbGdbusFeedback* proxy = lfb_get_proxy()) {
        g_dbus_connection_flush_sync(g_dbus_proxy_get_connection(G_DBUS_PROXY(proxy)), nullptr, nullptr);
    }
    lfb_uninit();
    connected_ = false;
}

void FeedbackdHaptics::triggerButtonPressed() {
    // The library aborts the process when triggered before a successful start.
    if (!connected_) {
        skipped_.fetch_add(1);
        return;
    }
    LfbEvent* event = lfb_event_new(buttonEvent);
    lfb_event_set_feedback_profile(event, hapticOnlyProfile);
    // Connected before triggering: the end can be reported before the trigger's own answer is handled.
    g_signal_connect(event, "feedback-ended", G_CALLBACK(onFeedbackEnded), nullptr);
    // Asynchronous: with no daemon on the bus the error comes back later instead of holding the loop.
    lfb_event_trigger_feedback_async(event, nullptr, onTriggered, this);
}

void FeedbackdHaptics::recordAnswer(bool accepted) {
    {
        const std::lock_guard lock(answersMutex_);
        (accepted ? accepted_ : refused_).fetch_add(1);
    }
    answersChanged_.notify_all();
}

bool FeedbackdHaptics::waitForAnswers(int answers, std::chrono::milliseconds most) const {
    std::unique_lock lock(answersMutex_);
    return answersChanged_.wait_for(lock, most, [&] { return accepted_ + refused_ >= answers; });
}

}  // namespace zentaro::platform
