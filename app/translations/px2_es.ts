<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Panelora</source>
        <translation>Acerca de Panelora</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>From revision:</source>
        <translation>Revisión:</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versión: </translation>
    </message>
    <message>
        <source>From revision: </source>
        <translation>Revisión: </translation>
    </message>
</context>
<context>
    <name>BookController</name>
    <message>
        <source>The book has been modified.</source>
        <translation>El libro se ha modificado.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>The book could not be saved. Your changes are kept in the editor; check that the book folder %1 can be written and save again.</source>
        <translation>No se ha podido guardar el libro. Sus cambios se conservan en el editor; compruebe que se puede escribir en la carpeta del libro %1 y vuelva a guardar.</translation>
    </message>
    <message>
        <source>Export As TZ7</source>
        <translation>Exportar como TZ7</translation>
    </message>
    <message>
        <source>Ebooks (*.zeno)</source>
        <translation>Libros electrónicos (*.zeno)</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validación</translation>
    </message>
    <message>
        <source>Validating Book ...</source>
        <translation>Validando el libro ...</translation>
    </message>
    <message>
        <source>The book could not be saved, so it was not built.</source>
        <translation>No se ha podido guardar el libro, así que no se ha generado.</translation>
    </message>
    <message>
        <source>Please Wait.. Generating Book..</source>
        <translation>Espere... Generando el libro...</translation>
    </message>
    <message>
        <source>Cover image could not be scaled or copied!</source>
        <translation>¡No se ha podido escalar o copiar la imagen de portada!</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>Abrir libro</translation>
    </message>
    <message>
        <source>Opening %1 ...</source>
        <translation>Abriendo %1 ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Unsupported characters in path. Book may not get generated</source>
        <translation>Caracteres no admitidos en la ruta. Es posible que el libro no se genere</translation>
    </message>
    <message>
        <source>Unknown book type. Do you want to open this book as a COMIC?</source>
        <translation>Tipo de libro desconocido. ¿Desea abrir este libro como CÓMIC?</translation>
    </message>
    <message>
        <source>Could not open Book %1.</source>
        <translation>No se ha podido abrir el libro %1.</translation>
    </message>
    <message>
        <source>OPF Files (*.opf *.epub *.zeno)</source>
        <translation>Archivos OPF (*.opf *.epub *.zeno)</translation>
    </message>
    <message numerus="yes">
        <source>Validation found %n finding(s):</source>
        <translation>
            <numerusform>La validación encontró %n incidencia:</numerusform>
            <numerusform>La validación encontró %n incidencias:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The book %1 is open in another copy of PX2 (process %2 on %3). Close it there, then open it here.</source>
        <translation>El libro %1 está abierto en otra copia de PX2 (proceso %2 en %3). Ciérrelo allí y luego ábralo aquí.</translation>
    </message>
    <message>
        <source>The book&apos;s package %1 was changed on disk since it was opened, by another program or another copy of PX2.</source>
        <translation>El paquete %1 del libro se ha modificado en el disco desde que se abrió, por otro programa u otra copia de PX2.</translation>
    </message>
    <message>
        <source>Save anyway and write over it? What the other program saved there is lost.</source>
        <translation>¿Guardar de todos modos y sobrescribirlo? Se perderá lo que el otro programa guardó allí.</translation>
    </message>
    <message>
        <source>The book %1 cannot be marked as open in PX2: %2 is not a mark of PX2 that this user can use (it is a link, a folder, a special file or another user&apos;s unreadable file). If no other copy of PX2 has the book open, remove it, then open the book.</source>
        <translation>El libro %1 no se puede marcar como abierto en PX2: %2 no es una marca de PX2 que este usuario pueda usar (es un enlace, una carpeta, un archivo especial o un archivo ilegible de otro usuario). Si ninguna otra copia de PX2 tiene el libro abierto, elimínelo y luego abra el libro.</translation>
    </message>
    <message>
        <source>These files of the book were changed on disk since it was opened, by another program or another copy of PX2:
%1</source>
        <translation>Estos archivos del libro se han modificado en el disco desde que se abrió, por otro programa u otra copia de PX2:
%1</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, is a link that leads outside the book folder %2; remove the link and build again.</source>
        <translation>El libro no se ha generado: %1, donde va el libro generado, es un enlace que lleva fuera de la carpeta del libro %2; quite el enlace y vuelva a generar.</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, lies outside the book folder %2.</source>
        <translation>El libro no se ha generado: %1, donde va el libro generado, está fuera de la carpeta del libro %2.</translation>
    </message>
    <message>
        <source>These style sheets were changed on disk since the CSS editor read or saved them, by another program or another copy of PX2:
%1</source>
        <translation>Estas hojas de estilo se han modificado en el disco desde que el editor CSS las leyó o guardó, por otro programa u otra copia de PX2:
%1</translation>
    </message>
</context>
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
        <translation>Ahora empiece a crear la vista de viñetas Vellor. Puede crear viñetas haciendo clic con el botón derecho en la ventana de diseño</translation>
    </message>
    <message>
        <source>Book Manager</source>
        <translation>Gestor del libro</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Añadir página</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Eliminar página</translation>
    </message>
    <message>
        <source>Ctrl+Backspace</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Backspace</translation>
    </message>
    <message>
        <source>Book Settings</source>
        <translation>Ajustes del libro</translation>
    </message>
    <message>
        <source>Book Setting</source>
        <translation>Ajuste del libro</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>Ajustes de la página</translation>
    </message>
    <message>
        <source>Page Setting</source>
        <translation>Ajuste de la página</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Libro</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <source>Icon View</source>
        <translation>Vista de iconos</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Add Custom Pages</source>
        <translation>Añadir páginas personalizadas</translation>
    </message>
    <message>
        <source>Add Blank Page</source>
        <translation>Añadir página en blanco</translation>
    </message>
    <message>
        <source>Ctrl+Shift+B</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+B</translation>
    </message>
    <message>
        <source>MetaData</source>
        <translation>Metadatos</translation>
    </message>
    <message>
        <source>MetaData Settings</source>
        <translation>Ajustes de metadatos</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Ajustes de detección de viñetas</translation>
    </message>
    <message>
        <source>Double Page Spread</source>
        <translation>Doble página</translation>
    </message>
    <message>
        <source>Set DPS</source>
        <translation>Marcar como doble página</translation>
    </message>
    <message>
        <source>Facing Pages</source>
        <translation>Páginas enfrentadas</translation>
    </message>
    <message>
        <source>Set Facing Pages</source>
        <translation>Marcar como páginas enfrentadas</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Set All Double Page Spread</source>
        <translation>Marcar todas como doble página</translation>
    </message>
    <message>
        <source>Set All Facing Pages</source>
        <translation>Marcar todas como páginas enfrentadas</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Adding Pages...</source>
        <translation>Añadiendo páginas...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Table of Contents</source>
        <translation>Tabla de contenido</translation>
    </message>
    <message>
        <source>Cover image could not be copied!</source>
        <translation>¡No se ha podido copiar la imagen de portada!</translation>
    </message>
    <message>
        <source>Table of contents page could not be copied!</source>
        <translation>¡No se ha podido copiar la página de tabla de contenido!</translation>
    </message>
    <message>
        <source>Table of Contents is not created by %1. This will override any changes you make. Do you want to continue ?</source>
        <translation>La tabla de contenido no se ha creado con %1. Esto sobrescribirá todos los cambios que haga. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>These images could not be written into the book (is the disk full?), so their pages were not added:
