<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AddWidgetsWindow</name>
    <message>
        <source>Add Widgets</source>
        <translation>Widgets hinzufügen</translation>
    </message>
    <message>
        <source>Large Widget</source>
        <translation>Großes Widget</translation>
    </message>
    <message>
        <source>Small Widget</source>
        <translation>Kleines Widget</translation>
    </message>
    <message>
        <source>Controls Panel</source>
        <translation>Bedienfeld</translation>
    </message>
    <message>
        <source>Switches for the keys and the result, in a panel of their own.</source>
        <translation>Schalter für die Tasten und das Ergebnis, in einem eigenen Feld.</translation>
    </message>
    <message>
        <source>The whole calculator, with its keys and its result.</source>
        <translation>Der ganze Rechner, mit seinen Tasten und seinem Ergebnis.</translation>
    </message>
    <message>
        <source>Widgets stay on your desktop, below your windows, and work on the same calculation as the app. Drag one by its frame to move it; right-click it for its menu, where it can be removed.</source>
        <translation>Widgets bleiben auf Ihrem Schreibtisch unter Ihren Fenstern und rechnen mit derselben Berechnung wie die App. Ziehen Sie ein Widget an seinem Rand, um es zu verschieben; ein Rechtsklick öffnet sein Menü, in dem es sich entfernen lässt.</translation>
    </message>
    <message>
        <source>Preview of the %1</source>
        <translation>Vorschau: %1</translation>
    </message>
    <message>
        <source>Place %1</source>
        <translation>%1 platzieren</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platzieren</translation>
    </message>
    <message>
        <source>Placed on your desktop.</source>
        <translation>Auf Ihrem Schreibtisch platziert.</translation>
    </message>
    <message>
        <source>Start Widgets at Login</source>
        <translation>Widgets bei Anmeldung starten</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>AppAlert</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>Zentaro Widgets</source>
        <translation>Zentaro-Widgets</translation>
    </message>
    <message>
        <source>Shows your Zentaro widgets on the desktop</source>
        <translation>Zeigt Ihre Zentaro-Widgets auf dem Schreibtisch</translation>
    </message>
    <message>
        <source>Zentaro Today</source>
        <translation>Zentaro Heute</translation>
    </message>
    <message>
        <source>Calculate from the notification area</source>
        <translation>Rechnen aus dem Benachrichtigungsbereich</translation>
    </message>
</context>
<context>
    <name>ButtonsSection</name>
    <message>
        <source>Buttons</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Haptics</source>
        <translation>Haptik</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Töne</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>CalculationSection</name>
    <message>
        <source>Calculation</source>
        <translation>Berechnung</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Nachkommastellen</translation>
    </message>
    <message>
        <source>Fewer Decimals</source>
        <translation>Weniger Nachkommastellen</translation>
    </message>
    <message>
        <source>More Decimals</source>
        <translation>Mehr Nachkommastellen</translation>
    </message>
</context>
<context>
    <name>CalculatorDisplayView</name>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>ControlCenterSteps</name>
    <message>
        <source>1. From the Home or Lock Screen, swipe down from the top-right corner to open the Control Center, then tap + button from the top-left corner of the control center.</source>
        <translation>1. Wischen Sie auf dem Home- oder Sperrbildschirm von der oberen rechten Ecke nach unten, um das Kontrollzentrum zu öffnen, und tippen Sie dann oben links im Kontrollzentrum auf die Taste „+“.</translation>
    </message>
    <message>
        <source>2. Tap Add a Control.</source>
        <translation>2. Tippen Sie auf „Steuerelement hinzufügen“.</translation>
    </message>
    <message>
        <source>3. Go to Zentaro section.</source>
        <translation>3. Gehen Sie zum Abschnitt „Zentaro“.</translation>
    </message>
    <message>
        <source>4. Start by adding Display Result and Display Expression widget to the empty control center page. Then, expand the widgets to view the result and expression, followed by adding the rest of the widgets.</source>
        <translation>4. Fügen Sie zuerst die Widgets „Ergebnis anzeigen“ und „Ausdruck anzeigen“ zur leeren Seite des Kontrollzentrums hinzu. Vergrößern Sie die Widgets dann, um Ergebnis und Ausdruck zu sehen, und fügen Sie anschließend die übrigen Widgets hinzu.</translation>
    </message>
    <message>
        <source>5. Tap on the empty area to finish. You can perform calculations by tapping the buttons on the control center page and use the Result and Expression widgets to view your calculation result or expression.</source>
        <translation>5. Tippen Sie zum Abschließen auf eine freie Stelle. Sie können nun rechnen, indem Sie auf die Tasten der Kontrollzentrum-Seite tippen, und mit den Widgets „Ergebnis“ und „Ausdruck“ das Ergebnis oder den Ausdruck Ihrer Rechnung ansehen.</translation>
    </message>
    <message>
        <source>Note: Due to Control Center widget limitations, the result and expression won&apos;t display in real-time. Please tap the Expression and Result widgets to view the input or output.</source>
        <translation>Hinweis: Wegen der Einschränkungen von Kontrollzentrum-Widgets werden Ergebnis und Ausdruck nicht in Echtzeit angezeigt. Tippen Sie auf die Widgets „Ausdruck“ und „Ergebnis“, um Eingabe oder Ausgabe zu sehen.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Display Result</source>
        <translation>Ergebnis anzeigen</translation>
    </message>
    <message>
        <source>Display Expression</source>
        <translation>Ausdruck anzeigen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Ausdruck</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Geteilt durch</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Eins</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Plus/Minus</source>
        <translation>Plus/Minus</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>Decimal Separator</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Gleich</translation>
    </message>
