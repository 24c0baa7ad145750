<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Panelora</source>
        <translation>Über Panelora</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>From revision:</source>
        <translation>Aus Revision:</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>From revision: </source>
        <translation>Aus Revision: </translation>
    </message>
</context>
<context>
    <name>BookController</name>
    <message>
        <source>The book has been modified.</source>
        <translation>Das Buch wurde geändert.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Möchten Sie Ihre Änderungen speichern?</translation>
    </message>
    <message>
        <source>The book could not be saved. Your changes are kept in the editor; check that the book folder %1 can be written and save again.</source>
        <translation>Das Buch konnte nicht gespeichert werden. Ihre Änderungen bleiben im Editor erhalten; prüfen Sie, ob der Buchordner %1 beschreibbar ist, und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>Export As TZ7</source>
        <translation>Als TZ7 exportieren</translation>
    </message>
    <message>
        <source>Ebooks (*.zeno)</source>
        <translation>E-Books (*.zeno)</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validierung</translation>
    </message>
    <message>
        <source>Validating Book ...</source>
        <translation>Buch wird validiert ...</translation>
    </message>
    <message>
        <source>The book could not be saved, so it was not built.</source>
        <translation>Das Buch konnte nicht gespeichert werden und wurde daher nicht erstellt.</translation>
    </message>
    <message>
        <source>Please Wait.. Generating Book..</source>
        <translation>Bitte warten … Das Buch wird erstellt …</translation>
    </message>
    <message>
        <source>Cover image could not be scaled or copied!</source>
        <translation>Das Titelbild konnte nicht skaliert oder kopiert werden!</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>Buch öffnen</translation>
    </message>
    <message>
        <source>Opening %1 ...</source>
        <translation>%1 wird geöffnet ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Unsupported characters in path. Book may not get generated</source>
        <translation>Nicht unterstützte Zeichen im Pfad. Das Buch wird möglicherweise nicht erstellt</translation>
    </message>
    <message>
        <source>Unknown book type. Do you want to open this book as a COMIC?</source>
        <translation>Unbekannter Buchtyp. Möchten Sie dieses Buch als COMIC öffnen?</translation>
    </message>
    <message>
        <source>Could not open Book %1.</source>
        <translation>Das Buch %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>OPF Files (*.opf *.epub *.zeno)</source>
        <translation>OPF-Dateien (*.opf *.epub *.zeno)</translation>
    </message>
    <message numerus="yes">
        <source>Validation found %n finding(s):</source>
        <translation>
            <numerusform>Die Validierung hat %n Befund ergeben:</numerusform>
            <numerusform>Die Validierung hat %n Befunde ergeben:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The book %1 is open in another copy of PX2 (process %2 on %3). Close it there, then open it here.</source>
        <translation>Das Buch %1 ist in einer anderen PX2-Instanz geöffnet (Prozess %2 auf %3). Schließen Sie es dort und öffnen Sie es dann hier.</translation>
    </message>
    <message>
        <source>The book&apos;s package %1 was changed on disk since it was opened, by another program or another copy of PX2.</source>
        <translation>Das Paket %1 des Buchs wurde seit dem Öffnen auf dem Datenträger geändert, von einem anderen Programm oder einer anderen PX2-Instanz.</translation>
    </message>
    <message>
        <source>Save anyway and write over it? What the other program saved there is lost.</source>
        <translation>Trotzdem speichern und es überschreiben? Was das andere Programm dort gespeichert hat, geht verloren.</translation>
    </message>
    <message>
        <source>The book %1 cannot be marked as open in PX2: %2 is not a mark of PX2 that this user can use (it is a link, a folder, a special file or another user&apos;s unreadable file). If no other copy of PX2 has the book open, remove it, then open the book.</source>
        <translation>Das Buch %1 kann in PX2 nicht als geöffnet markiert werden: %2 ist keine Markierung von PX2, die dieser Benutzer verwenden kann (es ist eine Verknüpfung, ein Ordner, eine Spezialdatei oder eine nicht lesbare Datei eines anderen Benutzers). Wenn keine andere PX2-Instanz das Buch geöffnet hat, entfernen Sie es und öffnen Sie dann das Buch.</translation>
    </message>
    <message>
        <source>These files of the book were changed on disk since it was opened, by another program or another copy of PX2:
%1</source>
        <translation>Diese Dateien des Buchs wurden seit dem Öffnen auf dem Datenträger geändert, von einem anderen Programm oder einer anderen PX2-Instanz:
%1</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, is a link that leads outside the book folder %2; remove the link and build again.</source>
        <translation>Das Buch wurde nicht erstellt: %1, wo das erstellte Buch abgelegt wird, ist eine Verknüpfung, die aus dem Buchordner %2 hinausführt; entfernen Sie die Verknüpfung und erstellen Sie erneut.</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, lies outside the book folder %2.</source>
        <translation>Das Buch wurde nicht erstellt: %1, wo das erstellte Buch abgelegt wird, liegt außerhalb des Buchordners %2.</translation>
    </message>
    <message>
        <source>These style sheets were changed on disk since the CSS editor read or saved them, by another program or another copy of PX2:
%1</source>
        <translation>Diese Stylesheets wurden auf dem Datenträger geändert, seit der CSS-Editor sie gelesen oder gespeichert hat, von einem anderen Programm oder einer anderen PX2-Instanz:
%1</translation>
    </message>
</context>
<context>
    <name>BookManagerDock</name>
    <message>
        <source>Add Pages</source>
        <translation>Seiten hinzufügen</translation>
    </message>
    <message>
        <source>Adding Pages ...</source>
        <translation>Seiten werden hinzugefügt ...</translation>
    </message>
    <message>
        <source>Importing image %1 ...</source>
        <translation>Bild %1 wird importiert ...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while ...</source>
        <translation>Bilder aus %1 werden importiert &lt;br/&gt; Bitte warten, dies kann eine Weile dauern ...</translation>
    </message>
    <message>
        <source>Error importing PDF %1</source>
        <translation>Fehler beim Importieren der PDF-Datei %1</translation>
    </message>
    <message>
        <source>Error importing TIFF %1</source>
        <translation>Fehler beim Importieren der TIFF-Datei %1</translation>
    </message>
    <message>
        <source>Good job importing pages!</source>
        <translation>Die Seiten wurden erfolgreich importiert!</translation>
    </message>
    <message>
        <source>Now start creating Double Page Spread or Facing Pages by visiting Page Settings.</source>
        <translation>Erstellen Sie jetzt in den Seiteneinstellungen Doppelseiten oder gegenüberliegende Seiten.</translation>
    </message>
    <message>
        <source>Now start creating Vellor Panel View. You can create Panels by right clicking in design window</source>
        <translation>Erstellen Sie jetzt die Vellor-Panelansicht. Panels erstellen Sie per Rechtsklick im Entwurfsfenster</translation>
    </message>
    <message>
        <source>Book Manager</source>
        <translation>Buchverwaltung</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Seite hinzufügen</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Seite löschen</translation>
    </message>
    <message>
        <source>Ctrl+Backspace</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Backspace</translation>
    </message>
    <message>
        <source>Book Settings</source>
        <translation>Bucheinstellungen</translation>
    </message>
    <message>
        <source>Book Setting</source>
        <translation>Bucheinstellung</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>Seiteneinstellungen</translation>
    </message>
    <message>
        <source>Page Setting</source>
        <translation>Seiteneinstellung</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Listenansicht</translation>
    </message>
    <message>
        <source>Icon View</source>
        <translation>Symbolansicht</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Add Custom Pages</source>
        <translation>Eigene Seiten hinzufügen</translation>
    </message>
    <message>
        <source>Add Blank Page</source>
        <translation>Leere Seite hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+B</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+B</translation>
    </message>
    <message>
        <source>MetaData</source>
        <translation>Metadaten</translation>
    </message>
    <message>
        <source>MetaData Settings</source>
        <translation>Metadaten-Einstellungen</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Einstellungen der Panelerkennung</translation>
    </message>
    <message>
        <source>Double Page Spread</source>
        <translation>Doppelseite</translation>
    </message>
    <message>
        <source>Set DPS</source>
        <translation>Doppelseite setzen</translation>
    </message>
    <message>
        <source>Facing Pages</source>
        <translation>Gegenüberliegende Seiten</translation>
    </message>
    <message>
        <source>Set Facing Pages</source>
        <translation>Gegenüberliegende Seiten setzen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Set All Double Page Spread</source>
        <translation>Alle als Doppelseite setzen</translation>
    </message>
    <message>
        <source>Set All Facing Pages</source>
        <translation>Alle als gegenüberliegende Seiten setzen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle zurücksetzen</translation>
    </message>
    <message>
        <source>Adding Pages...</source>
        <translation>Seiten werden hinzugefügt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Table of Contents</source>
        <translation>Inhaltsverzeichnis</translation>
    </message>
    <message>
        <source>Cover image could not be copied!</source>
        <translation>Das Titelbild konnte nicht kopiert werden!</translation>
    </message>
    <message>
        <source>Table of contents page could not be copied!</source>
        <translation>Die Inhaltsverzeichnisseite konnte nicht kopiert werden!</translation>
    </message>
    <message>
        <source>Table of Contents is not created by %1. This will override any changes you make. Do you want to continue ?</source>
        <translation>Das Inhaltsverzeichnis wurde nicht mit %1 erstellt. Dadurch werden alle Ihre Änderungen überschrieben. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>These images could not be written into the book (is the disk full?), so their pages were not added:
%1</source>
        <translation>Diese Bilder konnten nicht in das Buch geschrieben werden (ist der Datenträger voll?), daher wurden ihre Seiten nicht hinzugefügt:
%1</translation>
    </message>
    <message>
        <source>The names of these images are too long for the file system of the book folder, so their pages were not added (rename the images, shorter, and add them again):
%1</source>
        <translation>Die Namen dieser Bilder sind für das Dateisystem des Buchordners zu lang, daher wurden ihre Seiten nicht hinzugefügt (benennen Sie die Bilder kürzer um und fügen Sie sie erneut hinzu):
%1</translation>
    </message>
</context>
<context>
    <name>BookMetadata</name>
    <message>
        <source>Comic Book</source>
        <translation>Comicbuch</translation>
    </message>
    <message>
        <source>Childrens Book</source>
        <translation>Kinderbuch</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
</context>
<context>
    <name>BookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadaten &amp; Einstellungen</translation>
    </message>
    <message>
        <source>Changing the mode may degrade the images. Do you want to continue?</source>
        <translation>Das Ändern des Modus kann die Bildqualität verschlechtern. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Panels</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadaten</translation>
    </message>
</context>
<context>
    <name>BookPath</name>
    <message>
        <source>Refused to change %1: it lies outside the book folder %2, or a link leads there</source>
        <translation>Änderung von %1 verweigert: Die Datei liegt außerhalb des Buchordners %2 oder ein Link führt dorthin</translation>
    </message>
</context>
<context>
    <name>CSSEditingDialog</name>
    <message>
        <source>CSS Editor</source>
        <translation>CSS-Editor</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>These style sheets could not be saved; your edits are still here:
%1</source>
        <translation>Diese Stylesheets konnten nicht gespeichert werden; Ihre Änderungen sind noch hier:
%1</translation>
    </message>
</context>
<context>
    <name>ComicDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>DetectPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Panels automatisch erkennen</translation>
    </message>
    <message>
        <source>Auto Detect Panes</source>
        <translation>Panels automatisch erkennen</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>NextPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Nächstes Panel</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Nächstes Panel</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Vorheriges Panel</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Vorheriges Panel</translation>
    </message>
    <message>
        <source>PaneDetectionSettings</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Einstellungen der Panelerkennung</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Einstellungen der Panelerkennung</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>SortPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Panels sortieren</translation>
    </message>
    <message>
        <source>Sort Panels</source>
        <translation>Panels sortieren</translation>
    </message>
    <message>
        <source>DragTapTarget</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Tippziel ziehen</translation>
    </message>
    <message>
        <source>Drag Tap Target</source>
        <translation>Tippziel ziehen</translation>
    </message>
    <message>
        <source>PanelViewAutoAdjust</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Panelansicht automatisch anpassen</translation>
    </message>
    <message>
        <source>Panel View Auto Adjust</source>
        <translation>Panelansicht automatisch anpassen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>Eigenschaften ein-/ausblenden</translation>
    </message>
    <message>
        <source>Edit Panel</source>
        <translation>Panel bearbeiten</translation>
    </message>
    <message>
        <source>Set Magnification Factor</source>
        <translation>Vergrößerungsfaktor festlegen</translation>
    </message>
    <message>
        <source>Show Panel</source>
        <translation>Panel anzeigen</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>CSS bearbeiten</translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+H</translation>
    </message>
    <message>
        <source>Comic Toolbar</source>
        <translation>Comic-Werkzeugleiste</translation>
    </message>
    <message>
        <source>This page was not created using %1, so doing Panel Detection will lose all information except the image.</source>
        <translation>Diese Seite wurde nicht mit %1 erstellt; bei der Panelerkennung gehen daher alle Informationen außer dem Bild verloren.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Panel detection has already been done on this page.</source>
        <translation>Auf dieser Seite wurde die Panelerkennung bereits durchgeführt.</translation>
    </message>
    <message>
        <source>Do you want discard all these?</source>
        <translation>Möchten Sie all dies verwerfen?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Panels werden erkannt...</translation>
    </message>
</context>
<context>
    <name>ComicImporterDialog</name>
    <message>
        <source>Import Comic</source>
        <translation>Comic importieren</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Neue Seite</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Seite löschen</translation>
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
        <translation>Konsole</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmationBox</name>
    <message>
        <source>Delete Confirmation</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to remove ?</source>
        <translation>Möchten Sie das wirklich entfernen?</translation>
    </message>
    <message>
        <source>Delete File Permanently</source>
        <translation>Datei endgültig löschen</translation>
    </message>
</context>
<context>
    <name>DontShowAgainDialog</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>EPub</name>
    <message>
        <source>Unable to open container.xml</source>
        <translation>container.xml kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>OPF file NOT found in %1</source>
        <translation>OPF-Datei in %1 NICHT gefunden</translation>
    </message>
</context>
<context>
    <name>EPubImporter</name>
    <message>
        <source>Unable to open epub file.%1</source>
        <translation>EPUB-Datei kann nicht geöffnet werden.%1</translation>
    </message>
    <message>
        <source>Files successfuly extracted to %1</source>
        <translation>Dateien erfolgreich nach %1 entpackt</translation>
    </message>
</context>
<context>
    <name>FileBrowserTree</name>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
</context>
<context>
    <name>FileSelectWidget</name>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
</context>
<context>
    <name>FixedLayoutBookOPFValidator</name>
    <message>
        <source>Warning: %1 not found!</source>
        <translation>Warnung: %1 nicht gefunden!</translation>
    </message>
    <message>
        <source>%1 is set to %2</source>
        <translation>%1 ist auf %2 gesetzt</translation>
    </message>
    <message>
        <source>Error: %1 not found!</source>
        <translation>Fehler: %1 nicht gefunden!</translation>
    </message>
    <message>
        <source>Error: Not a Fixed Layout Book</source>
        <translation>Fehler: Kein Buch mit festem Layout</translation>
    </message>
</context>
<context>
    <name>FontManagerDockWidget</name>
    <message>
        <source>Font Manager</source>
        <translation>Schriftverwaltung</translation>
    </message>
    <message>
        <source>Font face</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Fallback Font</source>
        <translation>Ersatzschrift</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refresh list of fonts embedded in the book</source>
        <translation>Liste der im Buch eingebetteten Schriften aktualisieren</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Änderungen anwenden</translation>
    </message>
    <message>
        <source>Font Manager Controls</source>
        <translation>Steuerelemente der Schriftverwaltung</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Keine Änderung</translation>
    </message>
    <message>
        <source>Trying to add invalid font file %1</source>
        <translation>Es wird versucht, eine ungültige Schriftdatei %1 hinzuzufügen</translation>
    </message>
    <message>
        <source>Refreshing list of fonts ...</source>
        <translation>Liste der Schriften wird aktualisiert ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The page %1 did not finish loading; fonts it uses may be missing from the font list</source>
        <translation>Die Seite %1 wurde nicht fertig geladen; von ihr verwendete Schriften fehlen eventuell in der Liste</translation>
    </message>
    <message>
        <source>ERROR: The package document could not be saved</source>
        <translation>FEHLER: Das Paketdokument konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>ERROR: The style sheet %1 could not be rewritten; it keeps its old text</source>
        <translation>FEHLER: Das Stylesheet %1 konnte nicht neu geschrieben werden; es behält seinen alten Text</translation>
    </message>
