#include "app/CalculatorSizes.h"

#include "app/DeviceForm.h"

namespace zentaro::app {

KeySizes CalculatorSizes::sizes() const {
    if (!tablet_) return phoneKeySizes(screenHeight_);
    return tabletKeySizes(sideBySide_ ? TabletLayout::landscapeSideBySide : TabletLayout::portrait, availableHeight_,
                          screenHeight_, sharesScreen_, screenIsWiderThanTall_);
}

bool CalculatorSizes::isTabletDevice(qreal screenWidth, qreal screenHeight, const QString& idiom) {
    return deviceForm(screenWidth, screenHeight, 0, 0, idiom.toStdString()).tabletDevice;
}

bool CalculatorSizes::isTabletForm(qreal width, qreal height, const QString& idiom) {
    return deviceForm(0, 0, width, height, idiom.toStdString()).tabletForm;
}

bool CalculatorSizes::isSideBySide(qreal width, qreal height) {
    return tabletLayout(width, height) == TabletLayout::landscapeSideBySide;
}

}  // namespace zentaro::app