%1</source>
        <translation>Estas imágenes no se han podido escribir en el libro (¿está lleno el disco?), por lo que sus páginas no se han añadido:
%1</translation>
    </message>
    <message>
        <source>The names of these images are too long for the file system of the book folder, so their pages were not added (rename the images, shorter, and add them again):
%1</source>
        <translation>Los nombres de estas imágenes son demasiado largos para el sistema de archivos de la carpeta del libro, por lo que sus páginas no se añadieron (cambie el nombre de las imágenes por uno más corto y vuelva a añadirlas):
%1</translation>
    </message>
</context>
<context>
    <name>BookMetadata</name>
    <message>
        <source>Comic Book</source>
        <translation>Cómic</translation>
    </message>
    <message>
        <source>Childrens Book</source>
        <translation>Libro infantil</translation>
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
    <name>BookPath</name>
    <message>
        <source>Refused to change %1: it lies outside the book folder %2, or a link leads there</source>
        <translation>No se ha modificado %1: está fuera de la carpeta del libro %2 o un enlace lleva allí</translation>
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
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>These style sheets could not be saved; your edits are still here:
%1</source>
        <translation>No se pudieron guardar estas hojas de estilo; sus cambios siguen aquí:
%1</translation>
    </message>
</context>
<context>
    <name>ComicDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>DetectPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Detectar viñetas automáticamente</translation>
    </message>
    <message>
        <source>Auto Detect Panes</source>
        <translation>Detectar viñetas automáticamente</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>NextPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Viñeta siguiente</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Viñeta siguiente</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Viñeta anterior</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Viñeta anterior</translation>
    </message>
    <message>
        <source>PaneDetectionSettings</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Ajustes de detección de viñetas</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Ajustes de detección de viñetas</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>SortPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Ordenar viñetas</translation>
    </message>
    <message>
        <source>Sort Panels</source>
        <translation>Ordenar viñetas</translation>
    </message>
    <message>
        <source>DragTapTarget</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Arrastrar zona táctil</translation>
    </message>
    <message>
        <source>Drag Tap Target</source>
        <translation>Arrastrar zona táctil</translation>
    </message>
    <message>
        <source>PanelViewAutoAdjust</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Ajuste automático de la vista de viñetas</translation>
    </message>
    <message>
        <source>Panel View Auto Adjust</source>
        <translation>Ajuste automático de la vista de viñetas</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>Mostrar/ocultar propiedades</translation>
    </message>
    <message>
        <source>Edit Panel</source>
        <translation>Editar viñeta</translation>
    </message>
    <message>
        <source>Set Magnification Factor</source>
        <translation>Definir factor de ampliación</translation>
    </message>
    <message>
        <source>Show Panel</source>
        <translation>Mostrar viñeta</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Editar CSS</translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+H</translation>
    </message>
    <message>
        <source>Comic Toolbar</source>
        <translation>Barra de herramientas de cómic</translation>
    </message>
    <message>
        <source>This page was not created using %1, so doing Panel Detection will lose all information except the image.</source>
        <translation>Esta página no se creó con %1, así que la detección de viñetas perderá toda la información excepto la imagen.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>¿Desea continuar?</translation>
    </message>
    <message>
        <source>Panel detection has already been done on this page.</source>
        <translation>Ya se ha hecho la detección de viñetas en esta página.</translation>
    </message>
    <message>
        <source>Do you want discard all these?</source>
        <translation>¿Desea descartar todo esto?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Detectando viñetas...</translation>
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
    <name>ConsoleDock</name>
    <message>
        <source>Console</source>
        <translation>Consola</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmationBox</name>
    <message>
        <source>Delete Confirmation</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>Are you sure you want to remove ?</source>
        <translation>¿Seguro que desea eliminarlo?</translation>
    </message>
    <message>
        <source>Delete File Permanently</source>
        <translation>Eliminar el archivo definitivamente</translation>
    </message>
</context>
<context>
    <name>DontShowAgainDialog</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>No volver a mostrar</translation>
    </message>
</context>
<context>
    <name>EPub</name>
    <message>
        <source>Unable to open container.xml</source>
        <translation>No se puede abrir container.xml</translation>
    </message>
    <message>
        <source>OPF file NOT found in %1</source>
        <translation>Archivo OPF NO encontrado en %1</translation>
    </message>
</context>
<context>
    <name>EPubImporter</name>
    <message>
        <source>Unable to open epub file.%1</source>
        <translation>No se puede abrir el archivo EPUB.%1</translation>
    </message>
    <message>
        <source>Files successfuly extracted to %1</source>
        <translation>Archivos extraídos correctamente en %1</translation>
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
        <translation>Examinar</translation>
    </message>
</context>
<context>
    <name>FixedLayoutBookOPFValidator</name>
    <message>
        <source>Warning: %1 not found!</source>
        <translation>Aviso: ¡%1 no encontrado!</translation>
    </message>
    <message>
        <source>%1 is set to %2</source>
        <translation>%1 está establecido en %2</translation>
    </message>
    <message>
        <source>Error: %1 not found!</source>
        <translation>Error: ¡%1 no encontrado!</translation>
    </message>
    <message>
        <source>Error: Not a Fixed Layout Book</source>
        <translation>Error: no es un libro de diseño fijo</translation>
    </message>
</context>
<context>
    <name>FontManagerDockWidget</name>
    <message>
        <source>Font Manager</source>
        <translation>Gestor de fuentes</translation>
    </message>
    <message>
        <source>Font face</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Fallback Font</source>
        <translation>Fuente alternativa</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Refresh list of fonts embedded in the book</source>
        <translation>Actualizar la lista de fuentes incrustadas en el libro</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Aplicar cambios</translation>
    </message>
    <message>
        <source>Font Manager Controls</source>
        <translation>Controles del gestor de fuentes</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>Trying to add invalid font file %1</source>
        <translation>Se intenta añadir un archivo de fuente no válido %1</translation>
    </message>
    <message>
        <source>Refreshing list of fonts ...</source>
        <translation>Actualizando la lista de fuentes ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The page %1 did not finish loading; fonts it uses may be missing from the font list</source>
        <translation>La página %1 no terminó de cargarse; puede que falten en la lista fuentes que usa</translation>
    </message>
    <message>
        <source>ERROR: The package document could not be saved</source>
        <translation>ERROR: no se ha podido guardar el documento del paquete</translation>
    </message>
    <message>
        <source>ERROR: The style sheet %1 could not be rewritten; it keeps its old text</source>
        <translation>ERROR: no se ha podido reescribir la hoja de estilo %1; conserva su texto anterior</translation>
    </message>