</context>
<context>
    <name>DesktopInstructionsView</name>
    <message>
        <source>Zentaro on This Desktop</source>
        <translation>Zentaro auf diesem Desktop</translation>
    </message>
    <message>
        <source>Zentaro is more than this window. On this desktop it also gives you:</source>
        <translation>Zentaro ist mehr als dieses Fenster. Auf diesem Desktop bietet es Ihnen außerdem:</translation>
    </message>
    <message>
        <source>Widgets on your desktop</source>
        <translation>Widgets auf Ihrem Desktop</translation>
    </message>
    <message>
        <source>A whole calculator that stays on your desktop, below your windows, and a panel of switches for its keys.</source>
        <translation>Einen vollständigen Rechner, der unter Ihren Fenstern auf dem Desktop bleibt, und ein Bedienfeld mit Schaltern für seine Tasten.</translation>
    </message>
    <message>
        <source>A panel behind the icon in the notification area</source>
        <translation>Ein Panel hinter dem Symbol im Benachrichtigungsbereich</translation>
    </message>
    <message>
        <source>Zentaro Today opens over whatever you are doing, and closes again when you click elsewhere.</source>
        <translation>Zentaro Today öffnet sich über allem, woran Sie gerade arbeiten, und schließt sich wieder, wenn Sie woanders klicken.</translation>
    </message>
    <message>
        <source>One calculation everywhere</source>
        <translation>Eine Rechnung überall</translation>
    </message>
    <message>
        <source>This window, the widgets, the panel and the zentaro command share one calculation and one history: go on where you left off.</source>
        <translation>Dieses Fenster, die Widgets, das Panel und der Befehl zentaro teilen eine Rechnung und einen Verlauf: Machen Sie dort weiter, wo Sie aufgehört haben.</translation>
    </message>
    <message>
        <source>Sums from your desktop&apos;s search</source>
        <translation>Rechnungen aus der Desktop-Suche</translation>
    </message>
    <message>
        <source>Type a sum into the desktop&apos;s search and its result shows there, ready to copy.</source>
        <translation>Geben Sie eine Rechnung in die Suche des Desktops ein, und das Ergebnis erscheint dort, bereit zum Kopieren.</translation>
    </message>
    <message>
        <source>The Panel Starts at Login</source>
        <translation>Das Panel startet bei der Anmeldung</translation>
    </message>
    <message>
        <source>Start the Panel at Login</source>
        <translation>Panel bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Widgets on This Desktop</source>
        <translation>Widgets auf diesem Desktop</translation>
    </message>
    <message>
        <source>1. Choose a Place button above, or open Zentaro Widgets from your applications and choose Place. The widget shows at once, and from then on at every login.</source>
        <translation>1. Wählen Sie oben eine der Schaltflächen zum Platzieren, oder öffnen Sie Zentaro Widgets aus Ihren Anwendungen und wählen Sie „Platzieren“. Das Widget erscheint sofort und von da an bei jeder Anmeldung.</translation>
    </message>
    <message>
        <source>A large widget and the controls panel at the top left of a desktop</source>
        <translation>Ein großes Widget und das Bedienfeld oben links auf einem Desktop</translation>
    </message>
    <message>
        <source>2. To move a widget, drag it by its frame, outside its keys. It opens where you left it at your next login.</source>
        <translation>2. Um ein Widget zu verschieben, ziehen Sie es an seinem Rahmen außerhalb der Tasten. Bei der nächsten Anmeldung erscheint es dort, wo Sie es gelassen haben.</translation>
    </message>
    <message>
        <source>3. Right-click a widget&apos;s frame for its menu, or press Shift+F10 when it has the keyboard: open Zentaro, change how every widget is drawn, or remove this widget with Remove Widget.</source>
        <translation>3. Klicken Sie mit der rechten Maustaste auf den Rahmen eines Widgets, oder drücken Sie Umschalt+F10, wenn es die Tastatur hat, um sein Menü zu öffnen: Öffnen Sie Zentaro, ändern Sie die Darstellung aller Widgets, oder entfernen Sie dieses Widget mit „Widget entfernen“.</translation>
    </message>
    <message>
        <source>A large widget with its menu open: Open Zentaro, the ways of drawing the widgets, and Remove Widget</source>
        <translation>Ein großes Widget mit geöffnetem Menü: Zentaro öffnen, die Darstellungen der Widgets und Widget entfernen</translation>
    </message>
    <message>
        <source>4. Click a widget to type into it from the keyboard; it gives the keyboard back when you click elsewhere.</source>
        <translation>4. Klicken Sie auf ein Widget, um darin mit der Tastatur zu tippen; es gibt die Tastatur wieder ab, wenn Sie woanders klicken.</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Bild: %1</translation>
    </message>
