// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HelpPages.h"

#include "app/InstructionPages.h"

#include <QCoreApplication>
#include <QVariantMap>

namespace zentaro::app {
namespace {

QString pageName(InstructionPage page) {
    // There is no default label, so compilers that check enum switches can report a page added
    // without a name. A value outside the enum gets a null string.
    switch (page) {
    case InstructionPage::iPhoneHomeScreen:
        return QStringLiteral("iPhoneHomeScreen");
    case InstructionPage::iPhoneStandbyMode:
        return QStringLiteral("iPhoneStandbyMode");
    case InstructionPage::iPhoneControlCenter:
        return QStringLiteral("iPhoneControlCenter");
    case InstructionPage::iPadHomeScreen:
        return QStringLiteral("iPadHomeScreen");
    case InstructionPage::iPadControlCenter:
        return QStringLiteral("iPadControlCenter");
    }
    return {};
}

}  // namespace

QVariantList HelpPages::instructionOptions(bool isTablet, int systemMajorVersion) const {
    QVariantList options;
    // The app:: qualifier is needed: inside this method the bare name finds the method itself,
    // which takes the same arguments and would recurse.
    for (const InstructionOption& option : app::instructionOptions(isTablet, systemMajorVersion)) {
        // The English text is the lookup key in the "Help" context, and translate() returns it
        // unchanged when there is no translation. The language is the one installed at the time of
        // the call, so a list kept across a language change must be fetched again.
        options.append(QVariantMap{
            {QStringLiteral("name"), QString::fromStdString(option.text)},
            {QStringLiteral("text"), QCoreApplication::translate("Help", option.text.c_str())},
            {QStringLiteral("image"), QString::fromStdString(option.image)},
            {QStringLiteral("page"), pageName(option.page)},
        });
    }
    return options;
}

// Qualified for the same reason as in instructionOptions: unqualified, it would call itself
// without end.
int HelpPages::controlCenterIndex(bool isTablet) const { return app::controlCenterIndex(isTablet); }

QVariantList HelpPages::installRows(bool isIpad, int systemMajorVersion) const {
    QVariantList rows;
    for (const HelpInstallRow& row : helpInstallRows(isIpad, systemMajorVersion)) {
        // As with the options, `name` stays English while buttonText is translated on each call.
        rows.append(QVariantMap{
            {QStringLiteral("imageName"), QString::fromStdString(row.imageName)},
            {QStringLiteral("name"), QString::fromStdString(row.buttonText)},
            {QStringLiteral("buttonText"), QCoreApplication::translate("Help", row.buttonText.c_str())},
            {QStringLiteral("selectedIndex"), row.selectedIndex},
        });
    }
    return rows;
}

}  // namespace zentaro::app
