<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
        <translation>Теперь создайте Vellor Panel View. Панели создаются щелчком правой кнопкой мыши в окне дизайна</translation>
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
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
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
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>WizardPage</source>
        <translation>Страница мастера</translation>
    </message>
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
        <source>?</source>
        <translation>?</translation>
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
    <name>PanelSelectionPage</name>
    <message>
        <source>WizardPage</source>
        <translation>Страница мастера</translation>
    </message>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>На каком языке ваша книга?</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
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
        <translation>Создать Vellor Panel View?</translation>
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
</context>
<context>
    <name>SideBarWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
</TS>
