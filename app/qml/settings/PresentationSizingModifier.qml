// SPDX-License-Identifier: GPL-3.0-or-later
import QtQml

// How the settings sheet asks to be sized: as a page from system version 18 on, else the default sheet.
QtObject {
    property int systemMajorVersion: 18
    readonly property bool pageSized: systemMajorVersion >= 18
}
