<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AddWidgetsWindow</name>
    <message>
        <source>Add Widgets</source>
        <translation>Añadir widgets</translation>
    </message>
    <message>
        <source>Large Widget</source>
        <translation>Widget grande</translation>
    </message>
    <message>
        <source>Small Widget</source>
        <translation>Widget pequeño</translation>
    </message>
    <message>
        <source>Controls Panel</source>
        <translation>Panel de controles</translation>
    </message>
    <message>
        <source>Switches for the keys and the result, in a panel of their own.</source>
        <translation>Botones para las teclas y el resultado, en un panel propio.</translation>
    </message>
    <message>
        <source>The whole calculator, with its keys and its result.</source>
        <translation>La calculadora completa, con sus teclas y su resultado.</translation>
    </message>
    <message>
        <source>Widgets stay on your desktop, below your windows, and work on the same calculation as the app. Drag one by its frame to move it; right-click it for its menu, where it can be removed.</source>
        <translation>Los widgets permanecen en su escritorio, debajo de sus ventanas, y trabajan con el mismo cálculo que la app. Arrastre un widget por su borde para moverlo; haga clic derecho en él para abrir su menú, donde puede quitarlo.</translation>
    </message>
    <message>
        <source>Preview of the %1</source>
        <translation>Vista previa: %1</translation>
    </message>
    <message>
        <source>Place %1</source>
        <translation>Colocar %1</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Colocar</translation>
    </message>
    <message>
        <source>Placed on your desktop.</source>
        <translation>Colocado en su escritorio.</translation>
    </message>
    <message>
        <source>Start Widgets at Login</source>
        <translation>Abrir los widgets al iniciar sesión</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>AppAlert</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>Zentaro Widgets</source>
        <translation>Widgets de Zentaro</translation>
    </message>
    <message>
        <source>Shows your Zentaro widgets on the desktop</source>
        <translation>Muestra sus widgets de Zentaro en el escritorio</translation>
    </message>
    <message>
        <source>Zentaro Today</source>
        <translation>Zentaro Hoy</translation>
    </message>
    <message>
        <source>Calculate from the notification area</source>
        <translation>Calcule desde el área de notificación</translation>
    </message>
</context>
<context>
    <name>ButtonsSection</name>
    <message>
        <source>Buttons</source>
        <translation>Botones</translation>
    </message>
    <message>
        <source>Haptics</source>
        <translation>Vibración</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sonidos</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>CalculationSection</name>
    <message>
        <source>Calculation</source>
        <translation>Cálculo</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Decimales</translation>
    </message>
    <message>
        <source>Fewer Decimals</source>
        <translation>Menos decimales</translation>
    </message>
    <message>
        <source>More Decimals</source>
        <translation>Más decimales</translation>
    </message>
</context>
<context>
    <name>CalculatorDisplayView</name>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
</context>
<context>
    <name>ControlCenterSteps</name>
    <message>
        <source>1. From the Home or Lock Screen, swipe down from the top-right corner to open the Control Center, then tap + button from the top-left corner of the control center.</source>
        <translation>1. En la pantalla de inicio o la pantalla bloqueada, deslice hacia abajo desde la esquina superior derecha para abrir el centro de control y, a continuación, toque el botón + de la esquina superior izquierda del centro de control.</translation>
    </message>
    <message>
        <source>2. Tap Add a Control.</source>
        <translation>2. Toque «Añadir un control».</translation>
    </message>
    <message>
        <source>3. Go to Zentaro section.</source>
        <translation>3. Vaya a la sección Zentaro.</translation>
    </message>
    <message>
        <source>4. Start by adding Display Result and Display Expression widget to the empty control center page. Then, expand the widgets to view the result and expression, followed by adding the rest of the widgets.</source>
        <translation>4. Empiece añadiendo los widgets Mostrar resultado y Mostrar expresión a la página vacía del centro de control. Después, amplíe los widgets para ver el resultado y la expresión y, por último, añada el resto de widgets.</translation>
    </message>
    <message>
        <source>5. Tap on the empty area to finish. You can perform calculations by tapping the buttons on the control center page and use the Result and Expression widgets to view your calculation result or expression.</source>
        <translation>5. Toque la zona vacía para terminar. Puede hacer cálculos tocando los botones de la página del centro de control y usar los widgets Resultado y Expresión para ver el resultado o la expresión de su cálculo.</translation>
    </message>
    <message>
        <source>Note: Due to Control Center widget limitations, the result and expression won&apos;t display in real-time. Please tap the Expression and Result widgets to view the input or output.</source>
        <translation>Nota: debido a las limitaciones de los widgets del centro de control, el resultado y la expresión no se muestran en tiempo real. Toque los widgets Expresión y Resultado para ver la entrada o la salida.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Display Result</source>
        <translation>Mostrar resultado</translation>
    </message>
    <message>
        <source>Display Expression</source>
        <translation>Mostrar expresión</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expresión</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Siete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Ocho</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nueve</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Uno</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Plus/Minus</source>
        <translation>Más/Menos</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Cero</translation>
    </message>
    <message>
        <source>Decimal Separator</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Igual</translation>
    </message>
