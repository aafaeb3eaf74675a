// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CalculatorSizes.h"

#include "app/DeviceForm.h"

#include <QInputDevice>

#include <algorithm>

namespace zentaro::app {

// Each size getter calls this anew, so no computed size needs refreshing when a property changes.
// With tablet_ false, the layout, sharing and available height inputs have no effect.
KeySizes CalculatorSizes::sizes() const {
    if (!tablet_) return phoneKeySizes(screenHeight_);
    return tabletKeySizes(sideBySide_ ? TabletLayout::landscapeSideBySide : TabletLayout::portrait, availableHeight_,
                          screenHeight_, sharesScreen_, screenIsWiderThanTall_);
}

bool CalculatorSizes::isTabletDevice(qreal screenWidth, qreal screenHeight, const QString& idiom) {
    // The window's size is passed as 0 because only tabletDevice is read, which does not depend on
    // it.
    return deviceForm(screenWidth, screenHeight, 0, 0, idiom.toStdString()).tabletDevice;
}

bool CalculatorSizes::isTabletForm(qreal width, qreal height, const QString& idiom) {
    // The reverse case: only tabletForm is read, so the screen's size can be 0.
    return deviceForm(0, 0, width, height, idiom.toStdString()).tabletForm;
}

bool CalculatorSizes::isSideBySide(qreal width, qreal height) {
    return tabletLayout(width, height) == TabletLayout::landscapeSideBySide;
}

bool CalculatorSizes::hasTouchScreen() {
    const QList<const QInputDevice*> devices = QInputDevice::devices();
    // An empty device list gives false.
    return std::any_of(devices.cbegin(), devices.cend(), [](const QInputDevice* device) {
        return device->type() == QInputDevice::DeviceType::TouchScreen;
    });
}

}  // namespace zentaro::app
