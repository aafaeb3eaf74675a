// SPDX-License-Identifier: GPL-3.0-or-later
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

    // {name, text, image, page} in switcher order: `text` shown in the user's language, `name` the same in
    // English, which names the option's item; `page` names the page view ("iPhoneHomeScreen", ...).
    Q_INVOKABLE QVariantList instructionOptions(bool isTablet, int systemMajorVersion) const;
    Q_INVOKABLE int controlCenterIndex(bool isTablet) const;
    // {imageName, name, buttonText, selectedIndex} of the "How To Install" block, `name` the English text.
    Q_INVOKABLE QVariantList installRows(bool isIpad, int systemMajorVersion) const;
};

}  // namespace zentaro::app
