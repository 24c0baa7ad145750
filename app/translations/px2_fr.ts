<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Panelora</source>
        <translation>À propos de Panelora</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>From revision:</source>
        <translation>Révision :</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version : </translation>
    </message>
    <message>
        <source>From revision: </source>
        <translation>Révision : </translation>
    </message>
</context>
<context>
    <name>BookController</name>
    <message>
        <source>The book has been modified.</source>
        <translation>Le livre a été modifié.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications ?</translation>
    </message>
    <message>
        <source>The book could not be saved. Your changes are kept in the editor; check that the book folder %1 can be written and save again.</source>
        <translation>Le livre n&apos;a pas pu être enregistré. Vos modifications restent dans l&apos;éditeur ; vérifiez que le dossier du livre %1 est accessible en écriture et enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>Export As TZ7</source>
        <translation>Exporter en TZ7</translation>
    </message>
    <message>
        <source>Ebooks (*.zeno)</source>
        <translation>Livres numériques (*.zeno)</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validation</translation>
    </message>
    <message>
        <source>Validating Book ...</source>
        <translation>Validation du livre ...</translation>
    </message>
    <message>
        <source>The book could not be saved, so it was not built.</source>
        <translation>Le livre n&apos;a pas pu être enregistré, il n&apos;a donc pas été généré.</translation>
    </message>
    <message>
        <source>Please Wait.. Generating Book..</source>
        <translation>Veuillez patienter... Génération du livre...</translation>
    </message>
    <message>
        <source>Cover image could not be scaled or copied!</source>
        <translation>L&apos;image de couverture n&apos;a pas pu être redimensionnée ou copiée !</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>Ouvrir un livre</translation>
    </message>
    <message>
        <source>Opening %1 ...</source>
        <translation>Ouverture de %1 ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Unsupported characters in path. Book may not get generated</source>
        <translation>Caractères non pris en charge dans le chemin. Le livre risque de ne pas être généré</translation>
    </message>
    <message>
        <source>Unknown book type. Do you want to open this book as a COMIC?</source>
        <translation>Type de livre inconnu. Voulez-vous ouvrir ce livre comme BANDE DESSINÉE ?</translation>
    </message>
    <message>
        <source>Could not open Book %1.</source>
        <translation>Impossible d&apos;ouvrir le livre %1.</translation>
    </message>
    <message>
        <source>OPF Files (*.opf *.epub *.zeno)</source>
        <translation>Fichiers OPF (*.opf *.epub *.zeno)</translation>
    </message>
    <message numerus="yes">
        <source>Validation found %n finding(s):</source>
        <translation>
            <numerusform>La validation a relevé %n constat :</numerusform>
            <numerusform>La validation a relevé %n constats :</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>The book %1 is open in another copy of PX2 (process %2 on %3). Close it there, then open it here.</source>
        <translation>Le livre %1 est ouvert dans une autre instance de PX2 (processus %2 sur %3). Fermez-le là-bas, puis ouvrez-le ici.</translation>
    </message>
    <message>
        <source>The book&apos;s package %1 was changed on disk since it was opened, by another program or another copy of PX2.</source>
        <translation>Le paquet %1 du livre a été modifié sur le disque depuis son ouverture, par un autre programme ou une autre instance de PX2.</translation>
    </message>
    <message>
        <source>Save anyway and write over it? What the other program saved there is lost.</source>
        <translation>Enregistrer quand même et l&apos;écraser ? Ce que l&apos;autre programme y a enregistré sera perdu.</translation>
    </message>
    <message>
        <source>The book %1 cannot be marked as open in PX2: %2 is not a mark of PX2 that this user can use (it is a link, a folder, a special file or another user&apos;s unreadable file). If no other copy of PX2 has the book open, remove it, then open the book.</source>
        <translation>Le livre %1 ne peut pas être marqué comme ouvert dans PX2 : %2 n&apos;est pas une marque de PX2 utilisable par cet utilisateur (c&apos;est un lien, un dossier, un fichier spécial ou un fichier illisible d&apos;un autre utilisateur). Si aucune autre copie de PX2 n&apos;a ouvert le livre, supprimez-le, puis ouvrez le livre.</translation>
    </message>
    <message>
        <source>These files of the book were changed on disk since it was opened, by another program or another copy of PX2:
%1</source>
        <translation>Ces fichiers du livre ont été modifiés sur le disque depuis son ouverture, par un autre programme ou une autre instance de PX2 :
%1</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, is a link that leads outside the book folder %2; remove the link and build again.</source>
        <translation>Le livre n&apos;a pas été généré : %1, où va le livre généré, est un lien qui mène hors du dossier du livre %2 ; supprimez le lien et générez à nouveau.</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, lies outside the book folder %2.</source>
        <translation>Le livre n&apos;a pas été généré : %1, où va le livre généré, se trouve hors du dossier du livre %2.</translation>
    </message>
    <message>
        <source>These style sheets were changed on disk since the CSS editor read or saved them, by another program or another copy of PX2:
%1</source>
        <translation>Ces feuilles de style ont été modifiées sur le disque depuis que l&apos;éditeur CSS les a lues ou enregistrées, par un autre programme ou une autre instance de PX2 :
%1</translation>
    </message>
</context>
<context>
    <name>BookManagerDock</name>
    <message>
        <source>Add Pages</source>
        <translation>Ajouter des pages</translation>
    </message>
    <message>
        <source>Adding Pages ...</source>
        <translation>Ajout des pages ...</translation>
    </message>
    <message>
        <source>Importing image %1 ...</source>
        <translation>Importation de l&apos;image %1 ...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while ...</source>
        <translation>Importation des images de %1 &lt;br/&gt; Veuillez patienter, cela peut prendre un moment ...</translation>
    </message>
    <message>
        <source>Error importing PDF %1</source>
        <translation>Erreur lors de l&apos;importation du PDF %1</translation>
    </message>
    <message>
        <source>Error importing TIFF %1</source>
        <translation>Erreur lors de l&apos;importation du TIFF %1</translation>
    </message>
    <message>
        <source>Good job importing pages!</source>
        <translation>Bravo, les pages sont importées !</translation>
    </message>
    <message>
        <source>Now start creating Double Page Spread or Facing Pages by visiting Page Settings.</source>
        <translation>Commencez maintenant à créer des doubles pages ou des pages en vis-à-vis dans les paramètres de page.</translation>
    </message>
    <message>
        <source>Now start creating Vellor Panel View. You can create Panels by right clicking in design window</source>
        <translation>Commencez maintenant à créer la vue des cases Vellor. Vous pouvez créer des cases par un clic droit dans la fenêtre de conception</translation>
    </message>
    <message>
        <source>Book Manager</source>
        <translation>Gestionnaire de livre</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Ajouter une page</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Supprimer la page</translation>
    </message>
    <message>
        <source>Ctrl+Backspace</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Backspace</translation>
    </message>
    <message>
        <source>Book Settings</source>
        <translation>Réglages du livre</translation>
    </message>
    <message>
        <source>Book Setting</source>
        <translation>Réglage du livre</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>Réglages de la page</translation>
    </message>
    <message>
        <source>Page Setting</source>
        <translation>Réglage de la page</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vue en liste</translation>
    </message>
    <message>
        <source>Icon View</source>
        <translation>Vue en icônes</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Add Custom Pages</source>
        <translation>Ajouter des pages personnalisées</translation>
    </message>
    <message>
        <source>Add Blank Page</source>
        <translation>Ajouter une page vierge</translation>
    </message>
    <message>
        <source>Ctrl+Shift+B</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+B</translation>
    </message>
    <message>
        <source>MetaData</source>
        <translation>Métadonnées</translation>
    </message>
    <message>
        <source>MetaData Settings</source>
        <translation>Réglages des métadonnées</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Réglages de détection des cases</translation>
    </message>
    <message>
        <source>Double Page Spread</source>
        <translation>Double page</translation>
    </message>
    <message>
        <source>Set DPS</source>
        <translation>Définir en double page</translation>
    </message>
    <message>
        <source>Facing Pages</source>
        <translation>Pages en vis-à-vis</translation>
    </message>
    <message>
        <source>Set Facing Pages</source>
        <translation>Définir en pages en vis-à-vis</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Set All Double Page Spread</source>
        <translation>Tout définir en double page</translation>
    </message>
    <message>
        <source>Set All Facing Pages</source>
        <translation>Tout définir en pages en vis-à-vis</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Adding Pages...</source>
        <translation>Ajout des pages...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Table of Contents</source>
        <translation>Table des matières</translation>
    </message>
    <message>
        <source>Cover image could not be copied!</source>
        <translation>L&apos;image de couverture n&apos;a pas pu être copiée !</translation>
    </message>
    <message>
        <source>Table of contents page could not be copied!</source>
        <translation>La page de table des matières n&apos;a pas pu être copiée !</translation>
    </message>
    <message>
        <source>Table of Contents is not created by %1. This will override any changes you make. Do you want to continue ?</source>
        <translation>La table des matières n&apos;a pas été créée par %1. Toutes vos modifications seront écrasées. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>These images could not be written into the book (is the disk full?), so their pages were not added:
