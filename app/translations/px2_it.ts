<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
        <translation>Ora inizia a creare Vellor Panel View. Puoi creare le vignette facendo clic con il pulsante destro nella finestra di progettazione</translation>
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
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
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
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>WizardPage</source>
        <translation>Pagina della procedura guidata</translation>
    </message>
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
        <source>?</source>
        <translation>?</translation>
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
    <name>PanelSelectionPage</name>
    <message>
        <source>WizardPage</source>
        <translation>Pagina della procedura guidata</translation>
    </message>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>Qual è la lingua del tuo libro?</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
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
        <translation>Vuoi creare Vellor Panel View?</translation>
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
</context>
<context>
    <name>SideBarWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
</TS>