</context>
<context>
    <name>FontSizeController</name>
    <message>
        <source>Font Size (px)</source>
        <translation>Schriftgröße (px)</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Schrift vergrößern</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Schrift verkleinern</translation>
    </message>
</context>
<context>
    <name>ImageManager</name>
    <message>
        <source>Select an image and click on replace button to replace</source>
        <translation>Wählen Sie ein Bild und klicken Sie auf Ersetzen, um es zu ersetzen</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Bild ersetzen</translation>
    </message>
</context>
<context>
    <name>ImageManagerDock</name>
    <message>
        <source>Images (*.%1)</source>
        <translation>Bilder (*.%1)</translation>
    </message>
    <message>
        <source>Choose Image to Replace</source>
        <translation>Zu ersetzendes Bild wählen</translation>
    </message>
    <message>
        <source>This image has different aspect ratio than that of the original image. It may cause problems. Do you still want to continue ?</source>
        <translation>Dieses Bild hat ein anderes Seitenverhältnis als das Originalbild. Das kann Probleme verursachen. Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Can not copy selected file to new location. Image replace failed.</source>
        <translation>Die gewählte Datei kann nicht an den neuen Ort kopiert werden. Das Ersetzen des Bildes ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Image Manager</source>
        <translation>Bildverwaltung</translation>
    </message>
    <message>
        <source>Select an image and click on replace button to replace</source>
        <translation>Wählen Sie ein Bild und klicken Sie auf Ersetzen, um es zu ersetzen</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Bild ersetzen</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
</context>
<context>
    <name>KidsBookDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>ToggleTapTargetVisibility</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Sichtbarkeit des Tippziels in der Vergrößerung umschalten</translation>
    </message>
    <message>
        <source>Toggle tap target visibility when magnified</source>
        <translation>Sichtbarkeit des Tippziels in der Vergrößerung umschalten</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>CSS bearbeiten</translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+H</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>Eigenschaften ein-/ausblenden</translation>
    </message>
    <message>
        <source>baseTextToPopup</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Text in Popup umwandeln</translation>
    </message>
    <message>
        <source>Convert text to popup</source>
        <translation>Text in Popup umwandeln</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Kid&apos;s Book Toolbar</source>
        <translation>Kinderbuch-Werkzeugleiste</translation>
    </message>
