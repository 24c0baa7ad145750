<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Panelora</source>
        <translation>Over Panelora</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>From revision:</source>
        <translation>Revisie:</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versie: </translation>
    </message>
    <message>
        <source>From revision: </source>
        <translation>Revisie: </translation>
    </message>
</context>
<context>
    <name>BookController</name>
    <message>
        <source>The book has been modified.</source>
        <translation>Het boek is gewijzigd.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Wilt u uw wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>The book could not be saved. Your changes are kept in the editor; check that the book folder %1 can be written and save again.</source>
        <translation>Het boek kon niet worden opgeslagen. Uw wijzigingen blijven in de editor; controleer of er in de boekmap %1 geschreven kan worden en sla opnieuw op.</translation>
    </message>
    <message>
        <source>Export As TZ7</source>
        <translation>Exporteren als TZ7</translation>
    </message>
    <message>
        <source>Ebooks (*.zeno)</source>
        <translation>E-books (*.zeno)</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validatie</translation>
    </message>
    <message>
        <source>Validating Book ...</source>
        <translation>Boek wordt gevalideerd ...</translation>
    </message>
    <message>
        <source>The book could not be saved, so it was not built.</source>
        <translation>Het boek kon niet worden opgeslagen en is daarom niet gebouwd.</translation>
    </message>
    <message>
        <source>Please Wait.. Generating Book..</source>
        <translation>Even geduld... Boek wordt gebouwd...</translation>
    </message>
    <message>
        <source>Cover image could not be scaled or copied!</source>
        <translation>De omslagafbeelding kon niet worden geschaald of gekopieerd!</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>Boek openen</translation>
    </message>
    <message>
        <source>Opening %1 ...</source>
        <translation>%1 wordt geopend ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Unsupported characters in path. Book may not get generated</source>
        <translation>Niet-ondersteunde tekens in het pad. Het boek wordt mogelijk niet gemaakt</translation>
    </message>
    <message>
        <source>Unknown book type. Do you want to open this book as a COMIC?</source>
        <translation>Onbekend boektype. Wilt u dit boek openen als STRIP?</translation>
    </message>
    <message>
        <source>Could not open Book %1.</source>
        <translation>Kan boek %1 niet openen.</translation>
    </message>
    <message>
        <source>OPF Files (*.opf *.epub *.zeno)</source>
        <translation>OPF-bestanden (*.opf *.epub *.zeno)</translation>
    </message>
    <message numerus="yes">
        <source>Validation found %n finding(s):</source>
        <translation>
            <numerusform>De validatie vond %n bevinding:</numerusform>
            <numerusform>De validatie vond %n bevindingen:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The book %1 is open in another copy of PX2 (process %2 on %3). Close it there, then open it here.</source>
        <translation>Het boek %1 is geopend in een ander exemplaar van PX2 (proces %2 op %3). Sluit het daar en open het dan hier.</translation>
    </message>
    <message>
        <source>The book&apos;s package %1 was changed on disk since it was opened, by another program or another copy of PX2.</source>
        <translation>Het pakket %1 van het boek is na het openen op de schijf gewijzigd, door een ander programma of een ander exemplaar van PX2.</translation>
    </message>
    <message>
        <source>Save anyway and write over it? What the other program saved there is lost.</source>
        <translation>Toch opslaan en het overschrijven? Wat het andere programma daar heeft opgeslagen, gaat verloren.</translation>
    </message>
    <message>
        <source>The book %1 cannot be marked as open in PX2: %2 is not a mark of PX2 that this user can use (it is a link, a folder, a special file or another user&apos;s unreadable file). If no other copy of PX2 has the book open, remove it, then open the book.</source>
        <translation>Het boek %1 kan in PX2 niet als geopend worden gemarkeerd: %2 is geen markering van PX2 die deze gebruiker kan gebruiken (het is een koppeling, een map, een speciaal bestand of een onleesbaar bestand van een andere gebruiker). Als geen ander exemplaar van PX2 het boek geopend heeft, verwijder het dan en open daarna het boek.</translation>
    </message>
    <message>
        <source>These files of the book were changed on disk since it was opened, by another program or another copy of PX2:
%1</source>
        <translation>Deze bestanden van het boek zijn na het openen op de schijf gewijzigd, door een ander programma of een ander exemplaar van PX2:
%1</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, is a link that leads outside the book folder %2; remove the link and build again.</source>
        <translation>Het boek is niet gebouwd: %1, waar het gebouwde boek komt, is een koppeling die buiten de boekmap %2 leidt; verwijder de koppeling en bouw opnieuw.</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, lies outside the book folder %2.</source>
        <translation>Het boek is niet gebouwd: %1, waar het gebouwde boek komt, ligt buiten de boekmap %2.</translation>
    </message>
    <message>
        <source>These style sheets were changed on disk since the CSS editor read or saved them, by another program or another copy of PX2:
%1</source>
        <translation>Deze stijlbladen zijn op de schijf gewijzigd nadat de CSS-editor ze heeft gelezen of opgeslagen, door een ander programma of een ander exemplaar van PX2:
%1</translation>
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
        <translation>Maak nu de Vellor-panelenweergave. U maakt panelen door met de rechtermuisknop in het ontwerpvenster te klikken</translation>
    </message>
    <message>
        <source>Book Manager</source>
        <translation>Boekbeheer</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Pagina toevoegen</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Pagina verwijderen</translation>
    </message>
    <message>
        <source>Ctrl+Backspace</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Backspace</translation>
    </message>
    <message>
        <source>Book Settings</source>
        <translation>Boekinstellingen</translation>
    </message>
    <message>
        <source>Book Setting</source>
        <translation>Boekinstelling</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>Pagina-instellingen</translation>
    </message>
    <message>
        <source>Page Setting</source>
        <translation>Pagina-instelling</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Boek</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Lijstweergave</translation>
    </message>
    <message>
        <source>Icon View</source>
        <translation>Pictogramweergave</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Add Custom Pages</source>
        <translation>Aangepaste pagina&apos;s toevoegen</translation>
    </message>
    <message>
        <source>Add Blank Page</source>
        <translation>Lege pagina toevoegen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+B</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+B</translation>
    </message>
    <message>
        <source>MetaData</source>
        <translation>Metadata</translation>
    </message>
    <message>
        <source>MetaData Settings</source>
        <translation>Metadata-instellingen</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Instellingen panelendetectie</translation>
    </message>
    <message>
        <source>Double Page Spread</source>
        <translation>Dubbele pagina</translation>
    </message>
    <message>
        <source>Set DPS</source>
        <translation>Als dubbele pagina instellen</translation>
    </message>
    <message>
        <source>Facing Pages</source>
        <translation>Tegenoverliggende pagina&apos;s</translation>
    </message>
    <message>
        <source>Set Facing Pages</source>
        <translation>Als tegenoverliggende pagina&apos;s instellen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Set All Double Page Spread</source>
        <translation>Alle als dubbele pagina instellen</translation>
    </message>
    <message>
        <source>Set All Facing Pages</source>
        <translation>Alle als tegenoverliggende pagina&apos;s instellen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Adding Pages...</source>
        <translation>Pagina&apos;s worden toegevoegd...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Table of Contents</source>
        <translation>Inhoudsopgave</translation>
    </message>
    <message>
        <source>Cover image could not be copied!</source>
        <translation>De omslagafbeelding kon niet worden gekopieerd!</translation>
    </message>
    <message>
        <source>Table of contents page could not be copied!</source>
        <translation>De inhoudsopgavepagina kon niet worden gekopieerd!</translation>
    </message>
    <message>
        <source>Table of Contents is not created by %1. This will override any changes you make. Do you want to continue ?</source>
        <translation>De inhoudsopgave is niet gemaakt met %1. Alle wijzigingen die u maakt worden overschreven. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>These images could not be written into the book (is the disk full?), so their pages were not added:
%1</source>
        <translation>Deze afbeeldingen konden niet in het boek worden geschreven (is de schijf vol?), dus hun pagina&apos;s zijn niet toegevoegd:
%1</translation>
    </message>
    <message>
        <source>The names of these images are too long for the file system of the book folder, so their pages were not added (rename the images, shorter, and add them again):
%1</source>
        <translation>De namen van deze afbeeldingen zijn te lang voor het bestandssysteem van de boekmap, daarom zijn hun pagina&apos;s niet toegevoegd (geef de afbeeldingen een kortere naam en voeg ze opnieuw toe):
%1</translation>
    </message>
</context>
<context>
    <name>BookMetadata</name>
    <message>
        <source>Comic Book</source>
        <translation>Stripboek</translation>
    </message>
    <message>
        <source>Childrens Book</source>
        <translation>Kinderboek</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Boek</translation>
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
    <name>BookPath</name>
    <message>
        <source>Refused to change %1: it lies outside the book folder %2, or a link leads there</source>
        <translation>Wijzigen van %1 geweigerd: het bestand ligt buiten de boekmap %2, of een koppeling leidt daarheen</translation>
    </message>
</context>
<context>
    <name>CSSEditingDialog</name>
    <message>
        <source>CSS Editor</source>
        <translation>CSS-editor</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alles opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>These style sheets could not be saved; your edits are still here:
%1</source>
        <translation>Deze stijlbladen konden niet worden opgeslagen; uw wijzigingen staan er nog:
%1</translation>
    </message>
</context>
<context>
    <name>ComicDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Kader</translation>
    </message>
    <message>
        <source>DetectPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Panelen automatisch detecteren</translation>
    </message>
    <message>
        <source>Auto Detect Panes</source>
        <translation>Panelen automatisch detecteren</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>NextPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Volgend paneel</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Volgend paneel</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Vorig paneel</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Vorig paneel</translation>
    </message>
    <message>
        <source>PaneDetectionSettings</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Instellingen panelendetectie</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Instellingen panelendetectie</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>SortPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Panelen sorteren</translation>
    </message>
    <message>
        <source>Sort Panels</source>
        <translation>Panelen sorteren</translation>
    </message>
    <message>
        <source>DragTapTarget</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Tikdoel slepen</translation>
    </message>
    <message>
        <source>Drag Tap Target</source>
        <translation>Tikdoel slepen</translation>
    </message>
    <message>
        <source>PanelViewAutoAdjust</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Panelenweergave automatisch aanpassen</translation>
    </message>
    <message>
        <source>Panel View Auto Adjust</source>
        <translation>Panelenweergave automatisch aanpassen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>Eigenschappen tonen/verbergen</translation>
    </message>
    <message>
        <source>Edit Panel</source>
        <translation>Paneel bewerken</translation>
    </message>
    <message>
        <source>Set Magnification Factor</source>
        <translation>Vergrotingsfactor instellen</translation>
    </message>
    <message>
        <source>Show Panel</source>
        <translation>Paneel tonen</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>CSS bewerken</translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+H</translation>
    </message>
    <message>
        <source>Comic Toolbar</source>
        <translation>Werkbalk strip</translation>
    </message>
    <message>
        <source>This page was not created using %1, so doing Panel Detection will lose all information except the image.</source>
        <translation>Deze pagina is niet met %1 gemaakt: bij panelendetectie gaat alle informatie behalve de afbeelding verloren.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Panel detection has already been done on this page.</source>
        <translation>Op deze pagina is de panelendetectie al uitgevoerd.</translation>
    </message>
    <message>
        <source>Do you want discard all these?</source>
        <translation>Wilt u dit allemaal verwerpen?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Panelen worden gedetecteerd...</translation>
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
        <translation>Console</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmationBox</name>
    <message>
        <source>Delete Confirmation</source>
        <translation>Verwijderen bevestigen</translation>
    </message>
    <message>
        <source>Are you sure you want to remove ?</source>
        <translation>Weet u zeker dat u dit wilt verwijderen?</translation>
    </message>
    <message>
        <source>Delete File Permanently</source>
        <translation>Bestand definitief verwijderen</translation>
    </message>
</context>
<context>
    <name>DontShowAgainDialog</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Niet meer tonen</translation>
    </message>
</context>
<context>
    <name>EPub</name>
    <message>
        <source>Unable to open container.xml</source>
        <translation>Kan container.xml niet openen</translation>
    </message>
    <message>
        <source>OPF file NOT found in %1</source>
        <translation>OPF-bestand NIET gevonden in %1</translation>
    </message>
</context>
<context>
    <name>EPubImporter</name>
    <message>
        <source>Unable to open epub file.%1</source>
        <translation>Kan EPUB-bestand niet openen.%1</translation>
    </message>
    <message>
        <source>Files successfuly extracted to %1</source>
        <translation>Bestanden uitgepakt naar %1</translation>
    </message>
</context>
<context>
    <name>FileBrowserTree</name>
    <message>
        <source>Book</source>
        <translation>Boek</translation>
    </message>
</context>
<context>
    <name>FileSelectWidget</name>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
</context>
<context>
    <name>FixedLayoutBookOPFValidator</name>
    <message>
        <source>Warning: %1 not found!</source>
        <translation>Waarschuwing: %1 niet gevonden!</translation>
    </message>
    <message>
        <source>%1 is set to %2</source>
        <translation>%1 is ingesteld op %2</translation>
    </message>
    <message>
        <source>Error: %1 not found!</source>
        <translation>Fout: %1 niet gevonden!</translation>
    </message>
    <message>
        <source>Error: Not a Fixed Layout Book</source>
        <translation>Fout: geen boek met vaste opmaak</translation>
    </message>
</context>
<context>
    <name>FontManagerDockWidget</name>
    <message>
        <source>Font Manager</source>
        <translation>Lettertypebeheer</translation>
    </message>
    <message>
        <source>Font face</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Fallback Font</source>
        <translation>Vervangend lettertype</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Refresh list of fonts embedded in the book</source>
        <translation>Lijst van in het boek ingesloten lettertypen vernieuwen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Wijzigingen toepassen</translation>
    </message>
    <message>
        <source>Font Manager Controls</source>
        <translation>Bediening lettertypebeheer</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Geen wijziging</translation>
    </message>
    <message>
        <source>Trying to add invalid font file %1</source>
        <translation>Poging om ongeldig lettertypebestand %1 toe te voegen</translation>
    </message>
    <message>
        <source>Refreshing list of fonts ...</source>
        <translation>Lijst van lettertypen wordt vernieuwd ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The page %1 did not finish loading; fonts it uses may be missing from the font list</source>
        <translation>De pagina %1 is niet volledig geladen; lettertypen die ze gebruikt kunnen in de lijst ontbreken</translation>
    </message>
    <message>
        <source>ERROR: The package document could not be saved</source>
        <translation>FOUT: het pakketdocument kon niet worden opgeslagen</translation>
    </message>
    <message>
        <source>ERROR: The style sheet %1 could not be rewritten; it keeps its old text</source>
        <translation>FOUT: het stijlblad %1 kon niet worden herschreven; het houdt zijn oude tekst</translation>
    </message>