</context>
<context>
    <name>FontSizeController</name>
    <message>
        <source>Font Size (px)</source>
        <translation>Tamaño de fuente (px)</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Aumentar tamaño de fuente</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Reducir tamaño de fuente</translation>
    </message>
</context>
<context>
    <name>ImageManager</name>
    <message>
        <source>Select an image and click on replace button to replace</source>
        <translation>Seleccione una imagen y pulse el botón de reemplazar para reemplazarla</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Reemplazar imagen</translation>
    </message>
</context>
<context>
    <name>ImageManagerDock</name>
    <message>
        <source>Images (*.%1)</source>
        <translation>Imágenes (*.%1)</translation>
    </message>
    <message>
        <source>Choose Image to Replace</source>
        <translation>Elegir imagen que reemplazar</translation>
    </message>
    <message>
        <source>This image has different aspect ratio than that of the original image. It may cause problems. Do you still want to continue ?</source>
        <translation>Esta imagen tiene una relación de aspecto distinta de la imagen original. Puede causar problemas. ¿Desea continuar de todos modos?</translation>
    </message>
    <message>
        <source>Can not copy selected file to new location. Image replace failed.</source>
        <translation>No se puede copiar el archivo elegido a la nueva ubicación. Ha fallado el reemplazo de la imagen.</translation>
    </message>
    <message>
        <source>Image Manager</source>
        <translation>Gestor de imágenes</translation>
    </message>
    <message>
        <source>Select an image and click on replace button to replace</source>
        <translation>Seleccione una imagen y pulse el botón de reemplazar para reemplazarla</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Reemplazar imagen</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
</context>
<context>
    <name>KidsBookDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>ToggleTapTargetVisibility</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Mostrar u ocultar la zona táctil al ampliar</translation>
    </message>
    <message>
        <source>Toggle tap target visibility when magnified</source>
        <translation>Mostrar u ocultar la zona táctil al ampliar</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Editar CSS</translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+H</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>Mostrar/ocultar propiedades</translation>
    </message>
    <message>
        <source>baseTextToPopup</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Convertir texto en ventana emergente</translation>
    </message>
    <message>
        <source>Convert text to popup</source>
        <translation>Convertir texto en ventana emergente</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Kid&apos;s Book Toolbar</source>
        <translation>Barra de herramientas de libro infantil</translation>
    </message>
</context>
<context>
    <name>MagFactorDialog</name>
    <message>
        <source>Set Magnification</source>
        <translation>Definir ampliación</translation>
    </message>
    <message>
        <source>Pane Magnification Level</source>
        <translation>Nivel de ampliación de la viñeta</translation>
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
        <translation>Vista previa HTML</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Comics</source>
        <translation>Cómics</translation>
    </message>
    <message>
        <source>Device Mode</source>
        <translation>Modo de dispositivo</translation>
    </message>
    <message>
        <source>File Toolbar</source>
        <translation>Barra de herramientas Archivo</translation>
    </message>
    <message>
        <source>View Toolbar</source>
        <translation>Barra de herramientas Ver</translation>
    </message>
    <message>
        <source>New Book...</source>
        <translation>Nuevo libro...</translation>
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
        <translation>Exportar como libro TZ7</translation>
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
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Build and Preview</source>
        <translation>Generar y previsualizar</translation>
    </message>
    <message>
        <source>Build &amp; Preview</source>
        <translation>Generar &amp; previsualizar</translation>
    </message>
    <message>
        <source>F5</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>F5</translation>
    </message>
    <message>
        <source>Book Manager</source>
        <translation>Gestor del libro</translation>
    </message>
    <message>
        <source>Toggle Book Manager</source>
        <translation>Mostrar/ocultar el gestor del libro</translation>
    </message>
    <message>
        <source>Toggle Console</source>
        <translation>Mostrar/ocultar la consola</translation>
    </message>
    <message>
        <source>Html View</source>
        <translation>Vista HTML</translation>
    </message>
    <message>
        <source>Show/Hide Html View</source>
        <translation>Mostrar/ocultar la vista HTML</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Show/Hide Preview</source>
        <translation>Mostrar/ocultar la vista previa</translation>
    </message>
    <message>
        <source>viewPortrait</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Vista vertical</translation>
    </message>
    <message>
        <source>Portrait View</source>
        <translation>Vista vertical</translation>
    </message>
    <message>
        <source>viewLandscape</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Vista horizontal</translation>
    </message>
    <message>
        <source>Landscape View</source>
        <translation>Vista horizontal</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Viñeta anterior</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Viñeta anterior</translation>
    </message>
    <message>
        <source>Ctrl+Left</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Left</translation>
    </message>
    <message>
        <source>NextPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Viñeta siguiente</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Viñeta siguiente</translation>
    </message>
    <message>
        <source>Ctrl+Right</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Right</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Ajustes de detección de viñetas</translation>
    </message>
    <message>
        <source>Detect Vellor Panels in all Pages</source>
        <translation>Detectar viñetas Vellor en todas las páginas</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>Add Embedded Font</source>
        <translation>Añadir fuente incrustada</translation>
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
        <translation>Acerca de Panelora</translation>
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
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>This feature is yet to be implemented</source>
        <translation>Esta función aún no está disponible</translation>
    </message>
    <message>
        <source>Detecting panels will remove all existing Vellor Panels across the book. Do you wish to proceed?</source>
        <translation>La detección de viñetas eliminará todas las viñetas Vellor existentes en el libro. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Detectando viñetas...</translation>
    </message>
    <message>
        <source>%1 - %2 Feedback</source>
        <translation>%1 - Comentarios sobre %2</translation>
    </message>
    <message>
        <source>Creator : %1 

 &lt;&lt;Incase of reporting an issue, Please add steps on how to reproduce them. Attaching Logs [ found @ %2] and screenshots would be alot helpful.&gt;&gt;</source>
        <translation>Autor: %1 

 &lt;&lt;Si informa de un problema, añada los pasos para reproducirlo. Los registros [ en %2 ] y las capturas de pantalla serán de gran ayuda.&gt;&gt;</translation>
    </message>
    <message>
        <source>Font Files (*.ttf *.otf);;All Files (*)</source>
        <translation>Archivos de fuente (*.ttf *.otf);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The user guide %1 is not installed with this copy of PX2.</source>
        <translation>La guía del usuario %1 no está instalada con esta copia de PX2.</translation>
    </message>
    <message>
        <source>The user guide %1 could not be opened: no program on this computer opens PDF files.</source>
        <translation>No se pudo abrir la guía del usuario %1: ningún programa de este equipo abre archivos PDF.</translation>
    </message>
