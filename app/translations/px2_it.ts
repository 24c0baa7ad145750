<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Panelora</source>
        <translation>Informazioni su Panelora</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>From revision:</source>
        <translation>Revisione:</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versione: </translation>
    </message>
    <message>
        <source>From revision: </source>
        <translation>Revisione: </translation>
    </message>
</context>
<context>
    <name>BookController</name>
    <message>
        <source>The book has been modified.</source>
        <translation>Il libro è stato modificato.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Vuoi salvare le modifiche?</translation>
    </message>
    <message>
        <source>The book could not be saved. Your changes are kept in the editor; check that the book folder %1 can be written and save again.</source>
        <translation>Impossibile salvare il libro. Le modifiche restano nell&apos;editor; verifica che la cartella del libro %1 sia scrivibile e salva di nuovo.</translation>
    </message>
    <message>
        <source>Export As TZ7</source>
        <translation>Esporta come TZ7</translation>
    </message>
    <message>
        <source>Ebooks (*.zeno)</source>
        <translation>E-book (*.zeno)</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Convalida</translation>
    </message>
    <message>
        <source>Validating Book ...</source>
        <translation>Convalida del libro ...</translation>
    </message>
    <message>
        <source>The book could not be saved, so it was not built.</source>
        <translation>Impossibile salvare il libro, quindi non è stato generato.</translation>
    </message>
    <message>
        <source>Please Wait.. Generating Book..</source>
        <translation>Attendere... Generazione del libro...</translation>
    </message>
    <message>
        <source>Cover image could not be scaled or copied!</source>
        <translation>Impossibile ridimensionare o copiare l&apos;immagine di copertina!</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>Apri libro</translation>
    </message>
    <message>
        <source>Opening %1 ...</source>
        <translation>Apertura di %1 ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Unsupported characters in path. Book may not get generated</source>
        <translation>Caratteri non supportati nel percorso. Il libro potrebbe non essere generato</translation>
    </message>
    <message>
        <source>Unknown book type. Do you want to open this book as a COMIC?</source>
        <translation>Tipo di libro sconosciuto. Vuoi aprire questo libro come FUMETTO?</translation>
    </message>
    <message>
        <source>Could not open Book %1.</source>
        <translation>Impossibile aprire il libro %1.</translation>
    </message>
    <message>
        <source>OPF Files (*.opf *.epub *.zeno)</source>
        <translation>File OPF (*.opf *.epub *.zeno)</translation>
    </message>
    <message numerus="yes">
        <source>Validation found %n finding(s):</source>
        <translation>
            <numerusform>La convalida ha trovato %n segnalazione:</numerusform>
            <numerusform>La convalida ha trovato %n segnalazioni:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The book %1 is open in another copy of PX2 (process %2 on %3). Close it there, then open it here.</source>
        <translation>Il libro %1 è aperto in un&apos;altra copia di PX2 (processo %2 su %3). Chiudilo lì, poi aprilo qui.</translation>
    </message>
    <message>
        <source>The book&apos;s package %1 was changed on disk since it was opened, by another program or another copy of PX2.</source>
        <translation>Il pacchetto %1 del libro è stato modificato sul disco dopo l&apos;apertura, da un altro programma o da un&apos;altra copia di PX2.</translation>
    </message>
    <message>
        <source>Save anyway and write over it? What the other program saved there is lost.</source>
        <translation>Salvare comunque e sovrascriverlo? Ciò che l&apos;altro programma vi ha salvato andrà perso.</translation>
    </message>
    <message>
        <source>The book %1 cannot be marked as open in PX2: %2 is not a mark of PX2 that this user can use (it is a link, a folder, a special file or another user&apos;s unreadable file). If no other copy of PX2 has the book open, remove it, then open the book.</source>
        <translation>Il libro %1 non può essere contrassegnato come aperto in PX2: %2 non è un contrassegno di PX2 utilizzabile da questo utente (è un collegamento, una cartella, un file speciale o un file illeggibile di un altro utente). Se nessun&apos;altra copia di PX2 ha aperto il libro, rimuovilo, quindi apri il libro.</translation>
    </message>
    <message>
        <source>These files of the book were changed on disk since it was opened, by another program or another copy of PX2:
%1</source>
        <translation>Questi file del libro sono stati modificati sul disco dopo l&apos;apertura, da un altro programma o da un&apos;altra copia di PX2:
%1</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, is a link that leads outside the book folder %2; remove the link and build again.</source>
        <translation>Il libro non è stato generato: %1, dove va il libro generato, è un collegamento che porta fuori dalla cartella del libro %2; rimuovere il collegamento e generare di nuovo.</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, lies outside the book folder %2.</source>
        <translation>Il libro non è stato generato: %1, dove va il libro generato, si trova fuori dalla cartella del libro %2.</translation>
    </message>
    <message>
        <source>These style sheets were changed on disk since the CSS editor read or saved them, by another program or another copy of PX2:
%1</source>
        <translation>Questi fogli di stile sono stati modificati sul disco dopo che l&apos;editor CSS li ha letti o salvati, da un altro programma o da un&apos;altra copia di PX2:
%1</translation>
    </message>
</context>
<context>
    <name>BookManagerDock</name>
    <message>
        <source>Add Pages</source>
        <translation>Aggiungi pagine</translation>
    </message>
    <message>
        <source>Adding Pages ...</source>
        <translation>Aggiunta delle pagine ...</translation>
    </message>
    <message>
        <source>Importing image %1 ...</source>
        <translation>Importazione dell&apos;immagine %1 ...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while ...</source>
        <translation>Importazione delle immagini da %1 &lt;br/&gt; Attendere, l&apos;operazione potrebbe richiedere un po&apos; di tempo ...</translation>
    </message>
    <message>
        <source>Error importing PDF %1</source>
        <translation>Errore durante l&apos;importazione del PDF %1</translation>
    </message>
    <message>
        <source>Error importing TIFF %1</source>
        <translation>Errore durante l&apos;importazione del TIFF %1</translation>
    </message>
    <message>
        <source>Good job importing pages!</source>
        <translation>Ottimo lavoro, le pagine sono state importate!</translation>
    </message>
    <message>
        <source>Now start creating Double Page Spread or Facing Pages by visiting Page Settings.</source>
        <translation>Ora inizia a creare doppie pagine o pagine affiancate dalle impostazioni della pagina.</translation>
    </message>
    <message>
        <source>Now start creating Vellor Panel View. You can create Panels by right clicking in design window</source>
        <translation>Ora inizia a creare la vista vignette Vellor. Puoi creare le vignette facendo clic con il pulsante destro nella finestra di progettazione</translation>
    </message>
    <message>
        <source>Book Manager</source>
        <translation>Gestione libro</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Aggiungi pagina</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Elimina pagina</translation>
    </message>
    <message>
        <source>Ctrl+Backspace</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Backspace</translation>
    </message>
    <message>
        <source>Book Settings</source>
        <translation>Impostazioni libro</translation>
    </message>
    <message>
        <source>Book Setting</source>
        <translation>Impostazione libro</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>Impostazioni pagina</translation>
    </message>
    <message>
        <source>Page Setting</source>
        <translation>Impostazione pagina</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Libro</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista elenco</translation>
    </message>
    <message>
        <source>Icon View</source>
        <translation>Vista icone</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Add Custom Pages</source>
        <translation>Aggiungi pagine personalizzate</translation>
    </message>
    <message>
        <source>Add Blank Page</source>
        <translation>Aggiungi pagina vuota</translation>
    </message>
    <message>
        <source>Ctrl+Shift+B</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+B</translation>
    </message>
    <message>
        <source>MetaData</source>
        <translation>Metadati</translation>
    </message>
    <message>
        <source>MetaData Settings</source>
        <translation>Impostazioni metadati</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Impostazioni di rilevamento delle vignette</translation>
    </message>
    <message>
        <source>Double Page Spread</source>
        <translation>Doppia pagina</translation>
    </message>
    <message>
        <source>Set DPS</source>
        <translation>Imposta doppia pagina</translation>
    </message>
    <message>
        <source>Facing Pages</source>
        <translation>Pagine affiancate</translation>
    </message>
    <message>
        <source>Set Facing Pages</source>
        <translation>Imposta pagine affiancate</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Set All Double Page Spread</source>
        <translation>Imposta tutte come doppia pagina</translation>
    </message>
    <message>
        <source>Set All Facing Pages</source>
        <translation>Imposta tutte come pagine affiancate</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Adding Pages...</source>
        <translation>Aggiunta delle pagine...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Table of Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>Cover image could not be copied!</source>
        <translation>Impossibile copiare l&apos;immagine di copertina!</translation>
    </message>
    <message>
        <source>Table of contents page could not be copied!</source>
        <translation>Impossibile copiare la pagina del sommario!</translation>
    </message>
    <message>
        <source>Table of Contents is not created by %1. This will override any changes you make. Do you want to continue ?</source>
        <translation>Il sommario non è stato creato con %1. Tutte le modifiche fatte verranno sovrascritte. Vuoi continuare?</translation>
    </message>
    <message>
        <source>These images could not be written into the book (is the disk full?), so their pages were not added:
