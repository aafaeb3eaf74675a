// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/AccessibleStates.h"

#include <QAccessible>
#include <QQuickItem>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace zentaro::platform {
namespace {

constexpr char expandedProperty[] = "accessibleExpanded";
constexpr char hiddenProperty[] = "accessibleHidden";

// The item's usual accessible object, with the states it draws but this Qt does not report.
class StatefulQuickItem final : public QAccessibleQuickItem {
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleQuickItem::state();
        if (!item()->isEnabled()) state.disabled = true;
        if (hidden()) state.invisible = true;
        const QVariant expanded = item()->property(expandedProperty);
        if (expanded.isValid()) {
            state.expandable = true;
            state.expanded = expanded.toBool();
            state.collapsed = !state.expanded;
        }
        return state;
    }

    // What lies behind a modal sheet stays drawn, dimmed, but a reader must not wander into it.
    int childCount() const override { return hidden() ? 0 : QAccessibleQuickItem::childCount(); }
    QAccessibleInterface* child(int index) const override {
        return hidden() ? nullptr : QAccessibleQuickItem::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return hidden() ? -1 : QAccessibleQuickItem::indexOfChild(child);
    }

private:
    bool hidden() const { return item()->property(hiddenProperty).toBool(); }
};

// Asked for every class name of an object from the most derived up; answering at "QQuickItem", as Qt Quick's
// own factory does, leaves the special objects of derived types (pages, windows) to the factories made for them.
QAccessibleInterface* statefulQuickItems(const QString& className, QObject* object) {
    if (className != QLatin1String("QQuickItem")) return nullptr;
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item == nullptr || !QQuickItemPrivate::get(item)->isAccessible) return nullptr;
    return new StatefulQuickItem(item);
}

}  // namespace

void installAccessibleStates() {
    // Factories installed last are asked first, so this one answers before Qt Quick's.
    QAccessible::installFactory(statefulQuickItems);
}

}  // namespace zentaro::platform
