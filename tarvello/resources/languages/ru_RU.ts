<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="DEFAULT_PROJECT_PATH">
        <source>Default path for the projects has been set to:
 &quot;%1&quot;
You can change it from the application settings window.</source>
        <translation>Путь по умолчанию для проектов установлен: «%1». Его можно изменить в окне настроек приложения.</translation>
    </message>
    <message id="FILE_OPEN_ERROR">
        <source>An error occurred while opening the file. Please confirm that the file exists and that you have access to it.</source>
        <translation>При открытии файла произошла ошибка. Убедитесь, что файл существует и у вас есть к нему доступ.</translation>
    </message>
    <message id="FILE_PARSING_ERROR">
        <source>An error occurred during file parsing. The file could not be processed.</source>
        <translation>При разборе файла произошла ошибка. Не удалось обработать файл.</translation>
    </message>
    <message id="FILE_SAVE_ERROR">
        <source>An error occurred while saving the file. Please verify you have the necessary write permissions and enough disk space.</source>
        <translation>При сохранении файла произошла ошибка. Убедитесь, что у вас есть необходимые права на запись и достаточно места на диске.</translation>
    </message>
    <message id="GLOBAL_VAR_INIT_ERROR">
        <source>An error occurred during the initialization of global variables. Some variables were not initialized properly.</source>
        <translation>При инициализации глобальных переменных произошла ошибка. Некоторые переменные не были инициализированы должным образом.</translation>
    </message>
    <message id="FILE_ACCESS_ERROR">
        <source>The operation could not be completed because the file or folder is inaccessible by the process.</source>
        <translation>Не удалось завершить операцию, так как файл или папка недоступны для процесса.</translation>
    </message>
    <message id="IMPORT_SUCCESS">
        <source>Imported successfully.</source>
        <translation>Импорт успешно выполнен.</translation>
    </message>
    <message id="EXPORT_SUCCESS">
        <source>Export successfully completed.</source>
        <translation>Экспорт успешно завершён.</translation>
    </message>
    <message id="INTERNAL_ERROR_PASSPHRASE">
        <source>An internal error occurred. The passphrase setup failed.</source>
        <translation>Произошла внутренняя ошибка. Не удалось установить парольную фразу.</translation>
    </message>
    <message id="ARCHIVE_ACCESS_ERROR">
        <source>An error occurred while accessing the archive. The archive could not be created or opened.</source>
        <translation>При обращении к архиву произошла ошибка. Не удалось создать или открыть архив.</translation>
    </message>
    <message id="FILE_ACCESS_GENERAL_ERROR">
        <source>An error occurred during the operation. One or more files could not be accessed.</source>
        <translation>Во время операции произошла ошибка. Не удалось получить доступ к одному или нескольким файлам.</translation>
    </message>
    <message id="ARCHIVE_READ_ERROR">
        <source>An error occurred while reading from the archive. The data could not be retrieved.</source>
        <translation>При чтении из архива произошла ошибка. Не удалось получить данные.</translation>
    </message>
    <message id="ARCHIVE_WRITE_ERROR">
        <source>An error occurred while writing to the archive. The data could not be saved.</source>
        <translation>При записи в архив произошла ошибка. Не удалось сохранить данные.</translation>
    </message>
    <message id="EXTRACTION_ERROR">
        <source>An error occurred during the operation. The files could not be extracted.</source>
        <translation>Во время операции произошла ошибка. Не удалось извлечь файлы.</translation>
    </message>
    <message id="READ_ERROR">
        <source>An error occurred during the operation. The files could not be read properly.</source>
        <translation>Во время операции произошла ошибка. Не удалось правильно прочитать файлы.</translation>
    </message>
    <message id="DESTINATION_FILE_CONFLICT">
        <source>Moving items from %1 to %2

The destination already has %3 files with the same names:
%4</source>
        <translation>Перемещение элементов из %1 в %2

В папке назначения уже есть файлы с такими же именами (%3):
%4</translation>
    </message>
    <message id="DELETE_LIBRARY_CONFIRM">
        <source>Are you sure you want to delete entire library?</source>
        <translation>Вы действительно хотите удалить всю библиотеку?</translation>
    </message>
    <message id="SAVE_CHANGES_CONFIRM">
        <source>Do you want to save the changes you made to the project?</source>
        <translation>Сохранить изменения, внесённые в проект?</translation>
    </message>
    <message id="WORKSPACE_PATH_ERROR">
        <source>An error occurred with the workspace path. The selected path is not on the local filesystem. Please change the path to one that exists on the local filesystem through the application settings.</source>
        <translation>Ошибка пути рабочей области. Выбранный путь находится не в локальной файловой системе. Измените его в настройках приложения на путь, существующий в локальной файловой системе.</translation>
    </message>
    <message id="LIBRARY_IN_USE_ERROR">
        <source>The library &quot;%1&quot; cannot be removed while a project of it is open. Close the project first.</source>
        <translation>Библиотеку &quot;%1&quot; нельзя удалить, пока открыт один из её проектов. Сначала закройте проект.</translation>
    </message>
    <message id="IMPORT_NOTHING_WRITTEN">
        <source>Nothing was imported: every file of the package is already in the library and was kept.</source>
        <translation>Ничего не импортировано: все файлы пакета уже есть в библиотеке и сохранены.</translation>
    </message>
    <message id="NAME_IS_FOLDER_ERROR">
        <source>&quot;%1&quot; is a folder. Choose another name for the file.</source>
        <translation>&quot;%1&quot; — это папка. Выберите другое имя файла.</translation>
    </message>
    <message id="PACKAGE_FILE_TOO_LARGE">
        <source>&quot;%1&quot; cannot go into a package: a package holds at most %2 files of up to %3 MiB each and %4 MiB in all. Nothing was exported.</source>
        <translation>«%1» не помещается в пакет: пакет вмещает не более %2 файлов размером до %3 МиБ каждый и %4 МиБ в сумме. Ничего не экспортировано.</translation>
    </message>
    <message id="IMPORT_SUCCESS_KEPT_FILES">
        <source>Imported successfully. These %1 files of the package were already in the library and were kept as they were:
%2</source>
        <translation>Импорт успешно выполнен. Эти файлы пакета (%1) уже были в библиотеке и остались без изменений:
%2</translation>
    </message>
    <message id="FILE_TOO_LARGE_TO_SAVE">
        <source>&quot;%1&quot; was not saved: it would be larger than %2 MiB, the largest file the program opens again. The file keeps its earlier content.</source>
        <translation>«%1» не сохранён: файл был бы больше %2 МиБ — наибольшего размера, который программа открывает снова. Файл сохраняет прежнее содержимое.</translation>
    </message>
    <message id="PROJECT_TOO_MANY_OBJECTS">
        <source>&quot;%1&quot; was not opened: it holds more than %2 objects, the most a project may hold.</source>
        <translation>«%1» не открыт: в нём больше %2 объектов — наибольшего числа, которое может содержать проект.</translation>
    </message>
    <message id="IMPORT_TOO_MANY_ENTRIES">
        <source>&quot;%1&quot; cannot be imported: it holds more than %2 entries, files and folders counted together, the most a package may hold. Nothing was imported.</source>
        <translation type="unfinished">&quot;%1&quot; cannot be imported: it holds more than %2 entries, files and folders counted together, the most a package may hold. Nothing was imported.</translation>
    </message>
    <message id="IMPORT_PACKAGE_TOO_LARGE">
        <source>&quot;%1&quot; cannot be imported: it is larger than %2, the largest package that can be imported. Nothing was imported.</source>
        <translation type="unfinished">&quot;%1&quot; cannot be imported: it is larger than %2, the largest package that can be imported. Nothing was imported.</translation>
    </message>
    <message id="GLOBAL_VAR_NAME_SHARED">
        <source>More than one file defines the global variable &quot;%1&quot;. &quot;%2&quot; is used; these files are left out:
%3</source>
        <translation type="unfinished">More than one file defines the global variable &quot;%1&quot;. &quot;%2&quot; is used; these files are left out:
%3</translation>
    </message>
    <message id="IMPORT_SUCCESS_ADDED_SCRIPTS">
        <source>Imported successfully. The package added these %1 scripts to the library; they run as programs whenever a project that uses them is shown or printed:
%2</source>
        <translation type="unfinished">Imported successfully. The package added these %1 scripts to the library; they run as programs whenever a project that uses them is shown or printed:
%2</translation>
    </message>
    <message id="IMPORT_SUCCESS_KEPT_FILES_ADDED_SCRIPTS">
        <source>Imported successfully. These %1 files of the package were already in the library and were kept as they were:
%2

The package added these %3 scripts to the library; they run as programs whenever a project that uses them is shown or printed:
%4</source>
        <translation type="unfinished">Imported successfully. These %1 files of the package were already in the library and were kept as they were:
%2

The package added these %3 scripts to the library; they run as programs whenever a project that uses them is shown or printed:
%4</translation>
    </message>
    <message id="IMPORT_CANNOT_BE_MENDED">
        <source>The library &quot;%1&quot; holds an interrupted import that can be neither finished nor rolled back: its records are damaged or name files the import did not make. Nothing was changed. Check the library&apos;s files, then delete its hidden folders whose names begin with &quot;.import-&quot;.</source>
        <translation>Библиотека &quot;%1&quot; содержит прерванный импорт, который нельзя ни завершить, ни отменить: его записи повреждены или указывают на файлы, которые импорт не создавал. Ничего не изменено. Проверьте файлы библиотеки, затем удалите её скрытые папки, имена которых начинаются с &quot;.import-&quot;.</translation>
    </message>
    <message id="DESTINATION_FOLDER_CONFLICT">
        <source>Moving items from %1 to %2

The destination already has %3 items with the same names:
%4

These %5 of them are folders, which a file cannot replace: they stay as they are whatever the answer.
%6</source>
        <translation type="unfinished">Moving items from %1 to %2

The destination already has %3 items with the same names:
%4

These %5 of them are folders, which a file cannot replace: they stay as they are whatever the answer.
%6</translation>
    </message>
    <message id="IMPORT_FOLDER_LINK_OUTSIDE">
        <source>Nothing was imported: the library folder &quot;%1&quot; is a link that leads outside the library, and an import writes only inside the library. Replace the link with a folder, or with a link to a folder of the library.</source>
        <translation type="unfinished">Nothing was imported: the library folder &quot;%1&quot; is a link that leads outside the library, and an import writes only inside the library. Replace the link with a folder, or with a link to a folder of the library.</translation>
    </message>
    <message id="GLOBAL_VAR_FILES_NOT_LOADED">
        <source>An error occurred during the initialization of global variables. These files could not be read, so their variables are not available:
%1</source>
        <translation type="unfinished">An error occurred during the initialization of global variables. These files could not be read, so their variables are not available:
%1</translation>
    </message>
    <message id="PROJECT_CHANGED_ON_DISK">
        <source>Another program changed &quot;%1&quot; after this window opened or last saved it, perhaps another copy of Tarvello. Reload it to work on the file as it is now, or keep this window&apos;s version: saving it then asks before replacing the file.</source>
        <translation type="unfinished">Another program changed &quot;%1&quot; after this window opened or last saved it, perhaps another copy of Tarvello. Reload it to work on the file as it is now, or keep this window&apos;s version: saving it then asks before replacing the file.</translation>
    </message>
    <message id="GLOBAL_VAR_CHANGED_ON_DISK">
        <source>Another program changed the global variable file &quot;%1&quot; while it is edited here, perhaps another copy of Tarvello. Reload it to edit the file as it is now, or keep this editor&apos;s version: saving it then asks before replacing the file.</source>
        <translation type="unfinished">Another program changed the global variable file &quot;%1&quot; while it is edited here, perhaps another copy of Tarvello. Reload it to edit the file as it is now, or keep this editor&apos;s version: saving it then asks before replacing the file.</translation>
    </message>
    <message id="PROJECT_OBJECT_IDS_MENDED">
        <source>Objects of &quot;%1&quot; shared an id, or held one that no object may hold; they were given new ids as the project opened. Save the project to write the mended ids into its file.</source>
        <translation type="unfinished">Objects of &quot;%1&quot; shared an id, or held one that no object may hold; they were given new ids as the project opened. Save the project to write the mended ids into its file.</translation>
    </message>
    <message id="PROJECT_ID_MENDED">
        <source>&quot;%1&quot; held no usable project id; the project was given a new one as it opened. Save the project to write it into its file.</source>
        <translation type="unfinished">&quot;%1&quot; held no usable project id; the project was given a new one as it opened. Save the project to write it into its file.</translation>
    </message>
    <message id="WITHOUT_SCALING">
        <source>Without scalling</source>
        <translation>Без масштабирования</translation>
    </message>
    <message id="FIT_FRAME_TO_CONTENT">
        <source>Fit frame to content</source>
        <translation>Подогнать рамку под содержимое</translation>
    </message>
    <message id="FIT_CONTENT_TO_FRAME">
        <source>Fit content to frame</source>
        <translation>Подогнать содержимое под рамку</translation>
    </message>
    <message id="ABOUT">
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message id="INFORMATION">
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message id="LEGAL_INFO">
        <source>Legal info</source>
        <translation>Правовая информация</translation>
    </message>
    <message id="SOFTWARE_VERSION">
        <source>Software version: %1</source>
        <translation>Версия ПО: %1</translation>
    </message>
    <message id="BUILD_DATE">
        <source>build date: %1</source>
        <translation>дата сборки: %1</translation>
    </message>
    <message id="EXIT">
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message id="CLOSE_PROJECT">
        <source>Close project</source>
        <translation>Закрыть проект</translation>
    </message>
    <message id="SAVE_PROJECT">
        <source>Save project</source>
        <translation>Сохранить проект</translation>
    </message>
    <message id="SAVE_AS">
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message id="OPEN_PROJECT">
        <source>Open project</source>
        <translation>Открыть проект</translation>
    </message>
    <message id="NEW_PROJECT">
        <source>New project</source>
        <translation>Новый проект</translation>
    </message>
    <message id="NEW_GLOBAL_VARIABLE">
        <source>New global variable</source>
        <translation>Новая глобальная переменная</translation>
    </message>
    <message id="REPLACE">
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message id="SKIP">
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message id="IMPORT_PACKAGE">
        <source>Import package</source>
        <translation>Импорт пакета</translation>
    </message>
    <message id="SETTINGS">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="SELECT_PROJECTS">
        <source>Select projects</source>
        <translation>Выбрать проекты</translation>
    </message>
    <message id="OPENED_PROJECT">
        <source>Opened project</source>
        <translation>Открытый проект</translation>
    </message>
    <message id="OPEN_GLOBAL_VARIABLE">
        <source>Open global variable</source>
        <translation>Открыть глобальную переменную</translation>
    </message>
    <message id="UNDO">
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message id="REDO">
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message id="COPY">
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message id="PASTE">
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message id="DELETE">
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message id="ZOOM_IN">
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message id="ZOOM_OUT">
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message id="RESET_ZOOM">
        <source>Reset Zoom</source>
        <translation>Сбросить масштаб</translation>
    </message>
    <message id="PRINTING_PARAMETERS">
        <source>Printing parameters</source>
        <translation>Параметры печати</translation>
    </message>
    <message id="INTERNAL_ERROR">
        <source>Internal error</source>
        <translation>Внутренняя ошибка</translation>
    </message>
    <message id="NO_DATA_RECEIVED">
        <source>No data received from the communication port</source>
        <translation>Нет данных от порта связи</translation>
    </message>
    <message id="BARCODE_DATA_TOO_LONG">
        <source>Barcode data too long</source>
        <translation>Данные штрихкода слишком длинные</translation>
    </message>
    <message id="BARCODE_DATA_INVALID">
        <source>Barcode data invalid</source>
        <translation>Недопустимые данные штрихкода</translation>
    </message>
    <message id="BARCODE_INVALID_CHECKSUM">
        <source>Barcode data invalid - checksum digit</source>
        <translation>Недопустимые данные штрихкода - контрольная цифра</translation>
    </message>
    <message id="INVALID_BARCODE_SETTINGS">
        <source>Invalid barcode settings (options)</source>
        <translation>Недопустимые настройки штрихкода (параметры)</translation>
    </message>
    <message id="DAMAGED_FONT">
        <source>Damaged font</source>
        <translation>Повреждённый шрифт</translation>
    </message>
    <message id="DOCUMENTATION">
        <source>Documentation</source>
        <translation>Документация</translation>
    </message>
    <message id="EXTERNAL_SHIFTCODE_ERROR">
        <source>External shiftcode error (missing external shiftcode?)</source>
        <translation>Ошибка внешнего кода смены (отсутствует внешний код смены?)</translation>
    </message>
    <message id="EXTERNAL_COUNTER_ERROR">
        <source>External counter error (missing external counter?)</source>
        <translation>Ошибка внешнего счётчика (отсутствует внешний счётчик?)</translation>
    </message>
    <message id="EXTERNAL_CALENDAR_ERROR">
        <source>External calendar error (missing external calendar?)</source>
        <translation>Ошибка внешнего календаря (отсутствует внешний календарь?)</translation>
    </message>
    <message id="TEXT_FILE_ERROR">
        <source>Text file error (missing text file?)</source>
        <translation>Ошибка текстового файла (отсутствует текстовый файл?)</translation>
    </message>
    <message id="CANNOT_OPEN_FILE">
        <source>Cannot open file (missing file?)</source>
        <translation>Не удаётся открыть файл (файл отсутствует?)</translation>
    </message>
    <message id="TEXT_FILE_SIZE_EXCEEDED">
        <source>The allowed size of the text file has been exceeded. The maximum file size is 1MB</source>
        <translation>Превышен допустимый размер текстового файла. Максимальный размер файла составляет 1 МБ</translation>
    </message>
    <message id="MISSING_FONT">
        <source>Missing font</source>
        <translation>Отсутствует шрифт</translation>
    </message>
    <message id="MISSING_IMAGE">
        <source>Missing image</source>
        <translation>Отсутствует изображение</translation>
    </message>
    <message id="IMAGE_SIZE_TOO_BIG">
        <source>Image size too big</source>
        <translation>Слишком большое изображение</translation>
    </message>
    <message id="MISSING_SCRIPT">
        <source>Missing script</source>
        <translation>Отсутствует скрипт</translation>
    </message>
    <message id="INVALID_SCRIPT">
        <source>Invalid script</source>
        <translation>Недопустимый скрипт</translation>
    </message>
    <message id="MISSING_FONT_FILE">
        <source>Missing font file %1</source>
        <translation>Отсутствует файл шрифта %1</translation>
    </message>
    <message id="DAMAGED_FONT_FILE">
        <source>Damaged font file %1</source>
        <translation>Файл шрифта %1 повреждён</translation>
    </message>
    <message id="MISSING_IMAGE_FILE">
        <source>Missing image file %1</source>
        <translation>Отсутствует файл изображения %1</translation>
    </message>
    <message id="IMAGE_FILE_TOO_BIG">
        <source>Image file %1 is too big</source>
        <translation>Файл изображения %1 слишком велик</translation>
    </message>
    <message id="MISSING_TEXT_FILE">
        <source>Missing text file %1</source>
        <translation>Отсутствует текстовый файл %1</translation>
    </message>
    <message id="TEXT_FILE_TOO_BIG">
        <source>Text file %1 exceeds the maximum file size of 1MB</source>
        <translation>Текстовый файл %1 превышает максимальный размер 1MB</translation>
    </message>
    <message id="CANNOT_OPEN_TEXT_FILE">
        <source>Cannot open text file %1</source>
        <translation>Не удаётся открыть текстовый файл %1</translation>
    </message>
    <message id="MISSING_SCRIPT_FILE">
        <source>Missing script file %1</source>
        <translation>Отсутствует файл скрипта %1</translation>
    </message>
    <message id="INVALID_SCRIPT_FILE">
        <source>Script file %1 is not a PHP script</source>
        <translation>Файл скрипта %1 не является скриптом PHP</translation>
    </message>
    <message id="MISSING_GLOBAL_COUNTER">
        <source>Missing global counter %1</source>
        <translation>Отсутствует глобальный счётчик %1</translation>
    </message>
    <message id="MISSING_GLOBAL_CALENDAR">
        <source>Missing global calendar %1</source>
        <translation>Отсутствует глобальный календарь %1</translation>
    </message>
    <message id="MISSING_GLOBAL_SHIFT_CODE">
        <source>Missing global shift code %1</source>
        <translation>Отсутствует глобальный код смены %1</translation>
    </message>
    <message id="SCRIPT_RUNTIME_ERROR">
        <source>Script runtime error. The script file does not exist or has errors.</source>
        <translation>Ошибка выполнения скрипта. Файл скрипта не существует или содержит ошибки.</translation>
    </message>
    <message id="DATA_CORRUPTION">
        <source>Data corruption</source>
        <translation>Повреждение данных</translation>
    </message>
    <message id="OBJECT_INVALID_PARAMETERS">
        <source>Object with invalid parameters</source>
        <translation>Объект с недопустимыми параметрами</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message id="OBJECT_OUTSIDE_PRINT_AREA">
        <source>Object outside printing area</source>
        <translation>Объект вне области печати</translation>
    </message>
    <message id="OBJECT_TEXT_TOO_LONG">
        <source>Object text data too long (text cropped)</source>
        <translation>Текст объекта слишком длинный (текст обрезан)</translation>
    </message>
    <message id="OBJECT_DATA_EMPTY">
        <source>Object data empty - no content</source>
        <translation>Данные объекта пусты - нет содержимого</translation>
    </message>
    <message id="MISSING_GLYPHS">
        <source>Font %2 has no glyphs for: %1</source>
        <translation>В шрифте %2 нет глифов для: %1</translation>
    </message>
    <message id="JANUARY">
        <source>January</source>
        <translation>Январь</translation>
    </message>
    <message id="FEBRUARY">
        <source>February</source>
        <translation>Февраль</translation>
    </message>
    <message id="MARCH">
        <source>March</source>
        <translation>Март</translation>
    </message>
    <message id="APRIL">
        <source>April</source>
        <translation>Апрель</translation>
    </message>
    <message id="MAY">
        <source>May</source>
        <translation>Май</translation>
    </message>
    <message id="JUNE">
        <source>June</source>
        <translation>Июнь</translation>
    </message>
    <message id="JULY">
        <source>July</source>
        <translation>Июль</translation>
    </message>
    <message id="AUGUST">
        <source>August</source>
        <translation>Август</translation>
    </message>
    <message id="SEPTEMBER">
        <source>September</source>
        <translation>Сентябрь</translation>
    </message>
    <message id="OCTOBER">
        <source>October</source>
        <translation>Октябрь</translation>
    </message>
    <message id="NOVEMBER">
        <source>November</source>
        <translation>Ноябрь</translation>
    </message>
    <message id="DECEMBER">
        <source>December</source>
        <translation>Декабрь</translation>
    </message>
    <message id="CALENDAR">
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message id="GLOBAL_VARIABLE">
        <source>Global variable</source>
        <translation>Глобальная переменная</translation>
    </message>
    <message id="CALENDAR_PREVIEW">
        <source>Calendar preview</source>
        <translation>Предпросмотр календаря</translation>
    </message>
    <message id="DATE_FORMAT">
        <source>Date format</source>
        <translation>Формат даты</translation>
    </message>
    <message id="DATE_SEPARATOR">
        <source>Date separator</source>
        <translation>Разделитель даты</translation>
    </message>
    <message id="DATE_OFFSET">
        <source>Date offset</source>
        <translation>Смещение даты</translation>
    </message>
    <message id="TIME_OFFSET">
        <source>Time offset</source>
        <translation>Смещение времени</translation>
    </message>
    <message id="HOURS">
        <source>[hours]</source>
        <translation>[часы]</translation>
    </message>
    <message id="DAYS">
        <source>[days]</source>
        <translation>[дни]</translation>
    </message>
    <message id="MONTHS">
        <source>[months]</source>
        <translation>[месяцы]</translation>
    </message>
    <message id="YEARS">
        <source>[years]</source>
        <translation>[годы]</translation>
    </message>
    <message id="DATE_CHANGE_FREQUENCY">
        <source>Date change frequency</source>
        <translation>Частота смены даты</translation>
    </message>
    <message id="CHANGE_DATE">
        <source>Change date</source>
        <translation>Дата смены</translation>
    </message>
    <message id="DATE_ROUNDING">
        <source>Date rounding</source>
        <translation>Округление даты</translation>
    </message>
    <message id="CODE_1D_2D">
        <source>1D/2D code</source>
        <translation>Код 1D/2D</translation>
    </message>
    <message id="CODE_TYPE">
        <source>Code type</source>
        <translation>Тип кода</translation>
    </message>
    <message id="CODE_HEIGHT">
        <source>Code height</source>
        <translation>Высота кода</translation>
    </message>
    <message id="BORDER_TYPE">
        <source>Border type</source>
        <translation>Тип рамки</translation>
    </message>
    <message id="BORDER_SIZE">
        <source>Border size</source>
        <translation>Размер рамки</translation>
    </message>
    <message id="SCALE">
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message id="INVERT">
        <source>Invert</source>
        <translation>Инвертировать</translation>
    </message>
    <message id="COMMUNICATION_PORTS">
        <source>Communication ports</source>
        <translation>Порты связи</translation>
    </message>
    <message id="COMMUNICATION_TYPE">
        <source>Communication type</source>
        <translation>Тип связи</translation>
    </message>
    <message id="PORT_NUMBER">
        <source>Port number</source>
        <translation>Номер порта</translation>
    </message>
    <message id="SAMPLE_CONTENT">
        <source>Sample content</source>
        <translation>Пример содержимого</translation>
    </message>
    <message id="DATA_BUFFERING">
        <source>Data buffering</source>
        <translation>Буферизация данных</translation>
    </message>
    <message id="BUFFER_SIZE">
        <source>Buffer size</source>
        <translation>Размер буфера</translation>
    </message>
    <message id="NO_DATA_ACTION">
        <source>No data action</source>
        <translation>Действие при отсутствии данных</translation>
    </message>
    <message id="READY_TO_PRINT_AFTER">
        <source>Ready to print after</source>
        <translation>Готово к печати после</translation>
    </message>
    <message id="CHARACTERS">
        <source>[characters]</source>
        <translation>[символы]</translation>
    </message>
    <message id="EXPECTED_DATA_AMOUNT">
        <source>The amount of expected data</source>
        <translation>Объём ожидаемых данных</translation>
    </message>
    <message id="RECEIVED_DATA_SCRIPT">
        <source>Received data processing script</source>
        <translation>Скрипт обработки полученных данных</translation>
    </message>
    <message id="PREFIX">
        <source>Prefix</source>
        <translation>Префикс</translation>
    </message>
    <message id="SUFFIX">
        <source>Suffix</source>
        <translation>Суффикс</translation>
    </message>
    <message id="CALLBACKS">
        <source>Callbacks</source>
        <translation>Уведомления</translation>
    </message>
    <message id="MODE">
        <source>Operation Mode</source>
        <translation>Режим работы</translation>
    </message>
    <message id="DATA">
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message id="STRING_BRACKETS">
        <source>[string]</source>
        <translation>[строка]</translation>
    </message>
    <message id="HEX_VALUES">
        <source>[hex values]</source>
        <translation>[значения hex]</translation>
    </message>
    <message id="ON_PRINT_START">
        <source>On print start</source>
        <translation>При запуске печати</translation>
    </message>
    <message id="ON_PRINT_STOP">
        <source>On print stop</source>
        <translation>При остановке печати</translation>
    </message>
    <message id="ON_DATA_RECEIVE">
        <source>On data receive</source>
        <translation>При получении данных</translation>
    </message>
    <message id="ON_DATA_READY_TO_PRINT">
        <source>On data ready to print</source>
        <translation>При готовности данных к печати</translation>
    </message>
    <message id="ON_PRINTOUT_TRIGGER">
        <source>On printout trigger</source>
        <translation>При запуске отпечатка</translation>
    </message>
    <message id="ON_PRINTOUT_FINISH">
        <source>On printout finish</source>
        <translation>При завершении отпечатка</translation>
    </message>
    <message id="ON_BUFFER_OVERFLOW">
        <source>On buffer overflow</source>
        <translation>При переполнении буфера</translation>
    </message>
    <message id="ON_PROJECT_CLOSE">
        <source>On project close</source>
        <translation>При закрытии проекта</translation>
    </message>
    <message id="CONTACT">
        <source>Contact</source>
        <translation>Контакты</translation>
    </message>
    <message id="SERVICE">
        <source>Service</source>
        <translation>Сервис</translation>
    </message>
    <message id="FILE_LABEL">
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message id="EXPORT">
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message id="EDIT">
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message id="VIEW">
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message id="HELP">
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message id="LATEST_PROJECTS">
        <source>Latest projects</source>
        <translation>Последние проекты</translation>
    </message>
    <message id="CONTENT">
        <source>Content</source>
        <translation>Содержимое</translation>
    </message>
    <message id="OBJECT_CONTENT">
        <source>Object content</source>
        <translation>Содержимое объекта</translation>
    </message>
    <message id="COUNTER">
        <source>Counter</source>
        <translation>Счётчик</translation>
    </message>
    <message id="COUNTER_SECTIONS">
        <source>Number of counter sections</source>
        <translation>Количество секций счётчика</translation>
    </message>
    <message id="INVERT_SECTION_ORDER">
        <source>Invert section order</source>
        <translation>Обратный порядок секций</translation>
    </message>
    <message id="WITHOUT">
        <source>Without</source>
        <translation>Нет</translation>
    </message>
    <message id="SPACE">
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message id="LAST_VALUE">
        <source>Last value</source>
        <translation>Последнее значение</translation>
    </message>
    <message id="START_VALUE">
        <source>Start value</source>
        <translation>Начальное значение</translation>
    </message>
    <message id="MIN">
        <source>Min</source>
        <translation>Мин.</translation>
    </message>
    <message id="MAX">
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message id="UP">
        <source>Up</source>
        <translation>По возрастанию</translation>
    </message>
    <message id="DOWN">
        <source>Down</source>
        <translation>По убыванию</translation>
    </message>
    <message id="CHOOSE_SECTION">
        <source>Choose section</source>
        <translation>Выбрать секцию</translation>
    </message>
    <message id="SECTION">
        <source>Section</source>
        <translation>Секция</translation>
    </message>
    <message id="MINIMUM_VALUE">
        <source>Minimum value</source>
        <translation>Минимальное значение</translation>
    </message>
    <message id="MAXIMUM_VALUE">
        <source>Maximum value</source>
        <translation>Максимальное значение</translation>
    </message>
    <message id="START_MODE">
        <source>Start mode</source>
        <translation>Режим запуска</translation>
    </message>
    <message id="COUNTING_DIRECTION">
        <source>Counting direction</source>
        <translation>Направление счёта</translation>
    </message>
    <message id="STEP">
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message id="FILL_CHARACTER">
        <source>Fill character</source>
        <translation>Символ заполнения</translation>
    </message>
    <message id="VISIBLE">
        <source>Visible</source>
        <translation>Видимый</translation>
    </message>
    <message id="QUESTION">
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message id="WARNING">
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message id="ERROR">
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message id="MIN_MAX_VALUE_MSG">
        <source>Minimum value: %1. Maximum value: %2.</source>
        <translation>Минимальное значение: %1. Максимальное значение: %2.</translation>
    </message>
    <message id="TIME_OF_DAY_MSG">
        <source>A time from 00:00 to 23:59, as hours and minutes.</source>
        <translation>Время от 00:00 до 23:59, в часах и минутах.</translation>
    </message>
    <message id="START_TIME_TAKEN_MSG">
        <source>Another entry starts at %1.</source>
        <translation>Другая запись начинается в %1.</translation>
    </message>
    <message id="NAME_CHARACTERS_MSG">
        <source>A name cannot hold %1.</source>
        <translation>Имя не может содержать %1.</translation>
    </message>
    <message id="CODE_CHARACTERS_MSG">
        <source>This kind of code cannot hold %1.</source>
        <translation>Этот вид кода не может содержать %1.</translation>
    </message>
    <message id="NAME_TAKEN_MSG">
        <source>This name is taken.</source>
        <translation>Это имя уже занято.</translation>
    </message>
    <message id="MAXIMUM_LENGTH_MSG">
        <source>At most %1 characters.</source>
        <translation>Не более %1 символов.</translation>
    </message>
    <message id="MINIMUM_LENGTH_MSG">
        <source>At least %1 characters.</source>
        <translation>Не менее %1 символов.</translation>
    </message>
    <message id="FILE_CHANGED_ON_DISK_MSG">
        <source>&quot;%1&quot; changed on disk after this program opened or last saved it, perhaps in another copy of the program. Save anyway, replacing those changes, or reload it from disk, dropping the changes made here?</source>
        <translation type="unfinished">«%1» изменился на диске после того, как эта программа открыла или последний раз сохранила его, возможно, в другой копии программы. Сохранение заменит эти изменения. Всё равно сохранить?</translation>
    </message>
    <message id="SAVE_ANYWAY">
        <source>Save anyway</source>
        <translation>Всё равно сохранить</translation>
    </message>
    <message id="RELOAD_FROM_DISK">
        <source>Reload from disk</source>
        <translation>Загрузить с диска заново</translation>
    </message>
    <message id="RELOAD">
        <source>Reload</source>
        <translation>Загрузить заново</translation>
    </message>
    <message id="KEEP_THIS_VERSION">
        <source>Keep this version</source>
        <translation>Оставить эту версию</translation>
    </message>
    <message id="CHANGED_ELSEWHERE_MARK">
        <source>(changed by another program)</source>
        <translation>(изменён другой программой)</translation>
    </message>
    <message id="DATE_TIME">
        <source>Date/Time</source>
        <translation>Дата/Время</translation>
    </message>
    <message id="CALENDAR_TYPE">
        <source>Calendar type</source>
        <translation>Тип календаря</translation>
    </message>
    <message id="LANGUAGE">
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message id="COUNTRY_REGION">
        <source>Country or region</source>
        <translation>Страна или регион</translation>
    </message>
    <message id="DATE_FORMATTING">
        <source>Date formatting</source>
        <translation>Форматирование даты</translation>
    </message>
    <message id="METRIC_SYSTEM">
        <source>Metric system</source>
        <translation>Метрическая система</translation>
    </message>
    <message id="WORKSPACE">
        <source>Workspace</source>
        <translation>Рабочая область</translation>
    </message>
    <message id="TIME_FORMATTING">
        <source>Time formatting</source>
        <translation>Форматирование времени</translation>
    </message>
    <message id="TIME_FORMAT">
        <source>Time format</source>
        <translation>Формат времени</translation>
    </message>
    <message id="TIME_SEPARATOR">
        <source>Time separator</source>
        <translation>Разделитель времени</translation>
    </message>
    <message id="CREATE_ZIP_PACKAGE">
        <source>Create zip package</source>
        <translation>Создать ZIP-пакет</translation>
    </message>
    <message id="SELECT_PROJECTS_TO_EXPORT">
        <source>Selects projects which will be exported:</source>
        <translation>Выберите проекты для экспорта:</translation>
    </message>
    <message id="PACKAGE_DESTINATION">
        <source>Package destination:</source>
        <translation>Расположение пакета:</translation>
    </message>
    <message id="OPEN">
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message id="LOCAL_FILES">
        <source>Local files</source>
        <translation>Локальные файлы</translation>
    </message>
    <message id="IMPORT_FILE">
        <source>Import file</source>
        <translation>Импорт файла</translation>
    </message>
    <message id="GENERAL">
        <source>General</source>
        <translation>Основные</translation>
    </message>
    <message id="OBJECT_NAME">
        <source>Object name</source>
        <translation>Имя объекта</translation>
    </message>
    <message id="PRE_PRINT_SCRIPT">
        <source>Pre-print processing script</source>
        <translation>Скрипт обработки перед печатью</translation>
    </message>
    <message id="EDITABLE_BY_OPERATOR">
        <source>Editable by operator</source>
        <translation>Редактируется оператором</translation>
    </message>
    <message id="TRANSPARENCY">
        <source>Transparency</source>
        <translation>Прозрачность</translation>
    </message>
    <message id="INVERTED">
        <source>Inverted</source>
        <translation>Инвертировано</translation>
    </message>
    <message id="EDIT_BEFORE_PRINTING">
        <source>Edit before printing</source>
        <translation>Редактировать перед печатью</translation>
    </message>
    <message id="GEOMETRY">
        <source>Geometry</source>
        <translation>Геометрия</translation>
    </message>
    <message id="AUTO_ADJUSTMENT">
        <source>Autosize</source>
        <translation>Авторазмер</translation>
    </message>
    <message id="WIDTH">
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message id="HEIGHT">
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message id="ROTATION_ANGLE">
        <source>Rotation angle</source>
        <translation>Угол поворота</translation>
    </message>
    <message id="SECTION_NUMBER">
        <source>Section %1</source>
        <translation>Секция %1</translation>
    </message>
    <message id="SHIFT_CODE">
        <source>Shift code</source>
        <translation>Код смены</translation>
    </message>
    <message id="ENTRY_PROPERTIES">
        <source>Entry properties</source>
        <translation>Свойства записи</translation>
    </message>
    <message id="IMAGE">
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message id="LINE">
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message id="RECTANGLE">
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message id="ELLIPSE">
        <source>Ellipse</source>
        <translation>Эллипс</translation>
    </message>
    <message id="FILE_NAME">
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message id="IMPORT_ZIP_PACKAGE">
        <source>Import zip package</source>
        <translation>Импорт ZIP-пакета</translation>
    </message>
    <message id="IMPORT">
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message id="IMPORTING_PACKAGE">
        <source>Importing the package into the library…</source>
        <translation>Импорт пакета в библиотеку…</translation>
    </message>
    <message id="MENDING_LIBRARY">
        <source>Mending library %1…</source>
        <translation>Восстановление библиотеки %1…</translation>
    </message>
    <message id="SELECT_SOURCE_ZIP">
        <source>Select source zip archive:</source>
        <translation>Выберите исходный ZIP-архив:</translation>
    </message>
    <message id="SELECT_DEST_FOLDER">
        <source>Select the destination folder for the extracted files:</source>
        <translation>Выберите папку назначения для извлечённых файлов:</translation>
    </message>
    <message id="TEXT_OBJECTS">
        <source>Text objects</source>
        <translation>Текстовые объекты</translation>
    </message>
    <message id="CODES_1D_2D">
        <source>1D/2D Codes</source>
        <translation>Коды 1D/2D</translation>
    </message>
    <message id="GRAPHICS">
        <source>Graphic objects</source>
        <translation>Графические объекты</translation>
    </message>
    <message id="SAVE_VARIABLE_CHANGES_CONFIRM">
        <source>Do you want to save the changes you made to the global variable?</source>
        <translation>Сохранить изменения, внесённые в глобальную переменную?</translation>
    </message>
    <message id="ISSUES">
        <source>Issues (%1)</source>
        <translation>Проблемы (%1)</translation>
    </message>
    <message id="WELCOME">
        <source>Welcome</source>
        <translation>Главная</translation>
    </message>
    <message id="EDITOR">
        <source>Editor</source>
        <translation>Редактор</translation>
    </message>
    <message id="CREATE_NEW_LIBRARY">
        <source>Create new library</source>
        <translation>Создать библиотеку</translation>
    </message>
    <message id="CREATE">
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message id="NAME">
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message id="LIBRARY">
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message id="PROJECTS">
        <source>Projects</source>
        <translation>Проекты</translation>
    </message>
    <message id="FONTS">
        <source>Fonts</source>
        <translation>Шрифты</translation>
    </message>
    <message id="IMAGES">
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message id="SCRIPTS">
        <source>Scripts</source>
        <translation>Скрипты</translation>
    </message>
    <message id="TEXT_FILES">
        <source>Text files</source>
        <translation>Текстовые файлы</translation>
    </message>
    <message id="STATIC_TEXT">
        <source>Static text</source>
        <translation>Статический текст</translation>
    </message>
    <message id="GLOBAL_VARIABLES">
        <source>Global variables</source>
        <translation>Глобальные переменные</translation>
    </message>
    <message id="RESOURCES">
        <source>Resources</source>
        <translation>Ресурсы</translation>
    </message>
    <message id="MODIFIED">
        <source>Modified</source>
        <translation>Изменён</translation>
    </message>
    <message id="SELECT_VARIABLE_DESTINATION">
        <source>Select a destination for the variable:</source>
        <translation>Выберите расположение переменной:</translation>
    </message>
    <message id="VARIABLE_NAME">
        <source>Variable name</source>
        <translation>Имя переменной</translation>
    </message>
    <message id="VARIABLE_TYPE">
        <source>Variable type</source>
        <translation>Тип переменной</translation>
    </message>
    <message id="SELECT_PROJECT_DESTINATION">
        <source>Select a destination for the project:</source>
        <translation>Выберите расположение проекта:</translation>
    </message>
    <message id="PRINTER_TYPE">
        <source>Printer type</source>
        <translation>Тип принтера</translation>
    </message>
    <message id="LENGTH">
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message id="WARNINGS_ERRORS">
        <source>Warnings/Errors</source>
        <translation>Предупреждения/Ошибки</translation>
    </message>
    <message id="NONE">
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message id="LEFT_RIGHT">
        <source>Left and right</source>
        <translation>Слева и справа</translation>
    </message>
    <message id="TOP_BOTTOM">
        <source>Top and bottom</source>
        <translation>Сверху и снизу</translation>
    </message>
    <message id="BOX">
        <source>Box</source>
        <translation>Со всех сторон</translation>
    </message>
    <message id="DAY">
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message id="WEEK">
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
    <message id="MONTH">
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message id="YEAR">
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message id="MONDAY">
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message id="TUESDAY">
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message id="WEDNESDAY">
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message id="THURSDAY">
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message id="FRIDAY">
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message id="SATURDAY">
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message id="SUNDAY">
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message id="TO_PREVIOUS">
        <source>To previous</source>
        <translation>К предыдущему</translation>
    </message>
    <message id="TO_CLOSEST">
        <source>To closest</source>
        <translation>К ближайшему</translation>
    </message>
    <message id="TO_NEXT">
        <source>To next</source>
        <translation>К следующему</translation>
    </message>
    <message id="OR_LAST_DAY">
        <source>or last day</source>
        <translation>или последний день</translation>
    </message>
    <message id="SKIP_PRINTOUT">
        <source>Skip printout</source>
        <translation>Пропустить отпечаток</translation>
    </message>
    <message id="PRINT_BLANK_FIELD">
        <source>Print a blank field</source>
        <translation>Печатать пустое поле</translation>
    </message>
    <message id="PRINT_LAST_MESSAGE">
        <source>Print last message</source>
        <translation>Печатать последнее сообщение</translation>
    </message>
    <message id="NORMAL">
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message id="HEX">
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message id="WAIT_FOR_PACKET">
        <source>Wait for packet</source>
        <translation>Ждать пакет</translation>
    </message>
    <message id="WAIT_FOR_DATA_LENGTH">
        <source>Wait for data Length</source>
        <translation>Ждать длину данных</translation>
    </message>
    <message id="WAIT_FOR_END_CHARACTER">
        <source>Wait for end character</source>
        <translation>Ждать конечный символ</translation>
    </message>
    <message id="WAIT_FOR_END_CHARACTER_HEX">
        <source>Wait for end character [Hex]</source>
        <translation>Ждать конечный символ [Hex]</translation>
    </message>
    <message id="OFF">
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message id="STRING">
        <source>String</source>
        <translation>Строка</translation>
    </message>
    <message id="ECHO_RESEND">
        <source>Echo - resend received</source>
        <translation>Эхо - отправить полученное обратно</translation>
    </message>
    <message id="GREGORIAN">
        <source>Gregorian</source>
        <translation>Григорианский</translation>
    </message>
    <message id="JULIAN">
        <source>Julian</source>
        <translation>Юлианский</translation>
    </message>
    <message id="HIJRI">
        <source>Hijri</source>
        <translation>Хиджры</translation>
    </message>
    <message id="DATE_AND_TIME">
        <source>Date and time</source>
        <translation>Дата и время</translation>
    </message>
    <message id="TIME_AND_DATE">
        <source>Time and date</source>
        <translation>Время и дата</translation>
    </message>
    <message id="TIME_LABEL">
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message id="DATE_LABEL">
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message id="USER_DEFINED">
        <source>User defined</source>
        <translation>Пользовательский</translation>
    </message>
    <message id="BY_LANGUAGE_DEFAULT">
        <source>By language (default format)</source>
        <translation>По языку (формат по умолчанию)</translation>
    </message>
    <message id="BY_LANGUAGE_SHORT">
        <source>By language (short format)</source>
        <translation>По языку (краткий формат)</translation>
    </message>
    <message id="BY_LANGUAGE_LONG">
        <source>By language (long format)</source>
        <translation>По языку (полный формат)</translation>
    </message>
    <message id="USER_SELECTED_FORMAT">
        <source>User selected format</source>
        <translation>Формат, выбранный пользователем</translation>
    </message>
    <message id="FONT_FILE">
        <source>Font file</source>
        <translation>Файл шрифта</translation>
    </message>
    <message id="FONT_SIZE">
        <source>Font size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message id="LINE_SPACING">
        <source>Line spacing</source>
        <translation>Межстрочный интервал</translation>
    </message>
    <message id="LETTER_SPACING">
        <source>Letter spacing</source>
        <translation>Межсимвольный интервал</translation>
    </message>
    <message id="ROW_MULTIPLICITY">
        <source>Row multiplicity</source>
        <translation>Кратность строк</translation>
    </message>
    <message id="LINE_WIDTH">
        <source>Line width</source>
        <translation>Толщина линии</translation>
    </message>
    <message id="FONT_STRETCH">
        <source>Font stretch</source>
        <translation>Растяжение шрифта</translation>
    </message>
    <message id="LOCALE">
        <source>locale</source>
        <translation>региональные параметры</translation>
    </message>
    <message id="FORMATTING_STRING">
        <source>Formatting string</source>
        <translation>Строка форматирования</translation>
    </message>
    <message id="SCRIPT">
        <source>script</source>
        <translation>скрипт</translation>
    </message>
    <message id="END_LINE">
        <source>End line</source>
        <translation>Конечная строка</translation>
    </message>
    <message id="START_LINE">
        <source>Start line</source>
        <translation>Начальная строка</translation>
    </message>
    <message id="LINES_PER_PRINTOUT">
        <source>Number of lines per printout</source>
        <translation>Число строк на отпечаток</translation>
    </message>
    <message id="DATA_TERMINATOR_STRING">
        <source>The character / string that terminates the data</source>
        <translation>Символ / строка окончания данных</translation>
    </message>
    <message id="TERMINATOR_HEX_CODE">
        <source>Character hex code that terminates the data</source>
        <translation>Hex-код символа окончания данных</translation>
    </message>
    <message id="DATA_CORRUPTION_ERROR">
        <source>Validation error - data corruption</source>
        <translation>Ошибка проверки - повреждение данных</translation>
    </message>
    <message id="BROWSE">
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message id="OBJECTS_LIST">
        <source>Objects list</source>
        <translation>Список объектов</translation>
    </message>
    <message id="PARAMETERS">
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message id="DOT_SIZE">
        <source>Ink droplet size</source>
        <translation>Размер капли чернил</translation>
    </message>
    <message id="PRINT_DISTANCE">
        <source>Print distance</source>
        <translation>Расстояние печати</translation>
    </message>
    <message id="TEXT_REPETITIONS">
        <source>Text repetitions</source>
        <translation>Повторы текста</translation>
    </message>
    <message id="DISTANCE_REPETITIONS">
        <source>Repetition distance</source>
        <translation>Расстояние повтора</translation>
    </message>
    <message id="UPSIDE_DOWN_PRINT">
        <source>Mirror vertically</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message id="REVERSE_PRINT">
        <source>Mirror print</source>
        <translation>Зеркальная печать</translation>
    </message>
    <message id="SELECT_OBJECT_PROMPT">
        <source>Select an object in the project editing area or from the object list to view its properties.</source>
        <translation>Выберите объект в области редактирования проекта или в списке объектов, чтобы просмотреть его свойства.</translation>
    </message>
    <message id="MULTIPLE_OBJECTS_SELECTED">
        <source>Multiple objects selected.</source>
        <translation>Выбрано несколько объектов.</translation>
    </message>
    <message id="COMMON">
        <source>Common</source>
        <translation>Общие</translation>
    </message>
    <message id="STYLE">
        <source>Style</source>
        <translation>Стиль</translation>
    </message>
    <message id="SHAPE">
        <source>Shape</source>
        <translation>Фигура</translation>
    </message>
    <message id="SECTIONS">
        <source>Sections</source>
        <translation>Секции</translation>
    </message>
    <message id="COMMUNICATION_PORT">
        <source>Communications port</source>
        <translation>Порт связи</translation>
    </message>
    <message id="TEXT_FILE">
        <source>Text file</source>
        <translation>Текстовый файл</translation>
    </message>
    <message id="FILLED">
        <source>Filling</source>
        <translation>Заливка</translation>
    </message>
    <message id="START">
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message id="END">
        <source>End</source>
        <translation>Конец</translation>
    </message>
    <message id="START_TIME_HHMM">
        <source>Start time [HH:MM]</source>
        <translation>Время начала [HH:MM]</translation>
    </message>
    <message id="FONT_NAME">
        <source>Font name</source>
        <translation>Имя шрифта</translation>
    </message>
    <message id="BOLDFACE">
        <source>Boldface</source>
        <translation>Полужирный</translation>
    </message>
    <message id="PRINT_ALL_LINES">
        <source>Print all lines from start to end</source>
        <translation>Печатать все строки от начала до конца</translation>
    </message>
    <message id="CLOSE">
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message id="CANCEL">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="SAVE">
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message id="DISCARD">
        <source>Discard</source>
        <translation>Не сохранять</translation>
    </message>
    <message id="YES">
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message id="NO">
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message id="VALIDATION_ERROR">
        <source>Validation error - invalid property: &quot;%1.&quot;</source>
        <translation>Ошибка проверки - недопустимое свойство: «%1.»</translation>
    </message>
</context>
</TS>