%1</source>
        <translation>Queste immagini non sono state scritte nel libro (il disco è pieno?), quindi le loro pagine non sono state aggiunte:
%1</translation>
    </message>
    <message>
        <source>The names of these images are too long for the file system of the book folder, so their pages were not added (rename the images, shorter, and add them again):
%1</source>
        <translation>I nomi di queste immagini sono troppo lunghi per il file system della cartella del libro, quindi le loro pagine non sono state aggiunte (rinomina le immagini con nomi più brevi e aggiungile di nuovo):
%1</translation>
    </message>
</context>
<context>
    <name>BookMetadata</name>
    <message>
        <source>Comic Book</source>
        <translation>Fumetto</translation>
    </message>
    <message>
        <source>Childrens Book</source>
        <translation>Libro per bambini</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Libro</translation>
    </message>
</context>
<context>
    <name>BookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadati e impostazioni</translation>
    </message>
    <message>
        <source>Changing the mode may degrade the images. Do you want to continue?</source>
        <translation>Cambiare la modalità può peggiorare la qualità delle immagini. Vuoi continuare?</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadati</translation>
    </message>
</context>
<context>
    <name>BookPath</name>
    <message>
        <source>Refused to change %1: it lies outside the book folder %2, or a link leads there</source>
        <translation>Modifica di %1 rifiutata: si trova fuori dalla cartella del libro %2, oppure un collegamento porta lì</translation>
    </message>
</context>
<context>
    <name>CSSEditingDialog</name>
    <message>
        <source>CSS Editor</source>
        <translation>Editor CSS</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salva tutto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>These style sheets could not be saved; your edits are still here:
%1</source>
        <translation>Questi fogli di stile non sono stati salvati; le tue modifiche sono ancora qui:
%1</translation>
    </message>
</context>
<context>
    <name>ComicDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Cornice</translation>
    </message>
    <message>
        <source>DetectPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Rileva vignette automaticamente</translation>
    </message>
    <message>
        <source>Auto Detect Panes</source>
        <translation>Rileva vignette automaticamente</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>NextPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Vignetta successiva</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Vignetta successiva</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Vignetta precedente</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Vignetta precedente</translation>
    </message>
    <message>
        <source>PaneDetectionSettings</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Impostazioni di rilevamento delle vignette</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Impostazioni di rilevamento delle vignette</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla operazione</translation>
    </message>
    <message>
        <source>SortPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Ordina vignette</translation>
    </message>
    <message>
        <source>Sort Panels</source>
        <translation>Ordina vignette</translation>
    </message>
    <message>
        <source>DragTapTarget</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Trascina area di tocco</translation>
    </message>
    <message>
        <source>Drag Tap Target</source>
        <translation>Trascina area di tocco</translation>
    </message>
    <message>
        <source>PanelViewAutoAdjust</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Regolazione automatica della vista vignette</translation>
    </message>
    <message>
        <source>Panel View Auto Adjust</source>
        <translation>Regolazione automatica della vista vignette</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>Mostra/nascondi proprietà</translation>
    </message>
    <message>
        <source>Edit Panel</source>
        <translation>Modifica vignetta</translation>
    </message>
    <message>
        <source>Set Magnification Factor</source>
        <translation>Imposta fattore di ingrandimento</translation>
    </message>
    <message>
        <source>Show Panel</source>
        <translation>Mostra vignetta</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Modifica CSS</translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+H</translation>
    </message>
    <message>
        <source>Comic Toolbar</source>
        <translation>Barra strumenti fumetto</translation>
    </message>
    <message>
        <source>This page was not created using %1, so doing Panel Detection will lose all information except the image.</source>
        <translation>Questa pagina non è stata creata con %1: il rilevamento delle vignette farà perdere tutte le informazioni tranne l&apos;immagine.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Vuoi continuare?</translation>
    </message>
    <message>
        <source>Panel detection has already been done on this page.</source>
        <translation>Il rilevamento delle vignette è già stato eseguito su questa pagina.</translation>
    </message>
    <message>
        <source>Do you want discard all these?</source>
        <translation>Vuoi scartare tutto questo?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Rilevamento delle vignette...</translation>
    </message>
</context>
<context>
    <name>ComicImporterDialog</name>
    <message>
        <source>Import Comic</source>
        <translation>Importa fumetto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Nuova pagina</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Elimina pagina</translation>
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
        <translation>Conferma eliminazione</translation>
    </message>
    <message>
        <source>Are you sure you want to remove ?</source>
        <translation>Vuoi davvero rimuoverlo?</translation>
    </message>
    <message>
        <source>Delete File Permanently</source>
        <translation>Elimina il file definitivamente</translation>
    </message>
</context>
<context>
    <name>DontShowAgainDialog</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Non mostrare più</translation>
    </message>
</context>
<context>
    <name>EPub</name>
    <message>
        <source>Unable to open container.xml</source>
        <translation>Impossibile aprire container.xml</translation>
    </message>
    <message>
        <source>OPF file NOT found in %1</source>
        <translation>File OPF NON trovato in %1</translation>
    </message>
</context>
<context>
    <name>EPubImporter</name>
    <message>
        <source>Unable to open epub file.%1</source>
        <translation>Impossibile aprire il file EPUB.%1</translation>
    </message>
    <message>
        <source>Files successfuly extracted to %1</source>
        <translation>File estratti correttamente in %1</translation>
    </message>
</context>
<context>
    <name>FileBrowserTree</name>
    <message>
        <source>Book</source>
        <translation>Libro</translation>
    </message>
</context>
<context>
    <name>FileSelectWidget</name>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
</context>
<context>
    <name>FixedLayoutBookOPFValidator</name>
    <message>
        <source>Warning: %1 not found!</source>
        <translation>Avviso: %1 non trovato!</translation>
    </message>
    <message>
        <source>%1 is set to %2</source>
        <translation>%1 è impostato su %2</translation>
    </message>
    <message>
        <source>Error: %1 not found!</source>
        <translation>Errore: %1 non trovato!</translation>
    </message>
    <message>
        <source>Error: Not a Fixed Layout Book</source>
        <translation>Errore: non è un libro a layout fisso</translation>
    </message>
</context>
<context>
    <name>FontManagerDockWidget</name>
    <message>
        <source>Font Manager</source>
        <translation>Gestione caratteri</translation>
    </message>
    <message>
        <source>Font face</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Fallback Font</source>
        <translation>Carattere di riserva</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Refresh list of fonts embedded in the book</source>
        <translation>Aggiorna l&apos;elenco dei caratteri incorporati nel libro</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Applica le modifiche</translation>
    </message>
    <message>
        <source>Font Manager Controls</source>
        <translation>Controlli della gestione caratteri</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Nessuna modifica</translation>
    </message>
    <message>
        <source>Trying to add invalid font file %1</source>
        <translation>Tentativo di aggiungere un file di carattere non valido %1</translation>
    </message>
    <message>
        <source>Refreshing list of fonts ...</source>
        <translation>Aggiornamento dell&apos;elenco dei caratteri ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The page %1 did not finish loading; fonts it uses may be missing from the font list</source>
        <translation>La pagina %1 non ha finito di caricarsi; i caratteri che usa potrebbero mancare dall&apos;elenco</translation>
    </message>
    <message>
        <source>ERROR: The package document could not be saved</source>
        <translation>ERRORE: impossibile salvare il documento del pacchetto</translation>
    </message>
    <message>
        <source>ERROR: The style sheet %1 could not be rewritten; it keeps its old text</source>
        <translation>ERRORE: impossibile riscrivere il foglio di stile %1; mantiene il testo precedente</translation>
    </message>
