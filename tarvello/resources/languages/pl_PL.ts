<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="DEFAULT_PROJECT_PATH">
        <source>Default path for the projects has been set to:
 &quot;%1&quot;
You can change it from the application settings window.</source>
        <translation>Domyślna ścieżka projektów została ustawiona na:
 &quot;%1&quot;
Możesz ją zmienić w oknie ustawień aplikacji.</translation>
    </message>
    <message id="FILE_OPEN_ERROR">
        <source>An error occurred while opening the file. Please confirm that the file exists and that you have access to it.</source>
        <translation>Wystąpił błąd podczas otwierania pliku. Sprawdź, czy plik istnieje i czy masz do niego dostęp.</translation>
    </message>
    <message id="FILE_PARSING_ERROR">
        <source>An error occurred during file parsing. The file could not be processed.</source>
        <translation>Wystąpił błąd podczas analizowania pliku. Nie udało się przetworzyć pliku.</translation>
    </message>
    <message id="FILE_SAVE_ERROR">
        <source>An error occurred while saving the file. Please verify you have the necessary write permissions and enough disk space.</source>
        <translation>Wystąpił błąd podczas zapisywania pliku. Sprawdź, czy masz wymagane uprawnienia do zapisu i wystarczająco dużo miejsca na dysku.</translation>
    </message>
    <message id="GLOBAL_VAR_INIT_ERROR">
        <source>An error occurred during the initialization of global variables. Some variables were not initialized properly.</source>
        <translation>Wystąpił błąd podczas inicjalizacji zmiennych globalnych. Niektóre zmienne nie zostały poprawnie zainicjalizowane.</translation>
    </message>
    <message id="FILE_ACCESS_ERROR">
        <source>The operation could not be completed because the file or folder is inaccessible by the process.</source>
        <translation>Nie można ukończyć operacji, ponieważ plik lub folder jest niedostępny dla procesu.</translation>
    </message>
    <message id="IMPORT_SUCCESS">
        <source>Imported successfully.</source>
        <translation>Import zakończony pomyślnie.</translation>
    </message>
    <message id="EXPORT_SUCCESS">
        <source>Export successfully completed.</source>
        <translation>Eksport zakończony pomyślnie.</translation>
    </message>
    <message id="INTERNAL_ERROR_PASSPHRASE">
        <source>An internal error occurred. The passphrase setup failed.</source>
        <translation>Wystąpił błąd wewnętrzny. Nie udało się ustawić hasła.</translation>
    </message>
    <message id="ARCHIVE_ACCESS_ERROR">
        <source>An error occurred while accessing the archive. The archive could not be created or opened.</source>
        <translation>Wystąpił błąd podczas dostępu do archiwum. Nie udało się utworzyć ani otworzyć archiwum.</translation>
    </message>
    <message id="FILE_ACCESS_GENERAL_ERROR">
        <source>An error occurred during the operation. One or more files could not be accessed.</source>
        <translation>Wystąpił błąd podczas operacji. Nie udało się uzyskać dostępu do co najmniej jednego pliku.</translation>
    </message>
    <message id="ARCHIVE_READ_ERROR">
        <source>An error occurred while reading from the archive. The data could not be retrieved.</source>
        <translation>Wystąpił błąd podczas odczytu z archiwum. Nie udało się pobrać danych.</translation>
    </message>
    <message id="ARCHIVE_WRITE_ERROR">
        <source>An error occurred while writing to the archive. The data could not be saved.</source>
        <translation>Wystąpił błąd podczas zapisu do archiwum. Nie udało się zapisać danych.</translation>
    </message>
    <message id="EXTRACTION_ERROR">
        <source>An error occurred during the operation. The files could not be extracted.</source>
        <translation>Wystąpił błąd podczas operacji. Nie udało się wypakować plików.</translation>
    </message>
    <message id="READ_ERROR">
        <source>An error occurred during the operation. The files could not be read properly.</source>
        <translation>Wystąpił błąd podczas operacji. Nie udało się poprawnie odczytać plików.</translation>
    </message>
    <message id="DESTINATION_FILE_CONFLICT">
        <source>Moving items from %1 to %2

The destination already has %3 files with the same names:
%4</source>
        <translation>Przenoszenie elementów z %1 do %2

W miejscu docelowym istnieją już pliki o tych samych nazwach (%3):
%4</translation>
    </message>
    <message id="DELETE_LIBRARY_CONFIRM">
        <source>Are you sure you want to delete entire library?</source>
        <translation>Czy na pewno chcesz usunąć całą bibliotekę?</translation>
    </message>
    <message id="SAVE_CHANGES_CONFIRM">
        <source>Do you want to save the changes you made to the project?</source>
        <translation>Czy chcesz zapisać zmiany wprowadzone w projekcie?</translation>
    </message>
    <message id="WORKSPACE_PATH_ERROR">
        <source>An error occurred with the workspace path. The selected path is not on the local filesystem. Please change the path to one that exists on the local filesystem through the application settings.</source>
        <translation>Wystąpił błąd ścieżki obszaru roboczego. Wybrana ścieżka nie znajduje się w lokalnym systemie plików. Zmień ją w ustawieniach aplikacji na ścieżkę istniejącą w lokalnym systemie plików.</translation>
    </message>
</context>
</TS>