</context>
<context>
    <name>FontSizeController</name>
    <message>
        <source>Font Size (px)</source>
        <translation>Lettergrootte (px)</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Letters vergroten</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Letters verkleinen</translation>
    </message>
</context>
<context>
    <name>ImageManager</name>
    <message>
        <source>Select an image and click on replace button to replace</source>
        <translation>Selecteer een afbeelding en klik op de knop Vervangen om haar te vervangen</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Afbeelding vervangen</translation>
    </message>
</context>
<context>
    <name>ImageManagerDock</name>
    <message>
        <source>Images (*.%1)</source>
        <translation>Afbeeldingen (*.%1)</translation>
    </message>
    <message>
        <source>Choose Image to Replace</source>
        <translation>Te vervangen afbeelding kiezen</translation>
    </message>
    <message>
        <source>This image has different aspect ratio than that of the original image. It may cause problems. Do you still want to continue ?</source>
        <translation>Deze afbeelding heeft een andere beeldverhouding dan de oorspronkelijke afbeelding. Dat kan problemen geven. Wilt u toch doorgaan?</translation>
    </message>
    <message>
        <source>Can not copy selected file to new location. Image replace failed.</source>
        <translation>Kan het gekozen bestand niet naar de nieuwe locatie kopiëren. Vervangen van de afbeelding mislukt.</translation>
    </message>
    <message>
        <source>Image Manager</source>
        <translation>Afbeeldingsbeheer</translation>
    </message>
    <message>
        <source>Select an image and click on replace button to replace</source>
        <translation>Selecteer een afbeelding en klik op de knop Vervangen om haar te vervangen</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Afbeelding vervangen</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</source>
        <translation>Afbeeldingen (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Afbeeldingen (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
</context>
<context>
    <name>KidsBookDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Kader</translation>
    </message>
    <message>
        <source>ToggleTapTargetVisibility</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Tikdoel tonen of verbergen bij vergroting</translation>
    </message>
    <message>
        <source>Toggle tap target visibility when magnified</source>
        <translation>Tikdoel tonen of verbergen bij vergroting</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>CSS bewerken</translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+H</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>Eigenschappen tonen/verbergen</translation>
    </message>
    <message>
        <source>baseTextToPopup</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Tekst omzetten in pop-up</translation>
    </message>
    <message>
        <source>Convert text to popup</source>
        <translation>Tekst omzetten in pop-up</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Kid&apos;s Book Toolbar</source>
        <translation>Werkbalk kinderboek</translation>
    </message>
</context>
<context>
    <name>MagFactorDialog</name>
    <message>
        <source>Set Magnification</source>
        <translation>Vergroting instellen</translation>
    </message>
    <message>
        <source>Pane Magnification Level</source>
        <translation>Vergrotingsniveau van het paneel</translation>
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
        <translation>Panelora</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML Preview</source>
        <translation>HTML-voorbeeld</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Comics</source>
        <translation>Strips</translation>
    </message>
    <message>
        <source>Device Mode</source>
        <translation>Apparaatmodus</translation>
    </message>
    <message>
        <source>File Toolbar</source>
        <translation>Werkbalk Bestand</translation>
    </message>
    <message>
        <source>View Toolbar</source>
        <translation>Werkbalk Beeld</translation>
    </message>
    <message>
        <source>New Book...</source>
        <translation>Nieuw boek...</translation>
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
        <translation>Exporteren als TZ7-boek</translation>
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
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Build and Preview</source>
        <translation>Bouwen en voorbeeld</translation>
    </message>
    <message>
        <source>Build &amp; Preview</source>
        <translation>Bouwen &amp; voorbeeld</translation>
    </message>
    <message>
        <source>F5</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>F5</translation>
    </message>
    <message>
        <source>Book Manager</source>
        <translation>Boekbeheer</translation>
    </message>
    <message>
        <source>Toggle Book Manager</source>
        <translation>Boekbeheer tonen/verbergen</translation>
    </message>
    <message>
        <source>Toggle Console</source>
        <translation>Console tonen/verbergen</translation>
    </message>
    <message>
        <source>Html View</source>
        <translation>HTML-weergave</translation>
    </message>
    <message>
        <source>Show/Hide Html View</source>
        <translation>HTML-weergave tonen/verbergen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Show/Hide Preview</source>
        <translation>Voorbeeld tonen/verbergen</translation>
    </message>
    <message>
        <source>viewPortrait</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Staande weergave</translation>
    </message>
    <message>
        <source>Portrait View</source>
        <translation>Staande weergave</translation>
    </message>
    <message>
        <source>viewLandscape</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Liggende weergave</translation>
    </message>
    <message>
        <source>Landscape View</source>
        <translation>Liggende weergave</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Vorig paneel</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Vorig paneel</translation>
    </message>
    <message>
        <source>Ctrl+Left</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Left</translation>
    </message>
    <message>
        <source>NextPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Volgend paneel</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Volgend paneel</translation>
    </message>
    <message>
        <source>Ctrl+Right</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Right</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Instellingen panelendetectie</translation>
    </message>
    <message>
        <source>Detect Vellor Panels in all Pages</source>
        <translation>Vellor-panelen op alle pagina&apos;s detecteren</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>Add Embedded Font</source>
        <translation>Ingesloten lettertype toevoegen</translation>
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
        <translation>Over Panelora</translation>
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
        <translation>Over %1</translation>
    </message>
    <message>
        <source>This feature is yet to be implemented</source>
        <translation>Deze functie is nog niet beschikbaar</translation>
    </message>
    <message>
        <source>Detecting panels will remove all existing Vellor Panels across the book. Do you wish to proceed?</source>
        <translation>Panelendetectie verwijdert alle bestaande Vellor-panelen in het hele boek. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Panelen worden gedetecteerd...</translation>
    </message>
    <message>
        <source>%1 - %2 Feedback</source>
        <translation>%1 - Feedback over %2</translation>
    </message>
    <message>
        <source>Creator : %1 

 &lt;&lt;Incase of reporting an issue, Please add steps on how to reproduce them. Attaching Logs [ found @ %2] and screenshots would be alot helpful.&gt;&gt;</source>
        <translation>Maker: %1 

 &lt;&lt;Beschrijf bij het melden van een probleem de stappen om het te reproduceren. Logbestanden [ te vinden in %2 ] en schermafbeeldingen helpen veel.&gt;&gt;</translation>
    </message>
    <message>
        <source>Font Files (*.ttf *.otf);;All Files (*)</source>
        <translation>Lettertypebestanden (*.ttf *.otf);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>The user guide %1 is not installed with this copy of PX2.</source>
        <translation>De gebruikershandleiding %1 is niet geïnstalleerd bij deze kopie van PX2.</translation>
    </message>
    <message>
        <source>The user guide %1 could not be opened: no program on this computer opens PDF files.</source>
        <translation>De gebruikershandleiding %1 kon niet worden geopend: geen programma op deze computer opent PDF-bestanden.</translation>
    </message>
</context>
<context>
    <name>MangaDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Kader</translation>
    </message>
    <message>
        <source>Manga Toolbar</source>
        <translation>Werkbalk manga</translation>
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
    <message>
        <source>The folder name %1 is longer than %2 bytes; no such folder can be made.</source>
        <translation>De mapnaam %1 is langer dan %2 bytes; zo&apos;n map kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The title is too long to name the book&apos;s folder and file: shorten it to at most %1 bytes (it has %2).</source>
        <translation>De titel is te lang om de map en het bestand van het boek te benoemen: kort hem in tot hoogstens %1 bytes (nu %2).</translation>
    </message>
</context>
<context>
    <name>NcxDocument</name>
    <message>
        <source>The table of contents %1 is larger than %2 MB, more than that of a book may be: it is neither read nor written.</source>
        <translation>De inhoudsopgave %1 is groter dan %2 MB, groter dan die van een boek mag zijn: ze wordt niet gelezen en niet geschreven.</translation>
    </message>
    <message>
        <source>The table of contents %1 has an element with more than %2 attributes, more than the table of contents of a book may have: it is neither read nor written.</source>
        <translation>De inhoudsopgave %1 heeft een element met meer dan %2 attributen, meer dan de inhoudsopgave van een boek mag hebben: ze wordt niet gelezen en niet geschreven.</translation>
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
        <translation>OPF-leesfout: %1 op regel %2, kolom %3</translation>
    </message>
    <message>
        <source>The package %1 is larger than %2 MB, more than the package of a book may be: it is not opened.</source>
        <translation>Het pakket %1 is groter dan %2 MB, groter dan het pakket van een boek mag zijn: het wordt niet geopend.</translation>
    </message>
    <message>
        <source>The package %1 has an element with more than %2 attributes, more than the package of a book may have: it is not opened.</source>
        <translation>Het pakket %1 heeft een element met meer dan %2 attributen, meer dan het pakket van een boek mag hebben: het wordt niet geopend.</translation>
    </message>
</context>
<context>
    <name>OpenBookThread</name>
    <message>
        <source>Could not open Book %1. Valid OPF not found.</source>
        <translation>Kan boek %1 niet openen. Geen geldige OPF gevonden.</translation>
    </message>
    <message>
        <source>%1 was unpacked into %2; changes are saved there, not in the book file.</source>
        <translation>%1 is uitgepakt in %2; wijzigingen worden daar opgeslagen, niet in het boekbestand.</translation>
    </message>
    <message>
        <source>An earlier unpacked copy of this book is in %1; to go on with the changes made there, open %2.</source>
        <translation>Een eerder uitgepakte kopie van dit boek staat in %1; open %2 om verder te gaan met de wijzigingen die daar zijn gemaakt.</translation>
    </message>
    <message>
        <source>Could not open Book %1: there is not enough memory.</source>
        <translation>Boek %1 kon niet worden geopend: er is niet genoeg geheugen.</translation>
    </message>
    <message>
        <source>Could not open Book %1: an unexpected error stopped the open.</source>
        <translation>Boek %1 kon niet worden geopend: een onverwachte fout heeft het openen gestopt.</translation>
    </message>
</context>
<context>
    <name>PageToolbar</name>
    <message>
        <source>Page Toolbar</source>
        <translation>Werkbalk pagina</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Page Property</source>
        <translation>Pagina-eigenschap</translation>
    </message>
    <message>
        <source>Edit to change page order</source>
        <translation>Bewerken om de paginavolgorde te wijzigen</translation>
    </message>
    <message>
        <source>Edit to change page name in NCX</source>
        <translation>Bewerken om de paginanaam in de NCX te wijzigen</translation>
    </message>
    <message>
        <source>Select to change page properties in Spine</source>
        <translation>Selecteren om de pagina-eigenschappen in de spine te wijzigen</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Standaardpagina</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>Tegenoverliggende pagina links</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>Tegenoverliggende pagina rechts</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>Dubbele pagina - links</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>Dubbele pagina - rechts</translation>
    </message>
</context>
<context>
    <name>PaneDetectionSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Override Book level setting</source>
        <translation>Boekinstelling negeren</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Achtergrondkleur:</translation>
    </message>
    <message>
        <source>Exclude from Panel Detection</source>
        <translation>Uitsluiten van panelendetectie</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>Linkermarge:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Right Margin</source>
        <translation>Rechtermarge</translation>
    </message>
    <message>
        <source>Top Margin</source>
        <translation>Bovenmarge</translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation>Ondermarge</translation>
    </message>
    <message>
        <source>Merge Overlapping  Rectangles</source>
        <translation>Overlappende rechthoeken samenvoegen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Pagina:</translation>
    </message>
</context>
<context>
    <name>PanelManagerDock</name>
    <message>
        <source>Panel Manager</source>
        <translation>Panelenbeheer</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Paneel verwijderen</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Alle panelen verwijderen</translation>
    </message>
    <message>
        <source>Panel Manager Controls</source>
        <translation>Bediening panelenbeheer</translation>
    </message>
</context>
<context>
    <name>PanelManagerTree</name>
    <message>
        <source>Delete Panel View and Text</source>
        <translation>Panelenweergave en tekst verwijderen</translation>
    </message>
    <message>
        <source>Panel Number :</source>
        <translation>Paneelnummer: </translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Paneel verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the panes?</source>
        <translation>Weet u zeker dat u alle panelen wilt verwijderen?</translation>
    </message>
    <message>
        <source>Delete All Panes</source>
        <translation>Alle panelen verwijderen</translation>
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
        <translation>Wilt u de Vellor-panelenweergave maken?</translation>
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
    <message>
        <source>%1 to %2 px</source>
        <translation>%1 tot %2 px</translation>
    </message>
    <message>
        <source>Width and height are %1 to %2 px: %3 px became %4 px.</source>
        <translation>Breedte en hoogte zijn %1 tot %2 px: %3 px werd %4 px.</translation>
    </message>
</context>
<context>
    <name>PanelToolBar</name>
    <message>
        <source>Panel View:</source>
        <translation>Panelenweergave:</translation>
    </message>
    <message>
        <source>Active Area:</source>
        <translation>Actief gebied:</translation>
    </message>
    <message>
        <source>Panel Toolbar</source>
        <translation>Werkbalk paneel</translation>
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
        <translation>breedte (px):</translation>
    </message>
    <message>
        <source>height (px) :</source>
        <translation>hoogte (px):</translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Eigenschap</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Nieuwe klasse</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Nieuwe stijl</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Deletes Current Item</source>
        <translation>Verwijdert het huidige item</translation>
    </message>
    <message>
        <source>Properties Toolbar</source>
        <translation>Werkbalk eigenschappen</translation>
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
        <translation>Stijlen</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Nieuwe klasse</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Nieuwe stijl</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
</context>
<context>
    <name>QFileUtils</name>
    <message>
        <source>Error: %1 could not be unpacked: no new folder could be made beside it.</source>
        <translation>Fout: %1 kon niet worden uitgepakt: er kon geen nieuwe map naast worden gemaakt.</translation>
    </message>
    <message>
        <source>Error: %1 could not be unpacked completely (%2: %3). The book is not opened.</source>
        <translation>Fout: %1 kon niet volledig worden uitgepakt (%2: %3). Het boek wordt niet geopend.</translation>
    </message>
    <message>
        <source>Error: %1 could not be unpacked: it is not a readable zip archive (damaged, or of another kind).</source>
        <translation>Fout: %1 kon niet worden uitgepakt: het is geen leesbaar zip-archief (beschadigd of van een ander soort).</translation>
    </message>
    <message>
        <source>Error: %1 in %2 is larger than %3 MB, more than the container of a book may be; the book is not opened</source>
        <translation>Fout: %1 in %2 is groter dan %3 MB, groter dan de container van een boek mag zijn; het boek wordt niet geopend</translation>
    </message>
    <message>
        <source>Error: %1 in %2 has an element with more than %3 attributes, more than the container of a book may have; the book is not opened</source>
        <translation>Fout: %1 in %2 heeft een element met meer dan %3 attributen, meer dan de container van een boek mag hebben; het boek wordt niet geopend</translation>
    </message>
</context>
<context>
    <name>RichTextToolbar</name>
    <message>
        <source>Insert Images</source>
        <translation>Afbeeldingen invoegen</translation>
    </message>
    <message>
        <source>Image Files (*jpg *.jpeg *.png *.bmp)</source>
        <translation>Afbeeldingsbestanden (*jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>Rich Text Toolbar</source>
        <translation>Werkbalk opgemaakte tekst</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Lettertypefamilie</translation>
    </message>
    <message>
        <source>Toggle Bold</source>
        <translation>Vet</translation>
    </message>
    <message>
        <source>Toggle Italic</source>
        <translation>Cursief</translation>
    </message>
    <message>
        <source>Toggle Underline</source>
        <translation>Onderstrepen</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>Insert Image</source>
        <translation>Afbeelding invoegen</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>Regelhoogte</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>Letterafstand</translation>
    </message>
</context>
<context>
    <name>SearchToolBar</name>
    <message>
        <source>Enter Keyword</source>
        <translation>Trefwoord invoeren</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Vellor Previewer</source>
        <translation>Vellor Previewer</translation>
    </message>
    <message>
        <source>Vellor Previewer (divivarudodavav*);;All Files (*)</source>
        <translation>Vellor Previewer (divivarudodavav*);;Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>SettingsGeneral</name>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
</context>
<context>
    <name>TOCDialog</name>
    <message>
        <source>Table of Contents</source>
        <translation>Inhoudsopgave</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Alle pagina&apos;s</translation>
    </message>
    <message>
        <source>Add to Table of Contents</source>
        <translation>Aan inhoudsopgave toevoegen</translation>
    </message>
    <message>
        <source>Remove All Items</source>
        <translation>Alle items verwijderen</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Remove this item</source>
        <translation>Dit item verwijderen</translation>
    </message>
    <message>
        <source>Promote Item</source>
        <translation>Item hoger plaatsen</translation>
    </message>
    <message>
        <source>Demote Item</source>
        <translation>Item lager plaatsen</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Item verwijderen</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>Item hernoemen</translation>
    </message>
</context>
<context>
    <name>TargetDefinitionDialog</name>
    <message>
        <source>Edit Panel View</source>
        <translation>Panelenweergave bewerken</translation>
    </message>
</context>
<context>
    <name>UnzipWrapper</name>
    <message>
        <source>Unable to locate File: </source>
        <translation>Bestand niet gevonden: </translation>
    </message>
    <message>
        <source>Refusing to extract %1 outside of %2</source>
        <translation>Uitpakken van %1 buiten %2 geweigerd</translation>
    </message>
    <message>
        <source>Unable to retrieve File Information: </source>
        <translation>Kan bestandsinformatie niet ophalen: </translation>
    </message>
    <message>
        <source>Unable to retrieve Open File: </source>
        <translation>Kan geopend bestand niet lezen: </translation>
    </message>
    <message>
        <source>Unable to write File: </source>
        <translation>Kan bestand niet schrijven: </translation>
    </message>
    <message>
        <source>Error closing file: </source>
        <translation>Fout bij het sluiten van het bestand: </translation>
    </message>
    <message>
        <source>Unable to create directory %1 under %2</source>
        <translation>Kan map %1 niet maken in %2</translation>
    </message>
    <message>
        <source>Unable to create directory: </source>
        <translation>Kan map niet maken: </translation>
    </message>
    <message>
        <source>Extracting File %1 failed!</source>
        <translation>Uitpakken van bestand %1 mislukt!</translation>
    </message>
    <message>
        <source>it could not be written; is the disk full?</source>
        <translation>het kon niet worden geschreven; is de schijf vol?</translation>
    </message>
    <message>
        <source>its name is too long for the file system</source>
        <translation>de naam is te lang voor het bestandssysteem</translation>
    </message>
    <message>
        <source>a part of its name is longer than %1 bytes</source>
        <translation>een deel van de naam is langer dan %1 bytes</translation>
    </message>
    <message>
        <source>its name &quot;%1&quot; names a folder, not a file</source>
        <translation>de naam ‘%1’ duidt een map aan, geen bestand</translation>
    </message>
    <message>
        <source>it is not in the archive</source>
        <translation>het staat niet in het archief</translation>
    </message>
    <message>
        <source>its name leads outside the book</source>
        <translation>de naam leidt buiten het boek</translation>
    </message>
    <message>
        <source>its data in the archive is damaged</source>
        <translation>de gegevens in het archief zijn beschadigd</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>de map ervan kon niet worden gemaakt</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>een map met die naam staat in de weg</translation>
    </message>
    <message>
        <source>the folder could not be made</source>
        <translation>de map kon niet worden gemaakt</translation>
    </message>
    <message>
        <source>the unpacking was cancelled</source>
        <translation>het uitpakken is geannuleerd</translation>
    </message>
    <message>
        <source>it is entry number %1; an archive of more than %2 entries is refused</source>
        <translation>het is item nummer %1; een archief met meer dan %2 items wordt geweigerd</translation>
    </message>
    <message>
        <source>with it the archive would unpack to %1, more than %2 times its own size of %3</source>
        <translation>daarmee zou het archief uitgepakt %1 worden, meer dan %2 keer zijn eigen grootte van %3</translation>
    </message>
    <message>
        <source>with it the archive would take %1 on the disk, more than the %2 free there</source>
        <translation>daarmee zou het archief %1 op de schijf innemen, meer dan de %2 die daar vrij is</translation>
    </message>
    <message>
        <source>entry number %1</source>
        <translation>item nummer %1</translation>
    </message>
</context>
<context>
    <name>ValidationResultDialog</name>
    <message>
        <source>Validation Results</source>
        <translation>Validatieresultaten</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Bestandsnaam</translation>
    </message>
</context>
<context>
    <name>Vellor::CSSEditingData</name>
    <message>
        <source>Page Specific CSS</source>
        <translation>Paginaspecifieke CSS</translation>
    </message>
</context>
<context>
    <name>Vellor::CSSEditingJSB</name>
    <message>
        <source>Read Only CSS File!</source>
        <translation>Alleen-lezen CSS-bestand!</translation>
    </message>
    <message>
        <source>File inaccessible or does not exist!</source>
        <translation>Bestand niet toegankelijk of bestaat niet!</translation>
    </message>
    <message>
        <source>This style sheet lies outside the book folder: it is shown, not changed</source>
        <translation>Dit stijlblad ligt buiten de boekmap: het wordt getoond, niet gewijzigd</translation>
    </message>
    <message>
        <source>The book writes this style sheet anew at every save, from the panel border colour and width of its Book Settings: it is shown, not changed</source>
        <translation>Het boek schrijft dit stijlblad bij elke opslag opnieuw, uit de kleur en breedte van de paneelrand in de Boekinstellingen: het wordt getoond, niet gewijzigd</translation>
    </message>
    <message>
        <source>This is a page&apos;s own style sheet, which the editor writes anew from that page when it is saved: it is shown, not changed. Edit it as Page Specific CSS of its page</source>
        <translation>Dit is het eigen stijlblad van een pagina, dat de editor opnieuw schrijft wanneer die pagina wordt opgeslagen: het wordt getoond, niet gewijzigd. Bewerk het als Paginaspecifieke CSS op die pagina</translation>
    </message>
    <message>
        <source>This style sheet is larger than %1 MB, more than a style sheet of a book may be: it is not read, and it is kept as it is</source>
        <translation>Dit stijlblad is groter dan %1 MB, groter dan een stijlblad van een boek mag zijn: het wordt niet gelezen en blijft zoals het is</translation>
    </message>
</context>
<context>
    <name>Vellor::ComicBook</name>
    <message>
        <source>ERROR: The style sheet %1 could not be written</source>
        <translation>FOUT: het stijlblad %1 kon niet worden geschreven</translation>
    </message>
</context>
<context>
    <name>Vellor::ComicPage</name>
    <message>
        <source>Panel detection failed: the page image cannot be read %1</source>
        <translation>Panelendetectie mislukt: de pagina-afbeelding kan niet worden gelezen %1</translation>
    </message>
</context>
<context>
    <name>Vellor::DivivaRudodavav::DivivaRudodavavHelper</name>
    <message>
        <source>Vellor Previewer is not found on your machine. Please visit </source>
        <translation>Vellor Previewer is niet gevonden op uw computer. Ga naar </translation>
    </message>
    <message>
        <source>.&lt;br /&gt; If it is installed in another location, please specify it in the Preferences</source>
        <translation>.&lt;br /&gt; Als hij op een andere locatie is geïnstalleerd, geef die dan op in de Voorkeuren</translation>
    </message>
</context>
<context>
    <name>Vellor::FixedLayoutBook</name>
    <message>
        <source>The table of contents %1 lies outside the book folder: %2 is used instead</source>
        <translation>De inhoudsopgave %1 ligt buiten de boekmap: in plaats daarvan wordt %2 gebruikt</translation>
    </message>
    <message>
        <source>WARNING: Invalid Original Resolution</source>
        <translation>WAARSCHUWING: ongeldige oorspronkelijke resolutie</translation>
    </message>
    <message>
        <source>File Not Found : %1</source>
        <translation>Bestand niet gevonden: %1</translation>
    </message>
    <message>
        <source>Page %1 lies outside the book folder and is left out</source>
        <translation>Pagina %1 ligt buiten de boekmap en wordt weggelaten</translation>
    </message>
    <message>
        <source>The spine item %1 (%2) is no page and is left out of the pages</source>
        <translation>Het spine-item %1 (%2) is geen pagina en wordt bij de pagina&apos;s weggelaten</translation>
    </message>
    <message>
        <source>Refused the style sheet %1: it lies outside the book folder</source>
        <translation>Stijlblad %1 geweigerd: het ligt buiten de boekmap</translation>
    </message>
    <message>
        <source>Refused to delete %1: it lies outside the book folder</source>
        <translation>Verwijderen van %1 geweigerd: het ligt buiten de boekmap</translation>
    </message>
    <message>
        <source>ERROR: The book could not be saved completely; not written: %1</source>
        <translation>FOUT: het boek kon niet volledig worden opgeslagen; niet geschreven: %1</translation>
    </message>
    <message>
        <source>The table of contents page %1 lies outside the book folder and is not written</source>
        <translation>De inhoudsopgavepagina %1 ligt buiten de boekmap en wordt niet geschreven</translation>
    </message>
    <message>
        <source>ERROR: The font %1 could not be embedded</source>
        <translation>FOUT: het lettertype %1 kon niet worden ingesloten</translation>
    </message>
    <message>
        <source>Removed from the table of contents, their pages are no longer in the book: %1</source>
        <translation>Verwijderd uit de inhoudsopgave, hun pagina&apos;s zitten niet meer in het boek: %1</translation>
    </message>
    <message>
        <source>The table of contents was edited by hand and does not list these pages: %1</source>
        <translation>De inhoudsopgave is met de hand bewerkt en bevat deze pagina&apos;s niet: %1</translation>
    </message>
    <message>
        <source>The book was not saved: its package %1 was changed on disk by another program. Your changes are kept in the editor.</source>
        <translation>Het boek is niet opgeslagen: het pakket %1 is op de schijf gewijzigd door een ander programma. Uw wijzigingen blijven in de editor bewaard.</translation>
    </message>
    <message>
        <source>The book was not saved: these files of it were changed on disk by another program: %1. Your changes are kept in the editor.</source>
        <translation>Het boek is niet opgeslagen: deze bestanden van het boek zijn op de schijf gewijzigd door een ander programma: %1. Uw wijzigingen blijven in de editor bewaard.</translation>
    </message>
    <message>
        <source>File %1 could not be deleted: %2</source>
        <translation>Bestand %1 kon niet worden verwijderd: %2</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MB, more than a page of a book may be: it is left out, and kept as it is</source>
        <translation>De pagina %1 is groter dan %2 MB, groter dan een pagina van een boek mag zijn: ze wordt weggelaten en blijft zoals ze is</translation>
    </message>
    <message>
        <source>The navigation document %1 could not be read, and still leads to the images the new pages show: it is kept as it is (%2)</source>
        <translation>Het navigatiedocument %1 kon niet worden gelezen en leidt nog steeds naar de afbeeldingen die de nieuwe pagina&apos;s tonen: het blijft zoals het is (%2)</translation>
    </message>
    <message>
        <source>The font %1 holds %2 bytes, more than the %3 bytes a font of a book may hold: it is not embedded</source>
        <translation>Het lettertype %1 bevat %2 bytes, meer dan de %3 bytes die een lettertype van een boek mag bevatten: het wordt niet ingesloten</translation>
    </message>
</context>
<context>
    <name>Vellor::ImageBound</name>
    <message>
        <source>The image %1 is %2 x %3 pixels, more than the %4 million pixels an image of a book may have: it is not read, and it is kept as it is</source>
        <translation>De afbeelding %1 is %2 x %3 pixels, meer dan de %4 miljoen pixels die een afbeelding van een boek mag hebben: ze wordt niet gelezen en blijft zoals ze is</translation>
    </message>
    <message>
        <source>The image %1 has %2 bytes, more than the %3 MB an image file of a book may have: it is not read, and it is kept as it is</source>
        <translation>De afbeelding %1 is %2 bytes, meer dan de %3 MB die een afbeeldingsbestand van een boek mag hebben: ze wordt niet gelezen en blijft zoals ze is</translation>
    </message>
    <message>
        <source>The image %1 is %2 x %3 pixels, longer than the %4 pixels a side of an image of a book may have: it is not read, and it is kept as it is</source>
        <translation>De afbeelding %1 is %2 x %3 pixels, langer dan de %4 pixels die een zijde van een afbeelding van een boek mag hebben: ze wordt niet gelezen en blijft zoals ze is</translation>
    </message>
    <message>
        <source>The file %1 is not an image the editor can read: it is not read, and it is kept as it is</source>
        <translation>Het bestand %1 is geen afbeelding die de editor kan lezen: het wordt niet gelezen en blijft zoals het is</translation>
    </message>
    <message>
        <source>The image %1 is of a kind (%2) that can hold or link other images of any size, which its header does not bound: it is not read, and it is kept as it is</source>
        <translation>De afbeelding %1 is van een soort (%2) die andere afbeeldingen van elke grootte kan bevatten of koppelen, wat de header niet begrenst: ze wordt niet gelezen en blijft zoals ze is</translation>
    </message>
    <message>
        <source>The page %1 carries inline an image of %2 x %3 pixels, more than an image of a book may have (%4 million pixels, %5 pixels a side): the page is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>De pagina %1 bevat inline een afbeelding van %2 x %3 pixels, meer dan een afbeelding van een boek mag hebben (%4 miljoen pixels, %5 pixels per zijde): de pagina wordt niet gelezen en een bewerking ervan wordt niet opgeslagen, zodat er niets verloren gaat</translation>
    </message>
    <message>
        <source>The page %1 carries inline an image of a kind (%2) that can hold or link other images of any size, which its header does not bound: the page is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>De pagina %1 bevat inline een afbeelding van een soort (%2) die andere afbeeldingen van elke grootte kan bevatten of koppelen, wat de header niet begrenst: de pagina wordt niet gelezen en een bewerking ervan wordt niet opgeslagen, zodat er niets verloren gaat</translation>
    </message>
</context>
<context>
    <name>Vellor::ImageFileImporter</name>
    <message>
        <source>the editor cannot read the image</source>
        <translation>de editor kan de afbeelding niet lezen</translation>
    </message>
    <message>
        <source>the image is only %1 x %2 pixels</source>
        <translation>de afbeelding is maar %1 x %2 pixels</translation>
    </message>
    <message>
        <source>page %1 (%2): %3</source>
        <translation>pagina %1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>Vellor::PDF::PDFImporter</name>
    <message>
        <source>PDF Image Extraction failed</source>
        <translation>Afbeeldingen uit PDF halen mislukt</translation>
    </message>
</context>
<context>
    <name>Vellor::PDF::PDFToPPMHelper</name>
    <message>
        <source>pdfinfo named no page of %1</source>
        <translation>pdfinfo noemde geen enkele pagina van %1</translation>
    </message>
    <message>
        <source>Page %1 of %2 is %3 x %4 points, %5 x %6 pixels at %7 dpi: more than an image of a book may have (%8 million pixels, %9 pixels a side). The page is not imported.</source>
        <translation>Pagina %1 van %2 is %3 x %4 punten, %5 x %6 pixels bij %7 dpi: meer dan een afbeelding van een boek mag hebben (%8 miljoen pixels, %9 pixels per zijde). De pagina wordt niet geïmporteerd.</translation>
    </message>
</context>
<context>
    <name>Vellor::Page</name>
    <message>
        <source>Failed to save page %1</source>
        <translation>Pagina %1 opslaan mislukt</translation>
    </message>
    <message>
        <source>The spine lists the image %1: the new page %2 shows it and takes its place</source>
        <translation>De spine noemt de afbeelding %1: de nieuwe pagina %2 toont haar en neemt haar plaats in</translation>
    </message>
    <message>
        <source>Refused the page style sheet %1: it lies outside the book folder</source>
        <translation>Paginastijlblad %1 geweigerd: het ligt buiten de boekmap</translation>
    </message>
    <message>
        <source>WARNING: The page %1 shows no image</source>
        <translation>WAARSCHUWING: pagina %1 toont geen afbeelding</translation>
    </message>
    <message>
        <source>Refused to write %1: it lies outside the book folder</source>
        <translation>Schrijven van %1 geweigerd: het ligt buiten de boekmap</translation>
    </message>
    <message>
        <source>The page style sheet %1 could not be removed</source>
        <translation>Het paginastijlblad %1 kon niet worden verwijderd</translation>
    </message>
    <message>
        <source>The page style sheet %1 could not be written</source>
        <translation>Het paginastijlblad %1 kon niet worden geschreven</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>Afbeeldingsbestand bestaat niet %1</translation>
    </message>
    <message>
        <source>Failed loading %1</source>
        <translation>Laden van %1 mislukt</translation>
    </message>
    <message>
        <source>Image scaling failed</source>
        <translation>Schalen van de afbeelding mislukt</translation>
    </message>
    <message>
        <source>Image cannot be read %1</source>
        <translation>Afbeelding kan niet worden gelezen %1</translation>
    </message>
    <message>
        <source>Failed to save scaled image %1</source>
        <translation>Opslaan van geschaalde afbeelding %1 mislukt</translation>
    </message>
    <message>
        <source>Content dropped when the page was saved: %1</source>
        <translation>Inhoud verwijderd bij het opslaan van de pagina: %1</translation>
    </message>
    <message>
        <source>The page %1 could not be read whole (its elements are nested too deeply): it was not written, so that nothing of it is lost</source>
        <translation>De pagina %1 kon niet helemaal worden gelezen (de elementen zijn te diep genest): ze is niet geschreven, zodat er niets van verloren gaat</translation>
    </message>
    <message>
        <source>The page %1 could not be read whole (its entities grow larger than a page may hold): it is not written, so that nothing of it is lost</source>
        <translation>De pagina %1 kon niet volledig worden gelezen (de entiteiten worden groter dan een pagina mag bevatten): ze wordt niet geschreven, zodat er niets van verloren gaat</translation>
    </message>
    <message>
        <source>The page %1 nests its elements deeper than %2 levels, more than the editor keeps: its edits are not saved, so that nothing of it is lost</source>
        <translation>De pagina %1 nest haar elementen dieper dan %2 niveaus, dieper dan de editor bewaart: haar wijzigingen worden niet opgeslagen, zodat er niets van verloren gaat</translation>
    </message>
    <message>
        <source>The page %1 nests its elements deeper than %2 levels, more than the editor keeps: it is shown flattened, and an edit of it cannot be saved</source>
        <translation>De pagina %1 nest haar elementen dieper dan %2 niveaus, dieper dan de editor bewaart: ze wordt afgevlakt getoond en een wijziging ervan kan niet worden opgeslagen</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MB, more than a page of a book may be: it is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>De pagina %1 is groter dan %2 MB, groter dan een pagina van een boek mag zijn: ze wordt niet gelezen, en een bewerking ervan wordt niet opgeslagen, zodat er niets van verloren gaat</translation>
    </message>
    <message>
        <source>Refused the page style sheet %1: it is larger than %2 MB, more than a style sheet of a book may be</source>
        <translation>Paginastijlblad %1 geweigerd: het is groter dan %2 MB, groter dan een stijlblad van een boek mag zijn</translation>
    </message>
    <message>
        <source>The page %1 has an element with more than %2 attributes, more than a page of a book may have: it is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>De pagina %1 heeft een element met meer dan %2 attributen, meer dan een pagina van een boek mag hebben: ze wordt niet gelezen, en een bewerking ervan wordt niet opgeslagen, zodat er niets van verloren gaat</translation>
    </message>
</context>
<context>
    <name>Vellor::TIFF::TIFFConversionHelper</name>
    <message>
        <source>Page %1 of %2 is %3 x %4 pixels: more than an image of a book may have (%5 million pixels, %6 pixels a side). The file is not imported.</source>
        <translation>Pagina %1 van %2 is %3 x %4 pixels: meer dan een afbeelding van een boek mag hebben (%5 miljoen pixels, %6 pixels per zijde). Het bestand wordt niet geïmporteerd.</translation>
    </message>
</context>
<context>
    <name>Vellor::TIFF::TIFFImporter</name>
    <message>
        <source>TIFF Image Extraction failed</source>
        <translation>Afbeeldingen uit TIFF halen mislukt</translation>
    </message>
</context>
<context>
    <name>Vellor::Update::UpdateManager</name>
    <message>
        <source>An update for %1 is available.</source>
        <translation>Er is een update voor %1 beschikbaar.</translation>
    </message>
    <message>
        <source>Do you want to install this update? You may be prompted to save any open books.</source>
        <translation>Wilt u deze update installeren? Mogelijk wordt u gevraagd open boeken op te slaan.</translation>
    </message>
</context>
<context>
    <name>Vellor::Validator::FixedLayoutBookValidator</name>
    <message>
        <source>Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.</source>
        <translation>Bijbehorende tegenoverliggende of dubbele pagina niet gevonden. [ %1 ] wordt weer een enkele pagina.</translation>
    </message>
    <message>
        <source>The page image %1 is empty or cannot be read</source>
        <translation>De paginaafbeelding %1 is leeg of kan niet worden gelezen</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>Dubbele pagina - links</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>Dubbele pagina - rechts</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>Tegenoverliggende pagina links</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>Tegenoverliggende pagina rechts</translation>
    </message>
    <message>
        <source>%1, Blank Page</source>
        <translation>%1, lege pagina</translation>
    </message>
</context>
<context>
    <name>Vellor::Validator::FixedLayoutPageValidator</name>
    <message>
        <source>Validation timed out</source>
        <translation>Time-out bij validatie</translation>
    </message>
    <message>
        <source>The page could not be loaded for validation</source>
        <translation>De pagina kon niet worden geladen voor validatie</translation>
    </message>
</context>
<context>
    <name>Vellor::Voravaziz::VoravazizBuilder</name>
    <message>
        <source>TZ7 Built Successfully.</source>
        <translation>TZ7 met succes gebouwd.</translation>
    </message>
    <message>
        <source>Building TZ7 Failed.</source>
        <translation>Bouwen van TZ7 mislukt.</translation>
    </message>
    <message>
        <source>The converter %1 could not be started (%2). Install it beside %3 or in a folder on the search path (PATH).</source>
        <translation>De converter %1 kon niet worden gestart (%2). Installeer hem naast %3 of in een map van het zoekpad (PATH).</translation>
    </message>
    <message>
        <source>The converter stopped abnormally (%1).</source>
        <translation>De converter is abnormaal gestopt (%1).</translation>
    </message>
    <message>
        <source>The converter ended with exit code %1.</source>
        <translation>De converter eindigde met afsluitcode %1.</translation>
    </message>
    <message>
        <source>The converter wrote no book at %1.</source>
        <translation>De converter heeft geen boek geschreven in %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save file at the specified location. Saved to %1</source>
        <translation>Kan het bestand niet op de opgegeven locatie opslaan. Opgeslagen in %1</translation>
    </message>
    <message>
        <source>The book was exported to %1</source>
        <translation>Het boek is geëxporteerd naar %1</translation>
    </message>
    <message>
        <source>The book was not built: its file name %1 is %2 bytes long, more than the %3 bytes a file name can have.</source>
        <translation>Het boek is niet gebouwd: de bestandsnaam %1 is %2 bytes lang, meer dan de %3 bytes die een bestandsnaam mag hebben.</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, is a folder. It was left as it is; move or rename it and build again.</source>
        <translation>Het boek is niet gebouwd: %1, waar het gebouwde boek komt, is een map. Die is gelaten zoals ze is; verplaats of hernoem de map en bouw opnieuw.</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, is not a file. It was left as it is; move or rename it and build again.</source>
        <translation>Het boek is niet gebouwd: %1, waar het gebouwde boek komt, is geen bestand. Het is gelaten zoals het is; verplaats of hernoem het en bouw opnieuw.</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, leads outside the book folder (%2).</source>
        <translation>Het boek is niet gebouwd: %1, waar het gebouwde boek komt, leidt buiten de boekmap (%2).</translation>
    </message>
    <message>
        <source>no free name</source>
        <translation>geen vrije naam</translation>
    </message>
    <message>
        <source>The book was not built: no scratch file could be made in %1 (%2).</source>
        <translation>Het boek is niet gebouwd: in %1 kon geen tijdelijk bestand worden gemaakt (%2).</translation>
    </message>
    <message>
        <source>The built book could not be put in place at %1 (%2).</source>
        <translation>Het gebouwde boek kon niet op zijn plaats in %1 worden gezet (%2).</translation>
    </message>
    <message>
        <source>Output: %1</source>
        <translation>Uitvoer: %1</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <source>Open an existing Book</source>
        <translation>Een bestaand boek openen</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Een nieuw boek maken</translation>
    </message>
</context>
<context>
    <name>Zeno</name>
    <message>
        <source>Internal Error: %1</source>
        <translation>Interne fout: %1</translation>
    </message>
    <message>
        <source>Error: Source Not Found in %1</source>
        <translation>Fout: bron niet gevonden in %1</translation>
    </message>
    <message>
        <source>Error: Source not found!</source>
        <translation>Fout: bron niet gevonden!</translation>
    </message>
</context>
<context>
    <name>ZenoImporter</name>
    <message>
        <source>Opening Zeno: </source>
        <translation>Zeno openen: </translation>
    </message>
    <message>
        <source>Zeno Opened: %1</source>
        <translation>Zeno geopend: %1</translation>
    </message>
</context>
</TS>