</context>
<context>
    <name>FontSizeController</name>
    <message>
        <source>Font Size (px)</source>
        <translation>Dimensione carattere (px)</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Aumenta dimensione carattere</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Riduci dimensione carattere</translation>
    </message>
</context>
<context>
    <name>ImageManager</name>
    <message>
        <source>Select an image and click on replace button to replace</source>
        <translation>Seleziona un&apos;immagine e fai clic sul pulsante di sostituzione per sostituirla</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Sostituisci immagine</translation>
    </message>
</context>
<context>
    <name>ImageManagerDock</name>
    <message>
        <source>Images (*.%1)</source>
        <translation>Immagini (*.%1)</translation>
    </message>
    <message>
        <source>Choose Image to Replace</source>
        <translation>Scegli l&apos;immagine da sostituire</translation>
    </message>
    <message>
        <source>This image has different aspect ratio than that of the original image. It may cause problems. Do you still want to continue ?</source>
        <translation>Questa immagine ha proporzioni diverse dall&apos;immagine originale. Potrebbe causare problemi. Vuoi continuare comunque?</translation>
    </message>
    <message>
        <source>Can not copy selected file to new location. Image replace failed.</source>
        <translation>Impossibile copiare il file scelto nella nuova posizione. Sostituzione dell&apos;immagine non riuscita.</translation>
    </message>
    <message>
        <source>Image Manager</source>
        <translation>Gestione immagini</translation>
    </message>
    <message>
        <source>Select an image and click on replace button to replace</source>
        <translation>Seleziona un&apos;immagine e fai clic sul pulsante di sostituzione per sostituirla</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Sostituisci immagine</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
</context>
<context>
    <name>KidsBookDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Cornice</translation>
    </message>
    <message>
        <source>ToggleTapTargetVisibility</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Mostra o nascondi l&apos;area di tocco nell&apos;ingrandimento</translation>
    </message>
    <message>
        <source>Toggle tap target visibility when magnified</source>
        <translation>Mostra o nascondi l&apos;area di tocco nell&apos;ingrandimento</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Modifica CSS</translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+H</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>Mostra/nascondi proprietà</translation>
    </message>
    <message>
        <source>baseTextToPopup</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Converti il testo in popup</translation>
    </message>
    <message>
        <source>Convert text to popup</source>
        <translation>Converti il testo in popup</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Kid&apos;s Book Toolbar</source>
        <translation>Barra strumenti libro per bambini</translation>
    </message>
</context>
<context>
    <name>MagFactorDialog</name>
    <message>
        <source>Set Magnification</source>
        <translation>Imposta ingrandimento</translation>
    </message>
    <message>
        <source>Pane Magnification Level</source>
        <translation>Livello di ingrandimento della vignetta</translation>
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
        <translation>Italiano</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>&amp;Genera</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Progettazione</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Close Book</source>
        <translation>Chiudi libro</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Apri ...</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guida utente</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Invia commenti</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barre degli strumenti</translation>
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
        <translation>Anteprima HTML</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Comics</source>
        <translation>Fumetti</translation>
    </message>
    <message>
        <source>Device Mode</source>
        <translation>Modalità dispositivo</translation>
    </message>
    <message>
        <source>File Toolbar</source>
        <translation>Barra strumenti File</translation>
    </message>
    <message>
        <source>View Toolbar</source>
        <translation>Barra strumenti Visualizza</translation>
    </message>
    <message>
        <source>New Book...</source>
        <translation>Nuovo libro...</translation>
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
        <translation>Esporta come libro TZ7</translation>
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
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Build and Preview</source>
        <translation>Genera e visualizza anteprima</translation>
    </message>
    <message>
        <source>Build &amp; Preview</source>
        <translation>Genera &amp; anteprima</translation>
    </message>
    <message>
        <source>F5</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>F5</translation>
    </message>
    <message>
        <source>Book Manager</source>
        <translation>Gestione libro</translation>
    </message>
    <message>
        <source>Toggle Book Manager</source>
        <translation>Mostra/nascondi gestione libro</translation>
    </message>
    <message>
        <source>Toggle Console</source>
        <translation>Mostra/nascondi console</translation>
    </message>
    <message>
        <source>Html View</source>
        <translation>Vista HTML</translation>
    </message>
    <message>
        <source>Show/Hide Html View</source>
        <translation>Mostra/nascondi vista HTML</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Show/Hide Preview</source>
        <translation>Mostra/nascondi anteprima</translation>
    </message>
    <message>
        <source>viewPortrait</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Vista verticale</translation>
    </message>
    <message>
        <source>Portrait View</source>
        <translation>Vista verticale</translation>
    </message>
    <message>
        <source>viewLandscape</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Vista orizzontale</translation>
    </message>
    <message>
        <source>Landscape View</source>
        <translation>Vista orizzontale</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Vignetta precedente</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Vignetta precedente</translation>
    </message>
    <message>
        <source>Ctrl+Left</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Left</translation>
    </message>
    <message>
        <source>NextPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Vignetta successiva</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Vignetta successiva</translation>
    </message>
    <message>
        <source>Ctrl+Right</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Right</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Impostazioni di rilevamento delle vignette</translation>
    </message>
    <message>
        <source>Detect Vellor Panels in all Pages</source>
        <translation>Rileva vignette Vellor in tutte le pagine</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>Add Embedded Font</source>
        <translation>Aggiungi carattere incorporato</translation>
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
        <translation>Informazioni su Panelora</translation>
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
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>This feature is yet to be implemented</source>
        <translation>Questa funzione non è ancora disponibile</translation>
    </message>
    <message>
        <source>Detecting panels will remove all existing Vellor Panels across the book. Do you wish to proceed?</source>
        <translation>Il rilevamento delle vignette rimuoverà tutte le vignette Vellor esistenti nel libro. Vuoi procedere?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Rilevamento delle vignette...</translation>
    </message>
    <message>
        <source>%1 - %2 Feedback</source>
        <translation>%1 - Commenti su %2</translation>
    </message>
    <message>
        <source>Creator : %1 

 &lt;&lt;Incase of reporting an issue, Please add steps on how to reproduce them. Attaching Logs [ found @ %2] and screenshots would be alot helpful.&gt;&gt;</source>
        <translation>Autore: %1 

 &lt;&lt;Se segnali un problema, aggiungi i passaggi per riprodurlo. I log [ in %2 ] e le schermate saranno di grande aiuto.&gt;&gt;</translation>
    </message>
    <message>
        <source>Font Files (*.ttf *.otf);;All Files (*)</source>
        <translation>File di caratteri (*.ttf *.otf);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The user guide %1 is not installed with this copy of PX2.</source>
        <translation>La guida utente %1 non è installata con questa copia di PX2.</translation>
    </message>
    <message>
        <source>The user guide %1 could not be opened: no program on this computer opens PDF files.</source>
        <translation>Impossibile aprire la guida utente %1: nessun programma su questo computer apre i file PDF.</translation>
    </message>
