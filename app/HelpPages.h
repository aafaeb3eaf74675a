#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>

namespace zentaro::app {

// The help sheet's rows and the instructions' pages, for QML.
class HelpPages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // {text, image, page} in switcher order; `page` names the page view ("iPhoneHomeScreen", ...).
    Q_INVOKABLE QVariantList instructionOptions(bool isTablet, int systemMajorVersion) const;
    Q_INVOKABLE int controlCenterIndex(bool isTablet) const;
    // {imageName, buttonText, selectedIndex} of the "How To Install" block.
    Q_INVOKABLE QVariantList installRows(bool isIpad, int systemMajorVersion) const;
};

}  // namespace zentaro::app