</context>
<context>
    <name>DesktopInstructionsView</name>
    <message>
        <source>Zentaro on This Desktop</source>
        <translation>Zentaro en este escritorio</translation>
    </message>
    <message>
        <source>Zentaro is more than this window. On this desktop it also gives you:</source>
        <translation>Zentaro es más que esta ventana. En este escritorio también le ofrece:</translation>
    </message>
    <message>
        <source>Widgets on your desktop</source>
        <translation>Widgets en su escritorio</translation>
    </message>
    <message>
        <source>A whole calculator that stays on your desktop, below your windows, and a panel of switches for its keys.</source>
        <translation>Una calculadora completa que permanece en su escritorio, debajo de sus ventanas, y un panel de botones para sus teclas.</translation>
    </message>
    <message>
        <source>A panel behind the icon in the notification area</source>
        <translation>Un panel tras el icono del área de notificación</translation>
    </message>
    <message>
        <source>Zentaro Today opens over whatever you are doing, and closes again when you click elsewhere.</source>
        <translation>Zentaro Today se abre sobre lo que esté haciendo y se cierra de nuevo al hacer clic en otro lugar.</translation>
    </message>
    <message>
        <source>One calculation everywhere</source>
        <translation>Un solo cálculo en todas partes</translation>
    </message>
    <message>
        <source>This window, the widgets, the panel and the zentaro command share one calculation and one history: go on where you left off.</source>
        <translation>Esta ventana, los widgets, el panel y la orden zentaro comparten un solo cálculo y un solo historial: continúe donde lo dejó.</translation>
    </message>
    <message>
        <source>Sums from your desktop&apos;s search</source>
        <translation>Cálculos desde la búsqueda del escritorio</translation>
    </message>
    <message>
        <source>Type a sum into the desktop&apos;s search and its result shows there, ready to copy.</source>
        <translation>Escriba un cálculo en la búsqueda del escritorio y su resultado aparecerá allí, listo para copiar.</translation>
    </message>
    <message>
        <source>The Panel Starts at Login</source>
        <translation>El panel se abre al iniciar sesión</translation>
    </message>
    <message>
        <source>Start the Panel at Login</source>
        <translation>Abrir el panel al iniciar sesión</translation>
    </message>
    <message>
        <source>Widgets on This Desktop</source>
        <translation>Widgets en este escritorio</translation>
    </message>
    <message>
        <source>1. Choose a Place button above, or open Zentaro Widgets from your applications and choose Place. The widget shows at once, and from then on at every login.</source>
        <translation>1. Elija uno de los botones Colocar de arriba, o abra Zentaro Widgets desde sus aplicaciones y elija Colocar. El widget aparece al instante y, desde entonces, en cada inicio de sesión.</translation>
    </message>
    <message>
        <source>A large widget and the controls panel at the top left of a desktop</source>
        <translation>Un widget grande y el panel de controles arriba a la izquierda de un escritorio</translation>
    </message>
    <message>
        <source>2. To move a widget, drag it by its frame, outside its keys. It opens where you left it at your next login.</source>
        <translation>2. Para mover un widget, arrástrelo por su marco, fuera de sus teclas. Se abrirá donde lo dejó en su próximo inicio de sesión.</translation>
    </message>
    <message>
        <source>3. Right-click a widget&apos;s frame for its menu, or press Shift+F10 when it has the keyboard: open Zentaro, change how every widget is drawn, or remove this widget with Remove Widget.</source>
        <translation>3. Haga clic derecho en el marco de un widget para abrir su menú, o pulse Mayús+F10 cuando tenga el teclado: abra Zentaro, cambie cómo se dibujan todos los widgets, o quite este widget con Quitar widget.</translation>
    </message>
    <message>
        <source>A large widget with its menu open: Open Zentaro, the ways of drawing the widgets, and Remove Widget</source>
        <translation>Un widget grande con su menú abierto: Abrir Zentaro, los modos de dibujar los widgets y Quitar widget</translation>
    </message>
    <message>
        <source>4. Click a widget to type into it from the keyboard; it gives the keyboard back when you click elsewhere.</source>
        <translation>4. Haga clic en un widget para escribir en él con el teclado; devuelve el teclado al hacer clic en otro lugar.</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Imagen: %1</translation>
    </message>
