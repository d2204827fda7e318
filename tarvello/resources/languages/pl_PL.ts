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
    <message id="LIBRARY_IN_USE_ERROR">
        <source>The library &quot;%1&quot; cannot be removed while a project of it is open. Close the project first.</source>
        <translation>Nie można usunąć biblioteki &quot;%1&quot;, dopóki jest otwarty jej projekt. Najpierw zamknij projekt.</translation>
    </message>
    <message id="IMPORT_NOTHING_WRITTEN">
        <source>Nothing was imported: every file of the package is already in the library and was kept.</source>
        <translation>Nic nie zaimportowano: każdy plik pakietu jest już w bibliotece i został zachowany.</translation>
    </message>
    <message id="NAME_IS_FOLDER_ERROR">
        <source>&quot;%1&quot; is a folder. Choose another name for the file.</source>
        <translation>&quot;%1&quot; jest folderem. Wybierz inną nazwę pliku.</translation>
    </message>
    <message id="PACKAGE_FILE_TOO_LARGE">
        <source>&quot;%1&quot; cannot go into a package: a package holds at most %2 files of up to %3 MiB each and %4 MiB in all. Nothing was exported.</source>
        <translation>„%1” nie zmieści się w pakiecie: pakiet mieści najwyżej %2 plików po najwyżej %3 MiB, razem %4 MiB. Nic nie zostało wyeksportowane.</translation>
    </message>
    <message id="IMPORT_SUCCESS_KEPT_FILES">
        <source>Imported successfully. These %1 files of the package were already in the library and were kept as they were:
%2</source>
        <translation>Import zakończony pomyślnie. Te pliki pakietu (%1) były już w bibliotece i pozostały bez zmian:
%2</translation>
    </message>
    <message id="FILE_TOO_LARGE_TO_SAVE">
        <source>&quot;%1&quot; was not saved: it would be larger than %2 MiB, the largest file the program opens again. The file keeps its earlier content.</source>
        <translation>„%1” nie został zapisany: byłby większy niż %2 MiB, największy plik, jaki program ponownie otwiera. Plik zachowuje wcześniejszą zawartość.</translation>
    </message>
    <message id="PROJECT_TOO_MANY_OBJECTS">
        <source>&quot;%1&quot; was not opened: it holds more than %2 objects, the most a project may hold.</source>
        <translation>„%1” nie został otwarty: zawiera więcej niż %2 obiektów, a tyle najwyżej może mieć projekt.</translation>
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
        <translation>Biblioteka &quot;%1&quot; zawiera przerwany import, którego nie można ani dokończyć, ani wycofać: jego zapisy są uszkodzone lub wskazują pliki, których import nie utworzył. Nic nie zostało zmienione. Sprawdź pliki biblioteki, a następnie usuń jej ukryte foldery, których nazwy zaczynają się od &quot;.import-&quot;.</translation>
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
        <translation>Bez skalowania</translation>
    </message>
    <message id="FIT_FRAME_TO_CONTENT">
        <source>Fit frame to content</source>
        <translation>Dopasuj ramkę do zawartości</translation>
    </message>
    <message id="FIT_CONTENT_TO_FRAME">
        <source>Fit content to frame</source>
        <translation>Dopasuj zawartość do ramki</translation>
    </message>
    <message id="ABOUT">
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message id="INFORMATION">
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message id="LEGAL_INFO">
        <source>Legal info</source>
        <translation>Informacje prawne</translation>
    </message>
    <message id="SOFTWARE_VERSION">
        <source>Software version: %1</source>
        <translation>Wersja oprogramowania: %1</translation>
    </message>
    <message id="BUILD_DATE">
        <source>build date: %1</source>
        <translation>data kompilacji: %1</translation>
    </message>
    <message id="EXIT">
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message id="CLOSE_PROJECT">
        <source>Close project</source>
        <translation>Zamknij projekt</translation>
    </message>
    <message id="SAVE_PROJECT">
        <source>Save project</source>
        <translation>Zapisz projekt</translation>
    </message>
    <message id="SAVE_AS">
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message id="OPEN_PROJECT">
        <source>Open project</source>
        <translation>Otwórz projekt</translation>
    </message>
    <message id="NEW_PROJECT">
        <source>New project</source>
        <translation>Nowy projekt</translation>
    </message>
    <message id="NEW_GLOBAL_VARIABLE">
        <source>New global variable</source>
        <translation>Nowa zmienna globalna</translation>
    </message>
    <message id="REPLACE">
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message id="SKIP">
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message id="IMPORT_PACKAGE">
        <source>Import package</source>
        <translation>Importuj pakiet</translation>
    </message>
    <message id="SETTINGS">
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="SELECT_PROJECTS">
        <source>Select projects</source>
        <translation>Wybierz projekty</translation>
    </message>
    <message id="OPENED_PROJECT">
        <source>Opened project</source>
        <translation>Otwarty projekt</translation>
    </message>
    <message id="OPEN_GLOBAL_VARIABLE">
        <source>Open global variable</source>
        <translation>Otwórz zmienną globalną</translation>
    </message>
    <message id="UNDO">
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message id="REDO">
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message id="COPY">
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message id="PASTE">
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message id="DELETE">
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message id="ZOOM_IN">
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message id="ZOOM_OUT">
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message id="RESET_ZOOM">
        <source>Reset Zoom</source>
        <translation>Resetuj powiększenie</translation>
    </message>
    <message id="PRINTING_PARAMETERS">
        <source>Printing parameters</source>
        <translation>Parametry druku</translation>
    </message>
    <message id="INTERNAL_ERROR">
        <source>Internal error</source>
        <translation>Błąd wewnętrzny</translation>
    </message>
    <message id="NO_DATA_RECEIVED">
        <source>No data received from the communication port</source>
        <translation>Nie odebrano danych z portu komunikacyjnego</translation>
    </message>
    <message id="BARCODE_DATA_TOO_LONG">
        <source>Barcode data too long</source>
        <translation>Za długie dane kodu kreskowego</translation>
    </message>
    <message id="BARCODE_DATA_INVALID">
        <source>Barcode data invalid</source>
        <translation>Nieprawidłowe dane kodu kreskowego</translation>
    </message>
    <message id="BARCODE_INVALID_CHECKSUM">
        <source>Barcode data invalid - checksum digit</source>
        <translation>Nieprawidłowe dane kodu kreskowego - cyfra kontrolna</translation>
    </message>
    <message id="INVALID_BARCODE_SETTINGS">
        <source>Invalid barcode settings (options)</source>
        <translation>Nieprawidłowe ustawienia kodu kreskowego (opcje)</translation>
    </message>
    <message id="DAMAGED_FONT">
        <source>Damaged font</source>
        <translation>Uszkodzona czcionka</translation>
    </message>
    <message id="DOCUMENTATION">
        <source>Documentation</source>
        <translation>Dokumentacja</translation>
    </message>
    <message id="EXTERNAL_SHIFTCODE_ERROR">
        <source>External shiftcode error (missing external shiftcode?)</source>
        <translation>Błąd zewnętrznego kodu zmiany (brak zewnętrznego kodu zmiany?)</translation>
    </message>
    <message id="EXTERNAL_COUNTER_ERROR">
        <source>External counter error (missing external counter?)</source>
        <translation>Błąd zewnętrznego licznika (brak zewnętrznego licznika?)</translation>
    </message>
    <message id="EXTERNAL_CALENDAR_ERROR">
        <source>External calendar error (missing external calendar?)</source>
        <translation>Błąd zewnętrznego kalendarza (brak zewnętrznego kalendarza?)</translation>
    </message>
    <message id="TEXT_FILE_ERROR">
        <source>Text file error (missing text file?)</source>
        <translation>Błąd pliku tekstowego (brak pliku tekstowego?)</translation>
    </message>
    <message id="CANNOT_OPEN_FILE">
        <source>Cannot open file (missing file?)</source>
        <translation>Nie można otworzyć pliku (brak pliku?)</translation>
    </message>
    <message id="TEXT_FILE_SIZE_EXCEEDED">
        <source>The allowed size of the text file has been exceeded. The maximum file size is 1MB</source>
        <translation>Przekroczono dozwolony rozmiar pliku tekstowego. Maksymalny rozmiar pliku to 1 MB</translation>
    </message>
    <message id="MISSING_FONT">
        <source>Missing font</source>
        <translation>Brak czcionki</translation>
    </message>
    <message id="MISSING_IMAGE">
        <source>Missing image</source>
        <translation>Brak obrazu</translation>
    </message>
    <message id="IMAGE_SIZE_TOO_BIG">
        <source>Image size too big</source>
        <translation>Za duży rozmiar obrazu</translation>
    </message>
    <message id="MISSING_SCRIPT">
        <source>Missing script</source>
        <translation>Brak skryptu</translation>
    </message>
    <message id="INVALID_SCRIPT">
        <source>Invalid script</source>
        <translation>Nieprawidłowy skrypt</translation>
    </message>
    <message id="MISSING_FONT_FILE">
        <source>Missing font file %1</source>
        <translation>Brak pliku czcionki %1</translation>
    </message>
    <message id="DAMAGED_FONT_FILE">
        <source>Damaged font file %1</source>
        <translation>Uszkodzony plik czcionki %1</translation>
    </message>
    <message id="MISSING_IMAGE_FILE">
        <source>Missing image file %1</source>
        <translation>Brak pliku obrazu %1</translation>
    </message>
    <message id="IMAGE_FILE_TOO_BIG">
        <source>Image file %1 is too big</source>
        <translation>Plik obrazu %1 jest za duży</translation>
    </message>
    <message id="MISSING_TEXT_FILE">
        <source>Missing text file %1</source>
        <translation>Brak pliku tekstowego %1</translation>
    </message>
    <message id="TEXT_FILE_TOO_BIG">
        <source>Text file %1 exceeds the maximum file size of 1MB</source>
        <translation>Plik tekstowy %1 przekracza maksymalny rozmiar 1MB</translation>
    </message>
    <message id="CANNOT_OPEN_TEXT_FILE">
        <source>Cannot open text file %1</source>
        <translation>Nie można otworzyć pliku tekstowego %1</translation>
    </message>
    <message id="MISSING_SCRIPT_FILE">
        <source>Missing script file %1</source>
        <translation>Brak pliku skryptu %1</translation>
    </message>
    <message id="INVALID_SCRIPT_FILE">
        <source>Script file %1 is not a PHP script</source>
        <translation>Plik skryptu %1 nie jest skryptem PHP</translation>
    </message>
    <message id="MISSING_GLOBAL_COUNTER">
        <source>Missing global counter %1</source>
        <translation>Brak globalnego licznika %1</translation>
    </message>
    <message id="MISSING_GLOBAL_CALENDAR">
        <source>Missing global calendar %1</source>
        <translation>Brak globalnego kalendarza %1</translation>
    </message>
    <message id="MISSING_GLOBAL_SHIFT_CODE">
        <source>Missing global shift code %1</source>
        <translation>Brak globalnego kodu zmiany %1</translation>
    </message>
    <message id="SCRIPT_RUNTIME_ERROR">
        <source>Script runtime error. The script file does not exist or has errors.</source>
        <translation>Błąd wykonania skryptu. Plik skryptu nie istnieje lub zawiera błędy.</translation>
    </message>
    <message id="DATA_CORRUPTION">
        <source>Data corruption</source>
        <translation>Uszkodzenie danych</translation>
    </message>
    <message id="OBJECT_INVALID_PARAMETERS">
        <source>Object with invalid parameters</source>
        <translation>Obiekt z nieprawidłowymi parametrami</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="OBJECT_OUTSIDE_PRINT_AREA">
        <source>Object outside printing area</source>
        <translation>Obiekt poza obszarem druku</translation>
    </message>
    <message id="OBJECT_TEXT_TOO_LONG">
        <source>Object text data too long (text cropped)</source>
        <translation>Za długi tekst obiektu (tekst przycięty)</translation>
    </message>
    <message id="OBJECT_DATA_EMPTY">
        <source>Object data empty - no content</source>
        <translation>Puste dane obiektu - brak zawartości</translation>
    </message>
    <message id="MISSING_GLYPHS">
        <source>Font %2 has no glyphs for: %1</source>
        <translation>Czcionka %2 nie ma glifów dla: %1</translation>
    </message>
    <message id="JANUARY">
        <source>January</source>
        <translation>Styczeń</translation>
    </message>
    <message id="FEBRUARY">
        <source>February</source>
        <translation>Luty</translation>
    </message>
    <message id="MARCH">
        <source>March</source>
        <translation>Marzec</translation>
    </message>
    <message id="APRIL">
        <source>April</source>
        <translation>Kwiecień</translation>
    </message>
    <message id="MAY">
        <source>May</source>
        <translation>Maj</translation>
    </message>
    <message id="JUNE">
        <source>June</source>
        <translation>Czerwiec</translation>
    </message>
    <message id="JULY">
        <source>July</source>
        <translation>Lipiec</translation>
    </message>
    <message id="AUGUST">
        <source>August</source>
        <translation>Sierpień</translation>
    </message>
    <message id="SEPTEMBER">
        <source>September</source>
        <translation>Wrzesień</translation>
    </message>
    <message id="OCTOBER">
        <source>October</source>
        <translation>Październik</translation>
    </message>
    <message id="NOVEMBER">
        <source>November</source>
        <translation>Listopad</translation>
    </message>
    <message id="DECEMBER">
        <source>December</source>
        <translation>Grudzień</translation>
    </message>
    <message id="CALENDAR">
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message id="GLOBAL_VARIABLE">
        <source>Global variable</source>
        <translation>Zmienna globalna</translation>
    </message>
    <message id="CALENDAR_PREVIEW">
        <source>Calendar preview</source>
        <translation>Podgląd kalendarza</translation>
    </message>
    <message id="DATE_FORMAT">
        <source>Date format</source>
        <translation>Format daty</translation>
    </message>
    <message id="DATE_SEPARATOR">
        <source>Date separator</source>
        <translation>Separator daty</translation>
    </message>
    <message id="DATE_OFFSET">
        <source>Date offset</source>
        <translation>Przesunięcie daty</translation>
    </message>
    <message id="TIME_OFFSET">
        <source>Time offset</source>
        <translation>Przesunięcie czasu</translation>
    </message>
    <message id="HOURS">
        <source>[hours]</source>
        <translation>[godziny]</translation>
    </message>
    <message id="DAYS">
        <source>[days]</source>
        <translation>[dni]</translation>
    </message>
    <message id="MONTHS">
        <source>[months]</source>
        <translation>[miesiące]</translation>
    </message>
    <message id="YEARS">
        <source>[years]</source>
        <translation>[lata]</translation>
    </message>
    <message id="DATE_CHANGE_FREQUENCY">
        <source>Date change frequency</source>
        <translation>Częstotliwość zmiany daty</translation>
    </message>
    <message id="CHANGE_DATE">
        <source>Change date</source>
        <translation>Termin zmiany daty</translation>
    </message>
    <message id="DATE_ROUNDING">
        <source>Date rounding</source>
        <translation>Zaokrąglanie daty</translation>
    </message>
    <message id="CODE_1D_2D">
        <source>1D/2D code</source>
        <translation>Kod 1D/2D</translation>
    </message>
    <message id="CODE_TYPE">
        <source>Code type</source>
        <translation>Typ kodu</translation>
    </message>
    <message id="CODE_HEIGHT">
        <source>Code height</source>
        <translation>Wysokość kodu</translation>
    </message>
    <message id="BORDER_TYPE">
        <source>Border type</source>
        <translation>Typ ramki</translation>
    </message>
    <message id="BORDER_SIZE">
        <source>Border size</source>
        <translation>Grubość ramki</translation>
    </message>
    <message id="SCALE">
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message id="INVERT">
        <source>Invert</source>
        <translation>Inwersja</translation>
    </message>
    <message id="COMMUNICATION_PORTS">
        <source>Communication ports</source>
        <translation>Porty komunikacyjne</translation>
    </message>
    <message id="COMMUNICATION_TYPE">
        <source>Communication type</source>
        <translation>Typ komunikacji</translation>
    </message>
    <message id="PORT_NUMBER">
        <source>Port number</source>
        <translation>Numer portu</translation>
    </message>
    <message id="SAMPLE_CONTENT">
        <source>Sample content</source>
        <translation>Przykładowa zawartość</translation>
    </message>
    <message id="DATA_BUFFERING">
        <source>Data buffering</source>
        <translation>Buforowanie danych</translation>
    </message>
    <message id="BUFFER_SIZE">
        <source>Buffer size</source>
        <translation>Rozmiar bufora</translation>
    </message>
    <message id="NO_DATA_ACTION">
        <source>No data action</source>
        <translation>Działanie przy braku danych</translation>
    </message>
    <message id="READY_TO_PRINT_AFTER">
        <source>Ready to print after</source>
        <translation>Gotowe do druku po</translation>
    </message>
    <message id="CHARACTERS">
        <source>[characters]</source>
        <translation>[znaki]</translation>
    </message>
    <message id="EXPECTED_DATA_AMOUNT">
        <source>The amount of expected data</source>
        <translation>Ilość oczekiwanych danych</translation>
    </message>
    <message id="RECEIVED_DATA_SCRIPT">
        <source>Received data processing script</source>
        <translation>Skrypt przetwarzania odebranych danych</translation>
    </message>
    <message id="PREFIX">
        <source>Prefix</source>
        <translation>Prefiks</translation>
    </message>
    <message id="SUFFIX">
        <source>Suffix</source>
        <translation>Sufiks</translation>
    </message>
    <message id="CALLBACKS">
        <source>Callbacks</source>
        <translation>Powiadomienia</translation>
    </message>
    <message id="MODE">
        <source>Operation Mode</source>
        <translation>Tryb pracy</translation>
    </message>
    <message id="DATA">
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message id="STRING_BRACKETS">
        <source>[string]</source>
        <translation>[ciąg znaków]</translation>
    </message>
    <message id="HEX_VALUES">
        <source>[hex values]</source>
        <translation>[wartości hex]</translation>
    </message>
    <message id="ON_PRINT_START">
        <source>On print start</source>
        <translation>Przy starcie druku</translation>
    </message>
    <message id="ON_PRINT_STOP">
        <source>On print stop</source>
        <translation>Przy zatrzymaniu druku</translation>
    </message>
    <message id="ON_DATA_RECEIVE">
        <source>On data receive</source>
        <translation>Przy odbiorze danych</translation>
    </message>
    <message id="ON_DATA_READY_TO_PRINT">
        <source>On data ready to print</source>
        <translation>Przy danych gotowych do druku</translation>
    </message>
    <message id="ON_PRINTOUT_TRIGGER">
        <source>On printout trigger</source>
        <translation>Przy wyzwoleniu wydruku</translation>
    </message>
    <message id="ON_PRINTOUT_FINISH">
        <source>On printout finish</source>
        <translation>Przy zakończeniu wydruku</translation>
    </message>
    <message id="ON_BUFFER_OVERFLOW">
        <source>On buffer overflow</source>
        <translation>Przy przepełnieniu bufora</translation>
    </message>
    <message id="ON_PROJECT_CLOSE">
        <source>On project close</source>
        <translation>Przy zamknięciu projektu</translation>
    </message>
    <message id="CONTACT">
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message id="SERVICE">
        <source>Service</source>
        <translation>Serwis</translation>
    </message>
    <message id="FILE_LABEL">
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message id="EXPORT">
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message id="EDIT">
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message id="VIEW">
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message id="HELP">
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message id="LATEST_PROJECTS">
        <source>Latest projects</source>
        <translation>Ostatnie projekty</translation>
    </message>
    <message id="CONTENT">
        <source>Content</source>
        <translation>Zawartość</translation>
    </message>
    <message id="OBJECT_CONTENT">
        <source>Object content</source>
        <translation>Zawartość obiektu</translation>
    </message>
    <message id="COUNTER">
        <source>Counter</source>
        <translation>Licznik</translation>
    </message>
    <message id="COUNTER_SECTIONS">
        <source>Number of counter sections</source>
        <translation>Liczba sekcji licznika</translation>
    </message>
    <message id="INVERT_SECTION_ORDER">
        <source>Invert section order</source>
        <translation>Odwróć kolejność sekcji</translation>
    </message>
    <message id="WITHOUT">
        <source>Without</source>
        <translation>Brak</translation>
    </message>
    <message id="SPACE">
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message id="LAST_VALUE">
        <source>Last value</source>
        <translation>Ostatnia wartość</translation>
    </message>
    <message id="START_VALUE">
        <source>Start value</source>
        <translation>Wartość początkowa</translation>
    </message>
    <message id="MIN">
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message id="MAX">
        <source>Max</source>
        <translation>Maks</translation>
    </message>
    <message id="UP">
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message id="DOWN">
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message id="CHOOSE_SECTION">
        <source>Choose section</source>
        <translation>Wybierz sekcję</translation>
    </message>
    <message id="SECTION">
        <source>Section</source>
        <translation>Sekcja</translation>
    </message>
    <message id="MINIMUM_VALUE">
        <source>Minimum value</source>
        <translation>Wartość minimalna</translation>
    </message>
    <message id="MAXIMUM_VALUE">
        <source>Maximum value</source>
        <translation>Wartość maksymalna</translation>
    </message>
    <message id="START_MODE">
        <source>Start mode</source>
        <translation>Tryb startu</translation>
    </message>
    <message id="COUNTING_DIRECTION">
        <source>Counting direction</source>
        <translation>Kierunek liczenia</translation>
    </message>
    <message id="STEP">
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message id="FILL_CHARACTER">
        <source>Fill character</source>
        <translation>Znak wypełnienia</translation>
    </message>
    <message id="VISIBLE">
        <source>Visible</source>
        <translation>Widoczny</translation>
    </message>
    <message id="QUESTION">
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message id="WARNING">
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message id="ERROR">
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message id="MIN_MAX_VALUE_MSG">
        <source>Minimum value: %1. Maximum value: %2.</source>
        <translation>Wartość minimalna: %1. Wartość maksymalna: %2.</translation>
    </message>
    <message id="TIME_OF_DAY_MSG">
        <source>A time from 00:00 to 23:59, as hours and minutes.</source>
        <translation>Godzina od 00:00 do 23:59, jako godziny i minuty.</translation>
    </message>
    <message id="START_TIME_TAKEN_MSG">
        <source>Another entry starts at %1.</source>
        <translation>Inny wpis zaczyna się o %1.</translation>
    </message>
    <message id="NAME_CHARACTERS_MSG">
        <source>A name cannot hold %1.</source>
        <translation>Nazwa nie może zawierać %1.</translation>
    </message>
    <message id="CODE_CHARACTERS_MSG">
        <source>This kind of code cannot hold %1.</source>
        <translation>Ten rodzaj kodu nie może zawierać %1.</translation>
    </message>
    <message id="NAME_TAKEN_MSG">
        <source>This name is taken.</source>
        <translation>Ta nazwa jest już zajęta.</translation>
    </message>
    <message id="MAXIMUM_LENGTH_MSG">
        <source>At most %1 characters.</source>
        <translation>Najwyżej %1 znaków.</translation>
    </message>
    <message id="MINIMUM_LENGTH_MSG">
        <source>At least %1 characters.</source>
        <translation>Co najmniej %1 znaków.</translation>
    </message>
    <message id="FILE_CHANGED_ON_DISK_MSG">
        <source>&quot;%1&quot; changed on disk after this program opened or last saved it, perhaps in another copy of the program. Save anyway, replacing those changes, or reload it from disk, dropping the changes made here?</source>
        <translation type="unfinished">Plik „%1” zmienił się na dysku, odkąd ten program go otworzył lub ostatnio zapisał, być może w innej kopii programu. Zapisanie teraz zastąpi te zmiany. Zapisać mimo to?</translation>
    </message>
    <message id="SAVE_ANYWAY">
        <source>Save anyway</source>
        <translation>Zapisz mimo to</translation>
    </message>
    <message id="RELOAD_FROM_DISK">
        <source>Reload from disk</source>
        <translation>Wczytaj ponownie z dysku</translation>
    </message>
    <message id="RELOAD">
        <source>Reload</source>
        <translation>Wczytaj ponownie</translation>
    </message>
    <message id="KEEP_THIS_VERSION">
        <source>Keep this version</source>
        <translation>Zachowaj tę wersję</translation>
    </message>
    <message id="CHANGED_ELSEWHERE_MARK">
        <source>(changed by another program)</source>
        <translation>(zmieniony przez inny program)</translation>
    </message>
    <message id="DATE_TIME">
        <source>Date/Time</source>
        <translation>Data/Czas</translation>
    </message>
    <message id="CALENDAR_TYPE">
        <source>Calendar type</source>
        <translation>Typ kalendarza</translation>
    </message>
    <message id="LANGUAGE">
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message id="COUNTRY_REGION">
        <source>Country or region</source>
        <translation>Kraj lub region</translation>
    </message>
    <message id="DATE_FORMATTING">
        <source>Date formatting</source>
        <translation>Formatowanie daty</translation>
    </message>
    <message id="METRIC_SYSTEM">
        <source>Metric system</source>
        <translation>System metryczny</translation>
    </message>
    <message id="WORKSPACE">
        <source>Workspace</source>
        <translation>Obszar roboczy</translation>
    </message>
    <message id="TIME_FORMATTING">
        <source>Time formatting</source>
        <translation>Formatowanie czasu</translation>
    </message>
    <message id="TIME_FORMAT">
        <source>Time format</source>
        <translation>Format czasu</translation>
    </message>
    <message id="TIME_SEPARATOR">
        <source>Time separator</source>
        <translation>Separator czasu</translation>
    </message>
    <message id="CREATE_ZIP_PACKAGE">
        <source>Create zip package</source>
        <translation>Utwórz pakiet zip</translation>
    </message>
    <message id="SELECT_PROJECTS_TO_EXPORT">
        <source>Selects projects which will be exported:</source>
        <translation>Wybierz projekty do eksportu:</translation>
    </message>
    <message id="PACKAGE_DESTINATION">
        <source>Package destination:</source>
        <translation>Miejsce docelowe pakietu:</translation>
    </message>
    <message id="OPEN">
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message id="LOCAL_FILES">
        <source>Local files</source>
        <translation>Pliki lokalne</translation>
    </message>
    <message id="IMPORT_FILE">
        <source>Import file</source>
        <translation>Importuj plik</translation>
    </message>
    <message id="GENERAL">
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message id="OBJECT_NAME">
        <source>Object name</source>
        <translation>Nazwa obiektu</translation>
    </message>
    <message id="PRE_PRINT_SCRIPT">
        <source>Pre-print processing script</source>
        <translation>Skrypt przetwarzania przed drukiem</translation>
    </message>
    <message id="EDITABLE_BY_OPERATOR">
        <source>Editable by operator</source>
        <translation>Edytowalny przez operatora</translation>
    </message>
    <message id="TRANSPARENCY">
        <source>Transparency</source>
        <translation>Przezroczystość</translation>
    </message>
    <message id="INVERTED">
        <source>Inverted</source>
        <translation>Odwrócony</translation>
    </message>
    <message id="EDIT_BEFORE_PRINTING">
        <source>Edit before printing</source>
        <translation>Edytuj przed drukiem</translation>
    </message>
    <message id="GEOMETRY">
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
    <message id="AUTO_ADJUSTMENT">
        <source>Autosize</source>
        <translation>Autodopasowanie</translation>
    </message>
    <message id="WIDTH">
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message id="HEIGHT">
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message id="ROTATION_ANGLE">
        <source>Rotation angle</source>
        <translation>Kąt obrotu</translation>
    </message>
    <message id="SECTION_NUMBER">
        <source>Section %1</source>
        <translation>Sekcja %1</translation>
    </message>
    <message id="SHIFT_CODE">
        <source>Shift code</source>
        <translation>Kod zmiany</translation>
    </message>
    <message id="ENTRY_PROPERTIES">
        <source>Entry properties</source>
        <translation>Właściwości wpisu</translation>
    </message>
    <message id="IMAGE">
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message id="LINE">
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message id="RECTANGLE">
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message id="ELLIPSE">
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message id="FILE_NAME">
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message id="IMPORT_ZIP_PACKAGE">
        <source>Import zip package</source>
        <translation>Importuj pakiet zip</translation>
    </message>
    <message id="IMPORT">
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message id="IMPORTING_PACKAGE">
        <source>Importing the package into the library…</source>
        <translation>Importowanie pakietu do biblioteki…</translation>
    </message>
    <message id="MENDING_LIBRARY">
        <source>Mending library %1…</source>
        <translation>Naprawianie biblioteki %1…</translation>
    </message>
    <message id="SELECT_SOURCE_ZIP">
        <source>Select source zip archive:</source>
        <translation>Wybierz źródłowe archiwum zip:</translation>
    </message>
    <message id="SELECT_DEST_FOLDER">
        <source>Select the destination folder for the extracted files:</source>
        <translation>Wybierz folder docelowy dla wypakowanych plików:</translation>
    </message>
    <message id="TEXT_OBJECTS">
        <source>Text objects</source>
        <translation>Obiekty tekstowe</translation>
    </message>
    <message id="CODES_1D_2D">
        <source>1D/2D Codes</source>
        <translation>Kody 1D/2D</translation>
    </message>
    <message id="GRAPHICS">
        <source>Graphic objects</source>
        <translation>Obiekty graficzne</translation>
    </message>
    <message id="SAVE_VARIABLE_CHANGES_CONFIRM">
        <source>Do you want to save the changes you made to the global variable?</source>
        <translation>Czy chcesz zapisać zmiany wprowadzone w zmiennej globalnej?</translation>
    </message>
    <message id="ISSUES">
        <source>Issues (%1)</source>
        <translation>Problemy (%1)</translation>
    </message>
    <message id="WELCOME">
        <source>Welcome</source>
        <translation>Powitanie</translation>
    </message>
    <message id="EDITOR">
        <source>Editor</source>
        <translation>Edytor</translation>
    </message>
    <message id="CREATE_NEW_LIBRARY">
        <source>Create new library</source>
        <translation>Utwórz nową bibliotekę</translation>
    </message>
    <message id="CREATE">
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message id="NAME">
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message id="LIBRARY">
        <source>Library</source>
        <translation>Biblioteka</translation>
    </message>
    <message id="PROJECTS">
        <source>Projects</source>
        <translation>Projekty</translation>
    </message>
    <message id="FONTS">
        <source>Fonts</source>
        <translation>Czcionki</translation>
    </message>
    <message id="IMAGES">
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
    <message id="SCRIPTS">
        <source>Scripts</source>
        <translation>Skrypty</translation>
    </message>
    <message id="TEXT_FILES">
        <source>Text files</source>
        <translation>Pliki tekstowe</translation>
    </message>
    <message id="STATIC_TEXT">
        <source>Static text</source>
        <translation>Tekst statyczny</translation>
    </message>
    <message id="GLOBAL_VARIABLES">
        <source>Global variables</source>
        <translation>Zmienne globalne</translation>
    </message>
    <message id="RESOURCES">
        <source>Resources</source>
        <translation>Zasoby</translation>
    </message>
    <message id="MODIFIED">
        <source>Modified</source>
        <translation>Zmodyfikowano</translation>
    </message>
    <message id="SELECT_VARIABLE_DESTINATION">
        <source>Select a destination for the variable:</source>
        <translation>Wybierz miejsce docelowe zmiennej:</translation>
    </message>
    <message id="VARIABLE_NAME">
        <source>Variable name</source>
        <translation>Nazwa zmiennej</translation>
    </message>
    <message id="VARIABLE_TYPE">
        <source>Variable type</source>
        <translation>Typ zmiennej</translation>
    </message>
    <message id="SELECT_PROJECT_DESTINATION">
        <source>Select a destination for the project:</source>
        <translation>Wybierz miejsce docelowe projektu:</translation>
    </message>
    <message id="PRINTER_TYPE">
        <source>Printer type</source>
        <translation>Typ drukarki</translation>
    </message>
    <message id="LENGTH">
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message id="WARNINGS_ERRORS">
        <source>Warnings/Errors</source>
        <translation>Ostrzeżenia/Błędy</translation>
    </message>
    <message id="NONE">
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message id="LEFT_RIGHT">
        <source>Left and right</source>
        <translation>Lewa i prawa</translation>
    </message>
    <message id="TOP_BOTTOM">
        <source>Top and bottom</source>
        <translation>Górna i dolna</translation>
    </message>
    <message id="BOX">
        <source>Box</source>
        <translation>Pełna</translation>
    </message>
    <message id="DAY">
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message id="WEEK">
        <source>Week</source>
        <translation>Tydzień</translation>
    </message>
    <message id="MONTH">
        <source>Month</source>
        <translation>Miesiąc</translation>
    </message>
    <message id="YEAR">
        <source>Year</source>
        <translation>Rok</translation>
    </message>
    <message id="MONDAY">
        <source>Monday</source>
        <translation>Poniedziałek</translation>
    </message>
    <message id="TUESDAY">
        <source>Tuesday</source>
        <translation>Wtorek</translation>
    </message>
    <message id="WEDNESDAY">
        <source>Wednesday</source>
        <translation>Środa</translation>
    </message>
    <message id="THURSDAY">
        <source>Thursday</source>
        <translation>Czwartek</translation>
    </message>
    <message id="FRIDAY">
        <source>Friday</source>
        <translation>Piątek</translation>
    </message>
    <message id="SATURDAY">
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message id="SUNDAY">
        <source>Sunday</source>
        <translation>Niedziela</translation>
    </message>
    <message id="TO_PREVIOUS">
        <source>To previous</source>
        <translation>Do poprzedniego</translation>
    </message>
    <message id="TO_CLOSEST">
        <source>To closest</source>
        <translation>Do najbliższego</translation>
    </message>
    <message id="TO_NEXT">
        <source>To next</source>
        <translation>Do następnego</translation>
    </message>
    <message id="OR_LAST_DAY">
        <source>or last day</source>
        <translation>lub ostatni dzień</translation>
    </message>
    <message id="SKIP_PRINTOUT">
        <source>Skip printout</source>
        <translation>Pomiń wydruk</translation>
    </message>
    <message id="PRINT_BLANK_FIELD">
        <source>Print a blank field</source>
        <translation>Drukuj puste pole</translation>
    </message>
    <message id="PRINT_LAST_MESSAGE">
        <source>Print last message</source>
        <translation>Drukuj ostatni komunikat</translation>
    </message>
    <message id="NORMAL">
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message id="HEX">
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message id="WAIT_FOR_PACKET">
        <source>Wait for packet</source>
        <translation>Czekaj na pakiet</translation>
    </message>
    <message id="WAIT_FOR_DATA_LENGTH">
        <source>Wait for data Length</source>
        <translation>Czekaj na długość danych</translation>
    </message>
    <message id="WAIT_FOR_END_CHARACTER">
        <source>Wait for end character</source>
        <translation>Czekaj na znak końca</translation>
    </message>
    <message id="WAIT_FOR_END_CHARACTER_HEX">
        <source>Wait for end character [Hex]</source>
        <translation>Czekaj na znak końca [Hex]</translation>
    </message>
    <message id="OFF">
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message id="STRING">
        <source>String</source>
        <translation>Ciąg znaków</translation>
    </message>
    <message id="ECHO_RESEND">
        <source>Echo - resend received</source>
        <translation>Echo - odeślij odebrane</translation>
    </message>
    <message id="GREGORIAN">
        <source>Gregorian</source>
        <translation>Gregoriański</translation>
    </message>
    <message id="JULIAN">
        <source>Julian</source>
        <translation>Juliański</translation>
    </message>
    <message id="HIJRI">
        <source>Hijri</source>
        <translation>Hidżry</translation>
    </message>
    <message id="DATE_AND_TIME">
        <source>Date and time</source>
        <translation>Data i czas</translation>
    </message>
    <message id="TIME_AND_DATE">
        <source>Time and date</source>
        <translation>Czas i data</translation>
    </message>
    <message id="TIME_LABEL">
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message id="DATE_LABEL">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="USER_DEFINED">
        <source>User defined</source>
        <translation>Zdefiniowany przez użytkownika</translation>
    </message>
    <message id="BY_LANGUAGE_DEFAULT">
        <source>By language (default format)</source>
        <translation>Wg języka (format domyślny)</translation>
    </message>
    <message id="BY_LANGUAGE_SHORT">
        <source>By language (short format)</source>
        <translation>Wg języka (format krótki)</translation>
    </message>
    <message id="BY_LANGUAGE_LONG">
        <source>By language (long format)</source>
        <translation>Wg języka (format długi)</translation>
    </message>
    <message id="USER_SELECTED_FORMAT">
        <source>User selected format</source>
        <translation>Format wybrany przez użytkownika</translation>
    </message>
    <message id="FONT_FILE">
        <source>Font file</source>
        <translation>Plik czcionki</translation>
    </message>
    <message id="FONT_SIZE">
        <source>Font size</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message id="LINE_SPACING">
        <source>Line spacing</source>
        <translation>Interlinia</translation>
    </message>
    <message id="LETTER_SPACING">
        <source>Letter spacing</source>
        <translation>Odstęp między znakami</translation>
    </message>
    <message id="ROW_MULTIPLICITY">
        <source>Row multiplicity</source>
        <translation>Krotność wierszy</translation>
    </message>
    <message id="LINE_WIDTH">
        <source>Line width</source>
        <translation>Grubość linii</translation>
    </message>
    <message id="FONT_STRETCH">
        <source>Font stretch</source>
        <translation>Rozciągnięcie czcionki</translation>
    </message>
    <message id="LOCALE">
        <source>locale</source>
        <translation>ustawienia regionalne</translation>
    </message>
    <message id="FORMATTING_STRING">
        <source>Formatting string</source>
        <translation>Ciąg formatujący</translation>
    </message>
    <message id="SCRIPT">
        <source>script</source>
        <translation>skrypt</translation>
    </message>
    <message id="END_LINE">
        <source>End line</source>
        <translation>Wiersz końcowy</translation>
    </message>
    <message id="START_LINE">
        <source>Start line</source>
        <translation>Wiersz początkowy</translation>
    </message>
    <message id="LINES_PER_PRINTOUT">
        <source>Number of lines per printout</source>
        <translation>Liczba wierszy na wydruk</translation>
    </message>
    <message id="DATA_TERMINATOR_STRING">
        <source>The character / string that terminates the data</source>
        <translation>Znak / ciąg znaków kończący dane</translation>
    </message>
    <message id="TERMINATOR_HEX_CODE">
        <source>Character hex code that terminates the data</source>
        <translation>Kod hex znaku kończącego dane</translation>
    </message>
    <message id="DATA_CORRUPTION_ERROR">
        <source>Validation error - data corruption</source>
        <translation>Błąd walidacji - uszkodzenie danych</translation>
    </message>
    <message id="BROWSE">
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message id="OBJECTS_LIST">
        <source>Objects list</source>
        <translation>Lista obiektów</translation>
    </message>
    <message id="PARAMETERS">
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message id="DOT_SIZE">
        <source>Ink droplet size</source>
        <translation>Rozmiar kropli atramentu</translation>
    </message>
    <message id="PRINT_DISTANCE">
        <source>Print distance</source>
        <translation>Odległość druku</translation>
    </message>
    <message id="TEXT_REPETITIONS">
        <source>Text repetitions</source>
        <translation>Powtórzenia tekstu</translation>
    </message>
    <message id="DISTANCE_REPETITIONS">
        <source>Repetition distance</source>
        <translation>Odległość powtórzeń</translation>
    </message>
    <message id="UPSIDE_DOWN_PRINT">
        <source>Mirror vertically</source>
        <translation>Odbicie w pionie</translation>
    </message>
    <message id="REVERSE_PRINT">
        <source>Mirror print</source>
        <translation>Wydruk lustrzany</translation>
    </message>
    <message id="SELECT_OBJECT_PROMPT">
        <source>Select an object in the project editing area or from the object list to view its properties.</source>
        <translation>Wybierz obiekt w obszarze edycji projektu lub z listy obiektów, aby wyświetlić jego właściwości.</translation>
    </message>
    <message id="MULTIPLE_OBJECTS_SELECTED">
        <source>Multiple objects selected.</source>
        <translation>Wybrano wiele obiektów.</translation>
    </message>
    <message id="COMMON">
        <source>Common</source>
        <translation>Wspólne</translation>
    </message>
    <message id="STYLE">
        <source>Style</source>
        <translation>Styl</translation>
    </message>
    <message id="SHAPE">
        <source>Shape</source>
        <translation>Kształt</translation>
    </message>
    <message id="SECTIONS">
        <source>Sections</source>
        <translation>Sekcje</translation>
    </message>
    <message id="COMMUNICATION_PORT">
        <source>Communications port</source>
        <translation>Port komunikacyjny</translation>
    </message>
    <message id="TEXT_FILE">
        <source>Text file</source>
        <translation>Plik tekstowy</translation>
    </message>
    <message id="FILLED">
        <source>Filling</source>
        <translation>Wypełnienie</translation>
    </message>
    <message id="START">
        <source>Start</source>
        <translation>Początek</translation>
    </message>
    <message id="END">
        <source>End</source>
        <translation>Koniec</translation>
    </message>
    <message id="START_TIME_HHMM">
        <source>Start time [HH:MM]</source>
        <translation>Czas rozpoczęcia [HH:MM]</translation>
    </message>
    <message id="FONT_NAME">
        <source>Font name</source>
        <translation>Nazwa czcionki</translation>
    </message>
    <message id="BOLDFACE">
        <source>Boldface</source>
        <translation>Pogrubienie</translation>
    </message>
    <message id="PRINT_ALL_LINES">
        <source>Print all lines from start to end</source>
        <translation>Drukuj wszystkie wiersze od początku do końca</translation>
    </message>
    <message id="CLOSE">
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message id="CANCEL">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="SAVE">
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message id="DISCARD">
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message id="YES">
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message id="NO">
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message id="VALIDATION_ERROR">
        <source>Validation error - invalid property: &quot;%1.&quot;</source>
        <translation>Błąd walidacji - nieprawidłowa właściwość: &quot;%1.&quot;</translation>
    </message>
</context>
</TS>
