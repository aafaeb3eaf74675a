// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QThread>

#include <functional>

namespace zentaro::keypad {

// A thread of its own that runs the jobs posted to it one after the other, in the order posted, so that
// the interface thread never waits for the store or the engine. When the object goes, the job running
// then is finished, the ones still waiting are dropped and the thread is joined.
class WorkerThread {
public:
    explicit WorkerThread(const QString& name);
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void post(std::function<void()> job);
    // Runs every job posted so far, then joins the thread; later jobs are dropped.
    void finish();

private:
    QThread thread_;
    QObject* context_;  // lives in thread_ and is deleted there when it finishes
};

}  // namespace zentaro::keypad
