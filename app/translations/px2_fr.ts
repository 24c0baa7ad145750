<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Commencez maintenant à créer Vellor Panel View. Vous pouvez créer des cases par un clic droit dans la fenêtre de conception</translation>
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
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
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
        <translation>Guide de l'utilisateur</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Envoyer des commentaires</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barres d'outils</translation>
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
        <translation>Page de l&apos;assistant</translation>
    </message>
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
        <source>?</source>
        <translation>?</translation>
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
    <name>PanelSelectionPage</name>
    <message>
        <source>WizardPage</source>
        <translation>Page de l&apos;assistant</translation>
    </message>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>Quelle est la langue de votre livre ?</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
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
        <translation>Voulez-vous créer Vellor Panel View ?</translation>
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
</context>
<context>
    <name>SideBarWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
</TS>