</context>
<context>
    <name>MangaDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Manga Toolbar</source>
        <translation>Barra de herramientas de manga</translation>
    </message>
</context>
<context>
    <name>MetaDataPage</name>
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
    <message>
        <source>The folder name %1 is longer than %2 bytes; no such folder can be made.</source>
        <translation>El nombre de carpeta %1 tiene más de %2 bytes; no se puede crear una carpeta así.</translation>
    </message>
    <message>
        <source>The title is too long to name the book&apos;s folder and file: shorten it to at most %1 bytes (it has %2).</source>
        <translation>El título es demasiado largo para nombrar la carpeta y el archivo del libro: acórtelo a %1 bytes como máximo (tiene %2).</translation>
    </message>
</context>
<context>
    <name>NcxDocument</name>
    <message>
        <source>The table of contents %1 is larger than %2 MB, more than that of a book may be: it is neither read nor written.</source>
        <translation>La tabla de contenido %1 ocupa más de %2 MB, más de lo que puede ocupar la de un libro: no se lee ni se escribe.</translation>
    </message>
    <message>
        <source>The table of contents %1 has an element with more than %2 attributes, more than the table of contents of a book may have: it is neither read nor written.</source>
        <translation>La tabla de contenido %1 tiene un elemento con más de %2 atributos, más de los que puede tener la de un libro: no se lee ni se escribe.</translation>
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
    <name>OPFDocument</name>
    <message>
        <source>OPF parse error: %1 on line %2 at column %3</source>
        <translation>Error al analizar el OPF: %1 en la línea %2, columna %3</translation>
    </message>
    <message>
        <source>The package %1 is larger than %2 MB, more than the package of a book may be: it is not opened.</source>
        <translation>El paquete %1 ocupa más de %2 MB, más de lo que puede ocupar el paquete de un libro: no se abre.</translation>
    </message>
    <message>
        <source>The package %1 has an element with more than %2 attributes, more than the package of a book may have: it is not opened.</source>
        <translation>El paquete %1 tiene un elemento con más de %2 atributos, más de los que puede tener el paquete de un libro: no se abre.</translation>
    </message>
</context>
<context>
    <name>OpenBookThread</name>
    <message>
        <source>Could not open Book %1. Valid OPF not found.</source>
        <translation>No se ha podido abrir el libro %1. No se encontró un OPF válido.</translation>
    </message>
    <message>
        <source>%1 was unpacked into %2; changes are saved there, not in the book file.</source>
        <translation>%1 se descomprimió en %2; los cambios se guardan allí, no en el archivo del libro.</translation>
    </message>
    <message>
        <source>An earlier unpacked copy of this book is in %1; to go on with the changes made there, open %2.</source>
        <translation>Hay una copia descomprimida anterior de este libro en %1; para seguir con los cambios hechos allí, abra %2.</translation>
    </message>
    <message>
        <source>Could not open Book %1: there is not enough memory.</source>
        <translation>No se pudo abrir el libro %1: no hay memoria suficiente.</translation>
    </message>
    <message>
        <source>Could not open Book %1: an unexpected error stopped the open.</source>
        <translation>No se pudo abrir el libro %1: un error inesperado detuvo la apertura.</translation>
    </message>
</context>
<context>
    <name>PageToolbar</name>
    <message>
        <source>Page Toolbar</source>
        <translation>Barra de herramientas de página</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Page Property</source>
        <translation>Propiedad de la página</translation>
    </message>
    <message>
        <source>Edit to change page order</source>
        <translation>Editar para cambiar el orden de las páginas</translation>
    </message>
    <message>
        <source>Edit to change page name in NCX</source>
        <translation>Editar para cambiar el nombre de la página en el NCX</translation>
    </message>
    <message>
        <source>Select to change page properties in Spine</source>
        <translation>Seleccionar para cambiar las propiedades de la página en el spine</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Página predeterminada</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>Página enfrentada izquierda</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>Página enfrentada derecha</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>Doble página - izquierda</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>Doble página - derecha</translation>
    </message>
</context>
<context>
    <name>PaneDetectionSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Override Book level setting</source>
        <translation>Anular el ajuste del libro</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Color de fondo:</translation>
    </message>
    <message>
        <source>Exclude from Panel Detection</source>
        <translation>Excluir de la detección de viñetas</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>Margen izquierdo:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Right Margin</source>
        <translation>Margen derecho</translation>
    </message>
    <message>
        <source>Top Margin</source>
        <translation>Margen superior</translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation>Margen inferior</translation>
    </message>
    <message>
        <source>Merge Overlapping  Rectangles</source>
        <translation>Combinar rectángulos superpuestos</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Página:</translation>
    </message>
</context>
<context>
    <name>PanelManagerDock</name>
    <message>
        <source>Panel Manager</source>
        <translation>Gestor de viñetas</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Eliminar viñeta</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Eliminar todas las viñetas</translation>
    </message>
    <message>
        <source>Panel Manager Controls</source>
        <translation>Controles del gestor de viñetas</translation>
    </message>
</context>
<context>
    <name>PanelManagerTree</name>
    <message>
        <source>Delete Panel View and Text</source>
        <translation>Eliminar vista de viñeta y texto</translation>
    </message>
    <message>
        <source>Panel Number :</source>
        <translation>Número de viñeta: </translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Eliminar viñeta</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the panes?</source>
        <translation>¿Seguro que desea eliminar todas las viñetas?</translation>
    </message>
    <message>
        <source>Delete All Panes</source>
        <translation>Eliminar todas las viñetas</translation>
    </message>
</context>
<context>
    <name>PanelSelectionPage</name>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>¿En qué idioma está su libro?</translation>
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
        <translation>¿Desea crear la vista de viñetas Vellor?</translation>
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
    <message>
        <source>%1 to %2 px</source>
        <translation>De %1 a %2 px</translation>
    </message>
    <message>
        <source>Width and height are %1 to %2 px: %3 px became %4 px.</source>
        <translation>El ancho y el alto van de %1 a %2 px: %3 px ha pasado a ser %4 px.</translation>
    </message>
</context>
<context>
    <name>PanelToolBar</name>
    <message>
        <source>Panel View:</source>
        <translation>Vista de viñeta:</translation>
    </message>
    <message>
        <source>Active Area:</source>
        <translation>Área activa:</translation>
    </message>
    <message>
        <source>Panel Toolbar</source>
        <translation>Barra de herramientas de viñeta</translation>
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
        <translation>ancho (px):</translation>
    </message>
    <message>
        <source>height (px) :</source>
        <translation>alto (px):</translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Nueva clase</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Nuevo estilo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Deletes Current Item</source>
        <translation>Elimina el elemento actual</translation>
    </message>
    <message>
        <source>Properties Toolbar</source>
        <translation>Barra de herramientas de propiedades</translation>
    </message>