</context>
<context>
    <name>MangaDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Cornice</translation>
    </message>
    <message>
        <source>Manga Toolbar</source>
        <translation>Barra strumenti manga</translation>
    </message>
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>Metadata and Cover Image</source>
        <translation>Metadati e immagine di copertina</translation>
    </message>
    <message>
        <source>Title *</source>
        <translation>Titolo *</translation>
    </message>
    <message>
        <source>Author *</source>
        <translation>Autore *</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editore</translation>
    </message>
    <message>
        <source>Cover Image *</source>
        <translation>Immagine di copertina *</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Where would you like to save your new book?</source>
        <translation>Dove vuoi salvare il nuovo libro?</translation>
    </message>
    <message>
        <source>Location *</source>
        <translation>Percorso *</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>HTML TOC</source>
        <translation>Indice HTML</translation>
    </message>
    <message>
        <source>Vellor Panels</source>
        <translation>Vignette Vellor</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Larghezza bordo</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Colore bordo</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Virtual Panels</source>
        <translation>Vignette virtuali</translation>
    </message>
    <message>
        <source>Virtual Panel Movement</source>
        <translation>Movimento delle vignette virtuali</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>The folder specified is not empty!</source>
        <translation>La cartella indicata non è vuota!</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Crea un nuovo libro</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadati e impostazioni</translation>
    </message>
    <message>
        <source>Unknown error while setting folder path : %1</source>
        <translation>Errore sconosciuto durante l&apos;impostazione del percorso della cartella: %1</translation>
    </message>
    <message>
        <source>Permissions denied to access %1</source>
        <translation>Accesso negato a %1</translation>
    </message>
    <message>
        <source>Unsupported characters in path. Book may not get generated</source>
        <translation>Caratteri non supportati nel percorso. Il libro potrebbe non essere generato</translation>
    </message>
    <message>
        <source>%1 should exist</source>
        <translation>%1 deve esistere</translation>
    </message>
    <message>
        <source>Invalid color!</source>
        <translation>Colore non valido!</translation>
    </message>
    <message>
        <source>Please specify a cover image</source>
        <translation>Specifica un&apos;immagine di copertina</translation>
    </message>
    <message>
        <source>Author is mandatory!</source>
        <translation>L&apos;autore è obbligatorio!</translation>
    </message>
    <message>
        <source>Title is mandatory!</source>
        <translation>Il titolo è obbligatorio!</translation>
    </message>
    <message>
        <source>Choose Cover image</source>
        <translation>Scegli l&apos;immagine di copertina</translation>
    </message>
    <message>
        <source>Choose HTML TOC</source>
        <translation>Scegli l&apos;indice HTML</translation>
    </message>
    <message>
        <source>Select Folder for Comic</source>
        <translation>Seleziona la cartella per il fumetto</translation>
    </message>
    <message>
        <source>WARNING : Border Styles will work only with pages created with %1</source>
        <translation>AVVISO: gli stili del bordo funzionano solo con le pagine create con %1</translation>
    </message>
    <message>
        <source>Cover Image is mandatory. You can change the cover image later if you prefer.</source>
        <translation>L&apos;immagine di copertina è obbligatoria. Se preferisci, potrai cambiarla in seguito.</translation>
    </message>
    <message>
        <source>The folder name %1 is longer than %2 bytes; no such folder can be made.</source>
        <translation>Il nome di cartella %1 supera i %2 byte; una cartella simile non può essere creata.</translation>
    </message>
    <message>
        <source>The title is too long to name the book&apos;s folder and file: shorten it to at most %1 bytes (it has %2).</source>
        <translation>Il titolo è troppo lungo per dare il nome alla cartella e al file del libro: accorcialo a non più di %1 byte (ne ha %2).</translation>
    </message>
</context>
<context>
    <name>NcxDocument</name>
    <message>
        <source>The table of contents %1 is larger than %2 MB, more than that of a book may be: it is neither read nor written.</source>
        <translation>L&apos;indice %1 supera %2 MB, più di quanto possa essere quello di un libro: non viene né letto né scritto.</translation>
    </message>
    <message>
        <source>The table of contents %1 has an element with more than %2 attributes, more than the table of contents of a book may have: it is neither read nor written.</source>
        <translation>L&apos;indice %1 ha un elemento con più di %2 attributi, più di quanti ne possa avere quello di un libro: non viene né letto né scritto.</translation>
    </message>
</context>
<context>
    <name>NewBookWizard</name>
    <message>
        <source>Go Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>Inizia ad aggiungere pagine</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel ?</source>
        <translation>Vuoi davvero annullare?</translation>
    </message>
</context>
<context>
    <name>OPFDocument</name>
    <message>
        <source>OPF parse error: %1 on line %2 at column %3</source>
        <translation>Errore di analisi OPF: %1 alla riga %2, colonna %3</translation>
    </message>
    <message>
        <source>The package %1 is larger than %2 MB, more than the package of a book may be: it is not opened.</source>
        <translation>Il pacchetto %1 supera %2 MB, più di quanto possa essere il pacchetto di un libro: non viene aperto.</translation>
    </message>
    <message>
        <source>The package %1 has an element with more than %2 attributes, more than the package of a book may have: it is not opened.</source>
        <translation>Il pacchetto %1 ha un elemento con più di %2 attributi, più di quanti ne possa avere il pacchetto di un libro: non viene aperto.</translation>
    </message>
</context>
<context>
    <name>OpenBookThread</name>
    <message>
        <source>Could not open Book %1. Valid OPF not found.</source>
        <translation>Impossibile aprire il libro %1. Nessun OPF valido trovato.</translation>
    </message>
    <message>
        <source>%1 was unpacked into %2; changes are saved there, not in the book file.</source>
        <translation>%1 è stato estratto in %2; le modifiche vengono salvate lì, non nel file del libro.</translation>
    </message>
    <message>
        <source>An earlier unpacked copy of this book is in %1; to go on with the changes made there, open %2.</source>
        <translation>Una copia estratta in precedenza di questo libro si trova in %1; per continuare con le modifiche fatte lì, apri %2.</translation>
    </message>
    <message>
        <source>Could not open Book %1: there is not enough memory.</source>
        <translation>Impossibile aprire il libro %1: la memoria non è sufficiente.</translation>
    </message>
    <message>
        <source>Could not open Book %1: an unexpected error stopped the open.</source>
        <translation>Impossibile aprire il libro %1: un errore imprevisto ha interrotto l&apos;apertura.</translation>
    </message>
</context>
<context>
    <name>PageToolbar</name>
    <message>
        <source>Page Toolbar</source>
        <translation>Barra strumenti pagina</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Page Property</source>
        <translation>Proprietà della pagina</translation>
    </message>
    <message>
        <source>Edit to change page order</source>
        <translation>Modifica per cambiare l&apos;ordine delle pagine</translation>
    </message>
    <message>
        <source>Edit to change page name in NCX</source>
        <translation>Modifica per cambiare il nome della pagina nel NCX</translation>
    </message>
    <message>
        <source>Select to change page properties in Spine</source>
        <translation>Seleziona per cambiare le proprietà della pagina nello spine</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Pagina predefinita</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>Pagina affiancata sinistra</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>Pagina affiancata destra</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>Doppia pagina - sinistra</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>Doppia pagina - destra</translation>
    </message>
</context>
<context>
    <name>PaneDetectionSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Override Book level setting</source>
        <translation>Ignora l&apos;impostazione del libro</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Colore di sfondo:</translation>
    </message>
    <message>
        <source>Exclude from Panel Detection</source>
        <translation>Escludi dal rilevamento delle vignette</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>Margine sinistro:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Right Margin</source>
        <translation>Margine destro</translation>
    </message>
    <message>
        <source>Top Margin</source>
        <translation>Margine superiore</translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation>Margine inferiore</translation>
    </message>
    <message>
        <source>Merge Overlapping  Rectangles</source>
        <translation>Unisci i rettangoli sovrapposti</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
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
        <translation>Gestione vignette</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Elimina vignetta</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Elimina tutte le vignette</translation>
    </message>
    <message>
        <source>Panel Manager Controls</source>
        <translation>Controlli della gestione vignette</translation>
    </message>
</context>
<context>
    <name>PanelManagerTree</name>
    <message>
        <source>Delete Panel View and Text</source>
        <translation>Elimina vista vignetta e testo</translation>
    </message>
    <message>
        <source>Panel Number :</source>
        <translation>Numero vignetta: </translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Elimina vignetta</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the panes?</source>
        <translation>Vuoi davvero eliminare tutte le vignette?</translation>
    </message>
    <message>
        <source>Delete All Panes</source>
        <translation>Elimina tutte le vignette</translation>
    </message>