</context>
<context>
    <name>DisplayMenu</name>
    <message>
        <source>Copy Result</source>
        <translation>Ergebnis kopieren</translation>
    </message>
    <message>
        <source>Copy Expression</source>
        <translation>Ausdruck kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Insert Result</source>
        <translation>Ergebnis einsetzen</translation>
    </message>
    <message>
        <source>Insert Expression</source>
        <translation>Ausdruck einsetzen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>EquationLine</name>
    <message>
        <source>Expression</source>
        <translation>Ausdruck</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Control Center</source>
        <translation>Kontrollzentrum</translation>
    </message>
    <message>
        <source>StandBy</source>
        <translation>StandBy</translation>
    </message>
    <message>
        <source>Home Screen Widgets</source>
        <translation>Widgets für den Home-Bildschirm</translation>
    </message>
    <message>
        <source>StandBy Widgets</source>
        <translation>StandBy-Widgets</translation>
    </message>
    <message>
        <source>Control Center Widgets</source>
        <translation>Widgets für das Kontrollzentrum</translation>
    </message>
</context>
<context>
    <name>HelpView</name>
    <message>
        <source>Help Center</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>How To Install</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>How To Fix</source>
        <translation>Problembehebung</translation>
    </message>
    <message>
        <source>Zentaro doesn&apos;t show in the widget list</source>
        <translation>Zentaro fehlt in der Widget-Liste</translation>
    </message>
    <message>
        <source>Empty widget (black/white)</source>
        <translation>Leeres Widget (schwarz/weiß)</translation>
    </message>
    <message>
        <source>Please restart your iPhone or iPad.
This usually resolves issues.</source>
        <translation>Bitte starten Sie Ihr iPhone oder iPad neu.
Das behebt das Problem meistens.</translation>
    </message>
</context>
<context>
    <name>HelpWidgetPlacer</name>
    <message>
        <source>Small widget placed.</source>
        <translation>Kleines Widget platziert.</translation>
    </message>
    <message>
        <source>Large widget placed.</source>
        <translation>Großes Widget platziert.</translation>
    </message>
    <message>
        <source>Controls panel placed.</source>
        <translation>Bedienfeld platziert.</translation>
    </message>
    <message>
        <source>The widget host (vobrel-widgets) shows it.</source>
        <translation>Das Widget-Programm (vobrel-widgets) zeigt es an.</translation>
    </message>
    <message>
        <source>Not placed: %1.</source>
        <translation>Nicht platziert: %1.</translation>
    </message>
    <message>
        <source>Not placed: the placement could not be stored.</source>
        <translation>Nicht platziert: Die Platzierung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Not placed: %1</source>
        <translation>Nicht platziert: %1</translation>
    </message>
    <message>
        <source>Not placed: there is no widget named &quot;%1&quot;.</source>
        <translation>Nicht platziert: Es gibt kein Widget namens „%1“.</translation>
    </message>
