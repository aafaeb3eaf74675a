#include "platform/qt/AccessibleStates.h"

#include <QAccessible>
#include <QQuickItem>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace zentaro::platform {
namespace {

constexpr char expandedProperty[] = "accessibleExpanded";

// The item's usual accessible object, with the states it draws but this Qt does not report.
class StatefulQuickItem final : public QAccessibleQuickItem {
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleQuickItem::state();
        if (!item()->isEnabled()) state.disabled = true;
        const QVariant expanded = item()->property(expandedProperty);
        if (expanded.isValid()) {
            state.expandable = true;
            state.expanded = expanded.toBool();
            state.collapsed = !state.expanded;
        }
        return state;
    }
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
