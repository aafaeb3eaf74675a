#include "app/HelpPages.h"

#include "app/InstructionPages.h"

#include <QVariantMap>

namespace zentaro::app {
namespace {

QString pageName(InstructionPage page) {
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
    for (const InstructionOption& option : app::instructionOptions(isTablet, systemMajorVersion)) {
        options.append(QVariantMap{
            {QStringLiteral("text"), QString::fromStdString(option.text)},
            {QStringLiteral("image"), QString::fromStdString(option.image)},
            {QStringLiteral("page"), pageName(option.page)},
        });
    }
    return options;
}

int HelpPages::controlCenterIndex(bool isTablet) const { return app::controlCenterIndex(isTablet); }

QVariantList HelpPages::installRows(bool isIpad, int systemMajorVersion) const {
    QVariantList rows;
    for (const HelpInstallRow& row : helpInstallRows(isIpad, systemMajorVersion)) {
        rows.append(QVariantMap{
            {QStringLiteral("imageName"), QString::fromStdString(row.imageName)},
            {QStringLiteral("buttonText"), QString::fromStdString(row.buttonText)},
            {QStringLiteral("selectedIndex"), row.selectedIndex},
        });
    }
    return rows;
}

}  // namespace zentaro::app
