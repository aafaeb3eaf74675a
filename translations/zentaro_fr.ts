<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AddWidgetsWindow</name>
    <message>
        <source>Add Widgets</source>
        <translation>Ajouter des widgets</translation>
    </message>
    <message>
        <source>Large Widget</source>
        <translation>Grand widget</translation>
    </message>
    <message>
        <source>Small Widget</source>
        <translation>Petit widget</translation>
    </message>
    <message>
        <source>Controls Panel</source>
        <translation>Panneau de commandes</translation>
    </message>
    <message>
        <source>Switches for the keys and the result, in a panel of their own.</source>
        <translation>Des boutons pour les touches et le résultat, dans un panneau à part.</translation>
    </message>
    <message>
        <source>The whole calculator, with its keys and its result.</source>
        <translation>La calculatrice entière, avec ses touches et son résultat.</translation>
    </message>
    <message>
        <source>Widgets stay on your desktop, below your windows, and work on the same calculation as the app. Drag one by its frame to move it; right-click it for its menu, where it can be removed.</source>
        <translation>Les widgets restent sur votre bureau, sous vos fenêtres, et travaillent sur le même calcul que l&apos;app. Faites glisser un widget par son bord pour le déplacer ; un clic droit ouvre son menu, où vous pouvez le retirer.</translation>
    </message>
    <message>
        <source>Preview of the %1</source>
        <translation>Aperçu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Place %1</source>
        <translation>Placer&#xa0;: %1</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Placer</translation>
    </message>
    <message>
        <source>Placed on your desktop.</source>
        <translation>Placé sur votre bureau.</translation>
    </message>
    <message>
        <source>Start Widgets at Login</source>
        <translation>Lancer les widgets à la connexion</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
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
        <translation>Widgets Zentaro</translation>
    </message>
    <message>
        <source>Shows your Zentaro widgets on the desktop</source>
        <translation>Affiche vos widgets Zentaro sur le bureau</translation>
    </message>
    <message>
        <source>Zentaro Today</source>
        <translation>Zentaro Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Calculate from the notification area</source>
        <translation>Calculez depuis la zone de notification</translation>
    </message>
</context>
<context>
    <name>ButtonsSection</name>
    <message>
        <source>Buttons</source>
        <translation>Boutons</translation>
    </message>
    <message>
        <source>Haptics</source>
        <translation>Vibrations</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>CalculationSection</name>
    <message>
        <source>Calculation</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Décimales</translation>
    </message>
    <message>
        <source>Fewer Decimals</source>
        <translation>Moins de décimales</translation>
    </message>
    <message>
        <source>More Decimals</source>
        <translation>Plus de décimales</translation>
    </message>
</context>
<context>
    <name>CalculatorDisplayView</name>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
</context>
<context>
    <name>ControlCenterSteps</name>
    <message>
        <source>1. From the Home or Lock Screen, swipe down from the top-right corner to open the Control Center, then tap + button from the top-left corner of the control center.</source>
        <translation>1. Depuis l&apos;écran d&apos;accueil ou l&apos;écran verrouillé, balayez vers le bas depuis le coin supérieur droit pour ouvrir le centre de contrôle, puis touchez le bouton + en haut à gauche du centre de contrôle.</translation>
    </message>
    <message>
        <source>2. Tap Add a Control.</source>
        <translation>2. Touchez «&#xa0;Ajouter une commande&#xa0;».</translation>
    </message>
    <message>
        <source>3. Go to Zentaro section.</source>
        <translation>3. Accédez à la section Zentaro.</translation>
    </message>
    <message>
        <source>4. Start by adding Display Result and Display Expression widget to the empty control center page. Then, expand the widgets to view the result and expression, followed by adding the rest of the widgets.</source>
        <translation>4. Commencez par ajouter les widgets Afficher le résultat et Afficher l&apos;expression à la page vide du centre de contrôle. Agrandissez ensuite les widgets pour voir le résultat et l&apos;expression, puis ajoutez les autres widgets.</translation>
    </message>
    <message>
        <source>5. Tap on the empty area to finish. You can perform calculations by tapping the buttons on the control center page and use the Result and Expression widgets to view your calculation result or expression.</source>
        <translation>5. Touchez la zone vide pour terminer. Vous pouvez calculer en touchant les boutons de la page du centre de contrôle et utiliser les widgets Résultat et Expression pour voir le résultat ou l&apos;expression de votre calcul.</translation>
    </message>
    <message>
        <source>Note: Due to Control Center widget limitations, the result and expression won&apos;t display in real-time. Please tap the Expression and Result widgets to view the input or output.</source>
        <translation>Remarque&#xa0;: en raison des limites des widgets du centre de contrôle, le résultat et l&apos;expression ne s&apos;affichent pas en temps réel. Touchez les widgets Expression et Résultat pour voir la saisie ou le résultat.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Display Result</source>
        <translation>Afficher le résultat</translation>
    </message>
    <message>
        <source>Display Expression</source>
        <translation>Afficher l&apos;expression</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Diviser</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Huit</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Un</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Plus/Minus</source>
        <translation>Plus/Moins</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zéro</translation>
    </message>
    <message>
        <source>Decimal Separator</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Égal</translation>
    </message>
