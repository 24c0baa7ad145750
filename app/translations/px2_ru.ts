<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Panelora</source>
        <translation>О программе Panelora</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>From revision:</source>
        <translation>Ревизия:</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Версия: </translation>
    </message>
    <message>
        <source>From revision: </source>
        <translation>Ревизия: </translation>
    </message>
</context>
<context>
    <name>BookController</name>
    <message>
        <source>The book has been modified.</source>
        <translation>Книга была изменена.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>The book could not be saved. Your changes are kept in the editor; check that the book folder %1 can be written and save again.</source>
        <translation>Не удалось сохранить книгу. Изменения остаются в редакторе; проверьте, что в папку книги %1 можно записывать, и сохраните ещё раз.</translation>
    </message>
    <message>
        <source>Export As TZ7</source>
        <translation>Экспорт в TZ7</translation>
    </message>
    <message>
        <source>Ebooks (*.zeno)</source>
        <translation>Электронные книги (*.zeno)</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Validating Book ...</source>
        <translation>Проверка книги ...</translation>
    </message>
    <message>
        <source>The book could not be saved, so it was not built.</source>
        <translation>Не удалось сохранить книгу, поэтому она не собрана.</translation>
    </message>
    <message>
        <source>Please Wait.. Generating Book..</source>
        <translation>Подождите... Идёт сборка книги...</translation>
    </message>
    <message>
        <source>Cover image could not be scaled or copied!</source>
        <translation>Не удалось масштабировать или скопировать изображение обложки!</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>Открыть книгу</translation>
    </message>
    <message>
        <source>Opening %1 ...</source>
        <translation>Открытие %1 ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Unsupported characters in path. Book may not get generated</source>
        <translation>Неподдерживаемые символы в пути. Книга может не собраться</translation>
    </message>
    <message>
        <source>Unknown book type. Do you want to open this book as a COMIC?</source>
        <translation>Неизвестный тип книги. Открыть эту книгу как КОМИКС?</translation>
    </message>
    <message>
        <source>Could not open Book %1.</source>
        <translation>Не удалось открыть книгу %1.</translation>
    </message>
    <message>
        <source>OPF Files (*.opf *.epub *.zeno)</source>
        <translation>Файлы OPF (*.opf *.epub *.zeno)</translation>
    </message>
    <message numerus="yes">
        <source>Validation found %n finding(s):</source>
        <translation>
            <numerusform>Проверка нашла %n замечание:</numerusform>
            <numerusform>Проверка нашла %n замечания:</numerusform>
            <numerusform>Проверка нашла %n замечаний:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The book %1 is open in another copy of PX2 (process %2 on %3). Close it there, then open it here.</source>
        <translation>Книга %1 открыта в другой копии PX2 (процесс %2 на %3). Закройте её там, а затем откройте здесь.</translation>
    </message>
    <message>
        <source>The book&apos;s package %1 was changed on disk since it was opened, by another program or another copy of PX2.</source>
        <translation>Пакет %1 книги был изменён на диске после открытия другой программой или другой копией PX2.</translation>
    </message>
    <message>
        <source>Save anyway and write over it? What the other program saved there is lost.</source>
        <translation>Всё равно сохранить и перезаписать его? То, что там сохранила другая программа, будет потеряно.</translation>
    </message>
    <message>
        <source>The book %1 cannot be marked as open in PX2: %2 is not a mark of PX2 that this user can use (it is a link, a folder, a special file or another user&apos;s unreadable file). If no other copy of PX2 has the book open, remove it, then open the book.</source>
        <translation>Книгу %1 нельзя отметить в PX2 как открытую: %2 — не отметка PX2, которую может использовать этот пользователь (это ссылка, папка, специальный файл или нечитаемый файл другого пользователя). Если книга не открыта в другой копии PX2, удалите его, а затем откройте книгу.</translation>
    </message>
    <message>
        <source>These files of the book were changed on disk since it was opened, by another program or another copy of PX2:
%1</source>
        <translation>Эти файлы книги были изменены на диске после открытия другой программой или другой копией PX2:
%1</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, is a link that leads outside the book folder %2; remove the link and build again.</source>
        <translation>Книга не собрана: %1, куда помещается собранная книга, — это ссылка, ведущая за пределы папки книги %2; удалите ссылку и соберите снова.</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, lies outside the book folder %2.</source>
        <translation>Книга не собрана: %1, куда помещается собранная книга, находится за пределами папки книги %2.</translation>
    </message>
    <message>
        <source>These style sheets were changed on disk since the CSS editor read or saved them, by another program or another copy of PX2:
%1</source>
        <translation>Эти таблицы стилей были изменены на диске другой программой или другой копией PX2 после того, как редактор CSS прочитал или сохранил их:
%1</translation>
    </message>
</context>
<context>
    <name>BookManagerDock</name>
    <message>
        <source>Add Pages</source>
        <translation>Добавить страницы</translation>
    </message>
    <message>
        <source>Adding Pages ...</source>
        <translation>Добавление страниц ...</translation>
    </message>
    <message>
        <source>Importing image %1 ...</source>
        <translation>Импорт изображения %1 ...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while ...</source>
        <translation>Импорт изображений из %1 &lt;br/&gt; Подождите, это может занять некоторое время ...</translation>
    </message>
    <message>
        <source>Error importing PDF %1</source>
        <translation>Ошибка импорта PDF %1</translation>
    </message>
    <message>
        <source>Error importing TIFF %1</source>
        <translation>Ошибка импорта TIFF %1</translation>
    </message>
    <message>
        <source>Good job importing pages!</source>
        <translation>Отлично, страницы импортированы!</translation>
    </message>
    <message>
        <source>Now start creating Double Page Spread or Facing Pages by visiting Page Settings.</source>
        <translation>Теперь создайте в параметрах страницы сплошные развороты или развороты из двух отдельных страниц.</translation>
    </message>
    <message>
        <source>Now start creating Vellor Panel View. You can create Panels by right clicking in design window</source>
        <translation>Теперь создайте вид панелей Vellor. Панели создаются щелчком правой кнопкой мыши в окне дизайна</translation>
    </message>
    <message>
        <source>Book Manager</source>
        <translation>Менеджер книги</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Добавить страницу</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Удалить страницу</translation>
    </message>
    <message>
        <source>Ctrl+Backspace</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Backspace</translation>
    </message>
    <message>
        <source>Book Settings</source>
        <translation>Параметры книги</translation>
    </message>
    <message>
        <source>Book Setting</source>
        <translation>Параметр книги</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>Параметры страницы</translation>
    </message>
    <message>
        <source>Page Setting</source>
        <translation>Параметр страницы</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Книга</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Icon View</source>
        <translation>Значки</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Add Custom Pages</source>
        <translation>Добавить свои страницы</translation>
    </message>
    <message>
        <source>Add Blank Page</source>
        <translation>Добавить пустую страницу</translation>
    </message>
    <message>
        <source>Ctrl+Shift+B</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+B</translation>
    </message>
    <message>
        <source>MetaData</source>
        <translation>Метаданные</translation>
    </message>
    <message>
        <source>MetaData Settings</source>
        <translation>Параметры метаданных</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Параметры обнаружения панелей</translation>
    </message>
    <message>
        <source>Double Page Spread</source>
        <translation>Разворот</translation>
    </message>
    <message>
        <source>Set DPS</source>
        <translation>Сделать разворотом</translation>
    </message>
    <message>
        <source>Facing Pages</source>
        <translation>Соседние страницы</translation>
    </message>
    <message>
        <source>Set Facing Pages</source>
        <translation>Сделать соседними страницами</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Set All Double Page Spread</source>
        <translation>Сделать все разворотами</translation>
    </message>
    <message>
        <source>Set All Facing Pages</source>
        <translation>Сделать все соседними страницами</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Сбросить все</translation>
    </message>
    <message>
        <source>Adding Pages...</source>
        <translation>Добавление страниц...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Table of Contents</source>
        <translation>Оглавление</translation>
    </message>
    <message>
        <source>Cover image could not be copied!</source>
        <translation>Не удалось скопировать изображение обложки!</translation>
    </message>
    <message>
        <source>Table of contents page could not be copied!</source>
        <translation>Не удалось скопировать страницу оглавления!</translation>
    </message>
    <message>
        <source>Table of Contents is not created by %1. This will override any changes you make. Do you want to continue ?</source>
        <translation>Оглавление создано не в %1. Все ваши изменения будут перезаписаны. Продолжить?</translation>
    </message>
    <message>
        <source>These images could not be written into the book (is the disk full?), so their pages were not added:
%1</source>
        <translation>Эти изображения не удалось записать в книгу (диск заполнен?), поэтому их страницы не добавлены:
%1</translation>
    </message>
    <message>
        <source>The names of these images are too long for the file system of the book folder, so their pages were not added (rename the images, shorter, and add them again):
%1</source>
        <translation>Имена этих изображений слишком длинны для файловой системы папки книги, поэтому их страницы не добавлены (переименуйте изображения короче и добавьте их снова):
%1</translation>
    </message>
</context>
<context>
    <name>BookMetadata</name>
    <message>
        <source>Comic Book</source>
        <translation>Комикс</translation>
    </message>
    <message>
        <source>Childrens Book</source>
        <translation>Детская книга</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Книга</translation>
    </message>
</context>
<context>
    <name>BookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Метаданные и настройки</translation>
    </message>
    <message>
        <source>Changing the mode may degrade the images. Do you want to continue?</source>
        <translation>Смена режима может ухудшить качество изображений. Продолжить?</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Панели</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Метаданные</translation>
    </message>
</context>
<context>
    <name>BookPath</name>
    <message>
        <source>Refused to change %1: it lies outside the book folder %2, or a link leads there</source>
        <translation>Изменение %1 отклонено: файл находится вне папки книги %2 или ссылка ведёт туда</translation>
    </message>
</context>
<context>
    <name>CSSEditingDialog</name>
    <message>
        <source>CSS Editor</source>
        <translation>Редактор CSS</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Сохранить все</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>These style sheets could not be saved; your edits are still here:
%1</source>
        <translation>Не удалось сохранить эти таблицы стилей; ваши изменения по-прежнему здесь:
%1</translation>
    </message>
</context>
<context>
    <name>ComicDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>DetectPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Автоматически обнаружить панели</translation>
    </message>
    <message>
        <source>Auto Detect Panes</source>
        <translation>Автоматически обнаружить панели</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>NextPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Следующая панель</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Следующая панель</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Предыдущая панель</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Предыдущая панель</translation>
    </message>
    <message>
        <source>PaneDetectionSettings</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Параметры обнаружения панелей</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Параметры обнаружения панелей</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>SortPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Упорядочить панели</translation>
    </message>
    <message>
        <source>Sort Panels</source>
        <translation>Упорядочить панели</translation>
    </message>
    <message>
        <source>DragTapTarget</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Перетащить зону касания</translation>
    </message>
    <message>
        <source>Drag Tap Target</source>
        <translation>Перетащить зону касания</translation>
    </message>
    <message>
        <source>PanelViewAutoAdjust</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Автоподстройка вида панелей</translation>
    </message>
    <message>
        <source>Panel View Auto Adjust</source>
        <translation>Автоподстройка вида панелей</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>Показать/скрыть свойства</translation>
    </message>
    <message>
        <source>Edit Panel</source>
        <translation>Изменить панель</translation>
    </message>
    <message>
        <source>Set Magnification Factor</source>
        <translation>Задать коэффициент увеличения</translation>
    </message>
    <message>
        <source>Show Panel</source>
        <translation>Показать панель</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Изменить CSS</translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+H</translation>
    </message>
    <message>
        <source>Comic Toolbar</source>
        <translation>Панель инструментов комикса</translation>
    </message>
    <message>
        <source>This page was not created using %1, so doing Panel Detection will lose all information except the image.</source>
        <translation>Эта страница создана не в %1, поэтому при обнаружении панелей будет потеряно всё, кроме изображения.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Panel detection has already been done on this page.</source>
        <translation>Обнаружение панелей на этой странице уже выполнено.</translation>
    </message>
    <message>
        <source>Do you want discard all these?</source>
        <translation>Отменить всё это?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Обнаружение панелей...</translation>
    </message>
</context>
<context>
    <name>ComicImporterDialog</name>
    <message>
        <source>Import Comic</source>
        <translation>Импорт комикса</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Новая страница</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Удалить страницу</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>ConsoleDock</name>
    <message>
        <source>Console</source>
        <translation>Консоль</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmationBox</name>
    <message>
        <source>Delete Confirmation</source>
        <translation>Подтверждение удаления</translation>
    </message>
    <message>
        <source>Are you sure you want to remove ?</source>
        <translation>Действительно удалить?</translation>
    </message>
    <message>
        <source>Delete File Permanently</source>
        <translation>Удалить файл навсегда</translation>
    </message>
</context>
<context>
    <name>DontShowAgainDialog</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Больше не показывать</translation>
    </message>
</context>
<context>
    <name>EPub</name>
    <message>
        <source>Unable to open container.xml</source>
        <translation>Не удаётся открыть container.xml</translation>
    </message>
    <message>
        <source>OPF file NOT found in %1</source>
        <translation>Файл OPF НЕ найден в %1</translation>
    </message>
</context>
<context>
    <name>EPubImporter</name>
    <message>
        <source>Unable to open epub file.%1</source>
        <translation>Не удаётся открыть файл EPUB.%1</translation>
    </message>
    <message>
        <source>Files successfuly extracted to %1</source>
        <translation>Файлы успешно извлечены в %1</translation>
    </message>
</context>
<context>
    <name>FileBrowserTree</name>
    <message>
        <source>Book</source>
        <translation>Книга</translation>
    </message>
</context>
<context>
    <name>FileSelectWidget</name>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
</context>
<context>
    <name>FixedLayoutBookOPFValidator</name>
    <message>
        <source>Warning: %1 not found!</source>
        <translation>Предупреждение: %1 не найден!</translation>
    </message>
    <message>
        <source>%1 is set to %2</source>
        <translation>%1 имеет значение %2</translation>
    </message>
    <message>
        <source>Error: %1 not found!</source>
        <translation>Ошибка: %1 не найден!</translation>
    </message>
    <message>
        <source>Error: Not a Fixed Layout Book</source>
        <translation>Ошибка: это не книга с фиксированной вёрсткой</translation>
    </message>
</context>
<context>
    <name>FontManagerDockWidget</name>
    <message>
        <source>Font Manager</source>
        <translation>Менеджер шрифтов</translation>
    </message>
    <message>
        <source>Font face</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Fallback Font</source>
        <translation>Запасной шрифт</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Refresh list of fonts embedded in the book</source>
        <translation>Обновить список шрифтов, встроенных в книгу</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Применить изменения</translation>
    </message>
    <message>
        <source>Font Manager Controls</source>
        <translation>Элементы управления менеджера шрифтов</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Без изменений</translation>
    </message>
    <message>
        <source>Trying to add invalid font file %1</source>
        <translation>Попытка добавить недопустимый файл шрифта %1</translation>
    </message>
    <message>
        <source>Refreshing list of fonts ...</source>
        <translation>Обновление списка шрифтов ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The page %1 did not finish loading; fonts it uses may be missing from the font list</source>
        <translation>Страница %1 не загрузилась до конца; используемых ею шрифтов может не быть в списке</translation>
    </message>
    <message>
        <source>ERROR: The package document could not be saved</source>
        <translation>ОШИБКА: не удалось сохранить документ пакета</translation>
    </message>
    <message>
        <source>ERROR: The style sheet %1 could not be rewritten; it keeps its old text</source>
        <translation>ОШИБКА: не удалось перезаписать таблицу стилей %1; она сохраняет прежний текст</translation>
    </message>