</context>
<context>
    <name>HistoryEntry</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>HistorySection</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Save History</source>
        <translation>Verlauf speichern</translation>
    </message>
    <message>
        <source>Delete All History</source>
        <translation>Gesamten Verlauf löschen</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>You cannot undo this action</source>
        <translation>Dies kann nicht rückgängig gemacht werden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>IPadHomeScreenView</name>
    <message>
        <source>1. From the Home Screen, touch and hold an empty area until the apps jiggle, then tap the + button in the upper-left corner, followed by the Add Widget button.</source>
        <translation>1. Berühren und halten Sie auf dem Home-Bildschirm eine freie Stelle, bis die Apps wackeln, und tippen Sie dann oben links auf die Taste „+“ und danach auf „Widget hinzufügen“.</translation>
    </message>
    <message>
        <source>1. From the Home Screen, touch and hold a widget or an empty area until the apps jiggle, then tap the + button in the upper-left corner.</source>
        <translation>1. Berühren und halten Sie auf dem Home-Bildschirm ein Widget oder eine freie Stelle, bis die Apps wackeln, und tippen Sie dann oben links auf die Taste „+“.</translation>
    </message>
    <message>
        <source>2. Select Zentaro</source>
        <translation>2. Wählen Sie Zentaro aus</translation>
    </message>
    <message>
        <source>3. Choose a widget size, then tap Add Widget.</source>
        <translation>3. Wählen Sie eine Widget-Größe und tippen Sie dann auf „Widget hinzufügen“.</translation>
    </message>
    <message>
        <source>4. Tap Done</source>
        <translation>4. Tippen Sie auf „Fertig“</translation>
    </message>
</context>
<context>
    <name>IPhoneHomeScreenView</name>
    <message>
        <source>1. From the Home Screen, touch and hold an empty area until the apps jiggle, then tap the Edit button in the upper-left corner, followed by the Add Widget button.</source>
        <translation>1. Berühren und halten Sie auf dem Home-Bildschirm eine freie Stelle, bis die Apps wackeln, und tippen Sie dann oben links auf „Bearbeiten“ und danach auf „Widget hinzufügen“.</translation>
    </message>
    <message>
        <source>1. From the Home Screen, touch and hold a widget or an empty area until the apps jiggle, then tap the + button in the upper-left corner.</source>
        <translation>1. Berühren und halten Sie auf dem Home-Bildschirm ein Widget oder eine freie Stelle, bis die Apps wackeln, und tippen Sie dann oben links auf die Taste „+“.</translation>
    </message>
    <message>
        <source>2. Select Zentaro</source>
        <translation>2. Wählen Sie Zentaro aus</translation>
    </message>
    <message>
        <source>3. Choose a widget size, then tap Add Widget.</source>
        <translation>3. Wählen Sie eine Widget-Größe und tippen Sie dann auf „Widget hinzufügen“.</translation>
    </message>
    <message>
        <source>4. Tap Done.</source>
        <translation>4. Tippen Sie auf „Fertig“.</translation>
    </message>
</context>
<context>
    <name>IPhoneStandbyModeView</name>
    <message>
        <source>1. Connect you iPhone to power via MagSafe or Charging cable.</source>
        <translation>1. Schließen Sie Ihr iPhone über MagSafe oder ein Ladekabel an den Strom an.</translation>
    </message>
    <message>
        <source>2. Place your iPhone in landscape orientation.</source>
        <translation>2. Legen Sie Ihr iPhone quer hin.</translation>
    </message>
    <message>
        <source>3. Touch and hold a widget until the widgets jiggle, then tap the + button in the upper-left corner.</source>
        <translation>3. Berühren und halten Sie ein Widget, bis die Widgets wackeln, und tippen Sie dann oben links auf die Taste „+“.</translation>
    </message>
    <message>
        <source>4. Select Zentaro.</source>
        <translation>4. Wählen Sie Zentaro aus.</translation>
    </message>
    <message>
        <source>5. Tap Add Widget.</source>
        <translation>5. Tippen Sie auf „Widget hinzufügen“.</translation>
    </message>
    <message>
        <source>6. Tap Done.</source>
        <translation>6. Tippen Sie auf „Fertig“.</translation>
    </message>