</context>
<context>
    <name>DisplayMenu</name>
    <message>
        <source>Copy Result</source>
        <translation>Copiar resultado</translation>
    </message>
    <message>
        <source>Copy Expression</source>
        <translation>Copiar expresión</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Insert Result</source>
        <translation>Insertar resultado</translation>
    </message>
    <message>
        <source>Insert Expression</source>
        <translation>Insertar expresión</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>EquationLine</name>
    <message>
        <source>Expression</source>
        <translation>Expresión</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Control Center</source>
        <translation>Centro de control</translation>
    </message>
    <message>
        <source>StandBy</source>
        <translation>StandBy</translation>
    </message>
    <message>
        <source>Home Screen Widgets</source>
        <translation>Widgets de la pantalla de inicio</translation>
    </message>
    <message>
        <source>StandBy Widgets</source>
        <translation>Widgets de StandBy</translation>
    </message>
    <message>
        <source>Control Center Widgets</source>
        <translation>Widgets del centro de control</translation>
    </message>
</context>
<context>
    <name>HelpView</name>
    <message>
        <source>Help Center</source>
        <translation>Centro de ayuda</translation>
    </message>
    <message>
        <source>How To Install</source>
        <translation>Cómo instalar</translation>
    </message>
    <message>
        <source>How To Fix</source>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source>Zentaro doesn&apos;t show in the widget list</source>
        <translation>Zentaro no aparece en la lista de widgets</translation>
    </message>
    <message>
        <source>Empty widget (black/white)</source>
        <translation>Widget vacío (negro/blanco)</translation>
    </message>
    <message>
        <source>Please restart your iPhone or iPad.
This usually resolves issues.</source>
        <translation>Reinicie su iPhone o iPad.
Esto suele resolver el problema.</translation>
    </message>
</context>
<context>
    <name>HelpWidgetPlacer</name>
    <message>
        <source>Small widget placed.</source>
        <translation>Widget pequeño colocado.</translation>
    </message>
    <message>
        <source>Large widget placed.</source>
        <translation>Widget grande colocado.</translation>
    </message>
    <message>
        <source>Controls panel placed.</source>
        <translation>Panel de controles colocado.</translation>
    </message>
    <message>
        <source>The widget host (vobrel-widgets) shows it.</source>
        <translation>El programa de widgets (vobrel-widgets) lo muestra.</translation>
    </message>
    <message>
        <source>Not placed: %1.</source>
        <translation>No colocado: %1.</translation>
    </message>
    <message>
        <source>Not placed: the placement could not be stored.</source>
        <translation>No colocado: no se pudo guardar la ubicación.</translation>
    </message>
    <message>
        <source>Not placed: %1</source>
        <translation>No colocado: %1</translation>
    </message>
    <message>
        <source>Not placed: there is no widget named &quot;%1&quot;.</source>
        <translation>No colocado: no hay ningún widget llamado «%1».</translation>
    </message>