</context>
<context>
    <name>DesktopInstructionsView</name>
    <message>
        <source>Zentaro on This Desktop</source>
        <translation>Zentaro sur ce bureau</translation>
    </message>
    <message>
        <source>Zentaro is more than this window. On this desktop it also gives you:</source>
        <translation>Zentaro ne se limite pas à cette fenêtre. Sur ce bureau, il vous offre aussi :</translation>
    </message>
    <message>
        <source>Widgets on your desktop</source>
        <translation>Des widgets sur votre bureau</translation>
    </message>
    <message>
        <source>A whole calculator that stays on your desktop, below your windows, and a panel of switches for its keys.</source>
        <translation>Une calculatrice complète qui reste sur votre bureau, sous vos fenêtres, et un panneau de boutons pour ses touches.</translation>
    </message>
    <message>
        <source>A panel behind the icon in the notification area</source>
        <translation>Un panneau derrière l’icône de la zone de notification</translation>
    </message>
    <message>
        <source>Zentaro Today opens over whatever you are doing, and closes again when you click elsewhere.</source>
        <translation>Zentaro Today s’ouvre par-dessus ce que vous faites et se referme dès que vous cliquez ailleurs.</translation>
    </message>
    <message>
        <source>One calculation everywhere</source>
        <translation>Un seul calcul partout</translation>
    </message>
    <message>
        <source>This window, the widgets, the panel and the zentaro command share one calculation and one history: go on where you left off.</source>
        <translation>Cette fenêtre, les widgets, le panneau et la commande zentaro partagent un seul calcul et un seul historique : reprenez là où vous vous étiez arrêté.</translation>
    </message>
    <message>
        <source>Sums from your desktop&apos;s search</source>
        <translation>Des calculs depuis la recherche du bureau</translation>
    </message>
    <message>
        <source>Type a sum into the desktop&apos;s search and its result shows there, ready to copy.</source>
        <translation>Tapez un calcul dans la recherche du bureau : son résultat s’y affiche, prêt à être copié.</translation>
    </message>
    <message>
        <source>The Panel Starts at Login</source>
        <translation>Le panneau se lance à la connexion</translation>
    </message>
    <message>
        <source>Start the Panel at Login</source>
        <translation>Lancer le panneau à la connexion</translation>
    </message>
    <message>
        <source>Widgets on This Desktop</source>
        <translation>Les widgets sur ce bureau</translation>
    </message>
    <message>
        <source>1. Choose a Place button above, or open Zentaro Widgets from your applications and choose Place. The widget shows at once, and from then on at every login.</source>
        <translation>1. Choisissez un bouton Placer ci-dessus, ou ouvrez Zentaro Widgets depuis vos applications et choisissez Placer. Le widget apparaît aussitôt, puis à chaque connexion.</translation>
    </message>
    <message>
        <source>A large widget and the controls panel at the top left of a desktop</source>
        <translation>Un grand widget et le panneau de commandes en haut à gauche d’un bureau</translation>
    </message>
    <message>
        <source>2. To move a widget, drag it by its frame, outside its keys. It opens where you left it at your next login.</source>
        <translation>2. Pour déplacer un widget, faites-le glisser par son cadre, en dehors de ses touches. Il s’ouvrira là où vous l’avez laissé à votre prochaine connexion.</translation>
    </message>
    <message>
        <source>3. Right-click a widget&apos;s frame for its menu, or press Shift+F10 when it has the keyboard: open Zentaro, change how every widget is drawn, or remove this widget with Remove Widget.</source>
        <translation>3. Faites un clic droit sur le cadre d’un widget pour ouvrir son menu, ou appuyez sur Maj+F10 quand il a le clavier : ouvrez Zentaro, changez l’apparence de tous les widgets, ou retirez ce widget avec Retirer le widget.</translation>
    </message>
    <message>
        <source>A large widget with its menu open: Open Zentaro, the ways of drawing the widgets, and Remove Widget</source>
        <translation>Un grand widget avec son menu ouvert : Ouvrir Zentaro, les apparences des widgets et Retirer le widget</translation>
    </message>
    <message>
        <source>4. Click a widget to type into it from the keyboard; it gives the keyboard back when you click elsewhere.</source>
        <translation>4. Cliquez sur un widget pour y taper au clavier ; il rend le clavier dès que vous cliquez ailleurs.</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Image : %1</translation>
    </message>