</context>
<context>
    <name>InstructionPicture</name>
    <message>
        <source>a tablet</source>
        <translation>eines Tablets</translation>
    </message>
    <message>
        <source>a phone</source>
        <translation>eines Telefons</translation>
    </message>
    <message>
        <source>Picture: the home screen of %1 being edited</source>
        <translation>Bild: der Home-Bildschirm %1 beim Bearbeiten</translation>
    </message>
    <message>
        <source>Picture: the widget gallery of %1</source>
        <translation>Bild: die Widget-Galerie %1</translation>
    </message>
    <message>
        <source>Picture: a phone charging on its side</source>
        <translation>Bild: ein quer liegendes Telefon, das lädt</translation>
    </message>
    <message>
        <source>Picture: StandBy on a phone on its side</source>
        <translation>Bild: StandBy auf einem quer liegenden Telefon</translation>
    </message>
    <message>
        <source>Picture: the Control Center of %1</source>
        <translation>Bild: das Kontrollzentrum %1</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>InstructionsView</name>
    <message>
        <source>Install Widgets</source>
        <translation>Widgets installieren</translation>
    </message>
    <message>
        <source>Welcome to Zentaro</source>
        <translation>Willkommen bei Zentaro</translation>
    </message>
    <message>
        <source>Zentaro on This Desktop</source>
        <translation>Zentaro auf diesem Desktop</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>All Clear</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Decimal Comma</source>
        <translation>Dezimalkomma</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Dezimalpunkt</translation>
    </message>
    <message>
        <source>Decimal Separator</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Geteilt durch</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Change Sign</source>
        <translation>Vorzeichen wechseln</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Gleich</translation>
    </message>
</context>
<context>
    <name>LargeCalculatorView</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
</context>
<context>
    <name>LargeTopView</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PictureControlCenter</name>
    <message>
        <source>Add a Control</source>
        <translation>Steuerelement hinzufügen</translation>
    </message>
    <message>
        <source>Search Controls</source>
        <translation>Steuerelemente suchen</translation>
    </message>
</context>
<context>
    <name>PictureHomeScreen</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Add Widget</source>
        <translation>Widget hinzufügen</translation>
    </message>
    <message>
        <source>Edit Pages</source>
        <translation>Seiten bearbeiten</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>PictureStandBy</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>PictureWidgetGallery</name>
    <message>
        <source>Search Widgets</source>
        <translation>Widgets suchen</translation>
    </message>
    <message>
        <source>Add Widget</source>
        <translation>Widget hinzufügen</translation>
    </message>
</context>
<context>
    <name>PlacementRefusal</name>
    <message numerus="yes">
        <source>%n widgets are placed, the most a host shows</source>
        <translation>
            <numerusform>%n Widget ist platziert, mehr zeigt das Widget-Programm nicht</numerusform>
            <numerusform>%n Widgets sind platziert, mehr zeigt das Widget-Programm nicht</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>App &amp; Widgets</source>
        <translation>App und Widgets</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>Fehler melden</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>Kein E-Mail-Programm</translation>
    </message>
    <message>
        <source>No mail program is set up to send the report. Please write to %1 with this text:</source>
        <translation>Es ist kein E-Mail-Programm zum Senden des Berichts eingerichtet. Bitte schreiben Sie mit diesem Text an %1:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Review This App</source>
        <translation>Diese App bewerten</translation>
    </message>
    <message>
        <source>Our Apps</source>
        <translation>Unsere Apps</translation>
    </message>
</context>
<context>
    <name>StoreUnavailableWindow</name>
    <message>
        <source>Zentaro cannot open its data</source>
        <translation>Zentaro kann seine Daten nicht öffnen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>TodayCalculatorView</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
