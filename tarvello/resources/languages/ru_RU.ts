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
</context>
</TS>
