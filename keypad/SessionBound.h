// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QQmlParserStatus>

namespace zentaro::keypad {

class SurfaceSession;

// A model that QML creates: it begins on the session exposed to its engine, before any of its properties
// is set. A model made in C++ begins at once with the session handed to its constructor.
class SessionBound : public QQmlParserStatus {
public:
    void classBegin() override;
    void componentComplete() override {}

protected:
    SessionBound() = default;
    ~SessionBound() = default;
    SessionBound(const SessionBound&) = delete;
    SessionBound& operator=(const SessionBound&) = delete;

    // Called once, with the session the model works on from then on.
    virtual void begin(SurfaceSession& session) = 0;
    void beginWith(SurfaceSession& session);
    SurfaceSession& session() const { return *session_; }

private:
    SurfaceSession* session_ = nullptr;
};

}  // namespace zentaro::keypad