</context>
<context>
    <name>DisplayMenu</name>
    <message>
        <source>Copy Result</source>
        <translation>Copier le résultat</translation>
    </message>
    <message>
        <source>Copy Expression</source>
        <translation>Copier l&apos;expression</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Insert Result</source>
        <translation>Insérer le résultat</translation>
    </message>
    <message>
        <source>Insert Expression</source>
        <translation>Insérer l&apos;expression</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>EquationLine</name>
    <message>
        <source>Expression</source>
        <translation>Expression</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Control Center</source>
        <translation>Centre de contrôle</translation>
    </message>
    <message>
        <source>StandBy</source>
        <translation>StandBy</translation>
    </message>
    <message>
        <source>Home Screen Widgets</source>
        <translation>Widgets de l&apos;écran d&apos;accueil</translation>
    </message>
    <message>
        <source>StandBy Widgets</source>
        <translation>Widgets StandBy</translation>
    </message>
    <message>
        <source>Control Center Widgets</source>
        <translation>Widgets du centre de contrôle</translation>
    </message>
</context>
<context>
    <name>HelpView</name>
    <message>
        <source>Help Center</source>
        <translation>Centre d&apos;aide</translation>
    </message>
    <message>
        <source>How To Install</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>How To Fix</source>
        <translation>Résolution des problèmes</translation>
    </message>
    <message>
        <source>Zentaro doesn&apos;t show in the widget list</source>
        <translation>Zentaro n&apos;apparaît pas dans la liste des widgets</translation>
    </message>
    <message>
        <source>Empty widget (black/white)</source>
        <translation>Widget vide (noir/blanc)</translation>
    </message>
    <message>
        <source>Please restart your iPhone or iPad.
This usually resolves issues.</source>
        <translation>Veuillez redémarrer votre iPhone ou iPad.
Cela résout généralement le problème.</translation>
    </message>