%1</source>
        <translation>Ces images n&apos;ont pas pu être écrites dans le livre (le disque est-il plein ?), leurs pages n&apos;ont donc pas été ajoutées :
%1</translation>
    </message>
    <message>
        <source>The names of these images are too long for the file system of the book folder, so their pages were not added (rename the images, shorter, and add them again):
%1</source>
        <translation>Les noms de ces images sont trop longs pour le système de fichiers du dossier du livre : leurs pages n&apos;ont donc pas été ajoutées (renommez les images plus court et ajoutez-les à nouveau) :
%1</translation>
    </message>
</context>
<context>
    <name>BookMetadata</name>
    <message>
        <source>Comic Book</source>
        <translation>Bande dessinée</translation>
    </message>
    <message>
        <source>Childrens Book</source>
        <translation>Livre pour enfants</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livre</translation>
    </message>
</context>
<context>
    <name>BookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Métadonnées et paramètres</translation>
    </message>
    <message>
        <source>Changing the mode may degrade the images. Do you want to continue?</source>
        <translation>Changer de mode peut dégrader les images. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Cases</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Métadonnées</translation>
    </message>
</context>
<context>
    <name>BookPath</name>
    <message>
        <source>Refused to change %1: it lies outside the book folder %2, or a link leads there</source>
        <translation>Modification de %1 refusée : le fichier se trouve hors du dossier du livre %2, ou un lien y mène</translation>
    </message>
</context>
<context>
    <name>CSSEditingDialog</name>
    <message>
        <source>CSS Editor</source>
        <translation>Éditeur CSS</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>These style sheets could not be saved; your edits are still here:
%1</source>
        <translation>Ces feuilles de style n&apos;ont pas pu être enregistrées ; vos modifications sont toujours ici :
%1</translation>
    </message>
</context>
<context>
    <name>ComicDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>DetectPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Détecter les cases automatiquement</translation>
    </message>
    <message>
        <source>Auto Detect Panes</source>
        <translation>Détecter les cases automatiquement</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>NextPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Case suivante</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Case suivante</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Case précédente</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Case précédente</translation>
    </message>
    <message>
        <source>PaneDetectionSettings</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Réglages de détection des cases</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Réglages de détection des cases</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler l&apos;action</translation>
    </message>
    <message>
        <source>SortPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Trier les cases</translation>
    </message>
    <message>
        <source>Sort Panels</source>
        <translation>Trier les cases</translation>
    </message>
    <message>
        <source>DragTapTarget</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Déplacer la zone de toucher</translation>
    </message>
    <message>
        <source>Drag Tap Target</source>
        <translation>Déplacer la zone de toucher</translation>
    </message>
    <message>
        <source>PanelViewAutoAdjust</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Ajustement automatique de la vue des cases</translation>
    </message>
    <message>
        <source>Panel View Auto Adjust</source>
        <translation>Ajustement automatique de la vue des cases</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>Afficher/masquer les propriétés</translation>
    </message>
    <message>
        <source>Edit Panel</source>
        <translation>Modifier la case</translation>
    </message>
    <message>
        <source>Set Magnification Factor</source>
        <translation>Définir le facteur d&apos;agrandissement</translation>
    </message>
    <message>
        <source>Show Panel</source>
        <translation>Afficher la case</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Modifier le CSS</translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+H</translation>
    </message>
    <message>
        <source>Comic Toolbar</source>
        <translation>Barre d&apos;outils BD</translation>
    </message>
    <message>
        <source>This page was not created using %1, so doing Panel Detection will lose all information except the image.</source>
        <translation>Cette page n&apos;a pas été créée avec %1 : la détection des cases fera perdre toutes les informations sauf l&apos;image.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Panel detection has already been done on this page.</source>
        <translation>La détection des cases a déjà été faite sur cette page.</translation>
    </message>
    <message>
        <source>Do you want discard all these?</source>
        <translation>Voulez-vous abandonner tout cela ?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Détection des cases...</translation>
    </message>
</context>
<context>
    <name>ComicImporterDialog</name>
    <message>
        <source>Import Comic</source>
        <translation>Importer une bande dessinée</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Nouvelle page</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Supprimer la page</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ConsoleDock</name>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmationBox</name>
    <message>
        <source>Delete Confirmation</source>
        <translation>Confirmation de suppression</translation>
    </message>
    <message>
        <source>Are you sure you want to remove ?</source>
        <translation>Voulez-vous vraiment supprimer ?</translation>
    </message>
    <message>
        <source>Delete File Permanently</source>
        <translation>Supprimer le fichier définitivement</translation>
    </message>
</context>
<context>
    <name>DontShowAgainDialog</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Ne plus afficher</translation>
    </message>
</context>
<context>
    <name>EPub</name>
    <message>
        <source>Unable to open container.xml</source>
        <translation>Impossible d&apos;ouvrir container.xml</translation>
    </message>
    <message>
        <source>OPF file NOT found in %1</source>
        <translation>Fichier OPF INTROUVABLE dans %1</translation>
    </message>
</context>
<context>
    <name>EPubImporter</name>
    <message>
        <source>Unable to open epub file.%1</source>
        <translation>Impossible d&apos;ouvrir le fichier EPUB.%1</translation>
    </message>
    <message>
        <source>Files successfuly extracted to %1</source>
        <translation>Fichiers extraits avec succès dans %1</translation>
    </message>
</context>
<context>
    <name>FileBrowserTree</name>
    <message>
        <source>Book</source>
        <translation>Livre</translation>
    </message>
</context>
<context>
    <name>FileSelectWidget</name>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
</context>
<context>
    <name>FixedLayoutBookOPFValidator</name>
    <message>
        <source>Warning: %1 not found!</source>
        <translation>Avertissement : %1 introuvable !</translation>
    </message>
    <message>
        <source>%1 is set to %2</source>
        <translation>%1 est réglé sur %2</translation>
    </message>
    <message>
        <source>Error: %1 not found!</source>
        <translation>Erreur : %1 introuvable !</translation>
    </message>
    <message>
        <source>Error: Not a Fixed Layout Book</source>
        <translation>Erreur : ce n&apos;est pas un livre à mise en page fixe</translation>
    </message>
</context>
<context>
    <name>FontManagerDockWidget</name>
    <message>
        <source>Font Manager</source>
        <translation>Gestionnaire de polices</translation>
    </message>
    <message>
        <source>Font face</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Fallback Font</source>
        <translation>Police de secours</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Refresh list of fonts embedded in the book</source>
        <translation>Actualiser la liste des polices intégrées au livre</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Appliquer les modifications</translation>
    </message>
    <message>
        <source>Font Manager Controls</source>
        <translation>Commandes du gestionnaire de polices</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Aucun changement</translation>
    </message>
    <message>
        <source>Trying to add invalid font file %1</source>
        <translation>Tentative d&apos;ajout d&apos;un fichier de police non valide %1</translation>
    </message>
    <message>
        <source>Refreshing list of fonts ...</source>
        <translation>Actualisation de la liste des polices ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The page %1 did not finish loading; fonts it uses may be missing from the font list</source>
        <translation>La page %1 n&apos;a pas fini de se charger ; des polices qu&apos;elle utilise peuvent manquer dans la liste</translation>
    </message>
    <message>
        <source>ERROR: The package document could not be saved</source>
        <translation>ERREUR : le document de paquet n&apos;a pas pu être enregistré</translation>
    </message>
    <message>
        <source>ERROR: The style sheet %1 could not be rewritten; it keeps its old text</source>
        <translation>ERREUR : la feuille de style %1 n&apos;a pas pu être réécrite ; elle garde son ancien texte</translation>
    </message>