</context>
<context>
    <name>FontSizeController</name>
    <message>
        <source>Font Size (px)</source>
        <translation>Размер шрифта (px)</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Увеличить шрифт</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Уменьшить шрифт</translation>
    </message>
</context>
<context>
    <name>ImageManager</name>
    <message>
        <source>Select an image and click on replace button to replace</source>
        <translation>Выберите изображение и нажмите кнопку замены, чтобы заменить его</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Заменить изображение</translation>
    </message>
</context>
<context>
    <name>ImageManagerDock</name>
    <message>
        <source>Images (*.%1)</source>
        <translation>Изображения (*.%1)</translation>
    </message>
    <message>
        <source>Choose Image to Replace</source>
        <translation>Выберите изображение для замены</translation>
    </message>
    <message>
        <source>This image has different aspect ratio than that of the original image. It may cause problems. Do you still want to continue ?</source>
        <translation>Пропорции этого изображения отличаются от исходного. Это может вызвать проблемы. Всё равно продолжить?</translation>
    </message>
    <message>
        <source>Can not copy selected file to new location. Image replace failed.</source>
        <translation>Не удаётся скопировать выбранный файл в новое место. Замена изображения не выполнена.</translation>
    </message>
    <message>
        <source>Image Manager</source>
        <translation>Менеджер изображений</translation>
    </message>
    <message>
        <source>Select an image and click on replace button to replace</source>
        <translation>Выберите изображение и нажмите кнопку замены, чтобы заменить его</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Заменить изображение</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</source>
        <translation>Изображения (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Изображения (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
</context>
<context>
    <name>KidsBookDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>ToggleTapTargetVisibility</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Показывать или скрывать зону касания при увеличении</translation>
    </message>
    <message>
        <source>Toggle tap target visibility when magnified</source>
        <translation>Показывать или скрывать зону касания при увеличении</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Изменить CSS</translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+H</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>Показать/скрыть свойства</translation>
    </message>
    <message>
        <source>baseTextToPopup</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Превратить текст во всплывающее окно</translation>
    </message>
    <message>
        <source>Convert text to popup</source>
        <translation>Превратить текст во всплывающее окно</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Kid&apos;s Book Toolbar</source>
        <translation>Панель инструментов детской книги</translation>
    </message>
</context>
<context>
    <name>MagFactorDialog</name>
    <message>
        <source>Set Magnification</source>
        <translation>Задать увеличение</translation>
    </message>
    <message>
        <source>Pane Magnification Level</source>
        <translation>Уровень увеличения панели</translation>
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
        <translation>Русский</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>&amp;Сборка</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Добро пожаловать</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Дизайн</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Close Book</source>
        <translation>Закрыть книгу</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Открыть ...</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Отправить отзыв</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Панели инструментов</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Консоль</translation>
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
        <translation>Просмотр HTML</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Comics</source>
        <translation>Комиксы</translation>
    </message>
    <message>
        <source>Device Mode</source>
        <translation>Режим устройства</translation>
    </message>
    <message>
        <source>File Toolbar</source>
        <translation>Панель инструментов «Файл»</translation>
    </message>
    <message>
        <source>View Toolbar</source>
        <translation>Панель инструментов «Вид»</translation>
    </message>
    <message>
        <source>New Book...</source>
        <translation>Новая книга...</translation>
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
        <translation>Экспорт в книгу TZ7</translation>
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
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Build and Preview</source>
        <translation>Собрать и просмотреть</translation>
    </message>
    <message>
        <source>Build &amp; Preview</source>
        <translation>Собрать и просмотреть</translation>
    </message>
    <message>
        <source>F5</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>F5</translation>
    </message>
    <message>
        <source>Book Manager</source>
        <translation>Менеджер книги</translation>
    </message>
    <message>
        <source>Toggle Book Manager</source>
        <translation>Показать/скрыть менеджер книги</translation>
    </message>
    <message>
        <source>Toggle Console</source>
        <translation>Показать/скрыть консоль</translation>
    </message>
    <message>
        <source>Html View</source>
        <translation>Вид HTML</translation>
    </message>
    <message>
        <source>Show/Hide Html View</source>
        <translation>Показать/скрыть вид HTML</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Show/Hide Preview</source>
        <translation>Показать/скрыть просмотр</translation>
    </message>
    <message>
        <source>viewPortrait</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Книжная ориентация</translation>
    </message>
    <message>
        <source>Portrait View</source>
        <translation>Книжная ориентация</translation>
    </message>
    <message>
        <source>viewLandscape</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Альбомная ориентация</translation>
    </message>
    <message>
        <source>Landscape View</source>
        <translation>Альбомная ориентация</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Предыдущая панель</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Предыдущая панель</translation>
    </message>
    <message>
        <source>Ctrl+Left</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Left</translation>
    </message>
    <message>
        <source>NextPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Следующая панель</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Следующая панель</translation>
    </message>
    <message>
        <source>Ctrl+Right</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Right</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Параметры обнаружения панелей</translation>
    </message>
    <message>
        <source>Detect Vellor Panels in all Pages</source>
        <translation>Обнаружить панели Vellor на всех страницах</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>Add Embedded Font</source>
        <translation>Добавить встроенный шрифт</translation>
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
        <translation>О программе Panelora</translation>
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
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>This feature is yet to be implemented</source>
        <translation>Эта функция пока не реализована</translation>
    </message>
    <message>
        <source>Detecting panels will remove all existing Vellor Panels across the book. Do you wish to proceed?</source>
        <translation>Обнаружение панелей удалит все существующие панели Vellor во всей книге. Продолжить?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Обнаружение панелей...</translation>
    </message>
    <message>
        <source>%1 - %2 Feedback</source>
        <translation>%1 — отзыв о %2</translation>
    </message>
    <message>
        <source>Creator : %1 

 &lt;&lt;Incase of reporting an issue, Please add steps on how to reproduce them. Attaching Logs [ found @ %2] and screenshots would be alot helpful.&gt;&gt;</source>
        <translation>Автор: %1 

 &lt;&lt;Сообщая о проблеме, опишите, как её воспроизвести. Журналы [ находятся в %2 ] и снимки экрана очень помогут.&gt;&gt;</translation>
    </message>
    <message>
        <source>Font Files (*.ttf *.otf);;All Files (*)</source>
        <translation>Файлы шрифтов (*.ttf *.otf);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The user guide %1 is not installed with this copy of PX2.</source>
        <translation>Руководство пользователя %1 не установлено вместе с этой копией PX2.</translation>
    </message>
    <message>
        <source>The user guide %1 could not be opened: no program on this computer opens PDF files.</source>
        <translation>Не удалось открыть руководство пользователя %1: на этом компьютере нет программы, открывающей файлы PDF.</translation>
    </message>
</context>
<context>
    <name>MangaDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Manga Toolbar</source>
        <translation>Панель инструментов манги</translation>
    </message>
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>Metadata and Cover Image</source>
        <translation>Метаданные и обложка</translation>
    </message>
    <message>
        <source>Title *</source>
        <translation>Название *</translation>
    </message>
    <message>
        <source>Author *</source>
        <translation>Автор *</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Издатель</translation>
    </message>
    <message>
        <source>Cover Image *</source>
        <translation>Обложка *</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Where would you like to save your new book?</source>
        <translation>Где сохранить новую книгу?</translation>
    </message>
    <message>
        <source>Location *</source>
        <translation>Расположение *</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Дополнительные настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>HTML TOC</source>
        <translation>HTML-оглавление</translation>
    </message>
    <message>
        <source>Vellor Panels</source>
        <translation>Панели Vellor</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Толщина рамки</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Цвет рамки</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Virtual Panels</source>
        <translation>Виртуальные панели</translation>
    </message>
    <message>
        <source>Virtual Panel Movement</source>
        <translation>Перемещение виртуальных панелей</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>По горизонтали</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>По вертикали</translation>
    </message>
    <message>
        <source>The folder specified is not empty!</source>
        <translation>Указанная папка не пуста!</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Создание новой книги</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Метаданные и настройки</translation>
    </message>
    <message>
        <source>Unknown error while setting folder path : %1</source>
        <translation>Неизвестная ошибка при задании пути к папке: %1</translation>
    </message>
    <message>
        <source>Permissions denied to access %1</source>
        <translation>Нет прав доступа к %1</translation>
    </message>
    <message>
        <source>Unsupported characters in path. Book may not get generated</source>
        <translation>Путь содержит неподдерживаемые символы. Книга может не создаться</translation>
    </message>
    <message>
        <source>%1 should exist</source>
        <translation>Путь %1 должен существовать</translation>
    </message>
    <message>
        <source>Invalid color!</source>
        <translation>Недопустимый цвет!</translation>
    </message>
    <message>
        <source>Please specify a cover image</source>
        <translation>Укажите изображение обложки</translation>
    </message>
    <message>
        <source>Author is mandatory!</source>
        <translation>Поле «Автор» обязательно!</translation>
    </message>
    <message>
        <source>Title is mandatory!</source>
        <translation>Поле «Название» обязательно!</translation>
    </message>
    <message>
        <source>Choose Cover image</source>
        <translation>Выбор обложки</translation>
    </message>
    <message>
        <source>Choose HTML TOC</source>
        <translation>Выбор HTML-оглавления</translation>
    </message>
    <message>
        <source>Select Folder for Comic</source>
        <translation>Выбор папки для комикса</translation>
    </message>
    <message>
        <source>WARNING : Border Styles will work only with pages created with %1</source>
        <translation>ВНИМАНИЕ: стили рамок действуют только для страниц, созданных в %1</translation>
    </message>
    <message>
        <source>Cover Image is mandatory. You can change the cover image later if you prefer.</source>
        <translation>Обложка обязательна. При желании её можно изменить позже.</translation>
    </message>
    <message>
        <source>The folder name %1 is longer than %2 bytes; no such folder can be made.</source>
        <translation>Имя папки %1 длиннее %2 байт; такую папку создать нельзя.</translation>
    </message>
    <message>
        <source>The title is too long to name the book&apos;s folder and file: shorten it to at most %1 bytes (it has %2).</source>
        <translation>Название слишком длинное для имени папки и файла книги: сократите его до %1 байт (сейчас %2).</translation>
    </message>
</context>
<context>
    <name>NcxDocument</name>
    <message>
        <source>The table of contents %1 is larger than %2 MB, more than that of a book may be: it is neither read nor written.</source>
        <translation>Оглавление %1 больше %2 МБ — больше, чем может быть оглавление книги: оно не читается и не записывается.</translation>
    </message>
    <message>
        <source>The table of contents %1 has an element with more than %2 attributes, more than the table of contents of a book may have: it is neither read nor written.</source>
        <translation>Оглавление %1 содержит элемент с более чем %2 атрибутами — больше, чем может быть у оглавления книги: оно не читается и не записывается.</translation>
    </message>
</context>
<context>
    <name>NewBookWizard</name>
    <message>
        <source>Go Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>Начать добавление страниц</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel ?</source>
        <translation>Вы действительно хотите отменить?</translation>
    </message>
</context>
<context>
    <name>OPFDocument</name>
    <message>
        <source>OPF parse error: %1 on line %2 at column %3</source>
        <translation>Ошибка разбора OPF: %1 в строке %2, столбце %3</translation>
    </message>
    <message>
        <source>The package %1 is larger than %2 MB, more than the package of a book may be: it is not opened.</source>
        <translation>Пакет %1 больше %2 МБ — больше, чем может быть пакет книги: он не открывается.</translation>
    </message>
    <message>
        <source>The package %1 has an element with more than %2 attributes, more than the package of a book may have: it is not opened.</source>
        <translation>Пакет %1 содержит элемент с более чем %2 атрибутами — больше, чем может быть у пакета книги: он не открывается.</translation>
    </message>
</context>
<context>
    <name>OpenBookThread</name>
    <message>
        <source>Could not open Book %1. Valid OPF not found.</source>
        <translation>Не удалось открыть книгу %1. Допустимый OPF не найден.</translation>
    </message>
    <message>
        <source>%1 was unpacked into %2; changes are saved there, not in the book file.</source>
        <translation>%1 распакован в %2; изменения сохраняются там, а не в файле книги.</translation>
    </message>
    <message>
        <source>An earlier unpacked copy of this book is in %1; to go on with the changes made there, open %2.</source>
        <translation>Ранее распакованная копия этой книги находится в %1; чтобы продолжить работу с внесёнными там изменениями, откройте %2.</translation>
    </message>
    <message>
        <source>Could not open Book %1: there is not enough memory.</source>
        <translation>Не удалось открыть книгу %1: недостаточно памяти.</translation>
    </message>
    <message>
        <source>Could not open Book %1: an unexpected error stopped the open.</source>
        <translation>Не удалось открыть книгу %1: непредвиденная ошибка прервала открытие.</translation>
    </message>
</context>
<context>
    <name>PageToolbar</name>
    <message>
        <source>Page Toolbar</source>
        <translation>Панель инструментов страницы</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Page Property</source>
        <translation>Свойство страницы</translation>
    </message>
    <message>
        <source>Edit to change page order</source>
        <translation>Измените, чтобы поменять порядок страниц</translation>
    </message>
    <message>
        <source>Edit to change page name in NCX</source>
        <translation>Измените, чтобы поменять имя страницы в NCX</translation>
    </message>
    <message>
        <source>Select to change page properties in Spine</source>
        <translation>Выберите, чтобы поменять свойства страницы в порядке чтения</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Обычная страница</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>Соседняя страница слева</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>Соседняя страница справа</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>Разворот — левая</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>Разворот — правая</translation>
    </message>
</context>
<context>
    <name>PaneDetectionSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Override Book level setting</source>
        <translation>Заменить параметр книги</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Цвет фона:</translation>
    </message>
    <message>
        <source>Exclude from Panel Detection</source>
        <translation>Исключить из обнаружения панелей</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>Левое поле:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Right Margin</source>
        <translation>Правое поле</translation>
    </message>
    <message>
        <source>Top Margin</source>
        <translation>Верхнее поле</translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation>Нижнее поле</translation>
    </message>
    <message>
        <source>Merge Overlapping  Rectangles</source>
        <translation>Объединять перекрывающиеся прямоугольники</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Страница:</translation>
    </message>
</context>
<context>
    <name>PanelManagerDock</name>
    <message>
        <source>Panel Manager</source>
        <translation>Менеджер панелей</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Удалить панель</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Удалить все панели</translation>
    </message>
    <message>
        <source>Panel Manager Controls</source>
        <translation>Элементы управления менеджера панелей</translation>
    </message>
</context>
<context>
    <name>PanelManagerTree</name>
    <message>
        <source>Delete Panel View and Text</source>
        <translation>Удалить вид панели и текст</translation>
    </message>
    <message>
        <source>Panel Number :</source>
        <translation>Номер панели: </translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Удалить панель</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the panes?</source>
        <translation>Действительно удалить все панели?</translation>
    </message>
    <message>
        <source>Delete All Panes</source>
        <translation>Удалить все панели</translation>
    </message>
</context>
<context>
    <name>PanelSelectionPage</name>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>На каком языке ваша книга?</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Выберите язык книги</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Китайский</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Portugese</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Африкаанс</translation>
    </message>
    <message>
        <source>Alsatian</source>
        <translation>Эльзасский</translation>
    </message>
    <message>
        <source>Bokmål Norwegian</source>
        <translation>Норвежский (букмол)</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Бретонский</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>Корнский</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Корсиканский</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Датский</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Нидерландский</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Финский</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Фризский</translation>
    </message>
    <message>
        <source>Northern Frisian</source>
        <translation>Северофризский</translation>
    </message>
    <message>
        <source>Eastern Frisian</source>
        <translation>Восточнофризский</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Ирландский</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Люксембургский</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Мэнский</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Норвежский</translation>
    </message>
    <message>
        <source>Nynorsk Norwegian</source>
        <translation>Норвежский (нюнорск)</translation>
    </message>
    <message>
        <source>Provençal</source>
        <translation>Провансальский</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>Романшский</translation>
    </message>
    <message>
        <source>Scots</source>
        <translation>Шотландский (скотс)</translation>
    </message>
    <message>
        <source>Scottish Gaelic</source>
        <translation>Шотландский гэльский</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Шведский</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Исландский</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Валлийский</translation>
    </message>
    <message>
        <source>Would you like to create Vellor Panel View ?</source>
        <translation>Создать вид панелей Vellor?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>(Recommended) </source>
        <translation>(Рекомендуется) </translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>What is the orientation of your book ?</source>
        <translation>Какая ориентация у вашей книги?</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Без блокировки</translation>
    </message>
    <message>
        <source>What is the page turn direction of your book ?</source>
        <translation>В каком направлении листаются страницы книги?</translation>
    </message>
    <message>
        <source>Left-to-Right</source>
        <translation>Слева направо</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>Справа налево</translation>
    </message>
    <message>
        <source>What is the canvas size of your book (original resolution) ?</source>
        <translation>Каков размер холста вашей книги (исходное разрешение)?</translation>
    </message>
    <message>
        <source>w:</source>
        <translation>ш:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>h:</source>
        <translation>в:</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Создание новой книги</translation>
    </message>
    <message>
        <source>Panel Selection</source>
        <translation>Выбор панелей</translation>
    </message>
    <message>
        <source>Panelora will use language of your book to recommend various book settings</source>
        <translation>Panelora использует язык книги, чтобы рекомендовать различные настройки книги</translation>
    </message>
    <message>
        <source>For page turn direction, select Left-to-Right or Right-to-Left based on the page turn used for language of your book</source>
        <translation>Выберите «Слева направо» или «Справа налево» в зависимости от того, как листают книги на языке вашей книги</translation>
    </message>
    <message>
        <source>Original resolution size reflects the full dimensions of the image. The default values are width: 800 px, height: 1280 px. &lt;br/&gt;The maximum value permitted for either setting is 1280 px. If the image dimensions are wider or taller than 1280 px, please enter scaled down values in correct aspect ratio of your images. Vellor will maintain aspect ratio for your book based on values you enter.</source>
        <translation>Исходное разрешение — это полные размеры изображения. Значения по умолчанию: ширина 800 px, высота 1280 px. &lt;br/&gt;Максимально допустимое значение для каждого параметра — 1280 px. Если изображения шире или выше 1280 px, введите уменьшенные значения с правильным соотношением сторон ваших изображений. Vellor сохранит соотношение сторон книги по введённым значениям.</translation>
    </message>
    <message>
        <source>%1 to %2 px</source>
        <translation>От %1 до %2 px</translation>
    </message>
    <message>
        <source>Width and height are %1 to %2 px: %3 px became %4 px.</source>
        <translation>Ширина и высота — от %1 до %2 px: %3 px заменено на %4 px.</translation>
    </message>
</context>
<context>
    <name>PanelToolBar</name>
    <message>
        <source>Panel View:</source>
        <translation>Вид панели:</translation>
    </message>
    <message>
        <source>Active Area:</source>
        <translation>Активная область:</translation>
    </message>
    <message>
        <source>Panel Toolbar</source>
        <translation>Панель инструментов панелей</translation>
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
        <translation>ширина (px):</translation>
    </message>
    <message>
        <source>height (px) :</source>
        <translation>высота (px):</translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Свойство</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Новый класс</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Новый стиль</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Deletes Current Item</source>
        <translation>Удаляет текущий элемент</translation>
    </message>
    <message>
        <source>Properties Toolbar</source>
        <translation>Панель инструментов свойств</translation>
    </message>
</context>
<context>
    <name>PropertiesTree</name>
    <message>
        <source>Classes</source>
        <translation>Классы</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Стили</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Новый класс</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Новый стиль</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
</context>
<context>
    <name>QFileUtils</name>
    <message>
        <source>Error: %1 could not be unpacked: no new folder could be made beside it.</source>
        <translation>Ошибка: не удалось распаковать %1: рядом не удалось создать новую папку.</translation>
    </message>
    <message>
        <source>Error: %1 could not be unpacked completely (%2: %3). The book is not opened.</source>
        <translation>Ошибка: не удалось полностью распаковать %1 (%2: %3). Книга не открыта.</translation>
    </message>
    <message>
        <source>Error: %1 could not be unpacked: it is not a readable zip archive (damaged, or of another kind).</source>
        <translation>Ошибка: не удалось распаковать %1: это не читаемый zip-архив (он повреждён или другого типа).</translation>
    </message>
    <message>
        <source>Error: %1 in %2 is larger than %3 MB, more than the container of a book may be; the book is not opened</source>
        <translation>Ошибка: %1 в %2 больше %3 МБ — больше, чем может быть контейнер книги; книга не открывается</translation>
    </message>
    <message>
        <source>Error: %1 in %2 has an element with more than %3 attributes, more than the container of a book may have; the book is not opened</source>
        <translation>Ошибка: %1 в %2 содержит элемент с более чем %3 атрибутами — больше, чем может быть у контейнера книги; книга не открывается</translation>
    </message>
</context>
<context>
    <name>RichTextToolbar</name>
    <message>
        <source>Insert Images</source>
        <translation>Вставить изображения</translation>
    </message>
    <message>
        <source>Image Files (*jpg *.jpeg *.png *.bmp)</source>
        <translation>Файлы изображений (*jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>Rich Text Toolbar</source>
        <translation>Панель форматирования текста</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Семейство шрифтов</translation>
    </message>
    <message>
        <source>Toggle Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>Toggle Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Toggle Underline</source>
        <translation>Подчёркнутый</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Insert Image</source>
        <translation>Вставить изображение</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>Межстрочный интервал</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>Межбуквенный интервал</translation>
    </message>
</context>
<context>
    <name>SearchToolBar</name>
    <message>
        <source>Enter Keyword</source>
        <translation>Введите ключевое слово</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Найти</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Vellor Previewer</source>
        <translation>Vellor Previewer</translation>
    </message>
    <message>
        <source>Vellor Previewer (divivarudodavav*);;All Files (*)</source>
        <translation>Vellor Previewer (divivarudodavav*);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>SettingsGeneral</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
</context>
<context>
    <name>TOCDialog</name>
    <message>
        <source>Table of Contents</source>
        <translation>Оглавление</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Все страницы</translation>
    </message>
    <message>
        <source>Add to Table of Contents</source>
        <translation>Добавить в оглавление</translation>
    </message>
    <message>
        <source>Remove All Items</source>
        <translation>Удалить все элементы</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Remove this item</source>
        <translation>Удалить этот элемент</translation>
    </message>
    <message>
        <source>Promote Item</source>
        <translation>Повысить уровень</translation>
    </message>
    <message>
        <source>Demote Item</source>
        <translation>Понизить уровень</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Удалить элемент</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>Переименовать элемент</translation>
    </message>
</context>
<context>
    <name>TargetDefinitionDialog</name>
    <message>
        <source>Edit Panel View</source>
        <translation>Изменить вид панели</translation>
    </message>
</context>
<context>
    <name>UnzipWrapper</name>
    <message>
        <source>Unable to locate File: </source>
        <translation>Не удаётся найти файл: </translation>
    </message>
    <message>
        <source>Refusing to extract %1 outside of %2</source>
        <translation>Отказано в извлечении %1 за пределы %2</translation>
    </message>
    <message>
        <source>Unable to retrieve File Information: </source>
        <translation>Не удаётся получить сведения о файле: </translation>
    </message>
    <message>
        <source>Unable to retrieve Open File: </source>
        <translation>Не удаётся прочитать открытый файл: </translation>
    </message>
    <message>
        <source>Unable to write File: </source>
        <translation>Не удаётся записать файл: </translation>
    </message>
    <message>
        <source>Error closing file: </source>
        <translation>Ошибка при закрытии файла: </translation>
    </message>
    <message>
        <source>Unable to create directory %1 under %2</source>
        <translation>Не удаётся создать папку %1 в %2</translation>
    </message>
    <message>
        <source>Unable to create directory: </source>
        <translation>Не удаётся создать папку: </translation>
    </message>
    <message>
        <source>Extracting File %1 failed!</source>
        <translation>Не удалось извлечь файл %1!</translation>
    </message>
    <message>
        <source>it could not be written; is the disk full?</source>
        <translation>не удалось записать его; диск заполнен?</translation>
    </message>
    <message>
        <source>its name is too long for the file system</source>
        <translation>его имя слишком длинное для файловой системы</translation>
    </message>
    <message>
        <source>a part of its name is longer than %1 bytes</source>
        <translation>часть его имени длиннее %1 байт</translation>
    </message>
    <message>
        <source>its name &quot;%1&quot; names a folder, not a file</source>
        <translation>его имя «%1» обозначает папку, а не файл</translation>
    </message>
    <message>
        <source>it is not in the archive</source>
        <translation>его нет в архиве</translation>
    </message>
    <message>
        <source>its name leads outside the book</source>
        <translation>его имя ведёт за пределы книги</translation>
    </message>
    <message>
        <source>its data in the archive is damaged</source>
        <translation>его данные в архиве повреждены</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>не удалось создать его папку</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>мешает папка с таким же именем</translation>
    </message>
    <message>
        <source>the folder could not be made</source>
        <translation>не удалось создать папку</translation>
    </message>
    <message>
        <source>the unpacking was cancelled</source>
        <translation>распаковка отменена</translation>
    </message>
    <message>
        <source>it is entry number %1; an archive of more than %2 entries is refused</source>
        <translation>это элемент номер %1; архив, содержащий более %2 элементов, отклоняется</translation>
    </message>
    <message>
        <source>with it the archive would unpack to %1, more than %2 times its own size of %3</source>
        <translation>с ним архив в распакованном виде занял бы %1, более чем в %2 раз больше своего размера %3</translation>
    </message>
    <message>
        <source>with it the archive would take %1 on the disk, more than the %2 free there</source>
        <translation>с ним архив занял бы на диске %1, больше, чем свободные там %2</translation>
    </message>
    <message>
        <source>entry number %1</source>
        <translation>элемент номер %1</translation>
    </message>
</context>
<context>
    <name>ValidationResultDialog</name>
    <message>
        <source>Validation Results</source>
        <translation>Результаты проверки</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Имя файла</translation>
    </message>
</context>
<context>
    <name>Vellor::CSSEditingData</name>
    <message>
        <source>Page Specific CSS</source>
        <translation>CSS страницы</translation>
    </message>
</context>
<context>
    <name>Vellor::CSSEditingJSB</name>
    <message>
        <source>Read Only CSS File!</source>
        <translation>Файл CSS только для чтения!</translation>
    </message>
    <message>
        <source>File inaccessible or does not exist!</source>
        <translation>Файл недоступен или не существует!</translation>
    </message>
    <message>
        <source>This style sheet lies outside the book folder: it is shown, not changed</source>
        <translation>Эта таблица стилей находится вне папки книги: она показана, но не изменяется</translation>
    </message>
    <message>
        <source>The book writes this style sheet anew at every save, from the panel border colour and width of its Book Settings: it is shown, not changed</source>
        <translation>Книга заново записывает эту таблицу стилей при каждом сохранении, по цвету и толщине рамки панелей из параметров книги: она показана, но не изменяется</translation>
    </message>
    <message>
        <source>This is a page&apos;s own style sheet, which the editor writes anew from that page when it is saved: it is shown, not changed. Edit it as Page Specific CSS of its page</source>
        <translation>Это собственная таблица стилей страницы, которую редактор заново записывает при сохранении этой страницы: она показана, но не изменяется. Измените её как CSS страницы на её странице</translation>
    </message>
    <message>
        <source>This style sheet is larger than %1 MB, more than a style sheet of a book may be: it is not read, and it is kept as it is</source>
        <translation>Эта таблица стилей больше %1 МБ — больше, чем допустимо для таблицы стилей книги: она не читается и остаётся без изменений</translation>
    </message>
</context>
<context>
    <name>Vellor::ComicBook</name>
    <message>
        <source>ERROR: The style sheet %1 could not be written</source>
        <translation>ОШИБКА: не удалось записать таблицу стилей %1</translation>
    </message>
</context>
<context>
    <name>Vellor::ComicPage</name>
    <message>
        <source>Panel detection failed: the page image cannot be read %1</source>
        <translation>Обнаружение панелей не удалось: не читается изображение страницы %1</translation>
    </message>
</context>
<context>
    <name>Vellor::DivivaRudodavav::DivivaRudodavavHelper</name>
    <message>
        <source>Vellor Previewer is not found on your machine. Please visit </source>
        <translation>Vellor Previewer не найден на этом компьютере. Посетите </translation>
    </message>
    <message>
        <source>.&lt;br /&gt; If it is installed in another location, please specify it in the Preferences</source>
        <translation>.&lt;br /&gt; Если он установлен в другом месте, укажите его в настройках</translation>
    </message>
</context>
<context>
    <name>Vellor::FixedLayoutBook</name>
    <message>
        <source>The table of contents %1 lies outside the book folder: %2 is used instead</source>
        <translation>Оглавление %1 находится вне папки книги: вместо него используется %2</translation>
    </message>
    <message>
        <source>WARNING: Invalid Original Resolution</source>
        <translation>ПРЕДУПРЕЖДЕНИЕ: недопустимое исходное разрешение</translation>
    </message>
    <message>
        <source>File Not Found : %1</source>
        <translation>Файл не найден: %1</translation>
    </message>
    <message>
        <source>Page %1 lies outside the book folder and is left out</source>
        <translation>Страница %1 находится вне папки книги и пропускается</translation>
    </message>
    <message>
        <source>The spine item %1 (%2) is no page and is left out of the pages</source>
        <translation>Элемент spine %1 (%2) не является страницей и не включён в страницы</translation>
    </message>
    <message>
        <source>Refused the style sheet %1: it lies outside the book folder</source>
        <translation>Таблица стилей %1 отклонена: она находится вне папки книги</translation>
    </message>
    <message>
        <source>Refused to delete %1: it lies outside the book folder</source>
        <translation>Отказано в удалении %1: он находится вне папки книги</translation>
    </message>
    <message>
        <source>ERROR: The book could not be saved completely; not written: %1</source>
        <translation>ОШИБКА: не удалось сохранить книгу полностью; не записано: %1</translation>
    </message>
    <message>
        <source>The table of contents page %1 lies outside the book folder and is not written</source>
        <translation>Страница оглавления %1 находится вне папки книги и не записывается</translation>
    </message>
    <message>
        <source>ERROR: The font %1 could not be embedded</source>
        <translation>ОШИБКА: не удалось встроить шрифт %1</translation>
    </message>
    <message>
        <source>Removed from the table of contents, their pages are no longer in the book: %1</source>
        <translation>Удалены из оглавления, их страниц больше нет в книге: %1</translation>
    </message>
    <message>
        <source>The table of contents was edited by hand and does not list these pages: %1</source>
        <translation>Оглавление было изменено вручную и не содержит эти страницы: %1</translation>
    </message>
    <message>
        <source>The book was not saved: its package %1 was changed on disk by another program. Your changes are kept in the editor.</source>
        <translation>Книга не сохранена: её пакет %1 был изменён на диске другой программой. Ваши изменения сохранены в редакторе.</translation>
    </message>
    <message>
        <source>The book was not saved: these files of it were changed on disk by another program: %1. Your changes are kept in the editor.</source>
        <translation>Книга не сохранена: эти файлы книги были изменены на диске другой программой: %1. Ваши изменения сохранены в редакторе.</translation>
    </message>
    <message>
        <source>File %1 could not be deleted: %2</source>
        <translation>Не удалось удалить файл %1: %2</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MB, more than a page of a book may be: it is left out, and kept as it is</source>
        <translation>Страница %1 больше %2 МБ — больше, чем может быть страница книги: она пропускается и остаётся как есть</translation>
    </message>
    <message>
        <source>The navigation document %1 could not be read, and still leads to the images the new pages show: it is kept as it is (%2)</source>
        <translation>Не удалось прочитать документ навигации %1, и он по-прежнему ведёт к изображениям, которые показывают новые страницы: он остаётся без изменений (%2)</translation>
    </message>
    <message>
        <source>The font %1 holds %2 bytes, more than the %3 bytes a font of a book may hold: it is not embedded</source>
        <translation>Шрифт %1 занимает %2 байт — больше %3 байт, допустимых для шрифта книги: он не встраивается</translation>
    </message>
</context>
<context>
    <name>Vellor::ImageBound</name>
    <message>
        <source>The image %1 is %2 x %3 pixels, more than the %4 million pixels an image of a book may have: it is not read, and it is kept as it is</source>
        <translation>Изображение %1 имеет размер %2 x %3 пикселей — больше %4 миллионов пикселей, допустимых для изображения книги: оно не читается и остаётся без изменений</translation>
    </message>
    <message>
        <source>The image %1 has %2 bytes, more than the %3 MB an image file of a book may have: it is not read, and it is kept as it is</source>
        <translation>Изображение %1 занимает %2 байт — больше %3 МБ, допустимых для файла изображения книги: оно не читается и остаётся без изменений</translation>
    </message>
    <message>
        <source>The image %1 is %2 x %3 pixels, longer than the %4 pixels a side of an image of a book may have: it is not read, and it is kept as it is</source>
        <translation>Изображение %1 имеет размер %2 x %3 пикселей — сторона длиннее %4 пикселей, допустимых для стороны изображения книги: оно не читается и остаётся без изменений</translation>
    </message>
    <message>
        <source>The file %1 is not an image the editor can read: it is not read, and it is kept as it is</source>
        <translation>Файл %1 — не изображение, которое может прочитать редактор: он не читается и остаётся без изменений</translation>
    </message>
    <message>
        <source>The image %1 is of a kind (%2) that can hold or link other images of any size, which its header does not bound: it is not read, and it is kept as it is</source>
        <translation>Изображение %1 относится к виду (%2), который может содержать или связывать другие изображения любого размера, не ограниченные его заголовком: оно не читается и остаётся без изменений</translation>
    </message>
    <message>
        <source>The page %1 carries inline an image of %2 x %3 pixels, more than an image of a book may have (%4 million pixels, %5 pixels a side): the page is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>Страница %1 содержит встроенное изображение размером %2 x %3 пикселей — больше, чем может иметь изображение книги (%4 млн пикселей, %5 пикселей по стороне): страница не читается, а её правка не сохраняется, чтобы ничего не потерялось</translation>
    </message>
    <message>
        <source>The page %1 carries inline an image of a kind (%2) that can hold or link other images of any size, which its header does not bound: the page is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>Страница %1 содержит встроенное изображение вида (%2), который может содержать или связывать другие изображения любого размера, не ограниченные его заголовком: страница не читается, а её правка не сохраняется, чтобы ничего не потерялось</translation>
    </message>
</context>
<context>
    <name>Vellor::ImageFileImporter</name>
    <message>
        <source>the editor cannot read the image</source>
        <translation>редактор не может прочитать изображение</translation>
    </message>
    <message>
        <source>the image is only %1 x %2 pixels</source>
        <translation>изображение имеет размер всего %1 x %2 пикселей</translation>
    </message>
    <message>
        <source>page %1 (%2): %3</source>
        <translation>страница %1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>Vellor::PDF::PDFImporter</name>
    <message>
        <source>PDF Image Extraction failed</source>
        <translation>Не удалось извлечь изображения из PDF</translation>
    </message>
</context>
<context>
    <name>Vellor::PDF::PDFToPPMHelper</name>
    <message>
        <source>pdfinfo named no page of %1</source>
        <translation>pdfinfo не сообщил ни одной страницы файла %1</translation>
    </message>
    <message>
        <source>Page %1 of %2 is %3 x %4 points, %5 x %6 pixels at %7 dpi: more than an image of a book may have (%8 million pixels, %9 pixels a side). The page is not imported.</source>
        <translation>Страница %1 файла %2 имеет размер %3 x %4 пунктов, %5 x %6 пикселей при %7 dpi — больше, чем допустимо для изображения книги (%8 миллионов пикселей, %9 пикселей по стороне). Страница не импортируется.</translation>
    </message>
</context>
<context>
    <name>Vellor::Page</name>
    <message>
        <source>Failed to save page %1</source>
        <translation>Не удалось сохранить страницу %1</translation>
    </message>
    <message>
        <source>The spine lists the image %1: the new page %2 shows it and takes its place</source>
        <translation>В spine указано изображение %1: новая страница %2 показывает его и занимает его место</translation>
    </message>
    <message>
        <source>Refused the page style sheet %1: it lies outside the book folder</source>
        <translation>Таблица стилей страницы %1 отклонена: она находится вне папки книги</translation>
    </message>
    <message>
        <source>WARNING: The page %1 shows no image</source>
        <translation>ПРЕДУПРЕЖДЕНИЕ: страница %1 не показывает изображения</translation>
    </message>
    <message>
        <source>Refused to write %1: it lies outside the book folder</source>
        <translation>Отказано в записи %1: он находится вне папки книги</translation>
    </message>
    <message>
        <source>The page style sheet %1 could not be removed</source>
        <translation>Не удалось удалить таблицу стилей страницы %1</translation>
    </message>
    <message>
        <source>The page style sheet %1 could not be written</source>
        <translation>Не удалось записать таблицу стилей страницы %1</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>Файл изображения не существует %1</translation>
    </message>
    <message>
        <source>Failed loading %1</source>
        <translation>Не удалось загрузить %1</translation>
    </message>
    <message>
        <source>Image scaling failed</source>
        <translation>Не удалось масштабировать изображение</translation>
    </message>
    <message>
        <source>Image cannot be read %1</source>
        <translation>Не удаётся прочитать изображение %1</translation>
    </message>
    <message>
        <source>Failed to save scaled image %1</source>
        <translation>Не удалось сохранить масштабированное изображение %1</translation>
    </message>
    <message>
        <source>Content dropped when the page was saved: %1</source>
        <translation>Содержимое, удалённое при сохранении страницы: %1</translation>
    </message>
    <message>
        <source>The page %1 could not be read whole (its elements are nested too deeply): it was not written, so that nothing of it is lost</source>
        <translation>Не удалось прочитать страницу %1 целиком (её элементы вложены слишком глубоко): она не записана, чтобы ничего из неё не потерялось</translation>
    </message>
    <message>
        <source>The page %1 could not be read whole (its entities grow larger than a page may hold): it is not written, so that nothing of it is lost</source>
        <translation>Страницу %1 не удалось прочитать целиком (её сущности разрастаются больше, чем может вместить страница): она не записывается, чтобы ничего из неё не потерять</translation>
    </message>
    <message>
        <source>The page %1 nests its elements deeper than %2 levels, more than the editor keeps: its edits are not saved, so that nothing of it is lost</source>
        <translation>Страница %1 вкладывает свои элементы глубже %2 уровней — глубже, чем сохраняет редактор: её изменения не сохраняются, чтобы ничего из неё не потерялось</translation>
    </message>
    <message>
        <source>The page %1 nests its elements deeper than %2 levels, more than the editor keeps: it is shown flattened, and an edit of it cannot be saved</source>
        <translation>Страница %1 вкладывает свои элементы глубже %2 уровней — глубже, чем сохраняет редактор: она показана уплощённой, и её изменение нельзя сохранить</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MB, more than a page of a book may be: it is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>Страница %1 больше %2 МБ — больше, чем может быть страница книги: она не читается, а её изменения не сохраняются, чтобы ничего из неё не потерять</translation>
    </message>
    <message>
        <source>Refused the page style sheet %1: it is larger than %2 MB, more than a style sheet of a book may be</source>
        <translation>Таблица стилей страницы %1 отклонена: она больше %2 МБ — больше, чем может быть таблица стилей книги</translation>
    </message>
    <message>
        <source>The page %1 has an element with more than %2 attributes, more than a page of a book may have: it is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>Страница %1 содержит элемент с более чем %2 атрибутами — больше, чем может быть у страницы книги: она не читается, а её изменения не сохраняются, чтобы ничего из неё не потерять</translation>
    </message>
</context>
<context>
    <name>Vellor::TIFF::TIFFConversionHelper</name>
    <message>
        <source>Page %1 of %2 is %3 x %4 pixels: more than an image of a book may have (%5 million pixels, %6 pixels a side). The file is not imported.</source>
        <translation>Страница %1 файла %2 имеет размер %3 x %4 пикселей — больше, чем допустимо для изображения книги (%5 миллионов пикселей, %6 пикселей по стороне). Файл не импортируется.</translation>
    </message>
</context>
<context>
    <name>Vellor::TIFF::TIFFImporter</name>
    <message>
        <source>TIFF Image Extraction failed</source>
        <translation>Не удалось извлечь изображения из TIFF</translation>
    </message>
</context>
<context>
    <name>Vellor::Update::UpdateManager</name>
    <message>
        <source>An update for %1 is available.</source>
        <translation>Доступно обновление %1.</translation>
    </message>
    <message>
        <source>Do you want to install this update? You may be prompted to save any open books.</source>
        <translation>Установить это обновление? Возможно, потребуется сохранить открытые книги.</translation>
    </message>
</context>
<context>
    <name>Vellor::Validator::FixedLayoutBookValidator</name>
    <message>
        <source>Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.</source>
        <translation>Соответствующая соседняя страница или разворот не найдены. [ %1 ] снова становится одиночной страницей.</translation>
    </message>
    <message>
        <source>The page image %1 is empty or cannot be read</source>
        <translation>Изображение страницы %1 пустое или не читается</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>Разворот — левая</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>Разворот — правая</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>Соседняя страница слева</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>Соседняя страница справа</translation>
    </message>
    <message>
        <source>%1, Blank Page</source>
        <translation>%1, пустая страница</translation>
    </message>
</context>
<context>
    <name>Vellor::Validator::FixedLayoutPageValidator</name>
    <message>
        <source>Validation timed out</source>
        <translation>Время проверки истекло</translation>
    </message>
    <message>
        <source>The page could not be loaded for validation</source>
        <translation>Не удалось загрузить страницу для проверки</translation>
    </message>
</context>
<context>
    <name>Vellor::Voravaziz::VoravazizBuilder</name>
    <message>
        <source>TZ7 Built Successfully.</source>
        <translation>TZ7 успешно собран.</translation>
    </message>
    <message>
        <source>Building TZ7 Failed.</source>
        <translation>Сборка TZ7 не удалась.</translation>
    </message>
    <message>
        <source>The converter %1 could not be started (%2). Install it beside %3 or in a folder on the search path (PATH).</source>
        <translation>Не удалось запустить конвертер %1 (%2). Установите его рядом с %3 или в папку из пути поиска (PATH).</translation>
    </message>
    <message>
        <source>The converter stopped abnormally (%1).</source>
        <translation>Конвертер аварийно завершился (%1).</translation>
    </message>
    <message>
        <source>The converter ended with exit code %1.</source>
        <translation>Конвертер завершился с кодом %1.</translation>
    </message>
    <message>
        <source>The converter wrote no book at %1.</source>
        <translation>Конвертер не записал книгу в %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save file at the specified location. Saved to %1</source>
        <translation>Не удалось сохранить файл в указанном месте. Сохранено в %1</translation>
    </message>
    <message>
        <source>The book was exported to %1</source>
        <translation>Книга экспортирована в %1</translation>
    </message>
    <message>
        <source>The book was not built: its file name %1 is %2 bytes long, more than the %3 bytes a file name can have.</source>
        <translation>Книга не собрана: имя файла %1 занимает %2 байт, больше чем %3 байт, допустимые для имени файла.</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, is a folder. It was left as it is; move or rename it and build again.</source>
        <translation>Книга не собрана: %1, куда помещается собранная книга, — это папка. Она оставлена без изменений; переместите или переименуйте её и соберите снова.</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, is not a file. It was left as it is; move or rename it and build again.</source>
        <translation>Книга не собрана: %1, куда помещается собранная книга, — не файл. Он оставлен без изменений; переместите или переименуйте его и соберите снова.</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, leads outside the book folder (%2).</source>
        <translation>Книга не собрана: %1, куда помещается собранная книга, ведёт за пределы папки книги (%2).</translation>
    </message>
    <message>
        <source>no free name</source>
        <translation>нет свободного имени</translation>
    </message>
    <message>
        <source>The book was not built: no scratch file could be made in %1 (%2).</source>
        <translation>Книга не собрана: не удалось создать временный файл в %1 (%2).</translation>
    </message>
    <message>
        <source>The built book could not be put in place at %1 (%2).</source>
        <translation>Не удалось поместить собранную книгу в %1 (%2).</translation>
    </message>
    <message>
        <source>Output: %1</source>
        <translation>Выходной файл: %1</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Добро пожаловать</translation>
    </message>
    <message>
        <source>Open an existing Book</source>
        <translation>Открыть существующую книгу</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Создать новую книгу</translation>
    </message>
</context>
<context>
    <name>Zeno</name>
    <message>
        <source>Internal Error: %1</source>
        <translation>Внутренняя ошибка: %1</translation>
    </message>
    <message>
        <source>Error: Source Not Found in %1</source>
        <translation>Ошибка: исходник не найден в %1</translation>
    </message>
    <message>
        <source>Error: Source not found!</source>
        <translation>Ошибка: исходник не найден!</translation>
    </message>
</context>
<context>
    <name>ZenoImporter</name>
    <message>
        <source>Opening Zeno: </source>
        <translation>Открытие Zeno: </translation>
    </message>
    <message>
        <source>Zeno Opened: %1</source>
        <translation>Zeno открыт: %1</translation>
    </message>
</context>
</TS>