</context>
<context>
    <name>PanelSelectionPage</name>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>Qual è la lingua del tuo libro?</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Seleziona la lingua del libro</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>Portugese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message>
        <source>Alsatian</source>
        <translation>Alsaziano</translation>
    </message>
    <message>
        <source>Bokmål Norwegian</source>
        <translation>Norvegese (bokmål)</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Bretone</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>Cornico</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Corso</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danese</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandese</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Frisone</translation>
    </message>
    <message>
        <source>Northern Frisian</source>
        <translation>Frisone settentrionale</translation>
    </message>
    <message>
        <source>Eastern Frisian</source>
        <translation>Frisone orientale</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irlandese</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Lussemburghese</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Mannese</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norvegese</translation>
    </message>
    <message>
        <source>Nynorsk Norwegian</source>
        <translation>Norvegese (nynorsk)</translation>
    </message>
    <message>
        <source>Provençal</source>
        <translation>Provenzale</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>Romancio</translation>
    </message>
    <message>
        <source>Scots</source>
        <translation>Scots</translation>
    </message>
    <message>
        <source>Scottish Gaelic</source>
        <translation>Gaelico scozzese</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svedese</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandese</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Gallese</translation>
    </message>
    <message>
        <source>Would you like to create Vellor Panel View ?</source>
        <translation>Vuoi creare la vista vignette Vellor?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>(Recommended) </source>
        <translation>(Consigliato) </translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>What is the orientation of your book ?</source>
        <translation>Qual è l&apos;orientamento del tuo libro?</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Sbloccato</translation>
    </message>
    <message>
        <source>What is the page turn direction of your book ?</source>
        <translation>In che direzione si sfogliano le pagine del tuo libro?</translation>
    </message>
    <message>
        <source>Left-to-Right</source>
        <translation>Da sinistra a destra</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>Da destra a sinistra</translation>
    </message>
    <message>
        <source>What is the canvas size of your book (original resolution) ?</source>
        <translation>Qual è la dimensione della tela (risoluzione originale)?</translation>
    </message>
    <message>
        <source>w:</source>
        <translation>l:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>h:</source>
        <translation>a:</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Crea un nuovo libro</translation>
    </message>
    <message>
        <source>Panel Selection</source>
        <translation>Selezione delle vignette</translation>
    </message>
    <message>
        <source>Panelora will use language of your book to recommend various book settings</source>
        <translation>Panelora userà la lingua del tuo libro per consigliare varie impostazioni del libro</translation>
    </message>
    <message>
        <source>For page turn direction, select Left-to-Right or Right-to-Left based on the page turn used for language of your book</source>
        <translation>Per la direzione di sfogliatura, seleziona Da sinistra a destra o Da destra a sinistra in base al verso di lettura della lingua del tuo libro</translation>
    </message>
    <message>
        <source>Original resolution size reflects the full dimensions of the image. The default values are width: 800 px, height: 1280 px. &lt;br/&gt;The maximum value permitted for either setting is 1280 px. If the image dimensions are wider or taller than 1280 px, please enter scaled down values in correct aspect ratio of your images. Vellor will maintain aspect ratio for your book based on values you enter.</source>
        <translation>La risoluzione originale corrisponde alle dimensioni complete dell&apos;immagine. Valori predefiniti: larghezza 800 px, altezza 1280 px. &lt;br/&gt;Il valore massimo per ciascuna è 1280 px. Se l&apos;immagine supera 1280 px in larghezza o altezza, inserisci valori ridotti nelle proporzioni delle immagini. Vellor manterrà le proporzioni del libro in base a questi valori.</translation>
    </message>
    <message>
        <source>%1 to %2 px</source>
        <translation>Da %1 a %2 px</translation>
    </message>
    <message>
        <source>Width and height are %1 to %2 px: %3 px became %4 px.</source>
        <translation>Larghezza e altezza vanno da %1 a %2 px: %3 px è diventato %4 px.</translation>
    </message>
</context>
<context>
    <name>PanelToolBar</name>
    <message>
        <source>Panel View:</source>
        <translation>Vista vignetta:</translation>
    </message>
    <message>
        <source>Active Area:</source>
        <translation>Area attiva:</translation>
    </message>
    <message>
        <source>Panel Toolbar</source>
        <translation>Barra strumenti vignetta</translation>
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
        <translation>larghezza (px):</translation>
    </message>
    <message>
        <source>height (px) :</source>
        <translation>altezza (px):</translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Nuova classe</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Nuovo stile</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Deletes Current Item</source>
        <translation>Elimina l&apos;elemento attuale</translation>
    </message>
    <message>
        <source>Properties Toolbar</source>
        <translation>Barra strumenti proprietà</translation>
    </message>
</context>
<context>
    <name>PropertiesTree</name>
    <message>
        <source>Classes</source>
        <translation>Classi</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Stili</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Nuova classe</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Nuovo stile</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
</context>
<context>
    <name>QFileUtils</name>
    <message>
        <source>Error: %1 could not be unpacked: no new folder could be made beside it.</source>
        <translation>Errore: non è stato possibile estrarre %1: non è stato possibile creare una nuova cartella accanto.</translation>
    </message>
    <message>
        <source>Error: %1 could not be unpacked completely (%2: %3). The book is not opened.</source>
        <translation>Errore: non è stato possibile estrarre completamente %1 (%2: %3). Il libro non viene aperto.</translation>
    </message>
    <message>
        <source>Error: %1 could not be unpacked: it is not a readable zip archive (damaged, or of another kind).</source>
        <translation>Errore: non è stato possibile estrarre %1: non è un archivio zip leggibile (danneggiato o di altro tipo).</translation>
    </message>
    <message>
        <source>Error: %1 in %2 is larger than %3 MB, more than the container of a book may be; the book is not opened</source>
        <translation>Errore: %1 in %2 supera %3 MB, più di quanto possa essere il contenitore di un libro; il libro non viene aperto</translation>
    </message>
    <message>
        <source>Error: %1 in %2 has an element with more than %3 attributes, more than the container of a book may have; the book is not opened</source>
        <translation>Errore: %1 in %2 ha un elemento con più di %3 attributi, più di quanti ne possa avere il contenitore di un libro; il libro non viene aperto</translation>
    </message>
