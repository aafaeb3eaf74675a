// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FeedbackThread.h"

#include <glib.h>

#include <future>
#include <utility>

namespace zentaro::platform {

struct FeedbackThread::Loop {
    GMainContext* context = g_main_context_new();
    GMainLoop* mainLoop = g_main_loop_new(context, FALSE);

    ~Loop() {
        g_main_loop_unref(mainLoop);
        g_main_context_unref(context);
    }
};

namespace {

using Job = std::function<void()>;

gboolean runJob(gpointer data) {
    try {
        (*static_cast<Job*>(data))();
    } catch (...) {
        // A failing device must not take the loop down; the press simply stays silent.
    }
    return G_SOURCE_REMOVE;
}

void deleteJob(gpointer data) { delete static_cast<Job*>(data); }

}  // namespace

FeedbackThread::FeedbackThread(std::function<void()> start, std::function<void()> stop)
    : loop_(std::make_unique<Loop>()) {
    thread_ = std::thread([loop = loop_.get(), start = std::move(start), stop = std::move(stop)] {
        // Everything the devices create (D-Bus proxies, replies, signals) belongs to this loop.
        g_main_context_push_thread_default(loop->context);
        start();
        g_main_loop_run(loop->mainLoop);
        stop();
        g_main_context_pop_thread_default(loop->context);
    });
}

FeedbackThread::~FeedbackThread() {
    attach([mainLoop = loop_->mainLoop] { g_main_loop_quit(mainLoop); });
    thread_.join();
}

bool FeedbackThread::post(std::function<void()> job) {
    if (waitingJobs_.fetch_add(1) >= maximumWaitingJobs) {
        waitingJobs_.fetch_sub(1);
        return false;
    }
    attach([this, job = std::move(job)] {
        waitingJobs_.fetch_sub(1);
        job();
    });
    return true;
}

void FeedbackThread::waitForPostedJobs() {
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    attach([&done] { done.set_value(); });
    finished.wait();
}

void FeedbackThread::attach(std::function<void()> job) {
    // An idle source always runs on the loop's thread; g_main_context_invoke could run it on the caller's.
    GSource* source = g_idle_source_new();
    g_source_set_priority(source, G_PRIORITY_DEFAULT);
    g_source_set_callback(source, runJob, new Job(std::move(job)), deleteJob);
    g_source_attach(source, loop_->context);
    g_source_unref(source);
}

}  // namespace zentaro::platform