</context>
<context>
    <name>HistoryEntry</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>HistorySection</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Save History</source>
        <translation>Guardar historial</translation>
    </message>
    <message>
        <source>Delete All History</source>
        <translation>Borrar todo el historial</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>¿Está seguro?</translation>
    </message>
    <message>
        <source>You cannot undo this action</source>
        <translation>Esta acción no se puede deshacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>IPadHomeScreenView</name>
    <message>
        <source>1. From the Home Screen, touch and hold an empty area until the apps jiggle, then tap the + button in the upper-left corner, followed by the Add Widget button.</source>
        <translation>1. En la pantalla de inicio, mantenga pulsada una zona vacía hasta que las apps se muevan y, a continuación, toque el botón + de la esquina superior izquierda y después «Añadir widget».</translation>
    </message>
    <message>
        <source>1. From the Home Screen, touch and hold a widget or an empty area until the apps jiggle, then tap the + button in the upper-left corner.</source>
        <translation>1. En la pantalla de inicio, mantenga pulsado un widget o una zona vacía hasta que las apps se muevan y, a continuación, toque el botón + de la esquina superior izquierda.</translation>
    </message>
    <message>
        <source>2. Select Zentaro</source>
        <translation>2. Seleccione Zentaro</translation>
    </message>
    <message>
        <source>3. Choose a widget size, then tap Add Widget.</source>
        <translation>3. Elija un tamaño de widget y toque «Añadir widget».</translation>
    </message>
    <message>
        <source>4. Tap Done</source>
        <translation>4. Toque «OK»</translation>
    </message>
</context>
<context>
    <name>IPhoneHomeScreenView</name>
    <message>
        <source>1. From the Home Screen, touch and hold an empty area until the apps jiggle, then tap the Edit button in the upper-left corner, followed by the Add Widget button.</source>
        <translation>1. En la pantalla de inicio, mantenga pulsada una zona vacía hasta que las apps se muevan y, a continuación, toque «Editar» en la esquina superior izquierda y después «Añadir widget».</translation>
    </message>
    <message>
        <source>1. From the Home Screen, touch and hold a widget or an empty area until the apps jiggle, then tap the + button in the upper-left corner.</source>
        <translation>1. En la pantalla de inicio, mantenga pulsado un widget o una zona vacía hasta que las apps se muevan y, a continuación, toque el botón + de la esquina superior izquierda.</translation>
    </message>
    <message>
        <source>2. Select Zentaro</source>
        <translation>2. Seleccione Zentaro</translation>
    </message>
    <message>
        <source>3. Choose a widget size, then tap Add Widget.</source>
        <translation>3. Elija un tamaño de widget y toque «Añadir widget».</translation>
    </message>
    <message>
        <source>4. Tap Done.</source>
        <translation>4. Toque «OK».</translation>
    </message>
</context>
<context>
    <name>IPhoneStandbyModeView</name>
    <message>
        <source>1. Connect you iPhone to power via MagSafe or Charging cable.</source>
        <translation>1. Conecte su iPhone a la corriente mediante MagSafe o un cable de carga.</translation>
    </message>
    <message>
        <source>2. Place your iPhone in landscape orientation.</source>
        <translation>2. Coloque su iPhone en horizontal.</translation>
    </message>
    <message>
        <source>3. Touch and hold a widget until the widgets jiggle, then tap the + button in the upper-left corner.</source>
        <translation>3. Mantenga pulsado un widget hasta que los widgets se muevan y, a continuación, toque el botón + de la esquina superior izquierda.</translation>
    </message>
    <message>
        <source>4. Select Zentaro.</source>
        <translation>4. Seleccione Zentaro.</translation>
    </message>
    <message>
        <source>5. Tap Add Widget.</source>
        <translation>5. Toque «Añadir widget».</translation>
    </message>
    <message>
        <source>6. Tap Done.</source>
        <translation>6. Toque «OK».</translation>
    </message>
