#include "app/CalculatorSizes.h"

#include <algorithm>

namespace zentaro::app {

KeySizes CalculatorSizes::sizes() const {
    if (!tablet_) return phoneKeySizes(screenHeight_);
    return tabletKeySizes(sideBySide_ ? TabletLayout::landscapeSideBySide : TabletLayout::portrait, availableHeight_,
                          screenHeight_, sharesScreen_, screenIsWiderThanTall_);
}

bool CalculatorSizes::isTabletForm(qreal width, qreal height, const QString& idiom) {
    if (idiom == QLatin1String("tablet")) return true;
    if (idiom == QLatin1String("phone")) return false;
    return std::min(width, height) >= tabletShorterSide;
}

bool CalculatorSizes::isSideBySide(qreal width, qreal height, bool sharesScreen) {
    return tabletLayout(width, height, sharesScreen) == TabletLayout::landscapeSideBySide;
}

}  // namespace zentaro::app
