// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypad/AccessibleTree.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>

#include <vector>

namespace zentaro::keypad {

void AccessibleTree::leaveOutBelow(QQuickItem* root) {
    if (root == nullptr) return;
    // A loop over an explicit stack: a picture may nest deeply.
    std::vector<QQuickItem*> pending(root->childItems().cbegin(), root->childItems().cend());
    while (!pending.empty()) {
        QQuickItem* item = pending.back();
        pending.pop_back();
        // The attached property by its QML name, read in the item's own file, which imports QtQuick.
        if (QQmlContext* context = qmlContext(item)) {
            QQmlProperty ignored(item, QStringLiteral("Accessible.ignored"), context);
            if (ignored.isValid()) ignored.write(true);
        }
        const QList<QQuickItem*> children = item->childItems();
        pending.insert(pending.end(), children.cbegin(), children.cend());
    }
}

}  // namespace zentaro::keypad