</context>
<context>
    <name>InstructionPicture</name>
    <message>
        <source>a tablet</source>
        <translation>de una tableta</translation>
    </message>
    <message>
        <source>a phone</source>
        <translation>de un teléfono</translation>
    </message>
    <message>
        <source>Picture: the home screen of %1 being edited</source>
        <translation>Imagen: la pantalla de inicio %1 en edición</translation>
    </message>
    <message>
        <source>Picture: the widget gallery of %1</source>
        <translation>Imagen: la galería de widgets %1</translation>
    </message>
    <message>
        <source>Picture: a phone charging on its side</source>
        <translation>Imagen: un teléfono cargándose de lado</translation>
    </message>
    <message>
        <source>Picture: StandBy on a phone on its side</source>
        <translation>Imagen: StandBy en un teléfono de lado</translation>
    </message>
    <message>
        <source>Picture: the Control Center of %1</source>
        <translation>Imagen: el centro de control %1</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
</context>
<context>
    <name>InstructionsView</name>
    <message>
        <source>Install Widgets</source>
        <translation>Instalar widgets</translation>
    </message>
    <message>
        <source>Welcome to Zentaro</source>
        <translation>Bienvenido a Zentaro</translation>
    </message>
    <message>
        <source>Zentaro on This Desktop</source>
        <translation>Zentaro en este escritorio</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>All Clear</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Decimal Comma</source>
        <translation>Coma decimal</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Punto decimal</translation>
    </message>
    <message>
        <source>Decimal Separator</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Change Sign</source>
        <translation>Cambiar signo</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Igual</translation>
    </message>
</context>
<context>
    <name>LargeCalculatorView</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
</context>
<context>
    <name>LargeTopView</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PictureControlCenter</name>
    <message>
        <source>Add a Control</source>
        <translation>Añadir un control</translation>
    </message>
    <message>
        <source>Search Controls</source>
        <translation>Buscar controles</translation>
    </message>
</context>
<context>
    <name>PictureHomeScreen</name>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Add Widget</source>
        <translation>Añadir widget</translation>
    </message>
    <message>
        <source>Edit Pages</source>
        <translation>Editar páginas</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PictureStandBy</name>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PictureWidgetGallery</name>
    <message>
        <source>Search Widgets</source>
        <translation>Buscar widgets</translation>
    </message>
    <message>
        <source>Add Widget</source>
        <translation>Añadir widget</translation>
    </message>
</context>
<context>
    <name>PlacementRefusal</name>
    <message numerus="yes">
        <source>%n widgets are placed, the most a host shows</source>
        <translation>
            <numerusform>%n widget está colocado, el máximo que muestra el programa de widgets</numerusform>
            <numerusform>%n widgets están colocados, el máximo que muestra el programa de widgets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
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
        <translation>App y widgets</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centro de ayuda</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>Informar de un error</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>Ningún programa de correo</translation>
    </message>
    <message>
        <source>No mail program is set up to send the report. Please write to %1 with this text:</source>
        <translation>No hay ningún programa de correo configurado para enviar el informe. Escriba a %1 con este texto:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Review This App</source>
        <translation>Valorar esta app</translation>
    </message>
    <message>
        <source>Our Apps</source>
        <translation>Nuestras apps</translation>
    </message>
</context>
<context>
    <name>StoreUnavailableWindow</name>
    <message>
        <source>Zentaro cannot open its data</source>
        <translation>Zentaro no puede abrir sus datos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>TodayCalculatorView</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
</context>
<context>
    <name>TodayPanelWindow</name>
    <message>
        <source>Zentaro Today</source>
        <translation>Zentaro Hoy</translation>
    </message>
    <message>
        <source>Zentaro</source>
        <translation>Zentaro</translation>
    </message>
    <message>
        <source>Keep Open</source>
        <translation>Mantener abierto</translation>
    </message>
    <message>
        <source>Show Less</source>
        <translation>Mostrar menos</translation>
    </message>
    <message>
        <source>Show More</source>
        <translation>Mostrar más</translation>
    </message>
