<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Panelora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From revision:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From revision: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookController</name>
    <message>
        <source>The book has been modified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book could not be saved. Your changes are kept in the editor; check that the book folder %1 can be written and save again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export As TZ7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ebooks (*.zeno)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validating Book ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book&apos;s title does not give a file name in the book folder; change the title and build again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book could not be saved, so it was not built.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Wait.. Generating Book..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover image could not be scaled or copied!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening %1 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuleren</translation>
    </message>
    <message>
        <source>Unsupported characters in path. Book may not get generated</source>
        <translation type="unfinished">Niet-ondersteunde tekens in het pad. Het boek wordt mogelijk niet gemaakt</translation>
    </message>
    <message>
        <source>Unknown book type. Do you want to open this book as a COMIC?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open Book %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPF Files (*.opf *.epub *.zeno)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookManagerDock</name>
    <message>
        <source>Add Pages</source>
        <translation>Pagina&apos;s toevoegen</translation>
    </message>
    <message>
        <source>Adding Pages ...</source>
        <translation>Pagina&apos;s worden toegevoegd ...</translation>
    </message>
    <message>
        <source>Importing image %1 ...</source>
        <translation>Afbeelding %1 wordt geïmporteerd ...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while ...</source>
        <translation>Afbeeldingen uit %1 worden geïmporteerd &lt;br/&gt; Even geduld, dit kan even duren ...</translation>
    </message>
    <message>
        <source>Error importing PDF %1</source>
        <translation>Fout bij het importeren van PDF %1</translation>
    </message>
    <message>
        <source>Error importing TIFF %1</source>
        <translation>Fout bij het importeren van TIFF %1</translation>
    </message>
    <message>
        <source>Good job importing pages!</source>
        <translation>Goed gedaan, de pagina&apos;s zijn geïmporteerd!</translation>
    </message>
    <message>
        <source>Now start creating Double Page Spread or Facing Pages by visiting Page Settings.</source>
        <translation>Maak nu via de pagina-instellingen doorlopende dubbele pagina&apos;s of tegenover elkaar liggende pagina&apos;s.</translation>
    </message>
    <message>
        <source>Now start creating Vellor Panel View. You can create Panels by right clicking in design window</source>
        <translation>Maak nu Vellor Panel View. U maakt panelen door met de rechtermuisknop in het ontwerpvenster te klikken</translation>
    </message>
    <message>
        <source>Book Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation type="unfinished">Pagina verwijderen</translation>
    </message>
    <message>
        <source>Ctrl+Backspace</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Custom Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Blank Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+B</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MetaData</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MetaData Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Page Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set DPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facing Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Facing Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set All Double Page Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set All Facing Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding Pages...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuleren</translation>
    </message>
    <message>
        <source>Table of Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover image could not be copied!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table of contents page could not be copied!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table of Contents is not created by %1. This will override any changes you make. Do you want to continue ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookMetadata</name>
    <message>
        <source>Comic Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Childrens Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metagegevens en instellingen</translation>
    </message>
    <message>
        <source>Changing the mode may degrade the images. Do you want to continue?</source>
        <translation>Het wijzigen van de modus kan de afbeeldingen verslechteren. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Panelen</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metagegevens</translation>
    </message>
</context>
<context>
    <name>CSSEditingDialog</name>
    <message>
        <source>CSS Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuleren</translation>
    </message>
</context>
<context>
    <name>ComicDesignView</name>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DetectPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Detect Panes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NextPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PaneDetectionSettings</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SortPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DragTapTarget</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag Tap Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PanelViewAutoAdjust</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel View Auto Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Magnification Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comic Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This page was not created using %1, so doing Panel Detection will lose all information except the image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel detection has already been done on this page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want discard all these?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComicImporterDialog</name>
    <message>
        <source>Import Comic</source>
        <translation>Strip importeren</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Nieuwe pagina</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Pagina verwijderen</translation>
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
        <translation type="unfinished">Console</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmationBox</name>
    <message>
        <source>Delete Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete File Permanently</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DontShowAgainDialog</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EPub</name>
    <message>
        <source>Unable to open container.xml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPF file NOT found in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EPubImporter</name>
    <message>
        <source>Unable to open epub file.%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files successfuly extracted to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileBrowserTree</name>
    <message>
        <source>Book</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileSelectWidget</name>
    <message>
        <source>Browse</source>
        <translation type="unfinished">Bladeren</translation>
    </message>
