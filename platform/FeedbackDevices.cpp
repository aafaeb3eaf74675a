// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FeedbackDevices.h"

#include <dlfcn.h>

#include <cerrno>
#include <utility>

namespace zentaro::platform {

namespace {

// The module stays loaded once loaded: its GLib thread and the daemons' libraries cannot be unloaded safely.
CreateFeedbackOutputs loadFeedbackModule() {
    // RTLD_NOW resolves the module's functions at load time, so an unresolved one gives null here
    // instead of ending the process at a later call.
    void* module = dlopen(feedbackModuleFile, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (module == nullptr) return nullptr;
    // Null when the entry point is missing, which outputs() treats like a module that did not
    // load.
    return reinterpret_cast<CreateFeedbackOutputs>(dlsym(module, createFeedbackOutputsEntry));
}

}  // namespace

std::shared_ptr<FeedbackDevices> FeedbackDevices::shared() {
    static std::mutex mutex;
    // Weak, so this static does not itself keep the devices alive after the last holder lets go.
    static std::weak_ptr<FeedbackDevices> current;
    std::lock_guard lock(mutex);
    std::shared_ptr<FeedbackDevices> devices = current.lock();
    if (!devices) {
        // The constructor is private, so std::make_shared could not call it.
        devices.reset(new FeedbackDevices(applicationId()));
        current = devices;
    }
    return devices;
}

std::string FeedbackDevices::applicationId() {
    const std::string name = program_invocation_short_name != nullptr ? program_invocation_short_name : "";
    return name.empty() ? "zentaro" : name;
}

FeedbackDevices::FeedbackDevices(std::string appId) : appId_(std::move(appId)) {}

FeedbackDevices::~FeedbackDevices() = default;

FeedbackOutputs* FeedbackDevices::outputs() {
    // Runs once for each FeedbackDevices, while the static inside is set once for the process: a
    // later set of devices reuses the entry point, and a failed load is not tried again.
    std::call_once(loaded_, [this] {
        static const CreateFeedbackOutputs create = loadFeedbackModule();
        if (create != nullptr) outputs_.reset(create(appId_.c_str()));
        // Stored last, so a reader that skips call_once sees either null or finished outputs.
        published_.store(outputs_.get());
    });
    return outputs_.get();
}

void FeedbackDevices::vibrate() {
    if (FeedbackOutputs* outputs = this->outputs()) outputs->vibrate();
}

void FeedbackDevices::play(const std::filesystem::path& sound) {
    if (FeedbackOutputs* outputs = this->outputs()) outputs->play(sound);
}

void FeedbackDevices::waitForPostedPresses() {
    if (FeedbackOutputs* outputs = this->outputs()) outputs->waitForPostedPresses();
}

bool FeedbackDevices::waitForHapticAnswers(int answers, std::chrono::milliseconds most) {
    // Reads the published pointer instead of calling outputs(), so waiting does not load the
    // module; without one the answer is false even for zero answers.
    FeedbackOutputs* outputs = published_.load();
    return outputs != nullptr && outputs->waitForHapticAnswers(answers, most);
}

FeedbackDevices::Counts FeedbackDevices::counts() const {
    // Counting never loads the module: nothing was pressed when it is not loaded yet.
    const FeedbackOutputs* outputs = published_.load();
    return outputs != nullptr ? outputs->counts() : Counts{};
}

}  // namespace zentaro::platform
