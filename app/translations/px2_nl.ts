<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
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
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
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
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>WizardPage</source>
        <translation>Wizardpagina</translation>
    </message>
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
        <source>?</source>
        <translation>?</translation>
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
    <name>PanelSelectionPage</name>
    <message>
        <source>WizardPage</source>
        <translation>Wizardpagina</translation>
    </message>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>In welke taal is uw boek?</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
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
    <name>SideBarWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
</context>
</TS>