</context>
<context>
    <name>HelpWidgetPlacer</name>
    <message>
        <source>Small widget placed.</source>
        <translation>Petit widget placé.</translation>
    </message>
    <message>
        <source>Large widget placed.</source>
        <translation>Grand widget placé.</translation>
    </message>
    <message>
        <source>Controls panel placed.</source>
        <translation>Panneau de commandes placé.</translation>
    </message>
    <message>
        <source>The widget host (vobrel-widgets) shows it.</source>
        <translation>Le programme des widgets (vobrel-widgets) l&apos;affiche.</translation>
    </message>
    <message>
        <source>Not placed: %1.</source>
        <translation>Non placé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Not placed: the placement could not be stored.</source>
        <translation>Non placé&#xa0;: l&apos;emplacement n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Not placed: %1</source>
        <translation>Non placé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not placed: there is no widget named &quot;%1&quot;.</source>
        <translation>Non placé&#xa0;: aucun widget ne s&apos;appelle «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>HistoryEntry</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>HistorySection</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Save History</source>
        <translation>Enregistrer l&apos;historique</translation>
    </message>
    <message>
        <source>Delete All History</source>
        <translation>Effacer tout l&apos;historique</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr&#xa0;?</translation>
    </message>
    <message>
        <source>You cannot undo this action</source>
        <translation>Cette action est irréversible</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>IPadHomeScreenView</name>
    <message>
        <source>1. From the Home Screen, touch and hold an empty area until the apps jiggle, then tap the + button in the upper-left corner, followed by the Add Widget button.</source>
        <translation>1. Sur l&apos;écran d&apos;accueil, maintenez le doigt sur une zone vide jusqu&apos;à ce que les apps se mettent à trembler, puis touchez le bouton + en haut à gauche, puis «&#xa0;Ajouter un widget&#xa0;».</translation>
    </message>
    <message>
        <source>1. From the Home Screen, touch and hold a widget or an empty area until the apps jiggle, then tap the + button in the upper-left corner.</source>
        <translation>1. Sur l&apos;écran d&apos;accueil, maintenez le doigt sur un widget ou une zone vide jusqu&apos;à ce que les apps se mettent à trembler, puis touchez le bouton + en haut à gauche.</translation>
    </message>
    <message>
        <source>2. Select Zentaro</source>
        <translation>2. Sélectionnez Zentaro</translation>
    </message>
    <message>
        <source>3. Choose a widget size, then tap Add Widget.</source>
        <translation>3. Choisissez une taille de widget, puis touchez «&#xa0;Ajouter un widget&#xa0;».</translation>
    </message>
    <message>
        <source>4. Tap Done</source>
        <translation>4. Touchez «&#xa0;OK&#xa0;»</translation>
    </message>
</context>
<context>
    <name>IPhoneHomeScreenView</name>
    <message>
        <source>1. From the Home Screen, touch and hold an empty area until the apps jiggle, then tap the Edit button in the upper-left corner, followed by the Add Widget button.</source>
        <translation>1. Sur l&apos;écran d&apos;accueil, maintenez le doigt sur une zone vide jusqu&apos;à ce que les apps se mettent à trembler, puis touchez «&#xa0;Modifier&#xa0;» en haut à gauche, puis «&#xa0;Ajouter un widget&#xa0;».</translation>
    </message>
    <message>
        <source>1. From the Home Screen, touch and hold a widget or an empty area until the apps jiggle, then tap the + button in the upper-left corner.</source>
        <translation>1. Sur l&apos;écran d&apos;accueil, maintenez le doigt sur un widget ou une zone vide jusqu&apos;à ce que les apps se mettent à trembler, puis touchez le bouton + en haut à gauche.</translation>
    </message>
    <message>
        <source>2. Select Zentaro</source>
        <translation>2. Sélectionnez Zentaro</translation>
    </message>
    <message>
        <source>3. Choose a widget size, then tap Add Widget.</source>
        <translation>3. Choisissez une taille de widget, puis touchez «&#xa0;Ajouter un widget&#xa0;».</translation>
    </message>
    <message>
        <source>4. Tap Done.</source>
        <translation>4. Touchez «&#xa0;OK&#xa0;».</translation>
    </message>
</context>
<context>
    <name>IPhoneStandbyModeView</name>
    <message>
        <source>1. Connect you iPhone to power via MagSafe or Charging cable.</source>
        <translation>1. Branchez votre iPhone sur secteur via MagSafe ou un câble de charge.</translation>
    </message>
    <message>
        <source>2. Place your iPhone in landscape orientation.</source>
        <translation>2. Placez votre iPhone en orientation paysage.</translation>
    </message>
    <message>
        <source>3. Touch and hold a widget until the widgets jiggle, then tap the + button in the upper-left corner.</source>
        <translation>3. Maintenez le doigt sur un widget jusqu&apos;à ce que les widgets se mettent à trembler, puis touchez le bouton + en haut à gauche.</translation>
    </message>
    <message>
        <source>4. Select Zentaro.</source>
        <translation>4. Sélectionnez Zentaro.</translation>
    </message>
    <message>
        <source>5. Tap Add Widget.</source>
        <translation>5. Touchez «&#xa0;Ajouter un widget&#xa0;».</translation>
    </message>
    <message>
        <source>6. Tap Done.</source>
        <translation>6. Touchez «&#xa0;OK&#xa0;».</translation>
    </message>