</context>
<context>
    <name>FontSizeController</name>
    <message>
        <source>Font Size (px)</source>
        <translation>Taille de police (px)</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Agrandir la police</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Réduire la police</translation>
    </message>
</context>
<context>
    <name>ImageManager</name>
    <message>
        <source>Select an image and click on replace button to replace</source>
        <translation>Sélectionnez une image et cliquez sur le bouton de remplacement pour la remplacer</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Remplacer l&apos;image</translation>
    </message>
</context>
<context>
    <name>ImageManagerDock</name>
    <message>
        <source>Images (*.%1)</source>
        <translation>Images (*.%1)</translation>
    </message>
    <message>
        <source>Choose Image to Replace</source>
        <translation>Choisir l&apos;image à remplacer</translation>
    </message>
    <message>
        <source>This image has different aspect ratio than that of the original image. It may cause problems. Do you still want to continue ?</source>
        <translation>Cette image n&apos;a pas les mêmes proportions que l&apos;image d&apos;origine. Cela peut poser problème. Voulez-vous quand même continuer ?</translation>
    </message>
    <message>
        <source>Can not copy selected file to new location. Image replace failed.</source>
        <translation>Impossible de copier le fichier choisi au nouvel emplacement. Le remplacement de l&apos;image a échoué.</translation>
    </message>
    <message>
        <source>Image Manager</source>
        <translation>Gestionnaire d&apos;images</translation>
    </message>
    <message>
        <source>Select an image and click on replace button to replace</source>
        <translation>Sélectionnez une image et cliquez sur le bouton de remplacement pour la remplacer</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Remplacer l&apos;image</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</source>
        <translation>Images (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
</context>
<context>
    <name>KidsBookDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>ToggleTapTargetVisibility</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Afficher ou masquer la zone de toucher en agrandissement</translation>
    </message>
    <message>
        <source>Toggle tap target visibility when magnified</source>
        <translation>Afficher ou masquer la zone de toucher en agrandissement</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Modifier le CSS</translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+H</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>Afficher/masquer les propriétés</translation>
    </message>
    <message>
        <source>baseTextToPopup</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Convertir le texte en fenêtre contextuelle</translation>
    </message>
    <message>
        <source>Convert text to popup</source>
        <translation>Convertir le texte en fenêtre contextuelle</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Kid&apos;s Book Toolbar</source>
        <translation>Barre d&apos;outils livre pour enfants</translation>
    </message>
</context>
<context>
    <name>MagFactorDialog</name>
    <message>
        <source>Set Magnification</source>
        <translation>Définir l&apos;agrandissement</translation>
    </message>
    <message>
        <source>Pane Magnification Level</source>
        <translation>Niveau d&apos;agrandissement de la case</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>125%</source>
        <translation>125%</translation>
    </message>
    <message>
        <source>150%</source>
        <translation>150%</translation>
    </message>
    <message>
        <source>250%</source>
        <translation>250%</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>English</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>&amp;Générer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Conception</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close Book</source>
        <translation>Fermer le livre</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Ouvrir ...</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Envoyer des commentaires</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barres d&apos;outils</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Panelora</source>
        <translation>Panelora</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML Preview</source>
        <translation>Aperçu HTML</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Comics</source>
        <translation>Bandes dessinées</translation>
    </message>
    <message>
        <source>Device Mode</source>
        <translation>Mode de l&apos;appareil</translation>
    </message>
    <message>
        <source>File Toolbar</source>
        <translation>Barre d&apos;outils Fichier</translation>
    </message>
    <message>
        <source>View Toolbar</source>
        <translation>Barre d&apos;outils Affichage</translation>
    </message>
    <message>
        <source>New Book...</source>
        <translation>Nouveau livre...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Export As TZ7 Book</source>
        <translation>Exporter en livre TZ7</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Build and Preview</source>
        <translation>Générer et prévisualiser</translation>
    </message>
    <message>
        <source>Build &amp; Preview</source>
        <translation>Générer &amp; prévisualiser</translation>
    </message>
    <message>
        <source>F5</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>F5</translation>
    </message>
    <message>
        <source>Book Manager</source>
        <translation>Gestionnaire de livre</translation>
    </message>
    <message>
        <source>Toggle Book Manager</source>
        <translation>Afficher/masquer le gestionnaire de livre</translation>
    </message>
    <message>
        <source>Toggle Console</source>
        <translation>Afficher/masquer la console</translation>
    </message>
    <message>
        <source>Html View</source>
        <translation>Vue HTML</translation>
    </message>
    <message>
        <source>Show/Hide Html View</source>
        <translation>Afficher/masquer la vue HTML</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Show/Hide Preview</source>
        <translation>Afficher/masquer l&apos;aperçu</translation>
    </message>
    <message>
        <source>viewPortrait</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Vue portrait</translation>
    </message>
    <message>
        <source>Portrait View</source>
        <translation>Vue portrait</translation>
    </message>
    <message>
        <source>viewLandscape</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Vue paysage</translation>
    </message>
    <message>
        <source>Landscape View</source>
        <translation>Vue paysage</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Case précédente</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Case précédente</translation>
    </message>
    <message>
        <source>Ctrl+Left</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Left</translation>
    </message>
    <message>
        <source>NextPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Case suivante</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Case suivante</translation>
    </message>
    <message>
        <source>Ctrl+Right</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Right</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Réglages de détection des cases</translation>
    </message>
    <message>
        <source>Detect Vellor Panels in all Pages</source>
        <translation>Détecter les cases Vellor de toutes les pages</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>Add Embedded Font</source>
        <translation>Ajouter une police intégrée</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Shift+F1</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Shift+F1</translation>
    </message>
    <message>
        <source>About Panelora</source>
        <translation>À propos de Panelora</translation>
    </message>
    <message>
        <source>F1</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>F1</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>This feature is yet to be implemented</source>
        <translation>Cette fonction n&apos;est pas encore disponible</translation>
    </message>
    <message>
        <source>Detecting panels will remove all existing Vellor Panels across the book. Do you wish to proceed?</source>
        <translation>La détection des cases supprimera toutes les cases Vellor existantes dans le livre. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Détection des cases...</translation>
    </message>
    <message>
        <source>%1 - %2 Feedback</source>
        <translation>%1 - Commentaires sur %2</translation>
    </message>
    <message>
        <source>Creator : %1 

 &lt;&lt;Incase of reporting an issue, Please add steps on how to reproduce them. Attaching Logs [ found @ %2] and screenshots would be alot helpful.&gt;&gt;</source>
        <translation>Auteur : %1 

 &lt;&lt;Pour signaler un problème, indiquez les étapes qui permettent de le reproduire. Les journaux [ situés dans %2 ] et des captures d&apos;écran seront très utiles.&gt;&gt;</translation>
    </message>
    <message>
        <source>Font Files (*.ttf *.otf);;All Files (*)</source>
        <translation>Fichiers de police (*.ttf *.otf);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The user guide %1 is not installed with this copy of PX2.</source>
        <translation>Le guide de l&apos;utilisateur %1 n&apos;est pas installé avec cette copie de PX2.</translation>
    </message>
    <message>
        <source>The user guide %1 could not be opened: no program on this computer opens PDF files.</source>
        <translation>Le guide de l&apos;utilisateur %1 n&apos;a pas pu être ouvert : aucun programme de cet ordinateur n&apos;ouvre les fichiers PDF.</translation>
    </message>
</context>
<context>
    <name>MangaDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Manga Toolbar</source>
        <translation>Barre d&apos;outils manga</translation>
    </message>
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>Metadata and Cover Image</source>
        <translation>Métadonnées et image de couverture</translation>
    </message>
    <message>
        <source>Title *</source>
        <translation>Titre *</translation>
    </message>
    <message>
        <source>Author *</source>
        <translation>Auteur *</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Cover Image *</source>
        <translation>Image de couverture *</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Where would you like to save your new book?</source>
        <translation>Où voulez-vous enregistrer votre nouveau livre ?</translation>
    </message>
    <message>
        <source>Location *</source>
        <translation>Emplacement *</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>HTML TOC</source>
        <translation>Table des matières HTML</translation>
    </message>
    <message>
        <source>Vellor Panels</source>
        <translation>Cases Vellor</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Largeur de bordure</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Couleur de bordure</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Virtual Panels</source>
        <translation>Cases virtuelles</translation>
    </message>
    <message>
        <source>Virtual Panel Movement</source>
        <translation>Déplacement des cases virtuelles</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>The folder specified is not empty!</source>
        <translation>Le dossier indiqué n&apos;est pas vide !</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Créer un nouveau livre</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Métadonnées et paramètres</translation>
    </message>
    <message>
        <source>Unknown error while setting folder path : %1</source>
        <translation>Erreur inconnue lors de la définition du chemin du dossier : %1</translation>
    </message>
    <message>
        <source>Permissions denied to access %1</source>
        <translation>Accès refusé à %1</translation>
    </message>
    <message>
        <source>Unsupported characters in path. Book may not get generated</source>
        <translation>Caractères non pris en charge dans le chemin. Le livre risque de ne pas être généré</translation>
    </message>
    <message>
        <source>%1 should exist</source>
        <translation>%1 doit exister</translation>
    </message>
    <message>
        <source>Invalid color!</source>
        <translation>Couleur non valide !</translation>
    </message>
    <message>
        <source>Please specify a cover image</source>
        <translation>Veuillez indiquer une image de couverture</translation>
    </message>
    <message>
        <source>Author is mandatory!</source>
        <translation>L&apos;auteur est obligatoire !</translation>
    </message>
    <message>
        <source>Title is mandatory!</source>
        <translation>Le titre est obligatoire !</translation>
    </message>
    <message>
        <source>Choose Cover image</source>
        <translation>Choisir l&apos;image de couverture</translation>
    </message>
    <message>
        <source>Choose HTML TOC</source>
        <translation>Choisir la table des matières HTML</translation>
    </message>
    <message>
        <source>Select Folder for Comic</source>
        <translation>Sélectionner le dossier de la bande dessinée</translation>
    </message>
    <message>
        <source>WARNING : Border Styles will work only with pages created with %1</source>
        <translation>AVERTISSEMENT : les styles de bordure ne fonctionnent qu&apos;avec les pages créées avec %1</translation>
    </message>
    <message>
        <source>Cover Image is mandatory. You can change the cover image later if you prefer.</source>
        <translation>L&apos;image de couverture est obligatoire. Vous pourrez la modifier plus tard si vous le souhaitez.</translation>
    </message>
    <message>
        <source>The folder name %1 is longer than %2 bytes; no such folder can be made.</source>
        <translation>Le nom de dossier %1 dépasse %2 octets ; un tel dossier ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The title is too long to name the book&apos;s folder and file: shorten it to at most %1 bytes (it has %2).</source>
        <translation>Le titre est trop long pour nommer le dossier et le fichier du livre : raccourcissez-le à %1 octets au plus (il en a %2).</translation>
    </message>
</context>
<context>
    <name>NcxDocument</name>
    <message>
        <source>The table of contents %1 is larger than %2 MB, more than that of a book may be: it is neither read nor written.</source>
        <translation>La table des matières %1 dépasse %2 Mo, plus que ne peut en avoir celle d&apos;un livre : elle n&apos;est ni lue ni écrite.</translation>
    </message>
    <message>
        <source>The table of contents %1 has an element with more than %2 attributes, more than the table of contents of a book may have: it is neither read nor written.</source>
        <translation>La table des matières %1 a un élément de plus de %2 attributs, plus que ne peut en avoir celle d&apos;un livre : elle n&apos;est ni lue ni écrite.</translation>
    </message>
</context>
<context>
    <name>NewBookWizard</name>
    <message>
        <source>Go Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>Commencer à ajouter des pages</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel ?</source>
        <translation>Voulez-vous vraiment annuler ?</translation>
    </message>
</context>
<context>
    <name>OPFDocument</name>
    <message>
        <source>OPF parse error: %1 on line %2 at column %3</source>
        <translation>Erreur d&apos;analyse OPF : %1 à la ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>The package %1 is larger than %2 MB, more than the package of a book may be: it is not opened.</source>
        <translation>Le paquet %1 dépasse %2 Mo, plus que ne peut en avoir le paquet d&apos;un livre : il n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>The package %1 has an element with more than %2 attributes, more than the package of a book may have: it is not opened.</source>
        <translation>Le paquet %1 a un élément de plus de %2 attributs, plus que ne peut en avoir le paquet d&apos;un livre : il n&apos;est pas ouvert.</translation>
    </message>
</context>
<context>
    <name>OpenBookThread</name>
    <message>
        <source>Could not open Book %1. Valid OPF not found.</source>
        <translation>Impossible d&apos;ouvrir le livre %1. Aucun fichier OPF valide trouvé.</translation>
    </message>
    <message>
        <source>%1 was unpacked into %2; changes are saved there, not in the book file.</source>
        <translation>%1 a été décompressé dans %2 ; les modifications y sont enregistrées, pas dans le fichier du livre.</translation>
    </message>
    <message>
        <source>An earlier unpacked copy of this book is in %1; to go on with the changes made there, open %2.</source>
        <translation>Une copie décompressée antérieure de ce livre se trouve dans %1 ; pour reprendre les modifications faites là-bas, ouvrez %2.</translation>
    </message>
    <message>
        <source>Could not open Book %1: there is not enough memory.</source>
        <translation>Impossible d&apos;ouvrir le livre %1 : la mémoire ne suffit pas.</translation>
    </message>
    <message>
        <source>Could not open Book %1: an unexpected error stopped the open.</source>
        <translation>Impossible d&apos;ouvrir le livre %1 : une erreur inattendue a interrompu l&apos;ouverture.</translation>
    </message>
</context>
<context>
    <name>PageToolbar</name>
    <message>
        <source>Page Toolbar</source>
        <translation>Barre d&apos;outils Page</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Page Property</source>
        <translation>Propriété de la page</translation>
    </message>
    <message>
        <source>Edit to change page order</source>
        <translation>Modifier pour changer l&apos;ordre des pages</translation>
    </message>
    <message>
        <source>Edit to change page name in NCX</source>
        <translation>Modifier pour changer le nom de la page dans le NCX</translation>
    </message>
    <message>
        <source>Select to change page properties in Spine</source>
        <translation>Sélectionner pour changer les propriétés de la page dans le spine</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Page par défaut</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>Page en vis-à-vis gauche</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>Page en vis-à-vis droite</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>Double page - gauche</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>Double page - droite</translation>
    </message>
</context>
<context>
    <name>PaneDetectionSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Override Book level setting</source>
        <translation>Remplacer le réglage du livre</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Couleur de fond :</translation>
    </message>
    <message>
        <source>Exclude from Panel Detection</source>
        <translation>Exclure de la détection des cases</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>Marge gauche :</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Right Margin</source>
        <translation>Marge droite</translation>
    </message>
    <message>
        <source>Top Margin</source>
        <translation>Marge haute</translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation>Marge basse</translation>
    </message>
    <message>
        <source>Merge Overlapping  Rectangles</source>
        <translation>Fusionner les rectangles qui se chevauchent</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Page :</translation>
    </message>
</context>
<context>
    <name>PanelManagerDock</name>
    <message>
        <source>Panel Manager</source>
        <translation>Gestionnaire de cases</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Supprimer la case</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Supprimer toutes les cases</translation>
    </message>
    <message>
        <source>Panel Manager Controls</source>
        <translation>Commandes du gestionnaire de cases</translation>
    </message>
</context>
<context>
    <name>PanelManagerTree</name>
    <message>
        <source>Delete Panel View and Text</source>
        <translation>Supprimer la vue de case et le texte</translation>
    </message>
    <message>
        <source>Panel Number :</source>
        <translation>Numéro de case : </translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Supprimer la case</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the panes?</source>
        <translation>Voulez-vous vraiment supprimer toutes les cases ?</translation>
    </message>
    <message>
        <source>Delete All Panes</source>
        <translation>Supprimer toutes les cases</translation>
    </message>
</context>
<context>
    <name>PanelSelectionPage</name>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>Quelle est la langue de votre livre ?</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Veuillez sélectionner la langue du livre</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Portugese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message>
        <source>Alsatian</source>
        <translation>Alsacien</translation>
    </message>
    <message>
        <source>Bokmål Norwegian</source>
        <translation>Norvégien (bokmål)</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Breton</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>Cornique</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Corse</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danois</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnois</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Frison</translation>
    </message>
    <message>
        <source>Northern Frisian</source>
        <translation>Frison septentrional</translation>
    </message>
    <message>
        <source>Eastern Frisian</source>
        <translation>Frison oriental</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irlandais</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Luxembourgeois</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Mannois</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norvégien</translation>
    </message>
    <message>
        <source>Nynorsk Norwegian</source>
        <translation>Norvégien (nynorsk)</translation>
    </message>
    <message>
        <source>Provençal</source>
        <translation>Provençal</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>Romanche</translation>
    </message>
    <message>
        <source>Scots</source>
        <translation>Scots</translation>
    </message>
    <message>
        <source>Scottish Gaelic</source>
        <translation>Gaélique écossais</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandais</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Gallois</translation>
    </message>
    <message>
        <source>Would you like to create Vellor Panel View ?</source>
        <translation>Voulez-vous créer la vue des cases Vellor ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>(Recommended) </source>
        <translation>(Recommandé) </translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>What is the orientation of your book ?</source>
        <translation>Quelle est l&apos;orientation de votre livre ?</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Déverrouillé</translation>
    </message>
    <message>
        <source>What is the page turn direction of your book ?</source>
        <translation>Dans quel sens se tournent les pages de votre livre ?</translation>
    </message>
    <message>
        <source>Left-to-Right</source>
        <translation>De gauche à droite</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>De droite à gauche</translation>
    </message>
    <message>
        <source>What is the canvas size of your book (original resolution) ?</source>
        <translation>Quelle est la taille du canevas de votre livre (résolution d&apos;origine) ?</translation>
    </message>
    <message>
        <source>w:</source>
        <translation>l :</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>h:</source>
        <translation>h :</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Créer un nouveau livre</translation>
    </message>
    <message>
        <source>Panel Selection</source>
        <translation>Choix des cases</translation>
    </message>
    <message>
        <source>Panelora will use language of your book to recommend various book settings</source>
        <translation>Panelora utilisera la langue de votre livre pour recommander divers paramètres du livre</translation>
    </message>
    <message>
        <source>For page turn direction, select Left-to-Right or Right-to-Left based on the page turn used for language of your book</source>
        <translation>Pour le sens des pages, choisissez De gauche à droite ou De droite à gauche selon le sens de lecture de la langue de votre livre</translation>
    </message>
    <message>
        <source>Original resolution size reflects the full dimensions of the image. The default values are width: 800 px, height: 1280 px. &lt;br/&gt;The maximum value permitted for either setting is 1280 px. If the image dimensions are wider or taller than 1280 px, please enter scaled down values in correct aspect ratio of your images. Vellor will maintain aspect ratio for your book based on values you enter.</source>
        <translation>La résolution d&apos;origine correspond aux dimensions complètes de l&apos;image. Par défaut : largeur 800 px, hauteur 1280 px. &lt;br/&gt;La valeur maximale de chacune est 1280 px. Si l&apos;image dépasse 1280 px en largeur ou en hauteur, saisissez des valeurs réduites dans les proportions de vos images. Vellor conservera les proportions de votre livre d&apos;après ces valeurs.</translation>
    </message>
    <message>
        <source>%1 to %2 px</source>
        <translation>De %1 à %2 px</translation>
    </message>
    <message>
        <source>Width and height are %1 to %2 px: %3 px became %4 px.</source>
        <translation>La largeur et la hauteur vont de %1 à %2 px : %3 px est devenu %4 px.</translation>
    </message>
</context>
<context>
    <name>PanelToolBar</name>
    <message>
        <source>Panel View:</source>
        <translation>Vue de case :</translation>
    </message>
    <message>
        <source>Active Area:</source>
        <translation>Zone active :</translation>
    </message>
    <message>
        <source>Panel Toolbar</source>
        <translation>Barre d&apos;outils Case</translation>
    </message>
    <message>
        <source>x(px) :</source>
        <translation>x (px) :</translation>
    </message>
    <message>
        <source>y(px) :</source>
        <translation>y (px) :</translation>
    </message>
    <message>
        <source>width (px) :</source>
        <translation>largeur (px) :</translation>
    </message>
    <message>
        <source>height (px) :</source>
        <translation>hauteur (px) :</translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Nouvelle classe</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Nouveau style</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Deletes Current Item</source>
        <translation>Supprime l&apos;élément actuel</translation>
    </message>
    <message>
        <source>Properties Toolbar</source>
        <translation>Barre d&apos;outils Propriétés</translation>
    </message>
</context>
<context>
    <name>PropertiesTree</name>
    <message>
        <source>Classes</source>
        <translation>Classes</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Styles</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Nouvelle classe</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Nouveau style</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>QFileUtils</name>
    <message>
        <source>Error: %1 could not be unpacked: no new folder could be made beside it.</source>
        <translation>Erreur : %1 n&apos;a pas pu être décompressé : aucun nouveau dossier n&apos;a pu être créé à côté.</translation>
    </message>
    <message>
        <source>Error: %1 could not be unpacked completely (%2: %3). The book is not opened.</source>
        <translation>Erreur : %1 n&apos;a pas pu être décompressé entièrement (%2 : %3). Le livre n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>Error: %1 could not be unpacked: it is not a readable zip archive (damaged, or of another kind).</source>
        <translation>Erreur : %1 n&apos;a pas pu être décompressé : ce n&apos;est pas une archive zip lisible (endommagée ou d&apos;un autre type).</translation>
    </message>
    <message>
        <source>Error: %1 in %2 is larger than %3 MB, more than the container of a book may be; the book is not opened</source>
        <translation>Erreur : %1 dans %2 dépasse %3 Mo, plus que ne peut en avoir le conteneur d&apos;un livre ; le livre n&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>Error: %1 in %2 has an element with more than %3 attributes, more than the container of a book may have; the book is not opened</source>
        <translation>Erreur : %1 dans %2 a un élément de plus de %3 attributs, plus que ne peut en avoir le conteneur d&apos;un livre ; le livre n&apos;est pas ouvert</translation>
    </message>
</context>
<context>
    <name>RichTextToolbar</name>
    <message>
        <source>Insert Images</source>
        <translation>Insérer des images</translation>
    </message>
    <message>
        <source>Image Files (*jpg *.jpeg *.png *.bmp)</source>
        <translation>Fichiers image (*jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>Rich Text Toolbar</source>
        <translation>Barre d&apos;outils texte enrichi</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Famille de police</translation>
    </message>
    <message>
        <source>Toggle Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Toggle Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Toggle Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Insert Image</source>
        <translation>Insérer une image</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>Hauteur de ligne</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>Espacement des lettres</translation>
    </message>
</context>
<context>
    <name>SearchToolBar</name>
    <message>
        <source>Enter Keyword</source>
        <translation>Saisir un mot-clé</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Vellor Previewer</source>
        <translation>Vellor Previewer</translation>
    </message>
    <message>
        <source>Vellor Previewer (divivarudodavav*);;All Files (*)</source>
        <translation>Vellor Previewer (divivarudodavav*);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>SettingsGeneral</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
</context>
<context>
    <name>TOCDialog</name>
    <message>
        <source>Table of Contents</source>
        <translation>Table des matières</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Toutes les pages</translation>
    </message>
    <message>
        <source>Add to Table of Contents</source>
        <translation>Ajouter à la table des matières</translation>
    </message>
    <message>
        <source>Remove All Items</source>
        <translation>Retirer tous les éléments</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Tout retirer</translation>
    </message>
    <message>
        <source>Remove this item</source>
        <translation>Retirer cet élément</translation>
    </message>
    <message>
        <source>Promote Item</source>
        <translation>Monter l&apos;élément d&apos;un niveau</translation>
    </message>
    <message>
        <source>Demote Item</source>
        <translation>Descendre l&apos;élément d&apos;un niveau</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Retirer l&apos;élément</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>Renommer l&apos;élément</translation>
    </message>
</context>
<context>
    <name>TargetDefinitionDialog</name>
    <message>
        <source>Edit Panel View</source>
        <translation>Modifier la vue de case</translation>
    </message>
</context>
<context>
    <name>UnzipWrapper</name>
    <message>
        <source>Unable to locate File: </source>
        <translation>Fichier introuvable : </translation>
    </message>
    <message>
        <source>Refusing to extract %1 outside of %2</source>
        <translation>Extraction de %1 hors de %2 refusée</translation>
    </message>
    <message>
        <source>Unable to retrieve File Information: </source>
        <translation>Impossible de lire les informations du fichier : </translation>
    </message>
    <message>
        <source>Unable to retrieve Open File: </source>
        <translation>Impossible de lire le fichier ouvert : </translation>
    </message>
    <message>
        <source>Unable to write File: </source>
        <translation>Impossible d&apos;écrire le fichier : </translation>
    </message>
    <message>
        <source>Error closing file: </source>
        <translation>Erreur à la fermeture du fichier : </translation>
    </message>
    <message>
        <source>Unable to create directory %1 under %2</source>
        <translation>Impossible de créer le dossier %1 dans %2</translation>
    </message>
    <message>
        <source>Unable to create directory: </source>
        <translation>Impossible de créer le dossier : </translation>
    </message>
    <message>
        <source>Extracting File %1 failed!</source>
        <translation>L&apos;extraction du fichier %1 a échoué !</translation>
    </message>
    <message>
        <source>it could not be written; is the disk full?</source>
        <translation>elle n&apos;a pas pu être écrite ; le disque est-il plein ?</translation>
    </message>
    <message>
        <source>its name is too long for the file system</source>
        <translation>son nom est trop long pour le système de fichiers</translation>
    </message>
    <message>
        <source>a part of its name is longer than %1 bytes</source>
        <translation>une partie de son nom dépasse %1 octets</translation>
    </message>
    <message>
        <source>its name &quot;%1&quot; names a folder, not a file</source>
        <translation>son nom « %1 » désigne un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is not in the archive</source>
        <translation>elle ne figure pas dans l&apos;archive</translation>
    </message>
    <message>
        <source>its name leads outside the book</source>
        <translation>son nom mène hors du livre</translation>
    </message>
    <message>
        <source>its data in the archive is damaged</source>
        <translation>ses données dans l&apos;archive sont endommagées</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>son dossier n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>un dossier portant ce nom occupe la place</translation>
    </message>
    <message>
        <source>the folder could not be made</source>
        <translation>le dossier n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>the unpacking was cancelled</source>
        <translation>la décompression a été annulée</translation>
    </message>
    <message>
        <source>it is entry number %1; an archive of more than %2 entries is refused</source>
        <translation>c&apos;est l&apos;entrée numéro %1 ; une archive de plus de %2 entrées est refusée</translation>
    </message>
    <message>
        <source>with it the archive would unpack to %1, more than %2 times its own size of %3</source>
        <translation>avec elle l&apos;archive décompressée ferait %1, plus de %2 fois sa propre taille de %3</translation>
    </message>
    <message>
        <source>with it the archive would take %1 on the disk, more than the %2 free there</source>
        <translation>avec elle l&apos;archive occuperait %1 sur le disque, plus que les %2 libres</translation>
    </message>
    <message>
        <source>entry number %1</source>
        <translation>entrée numéro %1</translation>
    </message>
</context>
<context>
    <name>ValidationResultDialog</name>
    <message>
        <source>Validation Results</source>
        <translation>Résultats de la validation</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom du fichier</translation>
    </message>
</context>
<context>
    <name>Vellor::CSSEditingData</name>
    <message>
        <source>Page Specific CSS</source>
        <translation>CSS propre à la page</translation>
    </message>
</context>
<context>
    <name>Vellor::CSSEditingJSB</name>
    <message>
        <source>Read Only CSS File!</source>
        <translation>Fichier CSS en lecture seule !</translation>
    </message>
    <message>
        <source>File inaccessible or does not exist!</source>
        <translation>Fichier inaccessible ou inexistant !</translation>
    </message>
    <message>
        <source>This style sheet lies outside the book folder: it is shown, not changed</source>
        <translation>Cette feuille de style se trouve hors du dossier du livre : elle est affichée, pas modifiée</translation>
    </message>
    <message>
        <source>The book writes this style sheet anew at every save, from the panel border colour and width of its Book Settings: it is shown, not changed</source>
        <translation>Le livre réécrit cette feuille de style à chaque enregistrement, d&apos;après la couleur et l&apos;épaisseur de la bordure des cases dans les Réglages du livre : elle est affichée, pas modifiée</translation>
    </message>
    <message>
        <source>This is a page&apos;s own style sheet, which the editor writes anew from that page when it is saved: it is shown, not changed. Edit it as Page Specific CSS of its page</source>
        <translation>Cette feuille de style est propre à une page, et l&apos;éditeur la réécrit d&apos;après cette page quand elle est enregistrée : elle est affichée, pas modifiée. Modifiez-la comme CSS propre à la page, sur sa page</translation>
    </message>
    <message>
        <source>This style sheet is larger than %1 MB, more than a style sheet of a book may be: it is not read, and it is kept as it is</source>
        <translation>Cette feuille de style dépasse %1 Mo, plus que ne peut en avoir une feuille de style d’un livre : elle n’est pas lue et reste telle quelle</translation>
    </message>
</context>
<context>
    <name>Vellor::ComicBook</name>
    <message>
        <source>ERROR: The style sheet %1 could not be written</source>
        <translation>ERREUR : la feuille de style %1 n&apos;a pas pu être écrite</translation>
    </message>
</context>
<context>
    <name>Vellor::ComicPage</name>
    <message>
        <source>Panel detection failed: the page image cannot be read %1</source>
        <translation>Échec de la détection des cases : impossible de lire l&apos;image de la page %1</translation>
    </message>
</context>
<context>
    <name>Vellor::DivivaRudodavav::DivivaRudodavavHelper</name>
    <message>
        <source>Vellor Previewer is not found on your machine. Please visit </source>
        <translation>Vellor Previewer est introuvable sur votre ordinateur. Veuillez consulter </translation>
    </message>
    <message>
        <source>.&lt;br /&gt; If it is installed in another location, please specify it in the Preferences</source>
        <translation>.&lt;br /&gt; S&apos;il est installé à un autre emplacement, indiquez-le dans les Préférences</translation>
    </message>
</context>
<context>
    <name>Vellor::FixedLayoutBook</name>
    <message>
        <source>The table of contents %1 lies outside the book folder: %2 is used instead</source>
        <translation>La table des matières %1 se trouve hors du dossier du livre : %2 est utilisé à la place</translation>
    </message>
    <message>
        <source>WARNING: Invalid Original Resolution</source>
        <translation>AVERTISSEMENT : résolution d&apos;origine non valide</translation>
    </message>
    <message>
        <source>File Not Found : %1</source>
        <translation>Fichier introuvable : %1</translation>
    </message>
    <message>
        <source>Page %1 lies outside the book folder and is left out</source>
        <translation>La page %1 se trouve hors du dossier du livre et est ignorée</translation>
    </message>
    <message>
        <source>The spine item %1 (%2) is no page and is left out of the pages</source>
        <translation>L&apos;élément du spine %1 (%2) n&apos;est pas une page et est exclu des pages</translation>
    </message>
    <message>
        <source>Refused the style sheet %1: it lies outside the book folder</source>
        <translation>Feuille de style %1 refusée : elle se trouve hors du dossier du livre</translation>
    </message>
    <message>
        <source>Refused to delete %1: it lies outside the book folder</source>
        <translation>Suppression de %1 refusée : il se trouve hors du dossier du livre</translation>
    </message>
    <message>
        <source>ERROR: The book could not be saved completely; not written: %1</source>
        <translation>ERREUR : le livre n&apos;a pas pu être enregistré entièrement ; non écrit : %1</translation>
    </message>
    <message>
        <source>The table of contents page %1 lies outside the book folder and is not written</source>
        <translation>La page de table des matières %1 se trouve hors du dossier du livre et n&apos;est pas écrite</translation>
    </message>
    <message>
        <source>ERROR: The font %1 could not be embedded</source>
        <translation>ERREUR : la police %1 n&apos;a pas pu être intégrée</translation>
    </message>
    <message>
        <source>Removed from the table of contents, their pages are no longer in the book: %1</source>
        <translation>Retirés de la table des matières, leurs pages ne sont plus dans le livre : %1</translation>
    </message>
    <message>
        <source>The table of contents was edited by hand and does not list these pages: %1</source>
        <translation>La table des matières a été modifiée à la main et ne contient pas ces pages : %1</translation>
    </message>
    <message>
        <source>The book was not saved: its package %1 was changed on disk by another program. Your changes are kept in the editor.</source>
        <translation>Le livre n&apos;a pas été enregistré : son paquet %1 a été modifié sur le disque par un autre programme. Vos modifications sont conservées dans l&apos;éditeur.</translation>
    </message>
    <message>
        <source>The book was not saved: these files of it were changed on disk by another program: %1. Your changes are kept in the editor.</source>
        <translation>Le livre n&apos;a pas été enregistré : ces fichiers du livre ont été modifiés sur le disque par un autre programme : %1. Vos modifications sont conservées dans l&apos;éditeur.</translation>
    </message>
    <message>
        <source>File %1 could not be deleted: %2</source>
        <translation>Le fichier %1 n&apos;a pas pu être supprimé : %2</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MB, more than a page of a book may be: it is left out, and kept as it is</source>
        <translation>La page %1 dépasse %2 Mo, plus que ne peut en avoir une page d&apos;un livre : elle est laissée de côté et conservée telle quelle</translation>
    </message>
    <message>
        <source>The navigation document %1 could not be read, and still leads to the images the new pages show: it is kept as it is (%2)</source>
        <translation>Le document de navigation %1 n&apos;a pas pu être lu et mène toujours aux images que montrent les nouvelles pages : il reste tel quel (%2)</translation>
    </message>
    <message>
        <source>The font %1 holds %2 bytes, more than the %3 bytes a font of a book may hold: it is not embedded</source>
        <translation>La police %1 fait %2 octets, plus que les %3 octets que peut avoir une police d&apos;un livre : elle n&apos;est pas intégrée</translation>
    </message>
</context>
<context>
    <name>Vellor::ImageBound</name>
    <message>
        <source>The image %1 is %2 x %3 pixels, more than the %4 million pixels an image of a book may have: it is not read, and it is kept as it is</source>
        <translation>L’image %1 fait %2 x %3 pixels, plus que les %4 millions de pixels que peut avoir une image d’un livre : elle n’est pas lue et reste telle quelle</translation>
    </message>
    <message>
        <source>The image %1 has %2 bytes, more than the %3 MB an image file of a book may have: it is not read, and it is kept as it is</source>
        <translation>L&apos;image %1 fait %2 octets, plus que les %3 Mo que peut avoir un fichier image d&apos;un livre : elle n&apos;est pas lue et reste telle quelle</translation>
    </message>
    <message>
        <source>The image %1 is %2 x %3 pixels, longer than the %4 pixels a side of an image of a book may have: it is not read, and it is kept as it is</source>
        <translation>L&apos;image %1 fait %2 x %3 pixels, un côté dépassant les %4 pixels que peut mesurer le côté d&apos;une image d&apos;un livre : elle n&apos;est pas lue et reste telle quelle</translation>
    </message>
    <message>
        <source>The file %1 is not an image the editor can read: it is not read, and it is kept as it is</source>
        <translation>Le fichier %1 n&apos;est pas une image que l&apos;éditeur peut lire : il n&apos;est pas lu et reste tel quel</translation>
    </message>
    <message>
        <source>The image %1 is of a kind (%2) that can hold or link other images of any size, which its header does not bound: it is not read, and it is kept as it is</source>
        <translation>L&apos;image %1 est d&apos;un type (%2) qui peut contenir ou lier d&apos;autres images de toute taille, que son en-tête ne borne pas : elle n&apos;est pas lue et reste telle quelle</translation>
    </message>
    <message>
        <source>The page %1 carries inline an image of %2 x %3 pixels, more than an image of a book may have (%4 million pixels, %5 pixels a side): the page is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>La page %1 contient en ligne une image de %2 x %3 pixels, plus qu&apos;une image d&apos;un livre ne peut en avoir (%4 millions de pixels, %5 pixels de côté) : la page n&apos;est pas lue et une modification n&apos;est pas enregistrée, pour que rien ne soit perdu</translation>
    </message>
    <message>
        <source>The page %1 carries inline an image of a kind (%2) that can hold or link other images of any size, which its header does not bound: the page is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>La page %1 contient en ligne une image d&apos;un type (%2) qui peut contenir ou lier d&apos;autres images de toute taille, que son en-tête ne borne pas : la page n&apos;est pas lue et une modification n&apos;est pas enregistrée, pour que rien ne soit perdu</translation>
    </message>
</context>
<context>
    <name>Vellor::ImageFileImporter</name>
    <message>
        <source>the editor cannot read the image</source>
        <translation>l&apos;éditeur ne peut pas lire l&apos;image</translation>
    </message>
    <message>
        <source>the image is only %1 x %2 pixels</source>
        <translation>l&apos;image ne fait que %1 x %2 pixels</translation>
    </message>
    <message>
        <source>page %1 (%2): %3</source>
        <translation>page %1 (%2) : %3</translation>
    </message>
</context>
<context>
    <name>Vellor::PDF::PDFImporter</name>
    <message>
        <source>PDF Image Extraction failed</source>
        <translation>Échec de l&apos;extraction des images du PDF</translation>
    </message>
</context>
<context>
    <name>Vellor::PDF::PDFToPPMHelper</name>
    <message>
        <source>pdfinfo named no page of %1</source>
        <translation>pdfinfo n&apos;a indiqué aucune page de %1</translation>
    </message>
    <message>
        <source>Page %1 of %2 is %3 x %4 points, %5 x %6 pixels at %7 dpi: more than an image of a book may have (%8 million pixels, %9 pixels a side). The page is not imported.</source>
        <translation>La page %1 de %2 fait %3 x %4 points, %5 x %6 pixels à %7 ppp : plus que ne peut en avoir une image d&apos;un livre (%8 millions de pixels, %9 pixels de côté). La page n&apos;est pas importée.</translation>
    </message>
</context>
<context>
    <name>Vellor::Page</name>
    <message>
        <source>Failed to save page %1</source>
        <translation>Échec de l&apos;enregistrement de la page %1</translation>
    </message>
    <message>
        <source>The spine lists the image %1: the new page %2 shows it and takes its place</source>
        <translation>Le spine contient l&apos;image %1 : la nouvelle page %2 l&apos;affiche et prend sa place</translation>
    </message>
    <message>
        <source>Refused the page style sheet %1: it lies outside the book folder</source>
        <translation>Feuille de style de page %1 refusée : elle se trouve hors du dossier du livre</translation>
    </message>
    <message>
        <source>WARNING: The page %1 shows no image</source>
        <translation>AVERTISSEMENT : la page %1 n&apos;affiche aucune image</translation>
    </message>
    <message>
        <source>Refused to write %1: it lies outside the book folder</source>
        <translation>Écriture de %1 refusée : il se trouve hors du dossier du livre</translation>
    </message>
    <message>
        <source>The page style sheet %1 could not be removed</source>
        <translation>La feuille de style de page %1 n&apos;a pas pu être supprimée</translation>
    </message>
    <message>
        <source>The page style sheet %1 could not be written</source>
        <translation>La feuille de style de page %1 n&apos;a pas pu être écrite</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>Le fichier image n&apos;existe pas %1</translation>
    </message>
    <message>
        <source>Failed loading %1</source>
        <translation>Échec du chargement de %1</translation>
    </message>
    <message>
        <source>Image scaling failed</source>
        <translation>Échec du redimensionnement de l&apos;image</translation>
    </message>
    <message>
        <source>Image cannot be read %1</source>
        <translation>Impossible de lire l&apos;image %1</translation>
    </message>
    <message>
        <source>Failed to save scaled image %1</source>
        <translation>Échec de l&apos;enregistrement de l&apos;image redimensionnée %1</translation>
    </message>
    <message>
        <source>Content dropped when the page was saved: %1</source>
        <translation>Contenu supprimé lors de l&apos;enregistrement de la page : %1</translation>
    </message>
    <message>
        <source>The page %1 could not be read whole (its elements are nested too deeply): it was not written, so that nothing of it is lost</source>
        <translation>La page %1 n’a pas pu être lue en entier (ses éléments sont imbriqués trop profondément) : elle n’a pas été écrite, afin que rien ne s’en perde</translation>
    </message>
    <message>
        <source>The page %1 could not be read whole (its entities grow larger than a page may hold): it is not written, so that nothing of it is lost</source>
        <translation>La page %1 n&apos;a pas pu être lue entièrement (ses entités deviennent plus grandes qu&apos;une page ne peut contenir) : elle n&apos;est pas écrite, pour que rien n&apos;en soit perdu</translation>
    </message>
    <message>
        <source>The page %1 nests its elements deeper than %2 levels, more than the editor keeps: its edits are not saved, so that nothing of it is lost</source>
        <translation>La page %1 imbrique ses éléments sur plus de %2 niveaux, plus que l&apos;éditeur n&apos;en conserve : ses modifications ne sont pas enregistrées, afin que rien n&apos;en soit perdu</translation>
    </message>
    <message>
        <source>The page %1 nests its elements deeper than %2 levels, more than the editor keeps: it is shown flattened, and an edit of it cannot be saved</source>
        <translation>La page %1 imbrique ses éléments sur plus de %2 niveaux, plus que l&apos;éditeur n&apos;en conserve : elle est affichée aplatie, et une modification de celle-ci ne peut pas être enregistrée</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MB, more than a page of a book may be: it is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>La page %1 dépasse %2 Mo, plus que ne peut en avoir une page d&apos;un livre : elle n&apos;est pas lue, et une modification de celle-ci n&apos;est pas enregistrée, pour que rien n&apos;en soit perdu</translation>
    </message>
    <message>
        <source>Refused the page style sheet %1: it is larger than %2 MB, more than a style sheet of a book may be</source>
        <translation>Feuille de style de page %1 refusée : elle dépasse %2 Mo, plus que ne peut en avoir une feuille de style d&apos;un livre</translation>
    </message>
    <message>
        <source>The page %1 has an element with more than %2 attributes, more than a page of a book may have: it is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>La page %1 a un élément de plus de %2 attributs, plus que ne peut en avoir une page d&apos;un livre : elle n&apos;est pas lue, et une modification de celle-ci n&apos;est pas enregistrée, pour que rien n&apos;en soit perdu</translation>
    </message>
</context>
<context>
    <name>Vellor::TIFF::TIFFConversionHelper</name>
    <message>
        <source>Page %1 of %2 is %3 x %4 pixels: more than an image of a book may have (%5 million pixels, %6 pixels a side). The file is not imported.</source>
        <translation>La page %1 de %2 fait %3 x %4 pixels : plus que ne peut en avoir une image d&apos;un livre (%5 millions de pixels, %6 pixels de côté). Le fichier n&apos;est pas importé.</translation>
    </message>
</context>
<context>
    <name>Vellor::TIFF::TIFFImporter</name>
    <message>
        <source>TIFF Image Extraction failed</source>
        <translation>Échec de l&apos;extraction des images TIFF</translation>
    </message>
</context>
<context>
    <name>Vellor::Update::UpdateManager</name>
    <message>
        <source>An update for %1 is available.</source>
        <translation>Une mise à jour de %1 est disponible.</translation>
    </message>
    <message>
        <source>Do you want to install this update? You may be prompted to save any open books.</source>
        <translation>Voulez-vous installer cette mise à jour ? Il vous sera peut-être demandé d&apos;enregistrer les livres ouverts.</translation>
    </message>
</context>
<context>
    <name>Vellor::Validator::FixedLayoutBookValidator</name>
    <message>
        <source>Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.</source>
        <translation>Page en vis-à-vis ou double page correspondante introuvable. [ %1 ] redevient une page simple.</translation>
    </message>
    <message>
        <source>The page image %1 is empty or cannot be read</source>
        <translation>L&apos;image de page %1 est vide ou illisible</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>Double page - gauche</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>Double page - droite</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>Page en vis-à-vis gauche</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>Page en vis-à-vis droite</translation>
    </message>
    <message>
        <source>%1, Blank Page</source>
        <translation>%1, page vierge</translation>
    </message>
</context>
<context>
    <name>Vellor::Validator::FixedLayoutPageValidator</name>
    <message>
        <source>Validation timed out</source>
        <translation>Délai de validation dépassé</translation>
    </message>
    <message>
        <source>The page could not be loaded for validation</source>
        <translation>La page n&apos;a pas pu être chargée pour la validation</translation>
    </message>
</context>
<context>
    <name>Vellor::Voravaziz::VoravazizBuilder</name>
    <message>
        <source>TZ7 Built Successfully.</source>
        <translation>TZ7 généré avec succès.</translation>
    </message>
    <message>
        <source>Building TZ7 Failed.</source>
        <translation>Échec de la génération du TZ7.</translation>
    </message>
    <message>
        <source>The converter %1 could not be started (%2). Install it beside %3 or in a folder on the search path (PATH).</source>
        <translation>Le convertisseur %1 n&apos;a pas pu être démarré (%2). Installez-le à côté de %3 ou dans un dossier du chemin de recherche (PATH).</translation>
    </message>
    <message>
        <source>The converter stopped abnormally (%1).</source>
        <translation>Le convertisseur s&apos;est arrêté anormalement (%1).</translation>
    </message>
    <message>
        <source>The converter ended with exit code %1.</source>
        <translation>Le convertisseur s&apos;est terminé avec le code de sortie %1.</translation>
    </message>
    <message>
        <source>The converter wrote no book at %1.</source>
        <translation>Le convertisseur n&apos;a écrit aucun livre dans %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save file at the specified location. Saved to %1</source>
        <translation>Impossible d&apos;enregistrer le fichier à l&apos;emplacement indiqué. Enregistré dans %1</translation>
    </message>
    <message>
        <source>The book was exported to %1</source>
        <translation>Le livre a été exporté vers %1</translation>
    </message>
    <message>
        <source>The book was not built: its file name %1 is %2 bytes long, more than the %3 bytes a file name can have.</source>
        <translation>Le livre n&apos;a pas été généré : son nom de fichier %1 fait %2 octets, plus que les %3 octets qu&apos;un nom de fichier peut avoir.</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, is a folder. It was left as it is; move or rename it and build again.</source>
        <translation>Le livre n&apos;a pas été généré : %1, où va le livre généré, est un dossier. Il a été laissé tel quel ; déplacez-le ou renommez-le et générez à nouveau.</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, is not a file. It was left as it is; move or rename it and build again.</source>
        <translation>Le livre n&apos;a pas été généré : %1, où va le livre généré, n&apos;est pas un fichier. Il a été laissé tel quel ; déplacez-le ou renommez-le et générez à nouveau.</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, leads outside the book folder (%2).</source>
        <translation>Le livre n&apos;a pas été généré : %1, où va le livre généré, mène hors du dossier du livre (%2).</translation>
    </message>
    <message>
        <source>no free name</source>
        <translation>aucun nom libre</translation>
    </message>
    <message>
        <source>The book was not built: no scratch file could be made in %1 (%2).</source>
        <translation>Le livre n&apos;a pas été généré : aucun fichier temporaire n&apos;a pu être créé dans %1 (%2).</translation>
    </message>
    <message>
        <source>The built book could not be put in place at %1 (%2).</source>
        <translation>Le livre généré n&apos;a pas pu être mis en place à l&apos;emplacement %1 (%2).</translation>
    </message>
    <message>
        <source>Output: %1</source>
        <translation>Sortie : %1</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Open an existing Book</source>
        <translation>Ouvrir un livre existant</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Créer un nouveau livre</translation>
    </message>
</context>
<context>
    <name>Zeno</name>
    <message>
        <source>Internal Error: %1</source>
        <translation>Erreur interne : %1</translation>
    </message>
    <message>
        <source>Error: Source Not Found in %1</source>
        <translation>Erreur : source introuvable dans %1</translation>
    </message>
    <message>
        <source>Error: Source not found!</source>
        <translation>Erreur : source introuvable !</translation>
    </message>
</context>
<context>
    <name>ZenoImporter</name>
    <message>
        <source>Opening Zeno: </source>
        <translation>Ouverture du Zeno : </translation>
    </message>
    <message>
        <source>Zeno Opened: %1</source>
        <translation>Zeno ouvert : %1</translation>
    </message>
</context>
</TS>
