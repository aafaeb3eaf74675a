// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace zentaro::app {

// Which page of the widget instructions is shown, shared by the top bar and the help screens.
class InstructionSelector : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool withAnimation READ withAnimation WRITE setWithAnimation NOTIFY withAnimationChanged)
public:
    using QObject::QObject;

    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index) {
        if (index == selectedIndex_) return;
        selectedIndex_ = index;
        emit selectedIndexChanged();
    }
    bool withAnimation() const { return withAnimation_; }
    void setWithAnimation(bool animated) {
        if (animated == withAnimation_) return;
        withAnimation_ = animated;
        emit withAnimationChanged();
    }

signals:
    void selectedIndexChanged();
    void withAnimationChanged();

private:
    int selectedIndex_ = 0;
    bool withAnimation_ = false;
};

}  // namespace zentaro::app
