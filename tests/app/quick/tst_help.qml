// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import Zentaro.App

// The help sheet and the widget instructions: which pages each device and system version has, their
// texts letter for letter, the switcher, the pictures drawn from the real widget views, and placing a
// widget from a page.
TestCase {
    id: test
    name: "Help"
    when: windowShown

    AppHarness { id: harness; test: test }

    // The help sheet as the settings sheet shows it.
    Component {
        id: helpComponent
        Sheet {
            id: helpSheet
            property VobrelApp app
            property bool isIpad: false
            readonly property alias help: helpView
            isTablet: isIpad
            shown: true
            HelpView {
                id: helpView
                anchors.fill: parent
                app: helpSheet.app
                isIpad: helpSheet.isIpad
            }
        }
    }

    readonly property var homeSteps18: [
        "1. From the Home Screen, touch and hold an empty area until the apps jiggle, then tap the Edit button in the upper-left corner, followed by the Add Widget button.",
        "2. Select Zentaro",
        "3. Choose a widget size, then tap Add Widget.",
        "4. Tap Done."
    ]
    readonly property string homeStep1Before18: "1. From the Home Screen, touch and hold a widget or an empty area until the apps jiggle, then tap the + button in the upper-left corner."
    readonly property var standBySteps: [
        "1. Connect you iPhone to power via MagSafe or Charging cable.",
        "2. Place your iPhone in landscape orientation.",
        "3. Touch and hold a widget until the widgets jiggle, then tap the + button in the upper-left corner.",
        "4. Select Zentaro.",
        "5. Tap Add Widget.",
        "6. Tap Done."
    ]
    readonly property var controlSteps: [
        "1. From the Home or Lock Screen, swipe down from the top-right corner to open the Control Center, then tap + button from the top-left corner of the control center.",
        "2. Tap Add a Control.",
        "3. Go to Zentaro section.",
        "4. Start by adding Display Result and Display Expression widget to the empty control center page. Then, expand the widgets to view the result and expression, followed by adding the rest of the widgets.",
        "5. Tap on the empty area to finish. You can perform calculations by tapping the buttons on the control center page and use the Result and Expression widgets to view your calculation result or expression.",
        "Note: Due to Control Center widget limitations, the result and expression won't display in real-time. Please tap the Expression and Result widgets to view the input or output."
    ]
    readonly property var tabletHomeSteps18: [
        "1. From the Home Screen, touch and hold an empty area until the apps jiggle, then tap the + button in the upper-left corner, followed by the Add Widget button.",
        "2. Select Zentaro",
        "3. Choose a widget size, then tap Add Widget.",
        "4. Tap Done"
    ]
    readonly property string warning: "*** If the Zentaro doesn't show in the widget list or displays empty content, please try to restart your device. ***"

    function init() { harness.resetStore() }

    function startOn(idiom, version) {
        const window = harness.start(idiom === "tablet" ? { idiom: "tablet", width: 1024, height: 1366, sharesScreen: false }
                                                         : { idiom: "phone", width: 390, height: 844 })
        window.app.systemMajorVersion = version
        return window
    }

    // Opens the top bar's instructions sheet on `index` and gives the picker inside it.
    function openInstructions(window, index) {
        window.app.selector.selectedIndex = index
        window.app.selector.withAnimation = false
        window.app.showingInstructions = true
        const sheet = window.form.item.topView.instructionsSheet
        tryVerify(() => sheet.opened)
        const picker = findChild(sheet.contentItem, "instructionPages").item
        verify(picker, "the pages were made")
        if (picker.page)
            tryCompare(picker.page, "opacity", 1)  // the page has faded in
        return picker
    }

    // Every item named `name` under `item`, in the order they are declared.
    // (Items made by a Loader or a Repeater are no QObject children, so this walks the visual tree.)
    function collect(item, name, found) {
        found = found || []
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === name)
                found.push(child)
            collect(child, name, found)
        }
        return found
    }

    function childNamed(item, name) { return collect(item, name)[0] ?? null }

    function steps(picker) { return picker.page ? collect(picker.page, "instructionStep") : [] }
    function stepTexts(picker) { return steps(picker).map(step => step.text) }
    function pictureNames(picker) { return steps(picker).filter(step => step.image !== "").map(step => step.image) }
    function optionTexts(picker) { return picker.options.map(option => option.text) }

    function test_pages_data() {
        return [
            { tag: "phone 18 home", idiom: "phone", version: 18, index: 0, options: ["Home", "StandBy", "Control Center"],
              title: "Home", texts: homeSteps18, pictures: ["iPhone-HN1", "iPhone-H2", "iPhone-H3", "iPhone-H4"], warning: true },
            { tag: "phone 18 standby", idiom: "phone", version: 18, index: 1, options: ["Home", "StandBy", "Control Center"],
              title: "StandBy", texts: standBySteps, pictures: ["iPhone-S1", "iPhone-S2", "iPhone-S3", "iPhone-S4", "iPhone-S5", "iPhone-S6"], warning: true },
            { tag: "phone 18 control center", idiom: "phone", version: 18, index: 2, options: ["Home", "StandBy", "Control Center"],
              title: "Control Center", texts: controlSteps, pictures: ["iPhone-C1", "iPhone-C2", "iPhone-C3", "iPhone-C4", "iPhone-C5"], warning: false },
            { tag: "phone 17 home", idiom: "phone", version: 17, index: 0, options: ["Home", "StandBy"],
              title: "Home", texts: [homeStep1Before18].concat(homeSteps18.slice(1)), pictures: ["iPhone-H1", "iPhone-H2", "iPhone-H3", "iPhone-H4"], warning: true },
            { tag: "phone 17 no control center", idiom: "phone", version: 17, index: 2, options: ["Home", "StandBy"],
              title: "", texts: [], pictures: [], warning: false },
            { tag: "tablet 18 home", idiom: "tablet", version: 18, index: 0, options: ["Home", "Control Center"],
              title: "Home", texts: tabletHomeSteps18, pictures: ["iPad-HN1", "iPad-H2", "iPad-H3", "iPad-H4"], warning: true },
            { tag: "tablet 18 control center", idiom: "tablet", version: 18, index: 1, options: ["Home", "Control Center"],
              title: "Control Center", texts: controlSteps, pictures: ["iPad-C1", "iPad-C2", "iPad-C3", "iPad-C4", "iPad-C5"], warning: false },
            { tag: "tablet 17 home", idiom: "tablet", version: 17, index: 0, options: ["Home"],
              title: "Home", texts: [homeStep1Before18].concat(tabletHomeSteps18.slice(1)), pictures: ["iPad-H1", "iPad-H2", "iPad-H3", "iPad-H4"], warning: true },
            { tag: "tablet 18 no third page", idiom: "tablet", version: 18, index: 2, options: ["Home", "Control Center"],
              title: "", texts: [], pictures: [], warning: false },
        ]
    }

    function test_pages(data) {
        const window = startOn(data.idiom, data.version)
        const picker = openInstructions(window, data.index)
        compare(optionTexts(picker), data.options)
        compare(picker.switcherRow.visible, data.options.length >= 2)
        compare(findChild(window.form.item.topView.instructionsSheet.contentItem, "pageTitle").text, data.title)
        compare(stepTexts(picker), data.texts)
        compare(pictureNames(picker), data.pictures)
        const warningText = childNamed(picker, "restartWarning")
        compare(warningText.text, warning)
        compare(warningText.visible, data.warning)
        if (data.texts.length === 0)
            compare(picker.page, null)
    }

    // Scrolls the page until `item` is in view.
    function scrollTo(picker, item) {
        const area = picker.pageArea
        const top = item.mapToItem(area.contentItem, 0, 0).y
        area.contentY = Math.max(0, Math.min(top - 10, area.contentHeight - area.height))
        waitForRendering(area)
    }

    // Each picture is drawn, not an empty frame: a device with a screen of many colours.
    function checkDrawn(picker, picture) {
        verify(picture.screen, picture.name + " has a screen")
        verify(picture.width > 100 && picture.height > 100, picture.name + " has a size: " + picture.width + "x" + picture.height)
        verify(picture.height < picker.pageArea.height, picture.name + " fits the page area")
        scrollTo(picker, picture)
        const image = grabImage(picture)
        const colours = new Set()
        for (let x = 0; x < image.width; x += Math.max(1, Math.floor(image.width / 24)))
            for (let y = 0; y < image.height; y += Math.max(1, Math.floor(image.height / 24)))
                colours.add(image.pixel(x, y).toString())
        verify(colours.size >= 8, picture.name + " shows " + colours.size + " colours")
        return image
    }

    // A widget picture holds the real widget view: its keypad inside the picture, with the "=" key on the
    // orange gradient, and orange in the picture's pixels.
    function checkEqualsKey(picture, image) {
        const key = collect(picture, "key =").find(item => item.visible)
        verify(key, picture.name + " draws the keypad")
        verify(key.showsGradient, picture.name + " draws the = key on the gradient")
        const corner = key.mapToItem(picture, 0, 0)
        const far = key.mapToItem(picture, key.width, key.height)
        verify(corner.x >= 0 && corner.y >= 0 && far.x <= picture.width && far.y <= picture.height && far.x - corner.x > 2,
               picture.name + " shows its = key inside")
        let orange = 0
        for (let x = 0; x < image.width; x += 2)
            for (let y = 0; y < image.height; y += 2)
                if (image.red(x, y) > 220 && image.green(x, y) > 70 && image.green(x, y) < 170 && image.blue(x, y) < 60)
                    ++orange
        verify(orange >= 4, picture.name + " shows orange")
    }

    function test_picturesAreTheRealViews_data() {
        return [
            { tag: "phone home", idiom: "phone", index: 0, widgetPictures: ["iPhone-H3", "iPhone-H4"] },
            { tag: "phone standby", idiom: "phone", index: 1, widgetPictures: ["iPhone-S5", "iPhone-S6"] },
            { tag: "phone control center", idiom: "phone", index: 2, widgetPictures: [] },
            { tag: "tablet home", idiom: "tablet", index: 0, widgetPictures: ["iPad-H3", "iPad-H4"] },
            { tag: "tablet control center", idiom: "tablet", index: 1, widgetPictures: [] },
        ]
    }

    function test_picturesAreTheRealViews(data) {
        testSupport.setString("equation", "12+3")
        const window = startOn(data.idiom, 18)
        const picker = openInstructions(window, data.index)
        for (const step of steps(picker)) {
            if (step.image === "")
                continue
            const image = checkDrawn(picker, step.picture)
            if (data.widgetPictures.includes(step.image))
                checkEqualsKey(step.picture, image)
        }
        if (data.widgetPictures.length === 0) {
            // The last two Control Center pictures hold the real controls panel, its displays showing the calculation.
            const panels = collect(picker.page, "pictureControls")
            compare(panels.length, 2)
            for (const panel of panels) {
                compare(panel.model.keyControls.length, 20)
                compare(panel.model.displayControls.length, 2)
                verify(panel.model.active)
                compare(panel.model.displayControls[1].actionLabel, "12+3")
            }
        }
        // A picture takes no input: a tap on its "=" key leaves the calculation alone.
        const key = childNamed(picker.page, "key =")
        if (key) {
            scrollTo(picker, key)
            mouseClick(key)
            compare(testSupport.string("equation"), "12+3")
        }
    }

    function test_theSwitcherChangesPagesWithAGlide() {
        const window = startOn("phone", 18)
        const picker = openInstructions(window, 0)
        const row = picker.switcherRow
        verify(row.interactive, "three options scroll")
        verify(row.contentWidth > row.width)
        compare(row.contentX, 0)

        mouseClick(childNamed(row, "option StandBy"))
        compare(window.app.selector.selectedIndex, 1)
        verify(window.app.selector.withAnimation)
        compare(stepTexts(picker), standBySteps)
        verify(childNamed(picker, "restartWarning").visible)

        const controlCenter = childNamed(row, "option Control Center")
        mouseClick(controlCenter)
        compare(window.app.selector.selectedIndex, 2)
        compare(stepTexts(picker), controlSteps)
        verify(!childNamed(picker, "restartWarning").visible)
        // The row glides until the selected option is centred, or as far as the row goes.
        const centred = () => {
            const middle = controlCenter.mapToItem(row, controlCenter.width / 2, 0).x
            return Math.abs(middle - row.width / 2) < 1 || Math.abs(row.contentX - (row.contentWidth - row.width)) < 1
        }
        tryVerify(centred, 2000, "the selected option is centred")
        verify(row.contentX > 0)

        // Back to the start: StandBy is in view, then Home.
        mouseClick(childNamed(row, "option StandBy"))
        const home = childNamed(row, "option Home")
        tryVerify(() => home.mapToItem(row, 0, 0).x >= 0, 2000, "Home comes into view")
        mouseClick(home)
        compare(window.app.selector.selectedIndex, 0)
        tryCompare(row, "contentX", 0)
        compare(stepTexts(picker), homeSteps18)
    }

    function test_twoOptionsShareAFixedRow() {
        const window = startOn("tablet", 18)
        const picker = openInstructions(window, 0)
        const home = childNamed(picker.switcherRow, "option Home")
        const controlCenter = childNamed(picker.switcherRow, "option Control Center")
        verify(!picker.switcherRow.interactive)
        compare(home.width, controlCenter.width)
        verify(home.isSelected && !controlCenter.isSelected)
        mouseClick(controlCenter)
        verify(controlCenter.isSelected && !home.isSelected)
        compare(stepTexts(picker), controlSteps)
        // The tablet's pictures are the offered width ÷ 1.05.
        const picture = steps(picker)[0].picture
        fuzzyCompare(picture.width, (picker.pageArea.width - 40) / 1.05, 0.5)
    }

    function test_help_data() {
        return [
            { tag: "phone 18", idiom: "phone", version: 18,
              rows: ["Home Screen Widgets", "StandBy Widgets", "Control Center Widgets"], pages: [0, 1, 2] },
            { tag: "phone 17", idiom: "phone", version: 17, rows: ["Home Screen Widgets", "StandBy Widgets"], pages: [0, 1] },
            { tag: "tablet 18", idiom: "tablet", version: 18, rows: ["Home Screen Widgets", "Control Center Widgets"], pages: [0, 1] },
            { tag: "tablet 17", idiom: "tablet", version: 17, rows: ["Home Screen Widgets"], pages: [0] },
        ]
    }

    function openHelp(window, isIpad) {
        const sheet = createTemporaryObject(helpComponent, window.contentItem, { app: window.app, isIpad: isIpad })
        tryVerify(() => sheet.opened)
        return sheet.help
    }

    function test_help(data) {
        const window = startOn(data.idiom, data.version)
        const help = openHelp(window, data.idiom === "tablet")
        const sheets = help.instructionSheets
        for (let i = 0; i < data.rows.length; ++i) {
            const row = childNamed(help, "install " + data.rows[i])
            verify(row, data.rows[i])
            compare(row.text, data.rows[i])
            window.app.selector.selectedIndex = 5
            window.app.selector.withAnimation = true
            mouseClick(row)
            compare(window.app.selector.selectedIndex, data.pages[i])
            verify(!window.app.selector.withAnimation)
            const sheetIndex = data.rows[i] === "Home Screen Widgets" ? 0 : data.rows[i] === "StandBy Widgets" ? 1 : 2
            const sheet = sheets[sheetIndex]
            tryVerify(() => sheet.opened)
            compare(findChild(sheet.contentItem, "pageTitle").text,
                    data.rows[i] === "Home Screen Widgets" ? "Home" : data.rows[i] === "StandBy Widgets" ? "StandBy" : "Control Center")
            sheet.close()
            tryVerify(() => !sheet.visible)
            verify(!help.showingHomeInstructions && !help.showingStandByInstructions && !help.showingControlInstructions)
        }
        for (const absent of ["Home Screen Widgets", "StandBy Widgets", "Control Center Widgets"].filter(text => !data.rows.includes(text)))
            verify(!childNamed(help, "install " + absent), absent + " is absent")
    }

    // The way a user comes here: the gear, "Help Center", a row, then placing from its page.
    function test_fromTheSettingsSheetToAPlacement() {
        const window = harness.start({ startLink: "vobrel://settings" })
        const settingsSheet = window.form.item.topView.settingsSheet
        tryVerify(() => settingsSheet.opened)
        const settings = findChild(settingsSheet.contentItem, "settingsView")
        mouseClick(findChild(settingsSheet.contentItem, "helpCenterButton"))
        tryVerify(() => settings.helpSheet.opened)
        const help = settings.helpView
        compare(help.isIpad, false)
        mouseClick(childNamed(help, "install StandBy Widgets"))
        const sheet = help.instructionSheets[1]
        tryVerify(() => sheet.opened)
        const picker = findChild(sheet.contentItem, "instructionPages").item
        tryCompare(picker.page, "opacity", 1)
        compare(stepTexts(picker), standBySteps)
        const button = childNamed(picker.page, "place small")
        const placer = button.parent.parent.placer
        const before = placer.placements().length
        mouseClick(button)
        tryCompare(placer, "message", "Small widget placed. The widget host (vobrel-widgets) shows it.")
        compare(placer.placements().length, before + 1)
        compare(childNamed(picker.page, "placementMessage").text, "Small widget placed. The widget host (vobrel-widgets) shows it.")
        mouseClick(findChild(sheet.contentItem, "closeButton"))
        tryVerify(() => !sheet.visible)
        verify(settings.helpSheet.opened, "the help sheet stays open")
        compare(window.app.selector.selectedIndex, 1)
    }

    function test_theFixRowsShowTheSameAlert() {
        const window = startOn("phone", 18)
        const help = openHelp(window, false)
        for (const name of ["fix widget list", "fix empty widget"]) {
            const row = childNamed(help, name)
            window.app.selector.selectedIndex = 1
            mouseClick(row)
            tryVerify(() => help.alert.opened)
            compare(help.alert.title, "How To Fix")
            compare(childNamed(help.alert.contentItem, "alertMessage").text, "Please restart your iPhone or iPad.\nThis usually resolves issues.")
            compare(help.alert.header.horizontalAlignment, Text.AlignHCenter)
            compare(window.app.selector.selectedIndex, 1)
            verify(!help.showingHomeInstructions && !help.showingStandByInstructions && !help.showingControlInstructions)
            help.alert.accept()
            tryVerify(() => !help.alert.visible)
            verify(!help.isShowingAlert)
        }
        compare(childNamed(help, "fix widget list").text, "Zentaro doesn't show in the widget list")
        // On a phone the longer row wraps onto a second line instead of losing its end, and grows to hold it.
        const widgetList = childNamed(help, "fix widget list")
        const rowText = findChild(widgetList.contentItem, "rowText")
        tryVerify(() => rowText.lineCount === 2, 2000, "two lines: " + rowText.lineCount)
        verify(!rowText.truncated)
        verify(widgetList.height >= rowText.contentHeight + 20, widgetList.height + " holds " + rowText.contentHeight)
        compare(childNamed(help, "fix empty widget").text, "Empty widget (black/white)")
    }

    function test_placingFromAPage_data() {
        return [
            { tag: "phone home", idiom: "phone", version: 18, index: 0, buttons: ["small", "large"], press: "small" },
            { tag: "phone standby", idiom: "phone", version: 18, index: 1, buttons: ["small"], press: "small" },
            { tag: "phone control center", idiom: "phone", version: 18, index: 2, buttons: ["controls"], press: "controls" },
            { tag: "tablet home", idiom: "tablet", version: 18, index: 0, buttons: ["large"], press: "large" },
            { tag: "tablet control center", idiom: "tablet", version: 18, index: 1, buttons: ["controls"], press: "controls" },
            { tag: "tablet 17 home", idiom: "tablet", version: 17, index: 0, buttons: ["large"], press: "large" },
        ]
    }

    function test_placingFromAPage(data) {
        const window = startOn(data.idiom, data.version)
        const picker = openInstructions(window, data.index)
        for (const kind of ["small", "large", "controls"])
            compare(childNamed(picker.page, "place " + kind) !== null, data.buttons.includes(kind), kind)
        // Secondary actions: side by side on one line, on a faint tint rather than the selected page's pill.
        const buttons = data.buttons.map(kind => childNamed(picker.page, "place " + kind))
        for (const shown of buttons) {
            compare(shown.y, buttons[0].y)
            verify(shown.background.color.a < 0.5, "a faint tint: " + shown.background.color)
        }
        const button = childNamed(picker.page, "place " + data.press)
        const placer = button.parent.parent.placer
        const before = placer.placements().filter(kind => kind === data.press).length
        mouseClick(button)
        tryVerify(() => placer.message !== "", 5000, "the placement was answered")
        verify(placer.lastPlaced, placer.message)
        compare(childNamed(picker.page, "placementMessage").text, placer.message)
        const after = placer.placements()
        // Widgets may be placed again and again; the panel is placed once.
        compare(after.filter(kind => kind === data.press).length, data.press === "controls" ? 1 : before + 1)
    }
    // A desktop's first start welcomes it with what Zentaro offers here; its help describes this desktop, with
    // pictures of the real windows, and places only what a desktop shows.
    function test_aDesktopIsWelcomedAndHelpedWithItsOwnPage() {
        testSupport.removeKey("launchCount")
        const window = harness.start({ idiom: "tablet", width: 1200, height: 800, sharesScreen: false,
                                       isDesktop: true })
        const sheet = window.form.item.topView.instructionsSheet
        tryVerify(() => sheet.opened)
        compare(sheet.title, "Welcome to Zentaro")
        const title = findChild(sheet.contentItem, "pageTitle")
        tryVerify(() => title.text === "Zentaro on This Desktop")
        for (const kind of ["small", "large", "controls"])
            compare(findChild(sheet.contentItem, "place " + kind) !== null, kind !== "small", kind)

        // The pictures are the ones taken from the desktop, loaded whole.
        const pictures = collect(sheet.contentItem, "desktopPicture").filter(picture => picture.visible)
        compare(pictures.length, 2)
        for (const picture of pictures) {
            tryVerify(() => picture.status === Image.Ready, 5000, String(picture.source))
            verify(picture.sourceSize.width > 300 && picture.height > 0, String(picture.source))
        }

        // The panel is started at login from here; the button then says so.
        const login = findChild(sheet.contentItem, "panelAtLogin")
        compare(login.text, "Start the Panel at Login")
        mouseClick(login)
        tryCompare(login, "text", "The Panel Starts at Login")
        verify(testSupport.hasAutostartEntry("vobrel-today"))

        // Closed, the welcome is over: the help button shows the same page as this desktop's help.
        window.app.showingInstructions = false
        tryVerify(() => !sheet.opened)
        window.app.showHelp()
        tryVerify(() => sheet.opened)
        compare(sheet.title, "Zentaro on This Desktop")
    }
}