</context>
<context>
    <name>PropertiesTree</name>
    <message>
        <source>Classes</source>
        <translation>Clases</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Estilos</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Nueva clase</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Nuevo estilo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>QFileUtils</name>
    <message>
        <source>Error: %1 could not be unpacked: no new folder could be made beside it.</source>
        <translation>Error: %1 no se pudo descomprimir: no se pudo crear una carpeta nueva junto a él.</translation>
    </message>
    <message>
        <source>Error: %1 could not be unpacked completely (%2: %3). The book is not opened.</source>
        <translation>Error: %1 no se pudo descomprimir por completo (%2: %3). El libro no se abre.</translation>
    </message>
    <message>
        <source>Error: %1 could not be unpacked: it is not a readable zip archive (damaged, or of another kind).</source>
        <translation>Error: %1 no se pudo descomprimir: no es un archivo zip legible (está dañado o es de otro tipo).</translation>
    </message>
    <message>
        <source>Error: %1 in %2 is larger than %3 MB, more than the container of a book may be; the book is not opened</source>
        <translation>Error: %1 en %2 ocupa más de %3 MB, más de lo que puede ocupar el contenedor de un libro; el libro no se abre</translation>
    </message>
    <message>
        <source>Error: %1 in %2 has an element with more than %3 attributes, more than the container of a book may have; the book is not opened</source>
        <translation>Error: %1 en %2 tiene un elemento con más de %3 atributos, más de los que puede tener el contenedor de un libro; el libro no se abre</translation>
    </message>