</context>
<context>
    <name>TodayPanelWindow</name>
    <message>
        <source>Zentaro Today</source>
        <translation>Zentaro Heute</translation>
    </message>
    <message>
        <source>Zentaro</source>
        <translation>Zentaro</translation>
    </message>
    <message>
        <source>Keep Open</source>
        <translation>Geöffnet lassen</translation>
    </message>
    <message>
        <source>Show Less</source>
        <translation>Weniger anzeigen</translation>
    </message>
    <message>
        <source>Show More</source>
        <translation>Mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>TopView</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>TopViewSheets</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Install Widgets</source>
        <translation>Widgets installieren</translation>
    </message>
    <message>
        <source>Feature Unavailable</source>
        <translation>Funktion nicht verfügbar</translation>
    </message>
    <message>
        <source>This feature is available on iOS 18 and above. Please update your device to use the Control Center widget.</source>
        <translation>Diese Funktion ist ab iOS 18 verfügbar. Bitte aktualisieren Sie Ihr Gerät, um das Kontrollzentrum-Widget zu verwenden.</translation>
    </message>
    <message>
        <source>Welcome to Zentaro</source>
        <translation>Willkommen bei Zentaro</translation>
    </message>
    <message>
        <source>Zentaro on This Desktop</source>
        <translation>Zentaro auf diesem Desktop</translation>
    </message>
</context>
<context>
    <name>WidgetMenu</name>
    <message>
        <source>Widget Menu</source>
        <translation>Widget-Menü</translation>
    </message>
    <message>
        <source>Full Color</source>
        <translation>Vollfarbig</translation>
    </message>
    <message>
        <source>Accented</source>
        <translation>Akzentuiert</translation>
    </message>
    <message>
        <source>Vibrant</source>
        <translation>Lebhaft</translation>
    </message>
    <message>
        <source>Open Zentaro</source>
        <translation>Zentaro öffnen</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>Widget entfernen</translation>
    </message>
</context>
<context>
    <name>WidgetPlacementRow</name>
    <message>
        <source>Place Small Widget</source>
        <translation>Kleines Widget platzieren</translation>
    </message>
    <message>
        <source>Place Large Widget</source>
        <translation>Großes Widget platzieren</translation>
    </message>
    <message>
        <source>Place Controls Panel</source>
        <translation>Bedienfeld platzieren</translation>
    </message>
</context>
<context>
    <name>WidgetWindow</name>
    <message>
        <source>Zentaro — Controls Panel</source>
        <translation>Zentaro — Bedienfeld</translation>
    </message>
    <message>
        <source>Zentaro — Large Widget</source>
        <translation>Zentaro — Großes Widget</translation>
    </message>
    <message>
        <source>Zentaro — Small Widget</source>
        <translation>Zentaro — Kleines Widget</translation>
    </message>
</context>
<context>
    <name>zentaro::app::SettingsModel</name>
    <message>
        <source>The settings could not be read.</source>
        <translation>Die Einstellungen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The setting was not saved.</source>
        <translation>Die Einstellung wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The history was not deleted.</source>
        <translation>Der Verlauf wurde nicht gelöscht.</translation>
    </message>
</context>
<context>
    <name>zentaro::app::VobrelApp</name>
    <message>
        <source>The settings could not be read.</source>
        <translation>Die Einstellungen konnten nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>zentaro::keypad::KeyPress</name>
    <message>
        <source>The key was not saved.</source>
        <translation>Die Taste wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The calculation was not finished.</source>
        <translation>Die Berechnung wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>This calculation was not saved in the history.</source>
        <translation>Diese Berechnung wurde nicht im Verlauf gespeichert.</translation>
    </message>
</context>
<context>
    <name>zentaro::search::KRunnerRunner</name>
    <message>
        <source>Copy result</source>
        <translation>Ergebnis kopieren</translation>
    </message>
</context>
<context>
    <name>zentaro::todayhost::TodayTray</name>
    <message>
        <source>Show Calculator</source>
        <translation>Rechner anzeigen</translation>
    </message>
    <message>
        <source>Open Zentaro</source>
        <translation>Zentaro öffnen</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Bei Anmeldung starten</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Zentaro</source>
        <translation>Zentaro</translation>
    </message>
</context>
<context>
    <name>zentaro::widgethost::AddWidgetsOffer</name>
    <message>
        <source>There is no such widget.</source>
        <translation>Dieses Widget gibt es nicht.</translation>
    </message>
    <message>
        <source>The widget could not be placed: its place could not be stored.</source>
        <translation>Das Widget konnte nicht platziert werden: Sein Platz konnte nicht gespeichert werden.</translation>
    </message>
</context>
</TS>