</context>
<context>
    <name>InstructionPicture</name>
    <message>
        <source>a tablet</source>
        <translation>d&apos;une tablette</translation>
    </message>
    <message>
        <source>a phone</source>
        <translation>d&apos;un téléphone</translation>
    </message>
    <message>
        <source>Picture: the home screen of %1 being edited</source>
        <translation>Image&#xa0;: l&apos;écran d&apos;accueil %1 en cours de modification</translation>
    </message>
    <message>
        <source>Picture: the widget gallery of %1</source>
        <translation>Image&#xa0;: la galerie de widgets %1</translation>
    </message>
    <message>
        <source>Picture: a phone charging on its side</source>
        <translation>Image&#xa0;: un téléphone en charge posé sur le côté</translation>
    </message>
    <message>
        <source>Picture: StandBy on a phone on its side</source>
        <translation>Image&#xa0;: StandBy sur un téléphone posé sur le côté</translation>
    </message>
    <message>
        <source>Picture: the Control Center of %1</source>
        <translation>Image&#xa0;: le centre de contrôle %1</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>InstructionsView</name>
    <message>
        <source>Install Widgets</source>
        <translation>Installer les widgets</translation>
    </message>
    <message>
        <source>Welcome to Zentaro</source>
        <translation>Bienvenue dans Zentaro</translation>
    </message>
    <message>
        <source>Zentaro on This Desktop</source>
        <translation>Zentaro sur ce bureau</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>All Clear</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Decimal Comma</source>
        <translation>Virgule décimale</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Point décimal</translation>
    </message>
    <message>
        <source>Decimal Separator</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Diviser</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Change Sign</source>
        <translation>Changer de signe</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Égal</translation>
    </message>
</context>
<context>
    <name>LargeCalculatorView</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
</context>
<context>
    <name>LargeTopView</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PictureControlCenter</name>
    <message>
        <source>Add a Control</source>
        <translation>Ajouter une commande</translation>
    </message>
    <message>
        <source>Search Controls</source>
        <translation>Rechercher des commandes</translation>
    </message>
</context>
<context>
    <name>PictureHomeScreen</name>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Add Widget</source>
        <translation>Ajouter un widget</translation>
    </message>
    <message>
        <source>Edit Pages</source>
        <translation>Modifier les pages</translation>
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
        <translation>Rechercher des widgets</translation>
    </message>
    <message>
        <source>Add Widget</source>
        <translation>Ajouter un widget</translation>
    </message>
</context>
<context>
    <name>PlacementRefusal</name>
    <message numerus="yes">
        <source>%n widgets are placed, the most a host shows</source>
        <translation>
            <numerusform>%n widget est placé, le maximum qu&apos;affiche le programme des widgets</numerusform>
            <numerusform>%n widgets sont placés, le maximum qu&apos;affiche le programme des widgets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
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
        <translation>App et widgets</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centre d&apos;aide</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>Signaler un bogue</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>Aucun logiciel de messagerie</translation>
    </message>
    <message>
        <source>No mail program is set up to send the report. Please write to %1 with this text:</source>
        <translation>Aucun logiciel de messagerie n&apos;est configuré pour envoyer le rapport. Veuillez écrire à %1 avec ce texte&#xa0;:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Review This App</source>
        <translation>Évaluer cette app</translation>
    </message>
    <message>
        <source>Our Apps</source>
        <translation>Nos apps</translation>
    </message>
</context>
<context>
    <name>StoreUnavailableWindow</name>
    <message>
        <source>Zentaro cannot open its data</source>
        <translation>Zentaro ne peut pas ouvrir ses données</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>TodayCalculatorView</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
</context>
<context>
    <name>TodayPanelWindow</name>
    <message>
        <source>Zentaro Today</source>
        <translation>Zentaro Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Zentaro</source>
        <translation>Zentaro</translation>
    </message>
    <message>
        <source>Keep Open</source>
        <translation>Garder ouvert</translation>
    </message>
    <message>
        <source>Show Less</source>
        <translation>Afficher moins</translation>
    </message>
    <message>
        <source>Show More</source>
        <translation>Afficher plus</translation>
    </message>