</context>
<context>
    <name>RichTextToolbar</name>
    <message>
        <source>Insert Images</source>
        <translation>Insertar imágenes</translation>
    </message>
    <message>
        <source>Image Files (*jpg *.jpeg *.png *.bmp)</source>
        <translation>Archivos de imagen (*jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>Rich Text Toolbar</source>
        <translation>Barra de herramientas de texto enriquecido</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Familia de fuente</translation>
    </message>
    <message>
        <source>Toggle Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Toggle Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Toggle Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Insert Image</source>
        <translation>Insertar imagen</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>Altura de línea</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>Espaciado entre letras</translation>
    </message>
</context>
<context>
    <name>SearchToolBar</name>
    <message>
        <source>Enter Keyword</source>
        <translation>Escriba una palabra clave</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Vellor Previewer</source>
        <translation>Vellor Previewer</translation>
    </message>
    <message>
        <source>Vellor Previewer (divivarudodavav*);;All Files (*)</source>
        <translation>Vellor Previewer (divivarudodavav*);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>SettingsGeneral</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>TOCDialog</name>
    <message>
        <source>Table of Contents</source>
        <translation>Tabla de contenido</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Todas las páginas</translation>
    </message>
    <message>
        <source>Add to Table of Contents</source>
        <translation>Añadir a la tabla de contenido</translation>
    </message>
    <message>
        <source>Remove All Items</source>
        <translation>Quitar todos los elementos</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Quitar todo</translation>
    </message>
    <message>
        <source>Remove this item</source>
        <translation>Quitar este elemento</translation>
    </message>
    <message>
        <source>Promote Item</source>
        <translation>Subir nivel del elemento</translation>
    </message>
    <message>
        <source>Demote Item</source>
        <translation>Bajar nivel del elemento</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Quitar elemento</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>Cambiar nombre del elemento</translation>
    </message>
</context>
<context>
    <name>TargetDefinitionDialog</name>
    <message>
        <source>Edit Panel View</source>
        <translation>Editar vista de viñeta</translation>
    </message>
</context>
<context>
    <name>UnzipWrapper</name>
    <message>
        <source>Unable to locate File: </source>
        <translation>No se encuentra el archivo: </translation>
    </message>
    <message>
        <source>Refusing to extract %1 outside of %2</source>
        <translation>Se ha rechazado extraer %1 fuera de %2</translation>
    </message>
    <message>
        <source>Unable to retrieve File Information: </source>
        <translation>No se puede obtener la información del archivo: </translation>
    </message>
    <message>
        <source>Unable to retrieve Open File: </source>
        <translation>No se puede leer el archivo abierto: </translation>
    </message>
    <message>
        <source>Unable to write File: </source>
        <translation>No se puede escribir el archivo: </translation>
    </message>
    <message>
        <source>Error closing file: </source>
        <translation>Error al cerrar el archivo: </translation>
    </message>
    <message>
        <source>Unable to create directory %1 under %2</source>
        <translation>No se puede crear la carpeta %1 en %2</translation>
    </message>
    <message>
        <source>Unable to create directory: </source>
        <translation>No se puede crear la carpeta: </translation>
    </message>
    <message>
        <source>Extracting File %1 failed!</source>
        <translation>¡Ha fallado la extracción del archivo %1!</translation>
    </message>
    <message>
        <source>it could not be written; is the disk full?</source>
        <translation>no se pudo escribir; ¿está lleno el disco?</translation>
    </message>
    <message>
        <source>its name is too long for the file system</source>
        <translation>su nombre es demasiado largo para el sistema de archivos</translation>
    </message>
    <message>
        <source>a part of its name is longer than %1 bytes</source>
        <translation>una parte de su nombre tiene más de %1 bytes</translation>
    </message>
    <message>
        <source>its name &quot;%1&quot; names a folder, not a file</source>
        <translation>su nombre «%1» designa una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is not in the archive</source>
        <translation>no está en el archivo comprimido</translation>
    </message>
    <message>
        <source>its name leads outside the book</source>
        <translation>su nombre lleva fuera del libro</translation>
    </message>
    <message>
        <source>its data in the archive is damaged</source>
        <translation>sus datos en el archivo comprimido están dañados</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>no se pudo crear su carpeta</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>una carpeta con ese nombre lo impide</translation>
    </message>
    <message>
        <source>the folder could not be made</source>
        <translation>no se pudo crear la carpeta</translation>
    </message>
    <message>
        <source>the unpacking was cancelled</source>
        <translation>se canceló la descompresión</translation>
    </message>
    <message>
        <source>it is entry number %1; an archive of more than %2 entries is refused</source>
        <translation>es la entrada número %1; se rechaza un archivo comprimido de más de %2 entradas</translation>
    </message>
    <message>
        <source>with it the archive would unpack to %1, more than %2 times its own size of %3</source>
        <translation>con ella el archivo comprimido ocuparía %1 descomprimido, más de %2 veces su propio tamaño de %3</translation>
    </message>
    <message>
        <source>with it the archive would take %1 on the disk, more than the %2 free there</source>
        <translation>con ella el archivo comprimido ocuparía %1 en el disco, más de los %2 libres allí</translation>
    </message>
    <message>
        <source>entry number %1</source>
        <translation>entrada número %1</translation>
    </message>
</context>
<context>
    <name>ValidationResultDialog</name>
    <message>
        <source>Validation Results</source>
        <translation>Resultados de la validación</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nombre de archivo</translation>
    </message>
</context>
<context>
    <name>Vellor::CSSEditingData</name>
    <message>
        <source>Page Specific CSS</source>
        <translation>CSS propio de la página</translation>
    </message>
</context>
<context>
    <name>Vellor::CSSEditingJSB</name>
    <message>
        <source>Read Only CSS File!</source>
        <translation>¡Archivo CSS de solo lectura!</translation>
    </message>
    <message>
        <source>File inaccessible or does not exist!</source>
        <translation>¡Archivo inaccesible o inexistente!</translation>
    </message>
    <message>
        <source>This style sheet lies outside the book folder: it is shown, not changed</source>
        <translation>Esta hoja de estilo está fuera de la carpeta del libro: se muestra, pero no se modifica</translation>
    </message>
    <message>
        <source>The book writes this style sheet anew at every save, from the panel border colour and width of its Book Settings: it is shown, not changed</source>
        <translation>El libro vuelve a escribir esta hoja de estilo en cada guardado, a partir del color y el grosor del borde de las viñetas en Ajustes del libro: se muestra, pero no se modifica</translation>
    </message>
    <message>
        <source>This is a page&apos;s own style sheet, which the editor writes anew from that page when it is saved: it is shown, not changed. Edit it as Page Specific CSS of its page</source>
        <translation>Esta es la hoja de estilo propia de una página, que el editor vuelve a escribir a partir de esa página al guardarla: se muestra, pero no se modifica. Edítela como CSS propio de la página, en su página</translation>
    </message>
    <message>
        <source>This style sheet is larger than %1 MB, more than a style sheet of a book may be: it is not read, and it is kept as it is</source>
        <translation>Esta hoja de estilo ocupa más de %1 MB, más de lo que puede ocupar una hoja de estilo de un libro: no se lee y se conserva tal como está</translation>
    </message>
</context>
<context>
    <name>Vellor::ComicBook</name>
    <message>
        <source>ERROR: The style sheet %1 could not be written</source>
        <translation>ERROR: no se ha podido escribir la hoja de estilo %1</translation>
    </message>
</context>
<context>
    <name>Vellor::ComicPage</name>
    <message>
        <source>Panel detection failed: the page image cannot be read %1</source>
        <translation>Ha fallado la detección de viñetas: no se puede leer la imagen de la página %1</translation>
    </message>
</context>
<context>
    <name>Vellor::DivivaRudodavav::DivivaRudodavavHelper</name>
    <message>
        <source>Vellor Previewer is not found on your machine. Please visit </source>
        <translation>Vellor Previewer no se encuentra en su equipo. Visite </translation>
    </message>
    <message>
        <source>.&lt;br /&gt; If it is installed in another location, please specify it in the Preferences</source>
        <translation>.&lt;br /&gt; Si está instalado en otra ubicación, indíquela en Preferencias</translation>
    </message>
</context>
<context>
    <name>Vellor::FixedLayoutBook</name>
    <message>
        <source>The table of contents %1 lies outside the book folder: %2 is used instead</source>
        <translation>La tabla de contenido %1 está fuera de la carpeta del libro: se usa %2 en su lugar</translation>
    </message>
    <message>
        <source>WARNING: Invalid Original Resolution</source>
        <translation>AVISO: resolución original no válida</translation>
    </message>
    <message>
        <source>File Not Found : %1</source>
        <translation>Archivo no encontrado: %1</translation>
    </message>
    <message>
        <source>Page %1 lies outside the book folder and is left out</source>
        <translation>La página %1 está fuera de la carpeta del libro y se omite</translation>
    </message>
    <message>
        <source>The spine item %1 (%2) is no page and is left out of the pages</source>
        <translation>El elemento del spine %1 (%2) no es una página y se omite de las páginas</translation>
    </message>
    <message>
        <source>Refused the style sheet %1: it lies outside the book folder</source>
        <translation>Hoja de estilo %1 rechazada: está fuera de la carpeta del libro</translation>
    </message>
    <message>
        <source>Refused to delete %1: it lies outside the book folder</source>
        <translation>Se ha rechazado eliminar %1: está fuera de la carpeta del libro</translation>
    </message>
    <message>
        <source>ERROR: The book could not be saved completely; not written: %1</source>
        <translation>ERROR: no se ha podido guardar el libro completo; sin escribir: %1</translation>
    </message>
    <message>
        <source>The table of contents page %1 lies outside the book folder and is not written</source>
        <translation>La página de tabla de contenido %1 está fuera de la carpeta del libro y no se escribe</translation>
    </message>
    <message>
        <source>ERROR: The font %1 could not be embedded</source>
        <translation>ERROR: no se ha podido incrustar la fuente %1</translation>
    </message>
    <message>
        <source>Removed from the table of contents, their pages are no longer in the book: %1</source>
        <translation>Quitados de la tabla de contenido, sus páginas ya no están en el libro: %1</translation>
    </message>
    <message>
        <source>The table of contents was edited by hand and does not list these pages: %1</source>
        <translation>El índice se editó a mano y no incluye estas páginas: %1</translation>
    </message>
    <message>
        <source>The book was not saved: its package %1 was changed on disk by another program. Your changes are kept in the editor.</source>
        <translation>El libro no se ha guardado: otro programa ha cambiado su paquete %1 en el disco. Sus cambios se conservan en el editor.</translation>
    </message>
    <message>
        <source>The book was not saved: these files of it were changed on disk by another program: %1. Your changes are kept in the editor.</source>
        <translation>El libro no se ha guardado: otro programa ha cambiado en el disco estos archivos del libro: %1. Sus cambios se conservan en el editor.</translation>
    </message>
    <message>
        <source>File %1 could not be deleted: %2</source>
        <translation>No se pudo eliminar el archivo %1: %2</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MB, more than a page of a book may be: it is left out, and kept as it is</source>
        <translation>La página %1 ocupa más de %2 MB, más de lo que puede ocupar una página de un libro: se deja fuera y se conserva tal como está</translation>
    </message>
    <message>
        <source>The navigation document %1 could not be read, and still leads to the images the new pages show: it is kept as it is (%2)</source>
        <translation>No se pudo leer el documento de navegación %1, que sigue llevando a las imágenes que muestran las páginas nuevas: se conserva tal como está (%2)</translation>
    </message>
    <message>
        <source>The font %1 holds %2 bytes, more than the %3 bytes a font of a book may hold: it is not embedded</source>
        <translation>La fuente %1 ocupa %2 bytes, más de los %3 bytes que puede ocupar una fuente de un libro: no se incrusta</translation>
    </message>
</context>
<context>
    <name>Vellor::ImageBound</name>
    <message>
        <source>The image %1 is %2 x %3 pixels, more than the %4 million pixels an image of a book may have: it is not read, and it is kept as it is</source>
        <translation>La imagen %1 tiene %2 x %3 píxeles, más de los %4 millones de píxeles que puede tener una imagen de un libro: no se lee y se conserva tal como está</translation>
    </message>
    <message>
        <source>The image %1 has %2 bytes, more than the %3 MB an image file of a book may have: it is not read, and it is kept as it is</source>
        <translation>La imagen %1 ocupa %2 bytes, más de los %3 MB que puede ocupar un archivo de imagen de un libro: no se lee y se conserva tal como está</translation>
    </message>
    <message>
        <source>The image %1 is %2 x %3 pixels, longer than the %4 pixels a side of an image of a book may have: it is not read, and it is kept as it is</source>
        <translation>La imagen %1 tiene %2 x %3 píxeles, más de los %4 píxeles que puede medir un lado de una imagen de un libro: no se lee y se conserva tal como está</translation>
    </message>
    <message>
        <source>The file %1 is not an image the editor can read: it is not read, and it is kept as it is</source>
        <translation>El archivo %1 no es una imagen que el editor pueda leer: no se lee y se conserva tal como está</translation>
    </message>
    <message>
        <source>The image %1 is of a kind (%2) that can hold or link other images of any size, which its header does not bound: it is not read, and it is kept as it is</source>
        <translation>La imagen %1 es de un tipo (%2) que puede contener o enlazar otras imágenes de cualquier tamaño, que su cabecera no limita: no se lee y se conserva tal como está</translation>
    </message>
    <message>
        <source>The page %1 carries inline an image of %2 x %3 pixels, more than an image of a book may have (%4 million pixels, %5 pixels a side): the page is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>La página %1 lleva incrustada una imagen de %2 x %3 píxeles, más de lo que puede tener una imagen de un libro (%4 millones de píxeles, %5 píxeles por lado): la página no se lee y una edición de ella no se guarda, para que no se pierda nada</translation>
    </message>
    <message>
        <source>The page %1 carries inline an image of a kind (%2) that can hold or link other images of any size, which its header does not bound: the page is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>La página %1 lleva incrustada una imagen de un tipo (%2) que puede contener o enlazar otras imágenes de cualquier tamaño, que su cabecera no limita: la página no se lee y una edición de ella no se guarda, para que no se pierda nada</translation>
    </message>
</context>
<context>
    <name>Vellor::ImageFileImporter</name>
    <message>
        <source>the editor cannot read the image</source>
        <translation>el editor no puede leer la imagen</translation>
    </message>
    <message>
        <source>the image is only %1 x %2 pixels</source>
        <translation>la imagen mide solo %1 x %2 píxeles</translation>
    </message>
    <message>
        <source>page %1 (%2): %3</source>
        <translation>página %1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>Vellor::PDF::PDFImporter</name>
    <message>
        <source>PDF Image Extraction failed</source>
        <translation>Ha fallado la extracción de imágenes del PDF</translation>
    </message>
</context>
<context>
    <name>Vellor::PDF::PDFToPPMHelper</name>
    <message>
        <source>pdfinfo named no page of %1</source>
        <translation>pdfinfo no indicó ninguna página de %1</translation>
    </message>
    <message>
        <source>Page %1 of %2 is %3 x %4 points, %5 x %6 pixels at %7 dpi: more than an image of a book may have (%8 million pixels, %9 pixels a side). The page is not imported.</source>
        <translation>La página %1 de %2 mide %3 x %4 puntos, %5 x %6 píxeles a %7 ppp: más de lo que puede tener una imagen de un libro (%8 millones de píxeles, %9 píxeles por lado). La página no se importa.</translation>
    </message>
</context>
<context>
    <name>Vellor::Page</name>
    <message>
        <source>Failed to save page %1</source>
        <translation>No se ha podido guardar la página %1</translation>
    </message>
    <message>
        <source>The spine lists the image %1: the new page %2 shows it and takes its place</source>
        <translation>El spine incluye la imagen %1: la nueva página %2 la muestra y ocupa su lugar</translation>
    </message>
    <message>
        <source>Refused the page style sheet %1: it lies outside the book folder</source>
        <translation>Hoja de estilo de página %1 rechazada: está fuera de la carpeta del libro</translation>
    </message>
    <message>
        <source>WARNING: The page %1 shows no image</source>
        <translation>AVISO: la página %1 no muestra ninguna imagen</translation>
    </message>
    <message>
        <source>Refused to write %1: it lies outside the book folder</source>
        <translation>Se ha rechazado escribir %1: está fuera de la carpeta del libro</translation>
    </message>
    <message>
        <source>The page style sheet %1 could not be removed</source>
        <translation>No se ha podido eliminar la hoja de estilo de página %1</translation>
    </message>
    <message>
        <source>The page style sheet %1 could not be written</source>
        <translation>No se ha podido escribir la hoja de estilo de página %1</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>El archivo de imagen no existe %1</translation>
    </message>
    <message>
        <source>Failed loading %1</source>
        <translation>Error al cargar %1</translation>
    </message>
    <message>
        <source>Image scaling failed</source>
        <translation>Ha fallado el escalado de la imagen</translation>
    </message>
    <message>
        <source>Image cannot be read %1</source>
        <translation>No se puede leer la imagen %1</translation>
    </message>
    <message>
        <source>Failed to save scaled image %1</source>
        <translation>No se ha podido guardar la imagen escalada %1</translation>
    </message>
    <message>
        <source>Content dropped when the page was saved: %1</source>
        <translation>Contenido eliminado al guardar la página: %1</translation>
    </message>
    <message>
        <source>The page %1 could not be read whole (its elements are nested too deeply): it was not written, so that nothing of it is lost</source>
        <translation>No se pudo leer la página %1 entera (sus elementos están anidados a demasiada profundidad): no se ha escrito, para que no se pierda nada de ella</translation>
    </message>
    <message>
        <source>The page %1 could not be read whole (its entities grow larger than a page may hold): it is not written, so that nothing of it is lost</source>
        <translation>La página %1 no se pudo leer entera (sus entidades crecen más de lo que una página puede contener): no se escribe, para que no se pierda nada de ella</translation>
    </message>
    <message>
        <source>The page %1 nests its elements deeper than %2 levels, more than the editor keeps: its edits are not saved, so that nothing of it is lost</source>
        <translation>La página %1 anida sus elementos a más de %2 niveles, más de los que conserva el editor: sus cambios no se guardan, para que no se pierda nada de ella</translation>
    </message>
    <message>
        <source>The page %1 nests its elements deeper than %2 levels, more than the editor keeps: it is shown flattened, and an edit of it cannot be saved</source>
        <translation>La página %1 anida sus elementos a más de %2 niveles, más de los que conserva el editor: se muestra aplanada y no se puede guardar ningún cambio en ella</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MB, more than a page of a book may be: it is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>La página %1 ocupa más de %2 MB, más de lo que puede ocupar una página de un libro: no se lee, y una edición de ella no se guarda, para que no se pierda nada de ella</translation>
    </message>
    <message>
        <source>Refused the page style sheet %1: it is larger than %2 MB, more than a style sheet of a book may be</source>
        <translation>Hoja de estilo de página %1 rechazada: ocupa más de %2 MB, más de lo que puede ocupar una hoja de estilo de un libro</translation>
    </message>
    <message>
        <source>The page %1 has an element with more than %2 attributes, more than a page of a book may have: it is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>La página %1 tiene un elemento con más de %2 atributos, más de los que puede tener una página de un libro: no se lee, y una edición de ella no se guarda, para que no se pierda nada de ella</translation>
    </message>
</context>
<context>
    <name>Vellor::TIFF::TIFFConversionHelper</name>
    <message>
        <source>Page %1 of %2 is %3 x %4 pixels: more than an image of a book may have (%5 million pixels, %6 pixels a side). The file is not imported.</source>
        <translation>La página %1 de %2 mide %3 x %4 píxeles: más de lo que puede tener una imagen de un libro (%5 millones de píxeles, %6 píxeles por lado). El archivo no se importa.</translation>
    </message>
</context>
<context>
    <name>Vellor::TIFF::TIFFImporter</name>
    <message>
        <source>TIFF Image Extraction failed</source>
        <translation>Ha fallado la extracción de imágenes del TIFF</translation>
    </message>
</context>
<context>
    <name>Vellor::Update::UpdateManager</name>
    <message>
        <source>An update for %1 is available.</source>
        <translation>Hay una actualización disponible de %1.</translation>
    </message>
    <message>
        <source>Do you want to install this update? You may be prompted to save any open books.</source>
        <translation>¿Desea instalar esta actualización? Puede que se le pida guardar los libros abiertos.</translation>
    </message>
</context>
<context>
    <name>Vellor::Validator::FixedLayoutBookValidator</name>
    <message>
        <source>Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.</source>
        <translation>No se encontró la página enfrentada o doble correspondiente. [ %1 ] vuelve a ser página simple.</translation>
    </message>
    <message>
        <source>The page image %1 is empty or cannot be read</source>
        <translation>La imagen de página %1 está vacía o no se puede leer</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>Doble página - izquierda</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>Doble página - derecha</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>Página enfrentada izquierda</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>Página enfrentada derecha</translation>
    </message>
    <message>
        <source>%1, Blank Page</source>
        <translation>%1, página en blanco</translation>
    </message>
</context>
<context>
    <name>Vellor::Validator::FixedLayoutPageValidator</name>
    <message>
        <source>Validation timed out</source>
        <translation>Se agotó el tiempo de validación</translation>
    </message>
    <message>
        <source>The page could not be loaded for validation</source>
        <translation>No se ha podido cargar la página para validarla</translation>
    </message>
</context>
<context>
    <name>Vellor::Voravaziz::VoravazizBuilder</name>
    <message>
        <source>TZ7 Built Successfully.</source>
        <translation>TZ7 generado correctamente.</translation>
    </message>
    <message>
        <source>Building TZ7 Failed.</source>
        <translation>Error al generar el TZ7.</translation>
    </message>
    <message>
        <source>The converter %1 could not be started (%2). Install it beside %3 or in a folder on the search path (PATH).</source>
        <translation>No se ha podido iniciar el conversor %1 (%2). Instálelo junto a %3 o en una carpeta de la ruta de búsqueda (PATH).</translation>
    </message>
    <message>
        <source>The converter stopped abnormally (%1).</source>
        <translation>El conversor se detuvo de forma anómala (%1).</translation>
    </message>
    <message>
        <source>The converter ended with exit code %1.</source>
        <translation>El conversor terminó con el código de salida %1.</translation>
    </message>
    <message>
        <source>The converter wrote no book at %1.</source>
        <translation>El conversor no escribió ningún libro en %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save file at the specified location. Saved to %1</source>
        <translation>No se ha podido guardar el archivo en la ubicación indicada. Se ha guardado en %1</translation>
    </message>
    <message>
        <source>The book was exported to %1</source>
        <translation>El libro se ha exportado a %1</translation>
    </message>
    <message>
        <source>The book was not built: its file name %1 is %2 bytes long, more than the %3 bytes a file name can have.</source>
        <translation>El libro no se ha generado: su nombre de archivo %1 tiene %2 bytes, más que los %3 bytes que puede tener un nombre de archivo.</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, is a folder. It was left as it is; move or rename it and build again.</source>
        <translation>El libro no se ha generado: %1, donde va el libro generado, es una carpeta. Se ha dejado tal como está; muévala o cámbiele el nombre y vuelva a generar.</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, is not a file. It was left as it is; move or rename it and build again.</source>
        <translation>El libro no se ha generado: %1, donde va el libro generado, no es un archivo. Se ha dejado tal como está; muévalo o cámbiele el nombre y vuelva a generar.</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, leads outside the book folder (%2).</source>
        <translation>El libro no se ha generado: %1, donde va el libro generado, lleva fuera de la carpeta del libro (%2).</translation>
    </message>
    <message>
        <source>no free name</source>
        <translation>no queda ningún nombre libre</translation>
    </message>
    <message>
        <source>The book was not built: no scratch file could be made in %1 (%2).</source>
        <translation>El libro no se ha generado: no se pudo crear ningún archivo temporal en %1 (%2).</translation>
    </message>
    <message>
        <source>The built book could not be put in place at %1 (%2).</source>
        <translation>No se pudo colocar el libro generado en %1 (%2).</translation>
    </message>
    <message>
        <source>Output: %1</source>
        <translation>Salida: %1</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenido</translation>
    </message>
    <message>
        <source>Open an existing Book</source>
        <translation>Abrir un libro existente</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Crear un libro nuevo</translation>
    </message>
</context>
<context>
    <name>Zeno</name>
    <message>
        <source>Internal Error: %1</source>
        <translation>Error interno: %1</translation>
    </message>
    <message>
        <source>Error: Source Not Found in %1</source>
        <translation>Error: no se encuentra el origen en %1</translation>
    </message>
    <message>
        <source>Error: Source not found!</source>
        <translation>Error: ¡no se encuentra el origen!</translation>
    </message>
</context>
<context>
    <name>ZenoImporter</name>
    <message>
        <source>Opening Zeno: </source>
        <translation>Abriendo Zeno: </translation>
    </message>
    <message>
        <source>Zeno Opened: %1</source>
        <translation>Zeno abierto: %1</translation>
    </message>
</context>
</TS>