</context>
<context>
    <name>RichTextToolbar</name>
    <message>
        <source>Insert Images</source>
        <translation>Inserisci immagini</translation>
    </message>
    <message>
        <source>Image Files (*jpg *.jpeg *.png *.bmp)</source>
        <translation>File immagine (*jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>Rich Text Toolbar</source>
        <translation>Barra strumenti testo formattato</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Famiglia di caratteri</translation>
    </message>
    <message>
        <source>Toggle Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Toggle Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Toggle Underline</source>
        <translation>Sottolineato</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>Insert Image</source>
        <translation>Inserisci immagine</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>Altezza riga</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>Spaziatura lettere</translation>
    </message>
</context>
<context>
    <name>SearchToolBar</name>
    <message>
        <source>Enter Keyword</source>
        <translation>Inserisci una parola chiave</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Vellor Previewer</source>
        <translation>Vellor Previewer</translation>
    </message>
    <message>
        <source>Vellor Previewer (divivarudodavav*);;All Files (*)</source>
        <translation>Vellor Previewer (divivarudodavav*);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>SettingsGeneral</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
</context>
<context>
    <name>TOCDialog</name>
    <message>
        <source>Table of Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Tutte le pagine</translation>
    </message>
    <message>
        <source>Add to Table of Contents</source>
        <translation>Aggiungi al sommario</translation>
    </message>
    <message>
        <source>Remove All Items</source>
        <translation>Rimuovi tutti gli elementi</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Rimuovi tutto</translation>
    </message>
    <message>
        <source>Remove this item</source>
        <translation>Rimuovi questo elemento</translation>
    </message>
    <message>
        <source>Promote Item</source>
        <translation>Alza di livello</translation>
    </message>
    <message>
        <source>Demote Item</source>
        <translation>Abbassa di livello</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Rimuovi elemento</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>Rinomina elemento</translation>
    </message>
</context>
<context>
    <name>TargetDefinitionDialog</name>
    <message>
        <source>Edit Panel View</source>
        <translation>Modifica vista vignetta</translation>
    </message>
</context>
<context>
    <name>UnzipWrapper</name>
    <message>
        <source>Unable to locate File: </source>
        <translation>Impossibile trovare il file: </translation>
    </message>
    <message>
        <source>Refusing to extract %1 outside of %2</source>
        <translation>Estrazione di %1 fuori da %2 rifiutata</translation>
    </message>
    <message>
        <source>Unable to retrieve File Information: </source>
        <translation>Impossibile ottenere le informazioni del file: </translation>
    </message>
    <message>
        <source>Unable to retrieve Open File: </source>
        <translation>Impossibile leggere il file aperto: </translation>
    </message>
    <message>
        <source>Unable to write File: </source>
        <translation>Impossibile scrivere il file: </translation>
    </message>
    <message>
        <source>Error closing file: </source>
        <translation>Errore nella chiusura del file: </translation>
    </message>
    <message>
        <source>Unable to create directory %1 under %2</source>
        <translation>Impossibile creare la cartella %1 in %2</translation>
    </message>
    <message>
        <source>Unable to create directory: </source>
        <translation>Impossibile creare la cartella: </translation>
    </message>
    <message>
        <source>Extracting File %1 failed!</source>
        <translation>Estrazione del file %1 non riuscita!</translation>
    </message>
    <message>
        <source>it could not be written; is the disk full?</source>
        <translation>non è stato possibile scriverla; il disco è pieno?</translation>
    </message>
    <message>
        <source>its name is too long for the file system</source>
        <translation>il suo nome è troppo lungo per il file system</translation>
    </message>
    <message>
        <source>a part of its name is longer than %1 bytes</source>
        <translation>una parte del suo nome supera i %1 byte</translation>
    </message>
    <message>
        <source>its name &quot;%1&quot; names a folder, not a file</source>
        <translation>il suo nome «%1» indica una cartella, non un file</translation>
    </message>
    <message>
        <source>it is not in the archive</source>
        <translation>non è nell&apos;archivio</translation>
    </message>
    <message>
        <source>its name leads outside the book</source>
        <translation>il suo nome porta fuori dal libro</translation>
    </message>
    <message>
        <source>its data in the archive is damaged</source>
        <translation>i suoi dati nell&apos;archivio sono danneggiati</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>non è stato possibile creare la sua cartella</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>una cartella con quel nome è d&apos;intralcio</translation>
    </message>
    <message>
        <source>the folder could not be made</source>
        <translation>non è stato possibile creare la cartella</translation>
    </message>
    <message>
        <source>the unpacking was cancelled</source>
        <translation>l&apos;estrazione è stata annullata</translation>
    </message>
    <message>
        <source>it is entry number %1; an archive of more than %2 entries is refused</source>
        <translation>è la voce numero %1; un archivio con più di %2 voci viene rifiutato</translation>
    </message>
    <message>
        <source>with it the archive would unpack to %1, more than %2 times its own size of %3</source>
        <translation>con essa l&apos;archivio estratto occuperebbe %1, più di %2 volte la sua dimensione di %3</translation>
    </message>
    <message>
        <source>with it the archive would take %1 on the disk, more than the %2 free there</source>
        <translation>con essa l&apos;archivio occuperebbe %1 sul disco, più dei %2 liberi</translation>
    </message>
    <message>
        <source>entry number %1</source>
        <translation>voce numero %1</translation>
    </message>
</context>
<context>
    <name>ValidationResultDialog</name>
    <message>
        <source>Validation Results</source>
        <translation>Risultati della convalida</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome file</translation>
    </message>
</context>
<context>
    <name>Vellor::CSSEditingData</name>
    <message>
        <source>Page Specific CSS</source>
        <translation>CSS specifico della pagina</translation>
    </message>
</context>
<context>
    <name>Vellor::CSSEditingJSB</name>
    <message>
        <source>Read Only CSS File!</source>
        <translation>File CSS di sola lettura!</translation>
    </message>
    <message>
        <source>File inaccessible or does not exist!</source>
        <translation>File inaccessibile o inesistente!</translation>
    </message>
    <message>
        <source>This style sheet lies outside the book folder: it is shown, not changed</source>
        <translation>Questo foglio di stile si trova fuori dalla cartella del libro: viene mostrato, non modificato</translation>
    </message>
    <message>
        <source>The book writes this style sheet anew at every save, from the panel border colour and width of its Book Settings: it is shown, not changed</source>
        <translation>Il libro riscrive questo foglio di stile a ogni salvataggio, dal colore e dallo spessore del bordo delle vignette nelle Impostazioni libro: viene mostrato, non modificato</translation>
    </message>
    <message>
        <source>This is a page&apos;s own style sheet, which the editor writes anew from that page when it is saved: it is shown, not changed. Edit it as Page Specific CSS of its page</source>
        <translation>Questo è il foglio di stile proprio di una pagina, che l&apos;editor riscrive da quella pagina quando viene salvata: viene mostrato, non modificato. Modificalo come CSS specifico della pagina, nella sua pagina</translation>
    </message>
    <message>
        <source>This style sheet is larger than %1 MB, more than a style sheet of a book may be: it is not read, and it is kept as it is</source>
        <translation>Questo foglio di stile supera %1 MB, più di quanto possa essere un foglio di stile di un libro: non viene letto e resta com’è</translation>
    </message>
</context>
<context>
    <name>Vellor::ComicBook</name>
    <message>
        <source>ERROR: The style sheet %1 could not be written</source>
        <translation>ERRORE: impossibile scrivere il foglio di stile %1</translation>
    </message>
</context>
<context>
    <name>Vellor::ComicPage</name>
    <message>
        <source>Panel detection failed: the page image cannot be read %1</source>
        <translation>Rilevamento delle vignette non riuscito: impossibile leggere l&apos;immagine della pagina %1</translation>
    </message>
</context>
<context>
    <name>Vellor::DivivaRudodavav::DivivaRudodavavHelper</name>
    <message>
        <source>Vellor Previewer is not found on your machine. Please visit </source>
        <translation>Vellor Previewer non è presente sul computer. Visita </translation>
    </message>
    <message>
        <source>.&lt;br /&gt; If it is installed in another location, please specify it in the Preferences</source>
        <translation>.&lt;br /&gt; Se è installato in un&apos;altra posizione, indicala nelle Preferenze</translation>
    </message>
</context>
<context>
    <name>Vellor::FixedLayoutBook</name>
    <message>
        <source>The table of contents %1 lies outside the book folder: %2 is used instead</source>
        <translation>Il sommario %1 si trova fuori dalla cartella del libro: al suo posto si usa %2</translation>
    </message>
    <message>
        <source>WARNING: Invalid Original Resolution</source>
        <translation>AVVISO: risoluzione originale non valida</translation>
    </message>
    <message>
        <source>File Not Found : %1</source>
        <translation>File non trovato: %1</translation>
    </message>
    <message>
        <source>Page %1 lies outside the book folder and is left out</source>
        <translation>La pagina %1 si trova fuori dalla cartella del libro ed è esclusa</translation>
    </message>
    <message>
        <source>The spine item %1 (%2) is no page and is left out of the pages</source>
        <translation>L&apos;elemento dello spine %1 (%2) non è una pagina ed è escluso dalle pagine</translation>
    </message>
    <message>
        <source>Refused the style sheet %1: it lies outside the book folder</source>
        <translation>Foglio di stile %1 rifiutato: si trova fuori dalla cartella del libro</translation>
    </message>
    <message>
        <source>Refused to delete %1: it lies outside the book folder</source>
        <translation>Eliminazione di %1 rifiutata: si trova fuori dalla cartella del libro</translation>
    </message>
    <message>
        <source>ERROR: The book could not be saved completely; not written: %1</source>
        <translation>ERRORE: impossibile salvare il libro per intero; non scritto: %1</translation>
    </message>
    <message>
        <source>The table of contents page %1 lies outside the book folder and is not written</source>
        <translation>La pagina del sommario %1 si trova fuori dalla cartella del libro e non viene scritta</translation>
    </message>
    <message>
        <source>ERROR: The font %1 could not be embedded</source>
        <translation>ERRORE: impossibile incorporare il carattere %1</translation>
    </message>
    <message>
        <source>Removed from the table of contents, their pages are no longer in the book: %1</source>
        <translation>Rimossi dal sommario, le loro pagine non sono più nel libro: %1</translation>
    </message>
    <message>
        <source>The table of contents was edited by hand and does not list these pages: %1</source>
        <translation>L&apos;indice è stato modificato a mano e non elenca queste pagine: %1</translation>
    </message>
    <message>
        <source>The book was not saved: its package %1 was changed on disk by another program. Your changes are kept in the editor.</source>
        <translation>Il libro non è stato salvato: il suo pacchetto %1 è stato modificato sul disco da un altro programma. Le modifiche restano nell&apos;editor.</translation>
    </message>
    <message>
        <source>The book was not saved: these files of it were changed on disk by another program: %1. Your changes are kept in the editor.</source>
        <translation>Il libro non è stato salvato: questi file del libro sono stati modificati sul disco da un altro programma: %1. Le modifiche restano nell&apos;editor.</translation>
    </message>
    <message>
        <source>File %1 could not be deleted: %2</source>
        <translation>Impossibile eliminare il file %1: %2</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MB, more than a page of a book may be: it is left out, and kept as it is</source>
        <translation>La pagina %1 supera %2 MB, più di quanto possa essere una pagina di un libro: viene esclusa e conservata così com&apos;è</translation>
    </message>
    <message>
        <source>The navigation document %1 could not be read, and still leads to the images the new pages show: it is kept as it is (%2)</source>
        <translation>Impossibile leggere il documento di navigazione %1, che porta ancora alle immagini mostrate dalle nuove pagine: resta com’è (%2)</translation>
    </message>
    <message>
        <source>The font %1 holds %2 bytes, more than the %3 bytes a font of a book may hold: it is not embedded</source>
        <translation>Il carattere %1 occupa %2 byte, più dei %3 byte che può occupare un carattere di un libro: non viene incorporato</translation>
    </message>
</context>
<context>
    <name>Vellor::ImageBound</name>
    <message>
        <source>The image %1 is %2 x %3 pixels, more than the %4 million pixels an image of a book may have: it is not read, and it is kept as it is</source>
        <translation>L’immagine %1 è di %2 x %3 pixel, più dei %4 milioni di pixel che può avere un’immagine di un libro: non viene letta e resta com’è</translation>
    </message>
    <message>
        <source>The image %1 has %2 bytes, more than the %3 MB an image file of a book may have: it is not read, and it is kept as it is</source>
        <translation>L’immagine %1 occupa %2 byte, più dei %3 MB che può avere un file immagine di un libro: non viene letta e resta com’è</translation>
    </message>
    <message>
        <source>The image %1 is %2 x %3 pixels, longer than the %4 pixels a side of an image of a book may have: it is not read, and it is kept as it is</source>
        <translation>L’immagine %1 è di %2 x %3 pixel, più lunga dei %4 pixel che può avere un lato di un’immagine di un libro: non viene letta e resta com’è</translation>
    </message>
    <message>
        <source>The file %1 is not an image the editor can read: it is not read, and it is kept as it is</source>
        <translation>Il file %1 non è un’immagine che l’editor può leggere: non viene letto e resta com’è</translation>
    </message>
    <message>
        <source>The image %1 is of a kind (%2) that can hold or link other images of any size, which its header does not bound: it is not read, and it is kept as it is</source>
        <translation>L’immagine %1 è di un tipo (%2) che può contenere o collegare altre immagini di qualsiasi dimensione, che la sua intestazione non limita: non viene letta e resta com’è</translation>
    </message>
    <message>
        <source>The page %1 carries inline an image of %2 x %3 pixels, more than an image of a book may have (%4 million pixels, %5 pixels a side): the page is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>La pagina %1 contiene in linea un’immagine di %2 x %3 pixel, più di quanto possa avere un’immagine di un libro (%4 milioni di pixel, %5 pixel per lato): la pagina non viene letta e una sua modifica non viene salvata, così che nulla vada perso</translation>
    </message>
    <message>
        <source>The page %1 carries inline an image of a kind (%2) that can hold or link other images of any size, which its header does not bound: the page is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>La pagina %1 contiene in linea un’immagine di un tipo (%2) che può contenere o collegare altre immagini di qualsiasi dimensione, che la sua intestazione non limita: la pagina non viene letta e una sua modifica non viene salvata, così che nulla vada perso</translation>
    </message>
</context>
<context>
    <name>Vellor::ImageFileImporter</name>
    <message>
        <source>the editor cannot read the image</source>
        <translation>l&apos;editor non riesce a leggere l&apos;immagine</translation>
    </message>
    <message>
        <source>the image is only %1 x %2 pixels</source>
        <translation>l&apos;immagine misura solo %1 x %2 pixel</translation>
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
        <translation>Estrazione delle immagini dal PDF non riuscita</translation>
    </message>
</context>
<context>
    <name>Vellor::PDF::PDFToPPMHelper</name>
    <message>
        <source>pdfinfo named no page of %1</source>
        <translation>pdfinfo non ha indicato alcuna pagina di %1</translation>
    </message>
    <message>
        <source>Page %1 of %2 is %3 x %4 points, %5 x %6 pixels at %7 dpi: more than an image of a book may have (%8 million pixels, %9 pixels a side). The page is not imported.</source>
        <translation>La pagina %1 di %2 è di %3 x %4 punti, %5 x %6 pixel a %7 dpi: più di quanto possa avere un&apos;immagine di un libro (%8 milioni di pixel, %9 pixel per lato). La pagina non viene importata.</translation>
    </message>
</context>
<context>
    <name>Vellor::Page</name>
    <message>
        <source>Failed to save page %1</source>
        <translation>Impossibile salvare la pagina %1</translation>
    </message>
    <message>
        <source>The spine lists the image %1: the new page %2 shows it and takes its place</source>
        <translation>Lo spine elenca l&apos;immagine %1: la nuova pagina %2 la mostra e ne prende il posto</translation>
    </message>
    <message>
        <source>Refused the page style sheet %1: it lies outside the book folder</source>
        <translation>Foglio di stile della pagina %1 rifiutato: si trova fuori dalla cartella del libro</translation>
    </message>
    <message>
        <source>WARNING: The page %1 shows no image</source>
        <translation>AVVISO: la pagina %1 non mostra alcuna immagine</translation>
    </message>
    <message>
        <source>Refused to write %1: it lies outside the book folder</source>
        <translation>Scrittura di %1 rifiutata: si trova fuori dalla cartella del libro</translation>
    </message>
    <message>
        <source>The page style sheet %1 could not be removed</source>
        <translation>Impossibile rimuovere il foglio di stile della pagina %1</translation>
    </message>
    <message>
        <source>The page style sheet %1 could not be written</source>
        <translation>Impossibile scrivere il foglio di stile della pagina %1</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>Il file immagine non esiste %1</translation>
    </message>
    <message>
        <source>Failed loading %1</source>
        <translation>Caricamento di %1 non riuscito</translation>
    </message>
    <message>
        <source>Image scaling failed</source>
        <translation>Ridimensionamento dell&apos;immagine non riuscito</translation>
    </message>
    <message>
        <source>Image cannot be read %1</source>
        <translation>Impossibile leggere l&apos;immagine %1</translation>
    </message>
    <message>
        <source>Failed to save scaled image %1</source>
        <translation>Impossibile salvare l&apos;immagine ridimensionata %1</translation>
    </message>
    <message>
        <source>Content dropped when the page was saved: %1</source>
        <translation>Contenuto rimosso al salvataggio della pagina: %1</translation>
    </message>
    <message>
        <source>The page %1 could not be read whole (its elements are nested too deeply): it was not written, so that nothing of it is lost</source>
        <translation>Non è stato possibile leggere per intero la pagina %1 (i suoi elementi sono annidati troppo in profondità): non è stata scritta, perché nulla ne vada perso</translation>
    </message>
    <message>
        <source>The page %1 could not be read whole (its entities grow larger than a page may hold): it is not written, so that nothing of it is lost</source>
        <translation>Non è stato possibile leggere per intero la pagina %1 (le sue entità crescono oltre quanto una pagina può contenere): non viene scritta, così che nulla vada perso</translation>
    </message>
    <message>
        <source>The page %1 nests its elements deeper than %2 levels, more than the editor keeps: its edits are not saved, so that nothing of it is lost</source>
        <translation>La pagina %1 annida i suoi elementi oltre %2 livelli, più di quanti ne conservi l&apos;editor: le sue modifiche non vengono salvate, affinché nulla vada perso</translation>
    </message>
    <message>
        <source>The page %1 nests its elements deeper than %2 levels, more than the editor keeps: it is shown flattened, and an edit of it cannot be saved</source>
        <translation>La pagina %1 annida i suoi elementi oltre %2 livelli, più di quanti ne conservi l&apos;editor: viene mostrata appiattita e una sua modifica non può essere salvata</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MB, more than a page of a book may be: it is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>La pagina %1 supera %2 MB, più di quanto possa essere una pagina di un libro: non viene letta, e una sua modifica non viene salvata, così che nulla vada perso</translation>
    </message>
    <message>
        <source>Refused the page style sheet %1: it is larger than %2 MB, more than a style sheet of a book may be</source>
        <translation>Foglio di stile della pagina %1 rifiutato: supera %2 MB, più di quanto possa essere un foglio di stile di un libro</translation>
    </message>
    <message>
        <source>The page %1 has an element with more than %2 attributes, more than a page of a book may have: it is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>La pagina %1 ha un elemento con più di %2 attributi, più di quanti ne possa avere una pagina di un libro: non viene letta, e una sua modifica non viene salvata, così che nulla vada perso</translation>
    </message>
</context>
<context>
    <name>Vellor::TIFF::TIFFConversionHelper</name>
    <message>
        <source>Page %1 of %2 is %3 x %4 pixels: more than an image of a book may have (%5 million pixels, %6 pixels a side). The file is not imported.</source>
        <translation>La pagina %1 di %2 è di %3 x %4 pixel: più di quanto possa avere un&apos;immagine di un libro (%5 milioni di pixel, %6 pixel per lato). Il file non viene importato.</translation>
    </message>
</context>
<context>
    <name>Vellor::TIFF::TIFFImporter</name>
    <message>
        <source>TIFF Image Extraction failed</source>
        <translation>Estrazione delle immagini dal TIFF non riuscita</translation>
    </message>
</context>
<context>
    <name>Vellor::Update::UpdateManager</name>
    <message>
        <source>An update for %1 is available.</source>
        <translation>È disponibile un aggiornamento di %1.</translation>
    </message>
    <message>
        <source>Do you want to install this update? You may be prompted to save any open books.</source>
        <translation>Vuoi installare questo aggiornamento? Potrebbe esserti chiesto di salvare i libri aperti.</translation>
    </message>
</context>
<context>
    <name>Vellor::Validator::FixedLayoutBookValidator</name>
    <message>
        <source>Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.</source>
        <translation>Pagina affiancata o doppia corrispondente non trovata. [ %1 ] torna pagina singola.</translation>
    </message>
    <message>
        <source>The page image %1 is empty or cannot be read</source>
        <translation>L&apos;immagine di pagina %1 è vuota o non può essere letta</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>Doppia pagina - sinistra</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>Doppia pagina - destra</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>Pagina affiancata sinistra</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>Pagina affiancata destra</translation>
    </message>
    <message>
        <source>%1, Blank Page</source>
        <translation>%1, pagina vuota</translation>
    </message>
</context>
<context>
    <name>Vellor::Validator::FixedLayoutPageValidator</name>
    <message>
        <source>Validation timed out</source>
        <translation>Tempo scaduto per la convalida</translation>
    </message>
    <message>
        <source>The page could not be loaded for validation</source>
        <translation>Impossibile caricare la pagina per la convalida</translation>
    </message>
</context>
<context>
    <name>Vellor::Voravaziz::VoravazizBuilder</name>
    <message>
        <source>TZ7 Built Successfully.</source>
        <translation>TZ7 generato correttamente.</translation>
    </message>
    <message>
        <source>Building TZ7 Failed.</source>
        <translation>Generazione del TZ7 non riuscita.</translation>
    </message>
    <message>
        <source>The converter %1 could not be started (%2). Install it beside %3 or in a folder on the search path (PATH).</source>
        <translation>Impossibile avviare il convertitore %1 (%2). Installalo accanto a %3 o in una cartella del percorso di ricerca (PATH).</translation>
    </message>
    <message>
        <source>The converter stopped abnormally (%1).</source>
        <translation>Il convertitore si è arrestato in modo anomalo (%1).</translation>
    </message>
    <message>
        <source>The converter ended with exit code %1.</source>
        <translation>Il convertitore è terminato con il codice di uscita %1.</translation>
    </message>
    <message>
        <source>The converter wrote no book at %1.</source>
        <translation>Il convertitore non ha scritto alcun libro in %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save file at the specified location. Saved to %1</source>
        <translation>Impossibile salvare il file nella posizione indicata. Salvato in %1</translation>
    </message>
    <message>
        <source>The book was exported to %1</source>
        <translation>Il libro è stato esportato in %1</translation>
    </message>
    <message>
        <source>The book was not built: its file name %1 is %2 bytes long, more than the %3 bytes a file name can have.</source>
        <translation>Il libro non è stato generato: il suo nome di file %1 è lungo %2 byte, più dei %3 byte che un nome di file può avere.</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, is a folder. It was left as it is; move or rename it and build again.</source>
        <translation>Il libro non è stato generato: %1, dove va il libro generato, è una cartella. È stata lasciata com&apos;è; spostarla o rinominarla e generare di nuovo.</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, is not a file. It was left as it is; move or rename it and build again.</source>
        <translation>Il libro non è stato generato: %1, dove va il libro generato, non è un file. È stato lasciato com&apos;è; spostarlo o rinominarlo e generare di nuovo.</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, leads outside the book folder (%2).</source>
        <translation>Il libro non è stato generato: %1, dove va il libro generato, porta fuori dalla cartella del libro (%2).</translation>
    </message>
    <message>
        <source>no free name</source>
        <translation>nessun nome libero</translation>
    </message>
    <message>
        <source>The book was not built: no scratch file could be made in %1 (%2).</source>
        <translation>Il libro non è stato generato: impossibile creare un file temporaneo in %1 (%2).</translation>
    </message>
    <message>
        <source>The built book could not be put in place at %1 (%2).</source>
        <translation>Impossibile collocare il libro generato in %1 (%2).</translation>
    </message>
    <message>
        <source>Output: %1</source>
        <translation>Output: %1</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Open an existing Book</source>
        <translation>Apri un libro esistente</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Crea un nuovo libro</translation>
    </message>
</context>
<context>
    <name>Zeno</name>
    <message>
        <source>Internal Error: %1</source>
        <translation>Errore interno: %1</translation>
    </message>
    <message>
        <source>Error: Source Not Found in %1</source>
        <translation>Errore: sorgente non trovata in %1</translation>
    </message>
    <message>
        <source>Error: Source not found!</source>
        <translation>Errore: sorgente non trovata!</translation>
    </message>
</context>
<context>
    <name>ZenoImporter</name>
    <message>
        <source>Opening Zeno: </source>
        <translation>Apertura dello Zeno: </translation>
    </message>
    <message>
        <source>Zeno Opened: %1</source>
        <translation>Zeno aperto: %1</translation>
    </message>
</context>
</TS>
