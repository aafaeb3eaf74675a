// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypad/WorkerThread.h"

#include <QMetaObject>

namespace zentaro::keypad {

// Jobs become queued calls on an object that lives in the thread, so its event loop runs them in
// posting order. Quitting from a posted job lets earlier jobs finish first; quitting directly does
// not.
WorkerThread::WorkerThread(const QString& name) : context_(new QObject) {
    thread_.setObjectName(name);
    context_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, context_, &QObject::deleteLater);
    thread_.start();
}

WorkerThread::~WorkerThread() {
    thread_.quit();
    thread_.wait();
}

void WorkerThread::finish() {
    post([] { QThread::currentThread()->quit(); });
    thread_.wait();
}

void WorkerThread::post(std::function<void()> job) {
    QMetaObject::invokeMethod(context_, std::move(job), Qt::QueuedConnection);
}

}  // namespace zentaro::keypad
