<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BookManagerDock</name>
    <message>
        <source>Add Pages</source>
        <translation>Añadir páginas</translation>
    </message>
    <message>
        <source>Adding Pages ...</source>
        <translation>Añadiendo páginas ...</translation>
    </message>
    <message>
        <source>Importing image %1 ...</source>
        <translation>Importando la imagen %1 ...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while ...</source>
        <translation>Importando imágenes de %1 &lt;br/&gt; Espere, esto puede tardar un poco ...</translation>
    </message>
    <message>
        <source>Error importing PDF %1</source>
        <translation>Error al importar el PDF %1</translation>
    </message>
    <message>
        <source>Error importing TIFF %1</source>
        <translation>Error al importar el TIFF %1</translation>
    </message>
    <message>
        <source>Good job importing pages!</source>
        <translation>¡Buen trabajo importando las páginas!</translation>
    </message>
    <message>
        <source>Now start creating Double Page Spread or Facing Pages by visiting Page Settings.</source>
        <translation>Ahora empiece a crear dobles páginas o páginas enfrentadas en la configuración de página.</translation>
    </message>
    <message>
        <source>Now start creating Vellor Panel View. You can create Panels by right clicking in design window</source>
        <translation>Ahora empiece a crear Vellor Panel View. Puede crear viñetas haciendo clic con el botón derecho en la ventana de diseño</translation>
    </message>
</context>
<context>
    <name>BookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadatos y configuración</translation>
    </message>
    <message>
        <source>Changing the mode may degrade the images. Do you want to continue?</source>
        <translation>Cambiar el modo puede degradar las imágenes. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Viñetas</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadatos</translation>
    </message>
</context>
<context>
    <name>ComicImporterDialog</name>
    <message>
        <source>Import Comic</source>
        <translation>Importar cómic</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Página nueva</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Eliminar página</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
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
        <translation>Español</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>&amp;Compilar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Close Book</source>
        <translation>Cerrar libro</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Abrir ...</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barras de herramientas</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Consola</translation>
    </message>
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>WizardPage</source>
        <translation>Página del asistente</translation>
    </message>
    <message>
        <source>Metadata and Cover Image</source>
        <translation>Metadatos e imagen de portada</translation>
    </message>
    <message>
        <source>Title *</source>
        <translation>Título *</translation>
    </message>
    <message>
        <source>Author *</source>
        <translation>Autor *</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editorial</translation>
    </message>
    <message>
        <source>Cover Image *</source>
        <translation>Imagen de portada *</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Where would you like to save your new book?</source>
        <translation>¿Dónde desea guardar su libro nuevo?</translation>
    </message>
    <message>
        <source>Location *</source>
        <translation>Ubicación *</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Configuración avanzada</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>HTML TOC</source>
        <translation>Índice HTML</translation>
    </message>
    <message>
        <source>Vellor Panels</source>
        <translation>Viñetas de Vellor</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Ancho del borde</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Color del borde</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Virtual Panels</source>
        <translation>Viñetas virtuales</translation>
    </message>
    <message>
        <source>Virtual Panel Movement</source>
        <translation>Movimiento de viñetas virtuales</translation>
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
        <translation>¡La carpeta indicada no está vacía!</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Crear un libro nuevo</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadatos y configuración</translation>
    </message>
    <message>
        <source>Unknown error while setting folder path : %1</source>
        <translation>Error desconocido al establecer la ruta de la carpeta: %1</translation>
    </message>
    <message>
        <source>Permissions denied to access %1</source>
        <translation>Permiso denegado para acceder a %1</translation>
    </message>
    <message>
        <source>Unsupported characters in path. Book may not get generated</source>
        <translation>La ruta contiene caracteres no admitidos. Es posible que el libro no se genere</translation>
    </message>
    <message>
        <source>%1 should exist</source>
        <translation>%1 debe existir</translation>
    </message>
    <message>
        <source>Invalid color!</source>
        <translation>¡Color no válido!</translation>
    </message>
    <message>
        <source>Please specify a cover image</source>
        <translation>Especifique una imagen de portada</translation>
    </message>
    <message>
        <source>Author is mandatory!</source>
        <translation>¡El autor es obligatorio!</translation>
    </message>
    <message>
        <source>Title is mandatory!</source>
        <translation>¡El título es obligatorio!</translation>
    </message>
    <message>
        <source>Choose Cover image</source>
        <translation>Elegir imagen de portada</translation>
    </message>
    <message>
        <source>Choose HTML TOC</source>
        <translation>Elegir índice HTML</translation>
    </message>
    <message>
        <source>Select Folder for Comic</source>
        <translation>Seleccionar carpeta para el cómic</translation>
    </message>
    <message>
        <source>WARNING : Border Styles will work only with pages created with %1</source>
        <translation>ADVERTENCIA: los estilos de borde solo funcionarán con páginas creadas con %1</translation>
    </message>
    <message>
        <source>Cover Image is mandatory. You can change the cover image later if you prefer.</source>
        <translation>La imagen de portada es obligatoria. Si lo prefiere, puede cambiarla más adelante.</translation>
    </message>