</context>
<context>
    <name>FixedLayoutBookOPFValidator</name>
    <message>
        <source>Warning: %1 not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is set to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1 not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Not a Fixed Layout Book</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontManagerDockWidget</name>
    <message>
        <source>Font Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fallback Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh list of fonts embedded in the book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Manager Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trying to add invalid font file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refreshing list of fonts ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuleren</translation>
    </message>
    <message>
        <source>The page %1 did not finish loading; fonts it uses may be missing from the font list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: The package document could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontSizeController</name>
    <message>
        <source>Font Size (px)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageManager</name>
    <message>
        <source>Select an image and click on replace button to replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageManagerDock</name>
    <message>
        <source>Images (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Image to Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This image has different aspect ratio than that of the original image. It may cause problems. Do you still want to continue ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not backup the current image file. Image replace failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not remove the current image file. Image replace failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not copy selected file to new location. Image replace failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an image and click on replace button to replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KidsBookDesignView</name>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ToggleTapTargetVisibility</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle tap target visibility when magnified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>baseTextToPopup</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert text to popup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kid&apos;s Book Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MagFactorDialog</name>
    <message>
        <source>Set Magnification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pane Magnification Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>125%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>150%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>250%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>English</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Beeld</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Extra</translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>&amp;Bouwen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Ontwerp</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Close Book</source>
        <translation>Boek sluiten</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Openen ...</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Gebruikershandleiding</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Feedback verzenden</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Werkbalken</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Panelora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Book...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export As TZ7 Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build and Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build &amp; Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F5</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Book Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Html View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide Html View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>viewPortrait</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>viewLandscape</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Left</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NextPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Right</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect Vellor Panels in all Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Embedded Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+F1</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Panelora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feature is yet to be implemented</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detecting panels will remove all existing Vellor Panels across the book. Do you wish to proceed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2 Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creator : %1 

 &lt;&lt;Incase of reporting an issue, Please add steps on how to reproduce them. Attaching Logs [ found @ %2] and screenshots would be alot helpful.&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Files (*.ttf *.otf);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MangaDesignView</name>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manga Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>Metadata and Cover Image</source>
        <translation>Metagegevens en omslagafbeelding</translation>
    </message>
    <message>
        <source>Title *</source>
        <translation>Titel *</translation>
    </message>
    <message>
        <source>Author *</source>
        <translation>Auteur *</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Uitgever</translation>
    </message>
    <message>
        <source>Cover Image *</source>
        <translation>Omslagafbeelding *</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Where would you like to save your new book?</source>
        <translation>Waar wilt u uw nieuwe boek opslaan?</translation>
    </message>
    <message>
        <source>Location *</source>
        <translation>Locatie *</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Geavanceerde instellingen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>HTML TOC</source>
        <translation>HTML-inhoudsopgave</translation>
    </message>
    <message>
        <source>Vellor Panels</source>
        <translation>Vellor-panelen</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Randbreedte</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Randkleur</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Virtual Panels</source>
        <translation>Virtuele panelen</translation>
    </message>
    <message>
        <source>Virtual Panel Movement</source>
        <translation>Beweging virtuele panelen</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontaal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticaal</translation>
    </message>
    <message>
        <source>The folder specified is not empty!</source>
        <translation>De opgegeven map is niet leeg!</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Een nieuw boek maken</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metagegevens en instellingen</translation>
    </message>
    <message>
        <source>Unknown error while setting folder path : %1</source>
        <translation>Onbekende fout bij het instellen van het mappad: %1</translation>
    </message>
    <message>
        <source>Permissions denied to access %1</source>
        <translation>Toegang tot %1 geweigerd</translation>
    </message>
    <message>
        <source>Unsupported characters in path. Book may not get generated</source>
        <translation>Niet-ondersteunde tekens in het pad. Het boek wordt mogelijk niet gemaakt</translation>
    </message>
    <message>
        <source>%1 should exist</source>
        <translation>%1 moet bestaan</translation>
    </message>
    <message>
        <source>Invalid color!</source>
        <translation>Ongeldige kleur!</translation>
    </message>
    <message>
        <source>Please specify a cover image</source>
        <translation>Geef een omslagafbeelding op</translation>
    </message>
    <message>
        <source>Author is mandatory!</source>
        <translation>Auteur is verplicht!</translation>
    </message>
    <message>
        <source>Title is mandatory!</source>
        <translation>Titel is verplicht!</translation>
    </message>
    <message>
        <source>Choose Cover image</source>
        <translation>Omslagafbeelding kiezen</translation>
    </message>
    <message>
        <source>Choose HTML TOC</source>
        <translation>HTML-inhoudsopgave kiezen</translation>
    </message>
    <message>
        <source>Select Folder for Comic</source>
        <translation>Map voor de strip selecteren</translation>
    </message>
    <message>
        <source>WARNING : Border Styles will work only with pages created with %1</source>
        <translation>WAARSCHUWING: randstijlen werken alleen bij pagina&apos;s die met %1 zijn gemaakt</translation>
    </message>
    <message>
        <source>Cover Image is mandatory. You can change the cover image later if you prefer.</source>
        <translation>Een omslagafbeelding is verplicht. U kunt deze later desgewenst wijzigen.</translation>
    </message>
</context>
<context>
    <name>NewBookWizard</name>
    <message>
        <source>Go Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>Beginnen met pagina&apos;s toevoegen</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel ?</source>
        <translation>Weet u zeker dat u wilt annuleren?</translation>
    </message>
</context>
<context>
    <name>OPFDocument</name>
    <message>
        <source>OPF parse error: %1 on line %2 at column %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenBookThread</name>
    <message>
        <source>Could not open Book %1. Valid OPF not found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageToolbar</name>
    <message>
        <source>Page Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit to change page order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit to change page name in NCX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select to change page properties in Spine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaneDetectionSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished">Instellingen</translation>
    </message>
    <message>
        <source>Override Book level setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude from Panel Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge Overlapping  Rectangles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelManagerDock</name>
    <message>
        <source>Panel Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Manager Controls</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelManagerTree</name>
    <message>
        <source>Delete Panel View and Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Number :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the panes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All Panes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelSelectionPage</name>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>In welke taal is uw boek?</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Selecteer de taal van het boek</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinees</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japans</translation>
    </message>
    <message>
        <source>Portugese</source>
        <translation>Portugees</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message>
        <source>Alsatian</source>
        <translation>Elzassisch</translation>
    </message>
    <message>
        <source>Bokmål Norwegian</source>
        <translation>Noors (Bokmål)</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Bretons</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>Cornisch</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Corsicaans</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Deens</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fins</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Fries</translation>
    </message>
    <message>
        <source>Northern Frisian</source>
        <translation>Noord-Fries</translation>
    </message>
    <message>
        <source>Eastern Frisian</source>
        <translation>Oost-Fries</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Iers</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Luxemburgs</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Manx</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Noors</translation>
    </message>
    <message>
        <source>Nynorsk Norwegian</source>
        <translation>Noors (Nynorsk)</translation>
    </message>
    <message>
        <source>Provençal</source>
        <translation>Provençaals</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>Reto-Romaans</translation>
    </message>
    <message>
        <source>Scots</source>
        <translation>Schots</translation>
    </message>
    <message>
        <source>Scottish Gaelic</source>
        <translation>Schots-Gaelisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Zweeds</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>IJslands</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Welsh</translation>
    </message>
    <message>
        <source>Would you like to create Vellor Panel View ?</source>
        <translation>Wilt u Vellor Panel View maken?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>(Recommended) </source>
        <translation>(Aanbevolen) </translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>What is the orientation of your book ?</source>
        <translation>Wat is de afdrukstand van uw boek?</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Staand</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Liggend</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Ontgrendeld</translation>
    </message>
    <message>
        <source>What is the page turn direction of your book ?</source>
        <translation>In welke richting bladert u door uw boek?</translation>
    </message>
    <message>
        <source>Left-to-Right</source>
        <translation>Links naar rechts</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>Rechts naar links</translation>
    </message>
    <message>
        <source>What is the canvas size of your book (original resolution) ?</source>
        <translation>Wat is de canvasgrootte van uw boek (oorspronkelijke resolutie)?</translation>
    </message>
    <message>
        <source>w:</source>
        <translation>b:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>h:</source>
        <translation>h:</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Een nieuw boek maken</translation>
    </message>
    <message>
        <source>Panel Selection</source>
        <translation>Panelenkeuze</translation>
    </message>
    <message>
        <source>Panelora will use language of your book to recommend various book settings</source>
        <translation>Panelora gebruikt de taal van uw boek om verschillende boekinstellingen aan te bevelen</translation>
    </message>
    <message>
        <source>For page turn direction, select Left-to-Right or Right-to-Left based on the page turn used for language of your book</source>
        <translation>Kies als bladerrichting Links naar rechts of Rechts naar links, afhankelijk van de leesrichting van de taal van uw boek</translation>
    </message>
    <message>
        <source>Original resolution size reflects the full dimensions of the image. The default values are width: 800 px, height: 1280 px. &lt;br/&gt;The maximum value permitted for either setting is 1280 px. If the image dimensions are wider or taller than 1280 px, please enter scaled down values in correct aspect ratio of your images. Vellor will maintain aspect ratio for your book based on values you enter.</source>
        <translation>De oorspronkelijke resolutie is de volledige afmeting van de afbeelding. Standaard: breedte 800 px, hoogte 1280 px. &lt;br/&gt;De hoogste waarde voor elk is 1280 px. Is de afbeelding breder of hoger dan 1280 px, voer dan verkleinde waarden in met de beeldverhouding van uw afbeeldingen. Vellor behoudt de beeldverhouding van uw boek op basis van deze waarden.</translation>
    </message>
</context>
<context>
    <name>PanelToolBar</name>
    <message>
        <source>Panel View:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x(px) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y(px) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>width (px) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>height (px) :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes Current Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertiesTree</name>
    <message>
        <source>Classes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RichTextToolbar</name>
    <message>
        <source>Insert Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Files (*jpg *.jpeg *.png *.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rich Text Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchToolBar</name>
    <message>
        <source>Enter Keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished">Voorkeuren</translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished">Algemeen</translation>
    </message>
    <message>
        <source>Vellor Previewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vellor Previewer (divivarudodavav*);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsGeneral</name>
    <message>
        <source>General</source>
        <translation type="unfinished">Algemeen</translation>
    </message>
</context>
<context>
    <name>TOCDialog</name>
    <message>
        <source>Table of Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Table of Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove All Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Promote Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demote Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TargetDefinitionDialog</name>
    <message>
        <source>Edit Panel View</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnzipWrapper</name>
    <message>
        <source>Unable to locate File: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refusing to extract %1 outside of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to retrieve File Information: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to retrieve Open File: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write File: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error closing file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create directory %1 under %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create directory: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracting File %1 failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValidationResultDialog</name>
    <message>
        <source>Validation Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vellor::CSSEditingData</name>
    <message>
        <source>Page Specific CSS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vellor::CSSEditingJSB</name>
    <message>
        <source>Read Only CSS File!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File inaccessible or does not exist!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vellor::ComicBook</name>
    <message>
        <source>ERROR: The style sheet %1 could not be written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vellor::ComicPage</name>
    <message>
        <source>Panel detection failed: the page image cannot be read %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vellor::DivivaRudodavav::DivivaRudodavavHelper</name>
    <message>
        <source>Vellor Previewer is not found on your machine. Please visit </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.&lt;br /&gt; If it is installed in another location, please specify it in the Preferences</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vellor::FixedLayoutBook</name>
    <message>
        <source>The table of contents %1 lies outside the book folder: %2 is used instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING: Invalid Original Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Not Found : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 lies outside the book folder and is left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spine item %1 (%2) is no page and is left out of the pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refused the style sheet %1: it lies outside the book folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refused to delete %1: it lies outside the book folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: The book could not be saved completely; not written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table of contents page %1 lies outside the book folder and is not written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: The font %1 could not be embedded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vellor::ImageFileImporter</name>
    <message>
        <source>the editor cannot read the image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the image is only %1 x %2 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page %1 (%2): %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vellor::PDF::PDFImporter</name>
    <message>
        <source>PDF Image Extraction failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vellor::Page</name>
    <message>
        <source>Failed to save page %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spine lists the image %1: the new page %2 shows it and takes its place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refused the page style sheet %1: it lies outside the book folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING: The page %1 shows no image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refused to write %1: it lies outside the book folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page style sheet %1 could not be removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page style sheet %1 could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed loading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image scaling failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image cannot be read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save scaled image %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vellor::TIFF::TIFFImporter</name>
    <message>
        <source>TIFF Image Extraction failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vellor::Update::UpdateManager</name>
    <message>
        <source>An update for %1 is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to install this update? You may be prompted to save any open books.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vellor::Validator::FixedLayoutBookValidator</name>
    <message>
        <source>Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vellor::Validator::FixedLayoutPageValidator</name>
    <message>
        <source>Validation timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be loaded for validation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vellor::Voravaziz::VoravazizBuilder</name>
    <message>
        <source>TZ7 Built Successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building TZ7 Failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The previous book %1 could not be moved aside; nothing was built.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The converter %1 could not be started (%2). Install it beside %3 or in a folder on the search path (PATH).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The converter stopped abnormally (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The converter ended with exit code %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The converter wrote no book at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save file at the specified location. Saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation type="unfinished">Welkom</translation>
    </message>
    <message>
        <source>Open an existing Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation type="unfinished">Een nieuw boek maken</translation>
    </message>
</context>
<context>
    <name>Zeno</name>
    <message>
        <source>Internal Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Source Not Found in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Source not found!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZenoImporter</name>
    <message>
        <source>Opening Zeno: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeno Opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
