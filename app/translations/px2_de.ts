<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>Erstellen Sie jetzt Vellor Panel View. Panels erstellen Sie per Rechtsklick im Entwurfsfenster</translation>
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
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>about:blank</source>
        <translation>about:blank</translation>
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
        <translation>Einstellungen</translation>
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
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>WizardPage</source>
        <translation>Assistentenseite</translation>
    </message>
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
        <source>?</source>
        <translation>?</translation>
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
    <name>PanelSelectionPage</name>
    <message>
        <source>WizardPage</source>
        <translation>Assistentenseite</translation>
    </message>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>In welcher Sprache ist Ihr Buch?</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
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
        <translation>Möchten Sie Vellor Panel View erstellen?</translation>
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
</context>
<context>
    <name>SideBarWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
</TS>