</context>
<context>
    <name>MagFactorDialog</name>
    <message>
        <source>Set Magnification</source>
        <translation>Vergrößerung festlegen</translation>
    </message>
    <message>
        <source>Pane Magnification Level</source>
        <translation>Vergrößerungsstufe des Panels</translation>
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
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>&amp;Erstellen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Entwurf</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close Book</source>
        <translation>Buch schließen</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Öffnen ...</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Werkzeugleisten</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Konsole</translation>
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
        <translation>HTML-Vorschau</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Comics</source>
        <translation>Comics</translation>
    </message>
    <message>
        <source>Device Mode</source>
        <translation>Gerätemodus</translation>
    </message>
    <message>
        <source>File Toolbar</source>
        <translation>Datei-Werkzeugleiste</translation>
    </message>
    <message>
        <source>View Toolbar</source>
        <translation>Ansicht-Werkzeugleiste</translation>
    </message>
    <message>
        <source>New Book...</source>
        <translation>Neues Buch...</translation>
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
        <translation>Als TZ7-Buch exportieren</translation>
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
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Build and Preview</source>
        <translation>Erstellen und Vorschau</translation>
    </message>
    <message>
        <source>Build &amp; Preview</source>
        <translation>Erstellen &amp; Vorschau</translation>
    </message>
    <message>
        <source>F5</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>F5</translation>
    </message>
    <message>
        <source>Book Manager</source>
        <translation>Buchverwaltung</translation>
    </message>
    <message>
        <source>Toggle Book Manager</source>
        <translation>Buchverwaltung ein-/ausblenden</translation>
    </message>
    <message>
        <source>Toggle Console</source>
        <translation>Konsole ein-/ausblenden</translation>
    </message>
    <message>
        <source>Html View</source>
        <translation>HTML-Ansicht</translation>
    </message>
    <message>
        <source>Show/Hide Html View</source>
        <translation>HTML-Ansicht ein-/ausblenden</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Show/Hide Preview</source>
        <translation>Vorschau ein-/ausblenden</translation>
    </message>
    <message>
        <source>viewPortrait</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Portrait View</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>viewLandscape</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Landscape View</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Vorheriges Panel</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Vorheriges Panel</translation>
    </message>
    <message>
        <source>Ctrl+Left</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Left</translation>
    </message>
    <message>
        <source>NextPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Nächstes Panel</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Nächstes Panel</translation>
    </message>
    <message>
        <source>Ctrl+Right</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Right</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Einstellungen der Panelerkennung</translation>
    </message>
    <message>
        <source>Detect Vellor Panels in all Pages</source>
        <translation>Vellor-Panels auf allen Seiten erkennen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>Add Embedded Font</source>
        <translation>Eingebettete Schrift hinzufügen</translation>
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
        <translation>Über Panelora</translation>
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
        <translation>Über %1</translation>
    </message>
    <message>
        <source>This feature is yet to be implemented</source>
        <translation>Diese Funktion ist noch nicht verfügbar</translation>
    </message>
    <message>
        <source>Detecting panels will remove all existing Vellor Panels across the book. Do you wish to proceed?</source>
        <translation>Die Panelerkennung entfernt alle vorhandenen Vellor-Panels im ganzen Buch. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Panels werden erkannt...</translation>
    </message>
    <message>
        <source>%1 - %2 Feedback</source>
        <translation>%1 - Feedback zu %2</translation>
    </message>
    <message>
        <source>Creator : %1 

 &lt;&lt;Incase of reporting an issue, Please add steps on how to reproduce them. Attaching Logs [ found @ %2] and screenshots would be alot helpful.&gt;&gt;</source>
        <translation>Ersteller: %1 

 &lt;&lt;Wenn Sie ein Problem melden, beschreiben Sie bitte die Schritte, mit denen es sich nachvollziehen lässt. Protokolle [zu finden unter %2] und Bildschirmfotos helfen sehr.&gt;&gt;</translation>
    </message>
    <message>
        <source>Font Files (*.ttf *.otf);;All Files (*)</source>
        <translation>Schriftdateien (*.ttf *.otf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The user guide %1 is not installed with this copy of PX2.</source>
        <translation>Das Benutzerhandbuch %1 ist mit dieser Kopie von PX2 nicht installiert.</translation>
    </message>
    <message>
        <source>The user guide %1 could not be opened: no program on this computer opens PDF files.</source>
        <translation>Das Benutzerhandbuch %1 konnte nicht geöffnet werden: Auf diesem Computer öffnet kein Programm PDF-Dateien.</translation>
    </message>
</context>
<context>
    <name>MangaDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Manga Toolbar</source>
        <translation>Manga-Werkzeugleiste</translation>
    </message>
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>Metadata and Cover Image</source>
        <translation>Metadaten und Titelbild</translation>
    </message>
    <message>
        <source>Title *</source>
        <translation>Titel *</translation>
    </message>
    <message>
        <source>Author *</source>
        <translation>Autor *</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Verlag</translation>
    </message>
    <message>
        <source>Cover Image *</source>
        <translation>Titelbild *</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Where would you like to save your new book?</source>
        <translation>Wo möchten Sie Ihr neues Buch speichern?</translation>
    </message>
    <message>
        <source>Location *</source>
        <translation>Speicherort *</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>HTML TOC</source>
        <translation>HTML-Inhaltsverzeichnis</translation>
    </message>
    <message>
        <source>Vellor Panels</source>
        <translation>Vellor-Panels</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Rahmenbreite</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Virtual Panels</source>
        <translation>Virtuelle Panels</translation>
    </message>
    <message>
        <source>Virtual Panel Movement</source>
        <translation>Bewegung virtueller Panels</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>The folder specified is not empty!</source>
        <translation>Der angegebene Ordner ist nicht leer!</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Neues Buch erstellen</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadaten &amp; Einstellungen</translation>
    </message>
    <message>
        <source>Unknown error while setting folder path : %1</source>
        <translation>Unbekannter Fehler beim Festlegen des Ordnerpfads: %1</translation>
    </message>
    <message>
        <source>Permissions denied to access %1</source>
        <translation>Zugriff auf %1 verweigert</translation>
    </message>
    <message>
        <source>Unsupported characters in path. Book may not get generated</source>
        <translation>Nicht unterstützte Zeichen im Pfad. Das Buch wird möglicherweise nicht erstellt</translation>
    </message>
    <message>
        <source>%1 should exist</source>
        <translation>%1 muss vorhanden sein</translation>
    </message>
    <message>
        <source>Invalid color!</source>
        <translation>Ungültige Farbe!</translation>
    </message>
    <message>
        <source>Please specify a cover image</source>
        <translation>Bitte geben Sie ein Titelbild an</translation>
    </message>
    <message>
        <source>Author is mandatory!</source>
        <translation>Autor ist ein Pflichtfeld!</translation>
    </message>
    <message>
        <source>Title is mandatory!</source>
        <translation>Titel ist ein Pflichtfeld!</translation>
    </message>
    <message>
        <source>Choose Cover image</source>
        <translation>Titelbild auswählen</translation>
    </message>
    <message>
        <source>Choose HTML TOC</source>
        <translation>HTML-Inhaltsverzeichnis auswählen</translation>
    </message>
    <message>
        <source>Select Folder for Comic</source>
        <translation>Ordner für den Comic auswählen</translation>
    </message>
    <message>
        <source>WARNING : Border Styles will work only with pages created with %1</source>
        <translation>WARNUNG: Rahmenstile wirken nur bei Seiten, die mit %1 erstellt wurden</translation>
    </message>
    <message>
        <source>Cover Image is mandatory. You can change the cover image later if you prefer.</source>
        <translation>Ein Titelbild ist erforderlich. Sie können es später ändern, wenn Sie möchten.</translation>
    </message>
    <message>
        <source>The folder name %1 is longer than %2 bytes; no such folder can be made.</source>
        <translation>Der Ordnername %1 ist länger als %2 Byte; ein solcher Ordner kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The title is too long to name the book&apos;s folder and file: shorten it to at most %1 bytes (it has %2).</source>
        <translation>Der Titel ist zu lang, um Ordner und Datei des Buchs zu benennen: Kürzen Sie ihn auf höchstens %1 Byte (er hat %2).</translation>
    </message>
</context>
<context>
    <name>NcxDocument</name>
    <message>
        <source>The table of contents %1 is larger than %2 MB, more than that of a book may be: it is neither read nor written.</source>
        <translation>Das Inhaltsverzeichnis %1 ist größer als %2 MB, mehr als das eines Buchs sein darf: Es wird weder gelesen noch geschrieben.</translation>
    </message>
    <message>
        <source>The table of contents %1 has an element with more than %2 attributes, more than the table of contents of a book may have: it is neither read nor written.</source>
        <translation>Das Inhaltsverzeichnis %1 hat ein Element mit mehr als %2 Attributen, mehr als das Inhaltsverzeichnis eines Buchs haben darf: Es wird weder gelesen noch geschrieben.</translation>
    </message>
</context>
<context>
    <name>NewBookWizard</name>
    <message>
        <source>Go Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>Seiten hinzufügen</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel ?</source>
        <translation>Möchten Sie wirklich abbrechen?</translation>
    </message>
</context>
<context>
    <name>OPFDocument</name>
    <message>
        <source>OPF parse error: %1 on line %2 at column %3</source>
        <translation>OPF-Analysefehler: %1 in Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>The package %1 is larger than %2 MB, more than the package of a book may be: it is not opened.</source>
        <translation>Das Paket %1 ist größer als %2 MB, mehr als das Paket eines Buchs sein darf: Es wird nicht geöffnet.</translation>
    </message>
    <message>
        <source>The package %1 has an element with more than %2 attributes, more than the package of a book may have: it is not opened.</source>
        <translation>Das Paket %1 hat ein Element mit mehr als %2 Attributen, mehr als das Paket eines Buchs haben darf: Es wird nicht geöffnet.</translation>
    </message>
</context>
<context>
    <name>OpenBookThread</name>
    <message>
        <source>Could not open Book %1. Valid OPF not found.</source>
        <translation>Das Buch %1 konnte nicht geöffnet werden. Keine gültige OPF-Datei gefunden.</translation>
    </message>
    <message>
        <source>%1 was unpacked into %2; changes are saved there, not in the book file.</source>
        <translation>%1 wurde nach %2 entpackt; Änderungen werden dort gespeichert, nicht in der Buchdatei.</translation>
    </message>
    <message>
        <source>An earlier unpacked copy of this book is in %1; to go on with the changes made there, open %2.</source>
        <translation>Eine früher entpackte Kopie dieses Buchs liegt in %1; um mit den dort gemachten Änderungen weiterzuarbeiten, öffnen Sie %2.</translation>
    </message>
    <message>
        <source>Could not open Book %1: there is not enough memory.</source>
        <translation>Das Buch %1 konnte nicht geöffnet werden: Es ist nicht genug Arbeitsspeicher frei.</translation>
    </message>
    <message>
        <source>Could not open Book %1: an unexpected error stopped the open.</source>
        <translation>Das Buch %1 konnte nicht geöffnet werden: Ein unerwarteter Fehler hat das Öffnen abgebrochen.</translation>
    </message>
</context>
<context>
    <name>PageToolbar</name>
    <message>
        <source>Page Toolbar</source>
        <translation>Seiten-Werkzeugleiste</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Page Property</source>
        <translation>Seiteneigenschaft</translation>
    </message>
    <message>
        <source>Edit to change page order</source>
        <translation>Bearbeiten, um die Seitenreihenfolge zu ändern</translation>
    </message>
    <message>
        <source>Edit to change page name in NCX</source>
        <translation>Bearbeiten, um den Seitennamen im NCX zu ändern</translation>
    </message>
    <message>
        <source>Select to change page properties in Spine</source>
        <translation>Auswählen, um die Seiteneigenschaften im Spine zu ändern</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Standardseite</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>Gegenüberliegende Seite links</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>Gegenüberliegende Seite rechts</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>Doppelseite - links</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>Doppelseite - rechts</translation>
    </message>
</context>
<context>
    <name>PaneDetectionSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Override Book level setting</source>
        <translation>Bucheinstellung überschreiben</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
    <message>
        <source>Exclude from Panel Detection</source>
        <translation>Von der Panelerkennung ausschließen</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>Linker Rand:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Right Margin</source>
        <translation>Rechter Rand</translation>
    </message>
    <message>
        <source>Top Margin</source>
        <translation>Oberer Rand</translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation>Unterer Rand</translation>
    </message>
    <message>
        <source>Merge Overlapping  Rectangles</source>
        <translation>Überlappende Rechtecke zusammenführen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Seite:</translation>
    </message>
</context>
<context>
    <name>PanelManagerDock</name>
    <message>
        <source>Panel Manager</source>
        <translation>Panelverwaltung</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Panel löschen</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Alle Panels löschen</translation>
    </message>
    <message>
        <source>Panel Manager Controls</source>
        <translation>Steuerelemente der Panelverwaltung</translation>
    </message>
</context>
<context>
    <name>PanelManagerTree</name>
    <message>
        <source>Delete Panel View and Text</source>
        <translation>Panelansicht und Text löschen</translation>
    </message>
    <message>
        <source>Panel Number :</source>
        <translation>Panelnummer: </translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Panel löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the panes?</source>
        <translation>Möchten Sie wirklich alle Panels löschen?</translation>
    </message>
    <message>
        <source>Delete All Panes</source>
        <translation>Alle Panels löschen</translation>
    </message>
</context>
<context>
    <name>PanelSelectionPage</name>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>In welcher Sprache ist Ihr Buch?</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Bitte wählen Sie die Sprache des Buchs</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Portugese</source>
        <translation>Portugiesisch</translation>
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
        <translation>Elsässisch</translation>
    </message>
    <message>
        <source>Bokmål Norwegian</source>
        <translation>Norwegisch (Bokmål)</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Bretonisch</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>Kornisch</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Korsisch</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnisch</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Friesisch</translation>
    </message>
    <message>
        <source>Northern Frisian</source>
        <translation>Nordfriesisch</translation>
    </message>
    <message>
        <source>Eastern Frisian</source>
        <translation>Ostfriesisch</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irisch</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Luxemburgisch</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Manx</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norwegisch</translation>
    </message>
    <message>
        <source>Nynorsk Norwegian</source>
        <translation>Norwegisch (Nynorsk)</translation>
    </message>
    <message>
        <source>Provençal</source>
        <translation>Provenzalisch</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>Rätoromanisch</translation>
    </message>
    <message>
        <source>Scots</source>
        <translation>Scots</translation>
    </message>
    <message>
        <source>Scottish Gaelic</source>
        <translation>Schottisch-Gälisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Isländisch</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Walisisch</translation>
    </message>
    <message>
        <source>Would you like to create Vellor Panel View ?</source>
        <translation>Möchten Sie die Vellor-Panelansicht erstellen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>(Recommended) </source>
        <translation>(Empfohlen) </translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>What is the orientation of your book ?</source>
        <translation>Welche Ausrichtung hat Ihr Buch?</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Entsperrt</translation>
    </message>
    <message>
        <source>What is the page turn direction of your book ?</source>
        <translation>Welche Blätterrichtung hat Ihr Buch?</translation>
    </message>
    <message>
        <source>Left-to-Right</source>
        <translation>Links nach rechts</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>Rechts nach links</translation>
    </message>
    <message>
        <source>What is the canvas size of your book (original resolution) ?</source>
        <translation>Welche Arbeitsflächengröße hat Ihr Buch (Originalauflösung)?</translation>
    </message>
    <message>
        <source>w:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>h:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Neues Buch erstellen</translation>
    </message>
    <message>
        <source>Panel Selection</source>
        <translation>Panelauswahl</translation>
    </message>
    <message>
        <source>Panelora will use language of your book to recommend various book settings</source>
        <translation>Panelora verwendet die Sprache Ihres Buchs, um passende Buch-Einstellungen zu empfehlen</translation>
    </message>
    <message>
        <source>For page turn direction, select Left-to-Right or Right-to-Left based on the page turn used for language of your book</source>
        <translation>Wählen Sie als Blätterrichtung „Links nach rechts“ oder „Rechts nach links“, je nachdem, wie in der Sprache Ihres Buchs geblättert wird</translation>
    </message>
    <message>
        <source>Original resolution size reflects the full dimensions of the image. The default values are width: 800 px, height: 1280 px. &lt;br/&gt;The maximum value permitted for either setting is 1280 px. If the image dimensions are wider or taller than 1280 px, please enter scaled down values in correct aspect ratio of your images. Vellor will maintain aspect ratio for your book based on values you enter.</source>
        <translation>Die Originalauflösung entspricht den vollen Abmessungen des Bildes. Die Standardwerte sind Breite: 800 px, Höhe: 1280 px. &lt;br/&gt;Der höchste zulässige Wert für beide Angaben ist 1280 px. Sind die Bilder breiter oder höher als 1280 px, geben Sie verkleinerte Werte im richtigen Seitenverhältnis Ihrer Bilder ein. Vellor behält das Seitenverhältnis Ihres Buchs anhand der eingegebenen Werte bei.</translation>
    </message>
    <message>
        <source>%1 to %2 px</source>
        <translation>%1 bis %2 px</translation>
    </message>
    <message>
        <source>Width and height are %1 to %2 px: %3 px became %4 px.</source>
        <translation>Breite und Höhe betragen %1 bis %2 px: Aus %3 px wurden %4 px.</translation>
    </message>
</context>
<context>
    <name>PanelToolBar</name>
    <message>
        <source>Panel View:</source>
        <translation>Panelansicht:</translation>
    </message>
    <message>
        <source>Active Area:</source>
        <translation>Aktiver Bereich:</translation>
    </message>
    <message>
        <source>Panel Toolbar</source>
        <translation>Panel-Werkzeugleiste</translation>
    </message>
    <message>
        <source>x(px) :</source>
        <translation>x (px):</translation>
    </message>
    <message>
        <source>y(px) :</source>
        <translation>y (px):</translation>
    </message>
    <message>
        <source>width (px) :</source>
        <translation>Breite (px):</translation>
    </message>
    <message>
        <source>height (px) :</source>
        <translation>Höhe (px):</translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Neue Klasse</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Neuer Stil</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Deletes Current Item</source>
        <translation>Löscht das aktuelle Element</translation>
    </message>
    <message>
        <source>Properties Toolbar</source>
        <translation>Eigenschaften-Werkzeugleiste</translation>
    </message>
</context>
<context>
    <name>PropertiesTree</name>
    <message>
        <source>Classes</source>
        <translation>Klassen</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Neue Klasse</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Neuer Stil</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>QFileUtils</name>
    <message>
        <source>Error: %1 could not be unpacked: no new folder could be made beside it.</source>
        <translation>Fehler: %1 konnte nicht entpackt werden: Daneben konnte kein neuer Ordner angelegt werden.</translation>
    </message>
    <message>
        <source>Error: %1 could not be unpacked completely (%2: %3). The book is not opened.</source>
        <translation>Fehler: %1 konnte nicht vollständig entpackt werden (%2: %3). Das Buch wird nicht geöffnet.</translation>
    </message>
    <message>
        <source>Error: %1 could not be unpacked: it is not a readable zip archive (damaged, or of another kind).</source>
        <translation>Fehler: %1 konnte nicht entpackt werden: Es ist kein lesbares ZIP-Archiv (beschädigt oder von anderer Art).</translation>
    </message>
    <message>
        <source>Error: %1 in %2 is larger than %3 MB, more than the container of a book may be; the book is not opened</source>
        <translation>Fehler: %1 in %2 ist größer als %3 MB, mehr als der Container eines Buchs sein darf; das Buch wird nicht geöffnet</translation>
    </message>
    <message>
        <source>Error: %1 in %2 has an element with more than %3 attributes, more than the container of a book may have; the book is not opened</source>
        <translation>Fehler: %1 in %2 hat ein Element mit mehr als %3 Attributen, mehr als der Container eines Buchs haben darf; das Buch wird nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>RichTextToolbar</name>
    <message>
        <source>Insert Images</source>
        <translation>Bilder einfügen</translation>
    </message>
    <message>
        <source>Image Files (*jpg *.jpeg *.png *.bmp)</source>
        <translation>Bilddateien (*jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>Rich Text Toolbar</source>
        <translation>Rich-Text-Werkzeugleiste</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Schriftfamilie</translation>
    </message>
    <message>
        <source>Toggle Bold</source>
        <translation>Fett ein/aus</translation>
    </message>
    <message>
        <source>Toggle Italic</source>
        <translation>Kursiv ein/aus</translation>
    </message>
    <message>
        <source>Toggle Underline</source>
        <translation>Unterstreichen ein/aus</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Insert Image</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>Zeilenhöhe</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>Zeichenabstand</translation>
    </message>
</context>
<context>
    <name>SearchToolBar</name>
    <message>
        <source>Enter Keyword</source>
        <translation>Suchbegriff eingeben</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Vellor Previewer</source>
        <translation>Vellor Previewer</translation>
    </message>
    <message>
        <source>Vellor Previewer (divivarudodavav*);;All Files (*)</source>
        <translation>Vellor Previewer (divivarudodavav*);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>SettingsGeneral</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
</context>
<context>
    <name>TOCDialog</name>
    <message>
        <source>Table of Contents</source>
        <translation>Inhaltsverzeichnis</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Alle Seiten</translation>
    </message>
    <message>
        <source>Add to Table of Contents</source>
        <translation>Zum Inhaltsverzeichnis hinzufügen</translation>
    </message>
    <message>
        <source>Remove All Items</source>
        <translation>Alle Einträge entfernen</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Remove this item</source>
        <translation>Diesen Eintrag entfernen</translation>
    </message>
    <message>
        <source>Promote Item</source>
        <translation>Eintrag höherstufen</translation>
    </message>
    <message>
        <source>Demote Item</source>
        <translation>Eintrag tieferstufen</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Eintrag entfernen</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>Eintrag umbenennen</translation>
    </message>
</context>
<context>
    <name>TargetDefinitionDialog</name>
    <message>
        <source>Edit Panel View</source>
        <translation>Panelansicht bearbeiten</translation>
    </message>
</context>
<context>
    <name>UnzipWrapper</name>
    <message>
        <source>Unable to locate File: </source>
        <translation>Datei nicht gefunden: </translation>
    </message>
    <message>
        <source>Refusing to extract %1 outside of %2</source>
        <translation>Das Entpacken von %1 außerhalb von %2 wurde verweigert</translation>
    </message>
    <message>
        <source>Unable to retrieve File Information: </source>
        <translation>Dateiinformationen können nicht gelesen werden: </translation>
    </message>
    <message>
        <source>Unable to retrieve Open File: </source>
        <translation>Geöffnete Datei kann nicht gelesen werden: </translation>
    </message>
    <message>
        <source>Unable to write File: </source>
        <translation>Datei kann nicht geschrieben werden: </translation>
    </message>
    <message>
        <source>Error closing file: </source>
        <translation>Fehler beim Schließen der Datei: </translation>
    </message>
    <message>
        <source>Unable to create directory %1 under %2</source>
        <translation>Ordner %1 kann unter %2 nicht angelegt werden</translation>
    </message>
    <message>
        <source>Unable to create directory: </source>
        <translation>Ordner kann nicht angelegt werden: </translation>
    </message>
    <message>
        <source>Extracting File %1 failed!</source>
        <translation>Entpacken der Datei %1 fehlgeschlagen!</translation>
    </message>
    <message>
        <source>it could not be written; is the disk full?</source>
        <translation>er konnte nicht geschrieben werden; ist der Datenträger voll?</translation>
    </message>
    <message>
        <source>its name is too long for the file system</source>
        <translation>sein Name ist für das Dateisystem zu lang</translation>
    </message>
    <message>
        <source>a part of its name is longer than %1 bytes</source>
        <translation>ein Teil seines Namens ist länger als %1 Byte</translation>
    </message>
    <message>
        <source>its name &quot;%1&quot; names a folder, not a file</source>
        <translation>sein Name „%1“ bezeichnet einen Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not in the archive</source>
        <translation>er ist nicht im Archiv enthalten</translation>
    </message>
    <message>
        <source>its name leads outside the book</source>
        <translation>sein Name führt aus dem Buch hinaus</translation>
    </message>
    <message>
        <source>its data in the archive is damaged</source>
        <translation>seine Daten im Archiv sind beschädigt</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>sein Ordner konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>ein Ordner dieses Namens ist im Weg</translation>
    </message>
    <message>
        <source>the folder could not be made</source>
        <translation>der Ordner konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>the unpacking was cancelled</source>
        <translation>das Entpacken wurde abgebrochen</translation>
    </message>
    <message>
        <source>it is entry number %1; an archive of more than %2 entries is refused</source>
        <translation>er ist Eintrag Nummer %1; ein Archiv mit mehr als %2 Einträgen wird abgelehnt</translation>
    </message>
    <message>
        <source>with it the archive would unpack to %1, more than %2 times its own size of %3</source>
        <translation>mit ihm würde das Archiv entpackt %1 groß, mehr als das %2-Fache seiner eigenen Größe von %3</translation>
    </message>
    <message>
        <source>with it the archive would take %1 on the disk, more than the %2 free there</source>
        <translation>mit ihm würde das Archiv %1 auf dem Datenträger belegen, mehr als die dort freien %2</translation>
    </message>
    <message>
        <source>entry number %1</source>
        <translation>Eintrag Nummer %1</translation>
    </message>
</context>
<context>
    <name>ValidationResultDialog</name>
    <message>
        <source>Validation Results</source>
        <translation>Validierungsergebnisse</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
</context>
<context>
    <name>Vellor::CSSEditingData</name>
    <message>
        <source>Page Specific CSS</source>
        <translation>Seitenspezifisches CSS</translation>
    </message>
</context>
<context>
    <name>Vellor::CSSEditingJSB</name>
    <message>
        <source>Read Only CSS File!</source>
        <translation>Schreibgeschützte CSS-Datei!</translation>
    </message>
    <message>
        <source>File inaccessible or does not exist!</source>
        <translation>Datei nicht zugänglich oder nicht vorhanden!</translation>
    </message>
    <message>
        <source>This style sheet lies outside the book folder: it is shown, not changed</source>
        <translation>Dieses Stylesheet liegt außerhalb des Buchordners: Es wird angezeigt, aber nicht geändert</translation>
    </message>
    <message>
        <source>The book writes this style sheet anew at every save, from the panel border colour and width of its Book Settings: it is shown, not changed</source>
        <translation>Das Buch schreibt dieses Stylesheet bei jedem Speichern neu, aus Farbe und Breite des Panelrahmens in den Bucheinstellungen: Es wird angezeigt, aber nicht geändert</translation>
    </message>
    <message>
        <source>This is a page&apos;s own style sheet, which the editor writes anew from that page when it is saved: it is shown, not changed. Edit it as Page Specific CSS of its page</source>
        <translation>Dies ist das eigene Stylesheet einer Seite, das der Editor beim Speichern dieser Seite neu schreibt: Es wird angezeigt, aber nicht geändert. Bearbeiten Sie es als Seitenspezifisches CSS seiner Seite</translation>
    </message>
    <message>
        <source>This style sheet is larger than %1 MB, more than a style sheet of a book may be: it is not read, and it is kept as it is</source>
        <translation>Dieses Stylesheet ist größer als %1 MB, mehr als ein Stylesheet eines Buches sein darf: Es wird nicht gelesen und bleibt unverändert</translation>
    </message>
</context>
<context>
    <name>Vellor::ComicBook</name>
    <message>
        <source>ERROR: The style sheet %1 could not be written</source>
        <translation>FEHLER: Das Stylesheet %1 konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>Vellor::ComicPage</name>
    <message>
        <source>Panel detection failed: the page image cannot be read %1</source>
        <translation>Panelerkennung fehlgeschlagen: Das Seitenbild kann nicht gelesen werden %1</translation>
    </message>
</context>
<context>
    <name>Vellor::DivivaRudodavav::DivivaRudodavavHelper</name>
    <message>
        <source>Vellor Previewer is not found on your machine. Please visit </source>
        <translation>Vellor Previewer wurde auf Ihrem Rechner nicht gefunden. Bitte besuchen Sie </translation>
    </message>
    <message>
        <source>.&lt;br /&gt; If it is installed in another location, please specify it in the Preferences</source>
        <translation>.&lt;br /&gt; Wenn er an einem anderen Ort installiert ist, geben Sie ihn in den Voreinstellungen an</translation>
    </message>
</context>
<context>
    <name>Vellor::FixedLayoutBook</name>
    <message>
        <source>The table of contents %1 lies outside the book folder: %2 is used instead</source>
        <translation>Das Inhaltsverzeichnis %1 liegt außerhalb des Buchordners: Stattdessen wird %2 verwendet</translation>
    </message>
    <message>
        <source>WARNING: Invalid Original Resolution</source>
        <translation>WARNUNG: Ungültige Originalauflösung</translation>
    </message>
    <message>
        <source>File Not Found : %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Page %1 lies outside the book folder and is left out</source>
        <translation>Die Seite %1 liegt außerhalb des Buchordners und wird ausgelassen</translation>
    </message>
    <message>
        <source>The spine item %1 (%2) is no page and is left out of the pages</source>
        <translation>Das Spine-Element %1 (%2) ist keine Seite und wird bei den Seiten ausgelassen</translation>
    </message>
    <message>
        <source>Refused the style sheet %1: it lies outside the book folder</source>
        <translation>Das Stylesheet %1 wurde abgelehnt: Es liegt außerhalb des Buchordners</translation>
    </message>
    <message>
        <source>Refused to delete %1: it lies outside the book folder</source>
        <translation>Löschen von %1 verweigert: Es liegt außerhalb des Buchordners</translation>
    </message>
    <message>
        <source>ERROR: The book could not be saved completely; not written: %1</source>
        <translation>FEHLER: Das Buch konnte nicht vollständig gespeichert werden; nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>The table of contents page %1 lies outside the book folder and is not written</source>
        <translation>Die Inhaltsverzeichnisseite %1 liegt außerhalb des Buchordners und wird nicht geschrieben</translation>
    </message>
    <message>
        <source>ERROR: The font %1 could not be embedded</source>
        <translation>FEHLER: Die Schrift %1 konnte nicht eingebettet werden</translation>
    </message>
    <message>
        <source>Removed from the table of contents, their pages are no longer in the book: %1</source>
        <translation>Aus dem Inhaltsverzeichnis entfernt, ihre Seiten sind nicht mehr im Buch: %1</translation>
    </message>
    <message>
        <source>The table of contents was edited by hand and does not list these pages: %1</source>
        <translation>Das Inhaltsverzeichnis wurde von Hand bearbeitet und führt diese Seiten nicht auf: %1</translation>
    </message>
    <message>
        <source>The book was not saved: its package %1 was changed on disk by another program. Your changes are kept in the editor.</source>
        <translation>Das Buch wurde nicht gespeichert: Sein Paket %1 wurde von einem anderen Programm auf der Festplatte geändert. Ihre Änderungen bleiben im Editor erhalten.</translation>
    </message>
    <message>
        <source>The book was not saved: these files of it were changed on disk by another program: %1. Your changes are kept in the editor.</source>
        <translation>Das Buch wurde nicht gespeichert: Diese Dateien des Buchs wurden von einem anderen Programm auf der Festplatte geändert: %1. Ihre Änderungen bleiben im Editor erhalten.</translation>
    </message>
    <message>
        <source>File %1 could not be deleted: %2</source>
        <translation>Die Datei %1 konnte nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MB, more than a page of a book may be: it is left out, and kept as it is</source>
        <translation>Die Seite %1 ist größer als %2 MB, mehr als eine Seite eines Buchs sein darf: Sie wird ausgelassen und bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>The navigation document %1 could not be read, and still leads to the images the new pages show: it is kept as it is (%2)</source>
        <translation>Das Navigationsdokument %1 konnte nicht gelesen werden und verweist weiterhin auf die Bilder, die die neuen Seiten zeigen: Es bleibt unverändert (%2)</translation>
    </message>
    <message>
        <source>The font %1 holds %2 bytes, more than the %3 bytes a font of a book may hold: it is not embedded</source>
        <translation>Die Schrift %1 umfasst %2 Byte, mehr als die %3 Byte, die eine Schrift eines Buchs umfassen darf: Sie wird nicht eingebettet</translation>
    </message>
</context>
<context>
    <name>Vellor::ImageBound</name>
    <message>
        <source>The image %1 is %2 x %3 pixels, more than the %4 million pixels an image of a book may have: it is not read, and it is kept as it is</source>
        <translation>Das Bild %1 hat %2 x %3 Pixel, mehr als die %4 Millionen Pixel, die ein Bild eines Buches haben darf: Es wird nicht gelesen und bleibt unverändert</translation>
    </message>
    <message>
        <source>The image %1 has %2 bytes, more than the %3 MB an image file of a book may have: it is not read, and it is kept as it is</source>
        <translation>Das Bild %1 hat %2 Byte, mehr als die %3 MB, die eine Bilddatei eines Buchs haben darf: Es wird nicht gelesen und bleibt unverändert</translation>
    </message>
    <message>
        <source>The image %1 is %2 x %3 pixels, longer than the %4 pixels a side of an image of a book may have: it is not read, and it is kept as it is</source>
        <translation>Das Bild %1 hat %2 x %3 Pixel, mehr als die %4 Pixel Kantenlänge, die ein Bild eines Buchs haben darf: Es wird nicht gelesen und bleibt unverändert</translation>
    </message>
    <message>
        <source>The file %1 is not an image the editor can read: it is not read, and it is kept as it is</source>
        <translation>Die Datei %1 ist kein Bild, das der Editor lesen kann: Sie wird nicht gelesen und bleibt unverändert</translation>
    </message>
    <message>
        <source>The image %1 is of a kind (%2) that can hold or link other images of any size, which its header does not bound: it is not read, and it is kept as it is</source>
        <translation>Das Bild %1 ist von einer Art (%2), die andere Bilder beliebiger Größe enthalten oder verknüpfen kann, was ihr Kopf nicht begrenzt: Es wird nicht gelesen und bleibt unverändert</translation>
    </message>
    <message>
        <source>The page %1 carries inline an image of %2 x %3 pixels, more than an image of a book may have (%4 million pixels, %5 pixels a side): the page is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>Die Seite %1 enthält eingebettet ein Bild von %2 x %3 Pixeln, mehr als ein Bild eines Buchs haben darf (%4 Millionen Pixel, %5 Pixel pro Seite): Die Seite wird nicht gelesen, und eine Bearbeitung wird nicht gespeichert, damit nichts davon verloren geht</translation>
    </message>
    <message>
        <source>The page %1 carries inline an image of a kind (%2) that can hold or link other images of any size, which its header does not bound: the page is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>Die Seite %1 enthält eingebettet ein Bild einer Art (%2), die andere Bilder beliebiger Größe enthalten oder verknüpfen kann, was ihr Kopf nicht begrenzt: Die Seite wird nicht gelesen, und eine Bearbeitung wird nicht gespeichert, damit nichts davon verloren geht</translation>
    </message>
</context>
<context>
    <name>Vellor::ImageFileImporter</name>
    <message>
        <source>the editor cannot read the image</source>
        <translation>der Editor kann das Bild nicht lesen</translation>
    </message>
    <message>
        <source>the image is only %1 x %2 pixels</source>
        <translation>das Bild ist nur %1 x %2 Pixel groß</translation>
    </message>
    <message>
        <source>page %1 (%2): %3</source>
        <translation>Seite %1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>Vellor::PDF::PDFImporter</name>
    <message>
        <source>PDF Image Extraction failed</source>
        <translation>PDF-Bildextraktion fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>Vellor::PDF::PDFToPPMHelper</name>
    <message>
        <source>pdfinfo named no page of %1</source>
        <translation>pdfinfo hat für %1 keine Seite angegeben</translation>
    </message>
    <message>
        <source>Page %1 of %2 is %3 x %4 points, %5 x %6 pixels at %7 dpi: more than an image of a book may have (%8 million pixels, %9 pixels a side). The page is not imported.</source>
        <translation>Seite %1 von %2 hat %3 x %4 Punkt, %5 x %6 Pixel bei %7 dpi: mehr, als ein Bild eines Buchs haben darf (%8 Millionen Pixel, %9 Pixel Kantenlänge). Die Seite wird nicht importiert.</translation>
    </message>
</context>
<context>
    <name>Vellor::Page</name>
    <message>
        <source>Failed to save page %1</source>
        <translation>Seite %1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The spine lists the image %1: the new page %2 shows it and takes its place</source>
        <translation>Der Spine führt das Bild %1: Die neue Seite %2 zeigt es und tritt an seine Stelle</translation>
    </message>
    <message>
        <source>Refused the page style sheet %1: it lies outside the book folder</source>
        <translation>Das Seiten-Stylesheet %1 wurde abgelehnt: Es liegt außerhalb des Buchordners</translation>
    </message>
    <message>
        <source>WARNING: The page %1 shows no image</source>
        <translation>WARNUNG: Die Seite %1 zeigt kein Bild</translation>
    </message>
    <message>
        <source>Refused to write %1: it lies outside the book folder</source>
        <translation>Schreiben von %1 verweigert: Es liegt außerhalb des Buchordners</translation>
    </message>
    <message>
        <source>The page style sheet %1 could not be removed</source>
        <translation>Das Seiten-Stylesheet %1 konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>The page style sheet %1 could not be written</source>
        <translation>Das Seiten-Stylesheet %1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>Bilddatei existiert nicht %1</translation>
    </message>
    <message>
        <source>Failed loading %1</source>
        <translation>Laden von %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>Image scaling failed</source>
        <translation>Skalieren des Bildes fehlgeschlagen</translation>
    </message>
    <message>
        <source>Image cannot be read %1</source>
        <translation>Bild kann nicht gelesen werden %1</translation>
    </message>
    <message>
        <source>Failed to save scaled image %1</source>
        <translation>Skaliertes Bild %1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Content dropped when the page was saved: %1</source>
        <translation>Inhalt beim Speichern der Seite entfernt: %1</translation>
    </message>
    <message>
        <source>The page %1 could not be read whole (its elements are nested too deeply): it was not written, so that nothing of it is lost</source>
        <translation>Die Seite %1 konnte nicht ganz gelesen werden (ihre Elemente sind zu tief verschachtelt): Sie wurde nicht geschrieben, damit nichts von ihr verloren geht</translation>
    </message>
    <message>
        <source>The page %1 could not be read whole (its entities grow larger than a page may hold): it is not written, so that nothing of it is lost</source>
        <translation>Die Seite %1 konnte nicht vollständig gelesen werden (ihre Entitäten werden größer, als eine Seite enthalten darf): sie wird nicht geschrieben, damit nichts von ihr verloren geht</translation>
    </message>
    <message>
        <source>The page %1 nests its elements deeper than %2 levels, more than the editor keeps: its edits are not saved, so that nothing of it is lost</source>
        <translation>Die Seite %1 verschachtelt ihre Elemente tiefer als %2 Ebenen, tiefer als der Editor sie behält: Ihre Änderungen werden nicht gespeichert, damit nichts von ihr verloren geht</translation>
    </message>
    <message>
        <source>The page %1 nests its elements deeper than %2 levels, more than the editor keeps: it is shown flattened, and an edit of it cannot be saved</source>
        <translation>Die Seite %1 verschachtelt ihre Elemente tiefer als %2 Ebenen, tiefer als der Editor sie behält: Sie wird abgeflacht angezeigt, und eine Änderung an ihr kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MB, more than a page of a book may be: it is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>Die Seite %1 ist größer als %2 MB, mehr als eine Seite eines Buchs sein darf: Sie wird nicht gelesen, und eine Änderung an ihr wird nicht gespeichert, damit nichts von ihr verloren geht</translation>
    </message>
    <message>
        <source>Refused the page style sheet %1: it is larger than %2 MB, more than a style sheet of a book may be</source>
        <translation>Das Seiten-Stylesheet %1 wurde abgelehnt: Es ist größer als %2 MB, mehr als ein Stylesheet eines Buchs sein darf</translation>
    </message>
    <message>
        <source>The page %1 has an element with more than %2 attributes, more than a page of a book may have: it is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>Die Seite %1 hat ein Element mit mehr als %2 Attributen, mehr als eine Seite eines Buchs haben darf: Sie wird nicht gelesen, und eine Änderung an ihr wird nicht gespeichert, damit nichts von ihr verloren geht</translation>
    </message>
</context>
<context>
    <name>Vellor::TIFF::TIFFConversionHelper</name>
    <message>
        <source>Page %1 of %2 is %3 x %4 pixels: more than an image of a book may have (%5 million pixels, %6 pixels a side). The file is not imported.</source>
        <translation>Seite %1 von %2 hat %3 x %4 Pixel: mehr, als ein Bild eines Buchs haben darf (%5 Millionen Pixel, %6 Pixel Kantenlänge). Die Datei wird nicht importiert.</translation>
    </message>
</context>
<context>
    <name>Vellor::TIFF::TIFFImporter</name>
    <message>
        <source>TIFF Image Extraction failed</source>
        <translation>TIFF-Bildextraktion fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>Vellor::Update::UpdateManager</name>
    <message>
        <source>An update for %1 is available.</source>
        <translation>Für %1 ist ein Update verfügbar.</translation>
    </message>
    <message>
        <source>Do you want to install this update? You may be prompted to save any open books.</source>
        <translation>Möchten Sie dieses Update installieren? Sie werden eventuell aufgefordert, geöffnete Bücher zu speichern.</translation>
    </message>
</context>
<context>
    <name>Vellor::Validator::FixedLayoutBookValidator</name>
    <message>
        <source>Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.</source>
        <translation>Zugehörige gegenüberliegende Seite oder Doppelseite nicht gefunden. [ %1 ] wird wieder zur Einzelseite.</translation>
    </message>
    <message>
        <source>The page image %1 is empty or cannot be read</source>
        <translation>Das Seitenbild %1 ist leer oder kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>Doppelseite - links</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>Doppelseite - rechts</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>Gegenüberliegende Seite links</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>Gegenüberliegende Seite rechts</translation>
    </message>
    <message>
        <source>%1, Blank Page</source>
        <translation>%1, leere Seite</translation>
    </message>
</context>
<context>
    <name>Vellor::Validator::FixedLayoutPageValidator</name>
    <message>
        <source>Validation timed out</source>
        <translation>Zeitüberschreitung bei der Validierung</translation>
    </message>
    <message>
        <source>The page could not be loaded for validation</source>
        <translation>Die Seite konnte für die Validierung nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>Vellor::Voravaziz::VoravazizBuilder</name>
    <message>
        <source>TZ7 Built Successfully.</source>
        <translation>TZ7 erfolgreich erstellt.</translation>
    </message>
    <message>
        <source>Building TZ7 Failed.</source>
        <translation>Erstellen von TZ7 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The converter %1 could not be started (%2). Install it beside %3 or in a folder on the search path (PATH).</source>
        <translation>Der Konverter %1 konnte nicht gestartet werden (%2). Installieren Sie ihn neben %3 oder in einem Ordner des Suchpfads (PATH).</translation>
    </message>
    <message>
        <source>The converter stopped abnormally (%1).</source>
        <translation>Der Konverter wurde unerwartet beendet (%1).</translation>
    </message>
    <message>
        <source>The converter ended with exit code %1.</source>
        <translation>Der Konverter endete mit dem Exit-Code %1.</translation>
    </message>
    <message>
        <source>The converter wrote no book at %1.</source>
        <translation>Der Konverter hat kein Buch unter %1 geschrieben.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save file at the specified location. Saved to %1</source>
        <translation>Die Datei konnte am angegebenen Ort nicht gespeichert werden. Gespeichert unter %1</translation>
    </message>
    <message>
        <source>The book was exported to %1</source>
        <translation>Das Buch wurde nach %1 exportiert</translation>
    </message>
    <message>
        <source>The book was not built: its file name %1 is %2 bytes long, more than the %3 bytes a file name can have.</source>
        <translation>Das Buch wurde nicht erstellt: Sein Dateiname %1 ist %2 Byte lang, mehr als die %3 Byte, die ein Dateiname haben kann.</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, is a folder. It was left as it is; move or rename it and build again.</source>
        <translation>Das Buch wurde nicht erstellt: %1, wo das erstellte Buch abgelegt wird, ist ein Ordner. Er wurde unverändert gelassen; verschieben Sie ihn oder benennen Sie ihn um und erstellen Sie erneut.</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, is not a file. It was left as it is; move or rename it and build again.</source>
        <translation>Das Buch wurde nicht erstellt: %1, wo das erstellte Buch abgelegt wird, ist keine Datei. Der Eintrag wurde unverändert gelassen; verschieben Sie ihn oder benennen Sie ihn um und erstellen Sie erneut.</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, leads outside the book folder (%2).</source>
        <translation>Das Buch wurde nicht erstellt: %1, wo das erstellte Buch abgelegt wird, führt aus dem Buchordner hinaus (%2).</translation>
    </message>
    <message>
        <source>no free name</source>
        <translation>kein freier Name</translation>
    </message>
    <message>
        <source>The book was not built: no scratch file could be made in %1 (%2).</source>
        <translation>Das Buch wurde nicht erstellt: In %1 konnte keine temporäre Datei angelegt werden (%2).</translation>
    </message>
    <message>
        <source>The built book could not be put in place at %1 (%2).</source>
        <translation>Das erstellte Buch konnte nicht unter %1 abgelegt werden (%2).</translation>
    </message>
    <message>
        <source>Output: %1</source>
        <translation>Ausgabe: %1</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Open an existing Book</source>
        <translation>Ein vorhandenes Buch öffnen</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Ein neues Buch erstellen</translation>
    </message>
</context>
<context>
    <name>Zeno</name>
    <message>
        <source>Internal Error: %1</source>
        <translation>Interner Fehler: %1</translation>
    </message>
    <message>
        <source>Error: Source Not Found in %1</source>
        <translation>Fehler: Quelle in %1 nicht gefunden</translation>
    </message>
    <message>
        <source>Error: Source not found!</source>
        <translation>Fehler: Quelle nicht gefunden!</translation>
    </message>
</context>
<context>
    <name>ZenoImporter</name>
    <message>
        <source>Opening Zeno: </source>
        <translation>Zeno wird geöffnet: </translation>
    </message>
    <message>
        <source>Zeno Opened: %1</source>
        <translation>Zeno geöffnet: %1</translation>
    </message>
</context>
</TS>