</context>
<context>
    <name>NewBookWizard</name>
    <message>
        <source>Go Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>Empezar a añadir páginas</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel ?</source>
        <translation>¿Seguro que desea cancelar?</translation>
    </message>
</context>
<context>
    <name>PanelSelectionPage</name>
    <message>
        <source>WizardPage</source>
        <translation>Página del asistente</translation>
    </message>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>¿En qué idioma está su libro?</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Seleccione el idioma del libro</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Portugese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Afrikáans</translation>
    </message>
    <message>
        <source>Alsatian</source>
        <translation>Alsaciano</translation>
    </message>
    <message>
        <source>Bokmål Norwegian</source>
        <translation>Noruego (bokmål)</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Bretón</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>Córnico</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Corso</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danés</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finés</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Frisón</translation>
    </message>
    <message>
        <source>Northern Frisian</source>
        <translation>Frisón septentrional</translation>
    </message>
    <message>
        <source>Eastern Frisian</source>
        <translation>Frisón oriental</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irlandés</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Luxemburgués</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Manés</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Noruego</translation>
    </message>
    <message>
        <source>Nynorsk Norwegian</source>
        <translation>Noruego (nynorsk)</translation>
    </message>
    <message>
        <source>Provençal</source>
        <translation>Provenzal</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>Romanche</translation>
    </message>
    <message>
        <source>Scots</source>
        <translation>Escocés</translation>
    </message>
    <message>
        <source>Scottish Gaelic</source>
        <translation>Gaélico escocés</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandés</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Galés</translation>
    </message>
    <message>
        <source>Would you like to create Vellor Panel View ?</source>
        <translation>¿Desea crear Vellor Panel View?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>(Recommended) </source>
        <translation>(Recomendado) </translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>What is the orientation of your book ?</source>
        <translation>¿Cuál es la orientación de su libro?</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Desbloqueado</translation>
    </message>
    <message>
        <source>What is the page turn direction of your book ?</source>
        <translation>¿En qué dirección se pasan las páginas de su libro?</translation>
    </message>
    <message>
        <source>Left-to-Right</source>
        <translation>De izquierda a derecha</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>De derecha a izquierda</translation>
    </message>
    <message>
        <source>What is the canvas size of your book (original resolution) ?</source>
        <translation>¿Cuál es el tamaño del lienzo de su libro (resolución original)?</translation>
    </message>
    <message>
        <source>w:</source>
        <translation>an:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>h:</source>
        <translation>al:</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Crear un libro nuevo</translation>
    </message>
    <message>
        <source>Panel Selection</source>
        <translation>Selección de viñetas</translation>
    </message>
    <message>
        <source>Panelora will use language of your book to recommend various book settings</source>
        <translation>Panelora usará el idioma de su libro para recomendar distintos ajustes del libro</translation>
    </message>
    <message>
        <source>For page turn direction, select Left-to-Right or Right-to-Left based on the page turn used for language of your book</source>
        <translation>Para la dirección de paso de página, seleccione De izquierda a derecha o De derecha a izquierda según el sentido de lectura del idioma de su libro</translation>
    </message>
    <message>
        <source>Original resolution size reflects the full dimensions of the image. The default values are width: 800 px, height: 1280 px. &lt;br/&gt;The maximum value permitted for either setting is 1280 px. If the image dimensions are wider or taller than 1280 px, please enter scaled down values in correct aspect ratio of your images. Vellor will maintain aspect ratio for your book based on values you enter.</source>
        <translation>La resolución original corresponde a las dimensiones completas de la imagen. Valores predeterminados: ancho 800 px, alto 1280 px. &lt;br/&gt;El valor máximo de cada uno es 1280 px. Si la imagen supera los 1280 px de ancho o de alto, introduzca valores reducidos con las proporciones de sus imágenes. Vellor mantendrá las proporciones de su libro según estos valores.</translation>
    </message>
</context>
<context>
    <name>SideBarWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
</TS>