</context>
<context>
    <name>TopView</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>TopViewSheets</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Install Widgets</source>
        <translation>Installer les widgets</translation>
    </message>
    <message>
        <source>Feature Unavailable</source>
        <translation>Fonction indisponible</translation>
    </message>
    <message>
        <source>This feature is available on iOS 18 and above. Please update your device to use the Control Center widget.</source>
        <translation>Cette fonction est disponible à partir d&apos;iOS 18. Veuillez mettre à jour votre appareil pour utiliser le widget du centre de contrôle.</translation>
    </message>
    <message>
        <source>Welcome to Zentaro</source>
        <translation>Bienvenue dans Zentaro</translation>
    </message>
    <message>
        <source>Zentaro on This Desktop</source>
        <translation>Zentaro sur ce bureau</translation>
    </message>
</context>
<context>
    <name>WidgetMenu</name>
    <message>
        <source>Widget Menu</source>
        <translation>Menu du widget</translation>
    </message>
    <message>
        <source>Full Color</source>
        <translation>Toutes couleurs</translation>
    </message>
    <message>
        <source>Accented</source>
        <translation>Accentué</translation>
    </message>
    <message>
        <source>Vibrant</source>
        <translation>Vibrant</translation>
    </message>
    <message>
        <source>Open Zentaro</source>
        <translation>Ouvrir Zentaro</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>Retirer le widget</translation>
    </message>
</context>
<context>
    <name>WidgetPlacementRow</name>
    <message>
        <source>Place Small Widget</source>
        <translation>Placer un petit widget</translation>
    </message>
    <message>
        <source>Place Large Widget</source>
        <translation>Placer un grand widget</translation>
    </message>
    <message>
        <source>Place Controls Panel</source>
        <translation>Placer le panneau de commandes</translation>
    </message>
</context>
<context>
    <name>WidgetWindow</name>
    <message>
        <source>Zentaro — Controls Panel</source>
        <translation>Zentaro — Panneau de commandes</translation>
    </message>
    <message>
        <source>Zentaro — Large Widget</source>
        <translation>Zentaro — Grand widget</translation>
    </message>
    <message>
        <source>Zentaro — Small Widget</source>
        <translation>Zentaro — Petit widget</translation>
    </message>
</context>
<context>
    <name>zentaro::app::SettingsModel</name>
    <message>
        <source>The settings could not be read.</source>
        <translation>Les paramètres n&apos;ont pas pu être lus.</translation>
    </message>
    <message>
        <source>The setting was not saved.</source>
        <translation>Le paramètre n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>The history was not deleted.</source>
        <translation>L&apos;historique n&apos;a pas été effacé.</translation>
    </message>
</context>
<context>
    <name>zentaro::app::VobrelApp</name>
    <message>
        <source>The settings could not be read.</source>
        <translation>Les paramètres n&apos;ont pas pu être lus.</translation>
    </message>
</context>
<context>
    <name>zentaro::keypad::KeyPress</name>
    <message>
        <source>The key was not saved.</source>
        <translation>La touche n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>The calculation was not finished.</source>
        <translation>Le calcul n&apos;a pas été terminé.</translation>
    </message>
    <message>
        <source>This calculation was not saved in the history.</source>
        <translation>Ce calcul n&apos;a pas été enregistré dans l&apos;historique.</translation>
    </message>
</context>
<context>
    <name>zentaro::search::KRunnerRunner</name>
    <message>
        <source>Copy result</source>
        <translation>Copier le résultat</translation>
    </message>
</context>
<context>
    <name>zentaro::todayhost::TodayTray</name>
    <message>
        <source>Show Calculator</source>
        <translation>Afficher la calculatrice</translation>
    </message>
    <message>
        <source>Open Zentaro</source>
        <translation>Ouvrir Zentaro</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Lancer à la connexion</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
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
        <translation>Ce widget n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The widget could not be placed: its place could not be stored.</source>
        <translation>Le widget n&apos;a pas pu être placé&#xa0;: son emplacement n&apos;a pas pu être enregistré.</translation>
    </message>
</context>
</TS>