</context>
<context>
    <name>TopView</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>TopViewSheets</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Install Widgets</source>
        <translation>Instalar widgets</translation>
    </message>
    <message>
        <source>Feature Unavailable</source>
        <translation>Función no disponible</translation>
    </message>
    <message>
        <source>This feature is available on iOS 18 and above. Please update your device to use the Control Center widget.</source>
        <translation>Esta función está disponible a partir de iOS 18. Actualice su dispositivo para usar el widget del centro de control.</translation>
    </message>
    <message>
        <source>Welcome to Zentaro</source>
        <translation>Bienvenido a Zentaro</translation>
    </message>
    <message>
        <source>Zentaro on This Desktop</source>
        <translation>Zentaro en este escritorio</translation>
    </message>
</context>
<context>
    <name>WidgetMenu</name>
    <message>
        <source>Widget Menu</source>
        <translation>Menú del widget</translation>
    </message>
    <message>
        <source>Full Color</source>
        <translation>Color completo</translation>
    </message>
    <message>
        <source>Accented</source>
        <translation>Acentuado</translation>
    </message>
    <message>
        <source>Vibrant</source>
        <translation>Vibrante</translation>
    </message>
    <message>
        <source>Open Zentaro</source>
        <translation>Abrir Zentaro</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>Quitar widget</translation>
    </message>
</context>
<context>
    <name>WidgetPlacementRow</name>
    <message>
        <source>Place Small Widget</source>
        <translation>Colocar widget pequeño</translation>
    </message>
    <message>
        <source>Place Large Widget</source>
        <translation>Colocar widget grande</translation>
    </message>
    <message>
        <source>Place Controls Panel</source>
        <translation>Colocar panel de controles</translation>
    </message>
</context>
<context>
    <name>WidgetWindow</name>
    <message>
        <source>Zentaro — Controls Panel</source>
        <translation>Zentaro — Panel de controles</translation>
    </message>
    <message>
        <source>Zentaro — Large Widget</source>
        <translation>Zentaro — Widget grande</translation>
    </message>
    <message>
        <source>Zentaro — Small Widget</source>
        <translation>Zentaro — Widget pequeño</translation>
    </message>
</context>
<context>
    <name>zentaro::app::SettingsModel</name>
    <message>
        <source>The settings could not be read.</source>
        <translation>No se pudieron leer los ajustes.</translation>
    </message>
    <message>
        <source>The setting was not saved.</source>
        <translation>El ajuste no se guardó.</translation>
    </message>
    <message>
        <source>The history was not deleted.</source>
        <translation>El historial no se borró.</translation>
    </message>
</context>
<context>
    <name>zentaro::app::VobrelApp</name>
    <message>
        <source>The settings could not be read.</source>
        <translation>No se pudieron leer los ajustes.</translation>
    </message>
</context>
<context>
    <name>zentaro::keypad::KeyPress</name>
    <message>
        <source>The key was not saved.</source>
        <translation>La tecla no se guardó.</translation>
    </message>
    <message>
        <source>The calculation was not finished.</source>
        <translation>El cálculo no se terminó.</translation>
    </message>
    <message>
        <source>This calculation was not saved in the history.</source>
        <translation>Este cálculo no se guardó en el historial.</translation>
    </message>
</context>
<context>
    <name>zentaro::search::KRunnerRunner</name>
    <message>
        <source>Copy result</source>
        <translation>Copiar el resultado</translation>
    </message>
</context>
<context>
    <name>zentaro::todayhost::TodayTray</name>
    <message>
        <source>Show Calculator</source>
        <translation>Mostrar calculadora</translation>
    </message>
    <message>
        <source>Open Zentaro</source>
        <translation>Abrir Zentaro</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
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
        <translation>Ese widget no existe.</translation>
    </message>
    <message>
        <source>The widget could not be placed: its place could not be stored.</source>
        <translation>No se pudo colocar el widget: no se pudo guardar su ubicación.</translation>
    </message>
</context>
</TS>
