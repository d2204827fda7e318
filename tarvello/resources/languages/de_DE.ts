<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="DEFAULT_PROJECT_PATH">
        <source>Default path for the projects has been set to:
 &quot;%1&quot;
You can change it from the application settings window.</source>
        <translation>Der Standardpfad für die Projekte wurde festgelegt auf:
 &quot;%1&quot;
Sie können ihn im Fenster der Anwendungseinstellungen ändern.</translation>
    </message>
    <message id="FILE_OPEN_ERROR">
        <source>An error occurred while opening the file. Please confirm that the file exists and that you have access to it.</source>
        <translation>Beim Öffnen der Datei ist ein Fehler aufgetreten. Bitte prüfen Sie, ob die Datei existiert und ob Sie darauf zugreifen können.</translation>
    </message>
    <message id="FILE_PARSING_ERROR">
        <source>An error occurred during file parsing. The file could not be processed.</source>
        <translation>Beim Einlesen der Datei ist ein Fehler aufgetreten. Die Datei konnte nicht verarbeitet werden.</translation>
    </message>
    <message id="FILE_SAVE_ERROR">
        <source>An error occurred while saving the file. Please verify you have the necessary write permissions and enough disk space.</source>
        <translation>Beim Speichern der Datei ist ein Fehler aufgetreten. Bitte prüfen Sie, ob Sie die nötigen Schreibrechte haben und genügend Speicherplatz frei ist.</translation>
    </message>
    <message id="GLOBAL_VAR_INIT_ERROR">
        <source>An error occurred during the initialization of global variables. Some variables were not initialized properly.</source>
        <translation>Bei der Initialisierung der globalen Variablen ist ein Fehler aufgetreten. Einige Variablen wurden nicht korrekt initialisiert.</translation>
    </message>
    <message id="FILE_ACCESS_ERROR">
        <source>The operation could not be completed because the file or folder is inaccessible by the process.</source>
        <translation>Der Vorgang konnte nicht abgeschlossen werden, da der Prozess nicht auf die Datei oder den Ordner zugreifen kann.</translation>
    </message>
    <message id="IMPORT_SUCCESS">
        <source>Imported successfully.</source>
        <translation>Import erfolgreich abgeschlossen.</translation>
    </message>
    <message id="EXPORT_SUCCESS">
        <source>Export successfully completed.</source>
        <translation>Export erfolgreich abgeschlossen.</translation>
    </message>
    <message id="INTERNAL_ERROR_PASSPHRASE">
        <source>An internal error occurred. The passphrase setup failed.</source>
        <translation>Ein interner Fehler ist aufgetreten. Die Passphrase konnte nicht eingerichtet werden.</translation>
    </message>
    <message id="ARCHIVE_ACCESS_ERROR">
        <source>An error occurred while accessing the archive. The archive could not be created or opened.</source>
        <translation>Beim Zugriff auf das Archiv ist ein Fehler aufgetreten. Das Archiv konnte nicht erstellt oder geöffnet werden.</translation>
    </message>
    <message id="FILE_ACCESS_GENERAL_ERROR">
        <source>An error occurred during the operation. One or more files could not be accessed.</source>
        <translation>Während des Vorgangs ist ein Fehler aufgetreten. Auf eine oder mehrere Dateien konnte nicht zugegriffen werden.</translation>
    </message>
    <message id="ARCHIVE_READ_ERROR">
        <source>An error occurred while reading from the archive. The data could not be retrieved.</source>
        <translation>Beim Lesen aus dem Archiv ist ein Fehler aufgetreten. Die Daten konnten nicht abgerufen werden.</translation>
    </message>
    <message id="ARCHIVE_WRITE_ERROR">
        <source>An error occurred while writing to the archive. The data could not be saved.</source>
        <translation>Beim Schreiben in das Archiv ist ein Fehler aufgetreten. Die Daten konnten nicht gespeichert werden.</translation>
    </message>
    <message id="EXTRACTION_ERROR">
        <source>An error occurred during the operation. The files could not be extracted.</source>
        <translation>Während des Vorgangs ist ein Fehler aufgetreten. Die Dateien konnten nicht entpackt werden.</translation>
    </message>
    <message id="READ_ERROR">
        <source>An error occurred during the operation. The files could not be read properly.</source>
        <translation>Während des Vorgangs ist ein Fehler aufgetreten. Die Dateien konnten nicht richtig gelesen werden.</translation>
    </message>
    <message id="DESTINATION_FILE_CONFLICT">
        <source>Moving items from %1 to %2

The destination already has %3 files with the same names:
%4</source>
        <translation>Elemente werden von %1 nach %2 verschoben

Am Ziel sind bereits %3 Dateien mit denselben Namen vorhanden:
%4</translation>
    </message>
    <message id="DELETE_LIBRARY_CONFIRM">
        <source>Are you sure you want to delete entire library?</source>
        <translation>Möchten Sie wirklich die gesamte Bibliothek löschen?</translation>
    </message>
    <message id="SAVE_CHANGES_CONFIRM">
        <source>Do you want to save the changes you made to the project?</source>
        <translation>Möchten Sie die am Projekt vorgenommenen Änderungen speichern?</translation>
    </message>
    <message id="WORKSPACE_PATH_ERROR">
        <source>An error occurred with the workspace path. The selected path is not on the local filesystem. Please change the path to one that exists on the local filesystem through the application settings.</source>
        <translation>Mit dem Pfad des Arbeitsbereichs ist ein Fehler aufgetreten. Der gewählte Pfad liegt nicht im lokalen Dateisystem. Bitte ändern Sie ihn in den Anwendungseinstellungen in einen Pfad, der im lokalen Dateisystem existiert.</translation>
    </message>
    <message id="LIBRARY_IN_USE_ERROR">
        <source>The library &quot;%1&quot; cannot be removed while a project of it is open. Close the project first.</source>
        <translation>Die Bibliothek &quot;%1&quot; kann nicht entfernt werden, solange eines ihrer Projekte geöffnet ist. Schließen Sie zuerst das Projekt.</translation>
    </message>
    <message id="IMPORT_NOTHING_WRITTEN">
        <source>Nothing was imported: every file of the package is already in the library and was kept.</source>
        <translation>Es wurde nichts importiert: Jede Datei des Pakets ist bereits in der Bibliothek und wurde beibehalten.</translation>
    </message>
    <message id="NAME_IS_FOLDER_ERROR">
        <source>&quot;%1&quot; is a folder. Choose another name for the file.</source>
        <translation>&quot;%1&quot; ist ein Ordner. Wählen Sie einen anderen Dateinamen.</translation>
    </message>
    <message id="PACKAGE_FILE_TOO_LARGE">
        <source>&quot;%1&quot; cannot go into a package: a package holds at most %2 files of up to %3 MiB each and %4 MiB in all. Nothing was exported.</source>
        <translation>„%1“ passt nicht in ein Paket: Ein Paket fasst höchstens %2 Dateien zu je bis zu %3 MiB und insgesamt %4 MiB. Es wurde nichts exportiert.</translation>
    </message>
    <message id="IMPORT_SUCCESS_KEPT_FILES">
        <source>Imported successfully. These %1 files of the package were already in the library and were kept as they were:
%2</source>
        <translation>Import erfolgreich abgeschlossen. Diese %1 Dateien des Pakets waren bereits in der Bibliothek und wurden unverändert behalten:
%2</translation>
    </message>
    <message id="FILE_TOO_LARGE_TO_SAVE">
        <source>&quot;%1&quot; was not saved: it would be larger than %2 MiB, the largest file the program opens again. The file keeps its earlier content.</source>
        <translation>„%1“ wurde nicht gespeichert: Die Datei wäre größer als %2 MiB, die größte Datei, die das Programm wieder öffnet. Die Datei behält ihren bisherigen Inhalt.</translation>
    </message>
    <message id="PROJECT_TOO_MANY_OBJECTS">
        <source>&quot;%1&quot; was not opened: it holds more than %2 objects, the most a project may hold.</source>
        <translation>„%1“ wurde nicht geöffnet: Es enthält mehr als %2 Objekte, die Höchstzahl für ein Projekt.</translation>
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
        <translation>Die Bibliothek „%1“ enthält einen unterbrochenen Import, der sich weder abschließen noch rückgängig machen lässt: Seine Aufzeichnungen sind beschädigt oder nennen Dateien, die der Import nicht angelegt hat. Es wurde nichts geändert. Prüfen Sie die Dateien der Bibliothek und löschen Sie dann ihre versteckten Ordner, deren Namen mit „.import-“ beginnen.</translation>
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
        <translation>Ohne Skalierung</translation>
    </message>
    <message id="FIT_FRAME_TO_CONTENT">
        <source>Fit frame to content</source>
        <translation>Rahmen an Inhalt anpassen</translation>
    </message>
    <message id="FIT_CONTENT_TO_FRAME">
        <source>Fit content to frame</source>
        <translation>Inhalt an Rahmen anpassen</translation>
    </message>
    <message id="ABOUT">
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message id="INFORMATION">
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message id="LEGAL_INFO">
        <source>Legal info</source>
        <translation>Rechtliche Hinweise</translation>
    </message>
    <message id="SOFTWARE_VERSION">
        <source>Software version: %1</source>
        <translation>Softwareversion: %1</translation>
    </message>
    <message id="BUILD_DATE">
        <source>build date: %1</source>
        <translation>Build-Datum: %1</translation>
    </message>
    <message id="EXIT">
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message id="CLOSE_PROJECT">
        <source>Close project</source>
        <translation>Projekt schließen</translation>
    </message>
    <message id="SAVE_PROJECT">
        <source>Save project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message id="SAVE_AS">
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message id="OPEN_PROJECT">
        <source>Open project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message id="NEW_PROJECT">
        <source>New project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message id="NEW_GLOBAL_VARIABLE">
        <source>New global variable</source>
        <translation>Neue globale Variable</translation>
    </message>
    <message id="REPLACE">
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message id="SKIP">
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message id="IMPORT_PACKAGE">
        <source>Import package</source>
        <translation>Paket importieren</translation>
    </message>
    <message id="SETTINGS">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="SELECT_PROJECTS">
        <source>Select projects</source>
        <translation>Projekte auswählen</translation>
    </message>
    <message id="OPENED_PROJECT">
        <source>Opened project</source>
        <translation>Geöffnetes Projekt</translation>
    </message>
    <message id="OPEN_GLOBAL_VARIABLE">
        <source>Open global variable</source>
        <translation>Globale Variable öffnen</translation>
    </message>
    <message id="UNDO">
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message id="REDO">
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message id="COPY">
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message id="PASTE">
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message id="DELETE">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="ZOOM_IN">
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message id="ZOOM_OUT">
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message id="RESET_ZOOM">
        <source>Reset Zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message id="PRINTING_PARAMETERS">
        <source>Printing parameters</source>
        <translation>Druckparameter</translation>
    </message>
    <message id="INTERNAL_ERROR">
        <source>Internal error</source>
        <translation>Interner Fehler</translation>
    </message>
    <message id="NO_DATA_RECEIVED">
        <source>No data received from the communication port</source>
        <translation>Keine Daten von der Schnittstelle empfangen</translation>
    </message>
    <message id="BARCODE_DATA_TOO_LONG">
        <source>Barcode data too long</source>
        <translation>Barcodedaten zu lang</translation>
    </message>
    <message id="BARCODE_DATA_INVALID">
        <source>Barcode data invalid</source>
        <translation>Barcodedaten ungültig</translation>
    </message>
    <message id="BARCODE_INVALID_CHECKSUM">
        <source>Barcode data invalid - checksum digit</source>
        <translation>Barcodedaten ungültig - Prüfziffer</translation>
    </message>
    <message id="INVALID_BARCODE_SETTINGS">
        <source>Invalid barcode settings (options)</source>
        <translation>Ungültige Barcode-Einstellungen (Optionen)</translation>
    </message>
    <message id="DAMAGED_FONT">
        <source>Damaged font</source>
        <translation>Beschädigte Schriftart</translation>
    </message>
    <message id="DOCUMENTATION">
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message id="EXTERNAL_SHIFTCODE_ERROR">
        <source>External shiftcode error (missing external shiftcode?)</source>
        <translation>Fehler im externen Schichtcode (externer Schichtcode fehlt?)</translation>
    </message>
    <message id="EXTERNAL_COUNTER_ERROR">
        <source>External counter error (missing external counter?)</source>
        <translation>Fehler im externen Zähler (externer Zähler fehlt?)</translation>
    </message>
    <message id="EXTERNAL_CALENDAR_ERROR">
        <source>External calendar error (missing external calendar?)</source>
        <translation>Fehler im externen Kalender (externer Kalender fehlt?)</translation>
    </message>
    <message id="TEXT_FILE_ERROR">
        <source>Text file error (missing text file?)</source>
        <translation>Fehler in der Textdatei (Textdatei fehlt?)</translation>
    </message>
    <message id="CANNOT_OPEN_FILE">
        <source>Cannot open file (missing file?)</source>
        <translation>Datei kann nicht geöffnet werden (Datei fehlt?)</translation>
    </message>
    <message id="TEXT_FILE_SIZE_EXCEEDED">
        <source>The allowed size of the text file has been exceeded. The maximum file size is 1MB</source>
        <translation>Die zulässige Größe der Textdatei wurde überschritten. Die maximale Dateigröße beträgt 1 MB</translation>
    </message>
    <message id="MISSING_FONT">
        <source>Missing font</source>
        <translation>Schriftart fehlt</translation>
    </message>
    <message id="MISSING_IMAGE">
        <source>Missing image</source>
        <translation>Bild fehlt</translation>
    </message>
    <message id="IMAGE_SIZE_TOO_BIG">
        <source>Image size too big</source>
        <translation>Bild zu groß</translation>
    </message>
    <message id="MISSING_SCRIPT">
        <source>Missing script</source>
        <translation>Skript fehlt</translation>
    </message>
    <message id="INVALID_SCRIPT">
        <source>Invalid script</source>
        <translation>Ungültiges Skript</translation>
    </message>
    <message id="MISSING_FONT_FILE">
        <source>Missing font file %1</source>
        <translation>Schriftdatei %1 fehlt</translation>
    </message>
    <message id="DAMAGED_FONT_FILE">
        <source>Damaged font file %1</source>
        <translation>Schriftdatei %1 ist beschädigt</translation>
    </message>
    <message id="MISSING_IMAGE_FILE">
        <source>Missing image file %1</source>
        <translation>Bilddatei %1 fehlt</translation>
    </message>
    <message id="IMAGE_FILE_TOO_BIG">
        <source>Image file %1 is too big</source>
        <translation>Bilddatei %1 ist zu groß</translation>
    </message>
    <message id="MISSING_TEXT_FILE">
        <source>Missing text file %1</source>
        <translation>Textdatei %1 fehlt</translation>
    </message>
    <message id="TEXT_FILE_TOO_BIG">
        <source>Text file %1 exceeds the maximum file size of 1MB</source>
        <translation>Textdatei %1 überschreitet die maximale Dateigröße von 1MB</translation>
    </message>
    <message id="CANNOT_OPEN_TEXT_FILE">
        <source>Cannot open text file %1</source>
        <translation>Textdatei %1 kann nicht geöffnet werden</translation>
    </message>
    <message id="MISSING_SCRIPT_FILE">
        <source>Missing script file %1</source>
        <translation>Skriptdatei %1 fehlt</translation>
    </message>
    <message id="INVALID_SCRIPT_FILE">
        <source>Script file %1 is not a PHP script</source>
        <translation>Skriptdatei %1 ist kein PHP-Skript</translation>
    </message>
    <message id="MISSING_GLOBAL_COUNTER">
        <source>Missing global counter %1</source>
        <translation>Globaler Zähler %1 fehlt</translation>
    </message>
    <message id="MISSING_GLOBAL_CALENDAR">
        <source>Missing global calendar %1</source>
        <translation>Globaler Kalender %1 fehlt</translation>
    </message>
    <message id="MISSING_GLOBAL_SHIFT_CODE">
        <source>Missing global shift code %1</source>
        <translation>Globaler Schichtcode %1 fehlt</translation>
    </message>
    <message id="SCRIPT_RUNTIME_ERROR">
        <source>Script runtime error. The script file does not exist or has errors.</source>
        <translation>Skript-Laufzeitfehler. Die Skriptdatei existiert nicht oder enthält Fehler.</translation>
    </message>
    <message id="DATA_CORRUPTION">
        <source>Data corruption</source>
        <translation>Daten beschädigt</translation>
    </message>
    <message id="OBJECT_INVALID_PARAMETERS">
        <source>Object with invalid parameters</source>
        <translation>Objekt mit ungültigen Parametern</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="OBJECT_OUTSIDE_PRINT_AREA">
        <source>Object outside printing area</source>
        <translation>Objekt außerhalb des Druckbereichs</translation>
    </message>
    <message id="OBJECT_TEXT_TOO_LONG">
        <source>Object text data too long (text cropped)</source>
        <translation>Objekttext zu lang (Text abgeschnitten)</translation>
    </message>
    <message id="OBJECT_DATA_EMPTY">
        <source>Object data empty - no content</source>
        <translation>Objektdaten leer - kein Inhalt</translation>
    </message>
    <message id="MISSING_GLYPHS">
        <source>Font %2 has no glyphs for: %1</source>
        <translation>Die Schriftart %2 hat keine Glyphen für: %1</translation>
    </message>
    <message id="JANUARY">
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message id="FEBRUARY">
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message id="MARCH">
        <source>March</source>
        <translation>März</translation>
    </message>
    <message id="APRIL">
        <source>April</source>
        <translation>April</translation>
    </message>
    <message id="MAY">
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message id="JUNE">
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message id="JULY">
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message id="AUGUST">
        <source>August</source>
        <translation>August</translation>
    </message>
    <message id="SEPTEMBER">
        <source>September</source>
        <translation>September</translation>
    </message>
    <message id="OCTOBER">
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message id="NOVEMBER">
        <source>November</source>
        <translation>November</translation>
    </message>
    <message id="DECEMBER">
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message id="CALENDAR">
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message id="GLOBAL_VARIABLE">
        <source>Global variable</source>
        <translation>Globale Variable</translation>
    </message>
    <message id="CALENDAR_PREVIEW">
        <source>Calendar preview</source>
        <translation>Kalendervorschau</translation>
    </message>
    <message id="DATE_FORMAT">
        <source>Date format</source>
        <translation>Datumsformat</translation>
    </message>
    <message id="DATE_SEPARATOR">
        <source>Date separator</source>
        <translation>Datumstrennzeichen</translation>
    </message>
    <message id="DATE_OFFSET">
        <source>Date offset</source>
        <translation>Datumsversatz</translation>
    </message>
    <message id="TIME_OFFSET">
        <source>Time offset</source>
        <translation>Zeitversatz</translation>
    </message>
    <message id="HOURS">
        <source>[hours]</source>
        <translation>[Stunden]</translation>
    </message>
    <message id="DAYS">
        <source>[days]</source>
        <translation>[Tage]</translation>
    </message>
    <message id="MONTHS">
        <source>[months]</source>
        <translation>[Monate]</translation>
    </message>
    <message id="YEARS">
        <source>[years]</source>
        <translation>[Jahre]</translation>
    </message>
    <message id="DATE_CHANGE_FREQUENCY">
        <source>Date change frequency</source>
        <translation>Häufigkeit des Datumswechsels</translation>
    </message>
    <message id="CHANGE_DATE">
        <source>Change date</source>
        <translation>Wechseltermin</translation>
    </message>
    <message id="DATE_ROUNDING">
        <source>Date rounding</source>
        <translation>Datumsrundung</translation>
    </message>
    <message id="CODE_1D_2D">
        <source>1D/2D code</source>
        <translation>1D/2D-Code</translation>
    </message>
    <message id="CODE_TYPE">
        <source>Code type</source>
        <translation>Codetyp</translation>
    </message>
    <message id="CODE_HEIGHT">
        <source>Code height</source>
        <translation>Codehöhe</translation>
    </message>
    <message id="BORDER_TYPE">
        <source>Border type</source>
        <translation>Rahmentyp</translation>
    </message>
    <message id="BORDER_SIZE">
        <source>Border size</source>
        <translation>Rahmenbreite</translation>
    </message>
    <message id="SCALE">
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message id="INVERT">
        <source>Invert</source>
        <translation>Invertieren</translation>
    </message>
    <message id="COMMUNICATION_PORTS">
        <source>Communication ports</source>
        <translation>Schnittstellen</translation>
    </message>
    <message id="COMMUNICATION_TYPE">
        <source>Communication type</source>
        <translation>Kommunikationsart</translation>
    </message>
    <message id="PORT_NUMBER">
        <source>Port number</source>
        <translation>Portnummer</translation>
    </message>
    <message id="SAMPLE_CONTENT">
        <source>Sample content</source>
        <translation>Beispielinhalt</translation>
    </message>
    <message id="DATA_BUFFERING">
        <source>Data buffering</source>
        <translation>Datenpufferung</translation>
    </message>
    <message id="BUFFER_SIZE">
        <source>Buffer size</source>
        <translation>Puffergröße</translation>
    </message>
    <message id="NO_DATA_ACTION">
        <source>No data action</source>
        <translation>Aktion ohne Daten</translation>
    </message>
    <message id="READY_TO_PRINT_AFTER">
        <source>Ready to print after</source>
        <translation>Druckbereit nach</translation>
    </message>
    <message id="CHARACTERS">
        <source>[characters]</source>
        <translation>[Zeichen]</translation>
    </message>
    <message id="EXPECTED_DATA_AMOUNT">
        <source>The amount of expected data</source>
        <translation>Erwartete Datenmenge</translation>
    </message>
    <message id="RECEIVED_DATA_SCRIPT">
        <source>Received data processing script</source>
        <translation>Skript zur Verarbeitung empfangener Daten</translation>
    </message>
    <message id="PREFIX">
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message id="SUFFIX">
        <source>Suffix</source>
        <translation>Suffix</translation>
    </message>
    <message id="CALLBACKS">
        <source>Callbacks</source>
        <translation>Rückmeldungen</translation>
    </message>
    <message id="MODE">
        <source>Operation Mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message id="DATA">
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message id="STRING_BRACKETS">
        <source>[string]</source>
        <translation>[Zeichenkette]</translation>
    </message>
    <message id="HEX_VALUES">
        <source>[hex values]</source>
        <translation>[Hex-Werte]</translation>
    </message>
    <message id="ON_PRINT_START">
        <source>On print start</source>
        <translation>Bei Druckstart</translation>
    </message>
    <message id="ON_PRINT_STOP">
        <source>On print stop</source>
        <translation>Bei Druckstopp</translation>
    </message>
    <message id="ON_DATA_RECEIVE">
        <source>On data receive</source>
        <translation>Bei Datenempfang</translation>
    </message>
    <message id="ON_DATA_READY_TO_PRINT">
        <source>On data ready to print</source>
        <translation>Bei druckbereiten Daten</translation>
    </message>
    <message id="ON_PRINTOUT_TRIGGER">
        <source>On printout trigger</source>
        <translation>Bei Druckauslösung</translation>
    </message>
    <message id="ON_PRINTOUT_FINISH">
        <source>On printout finish</source>
        <translation>Bei Druckabschluss</translation>
    </message>
    <message id="ON_BUFFER_OVERFLOW">
        <source>On buffer overflow</source>
        <translation>Bei Pufferüberlauf</translation>
    </message>
    <message id="ON_PROJECT_CLOSE">
        <source>On project close</source>
        <translation>Beim Schließen des Projekts</translation>
    </message>
    <message id="CONTACT">
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message id="SERVICE">
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message id="FILE_LABEL">
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message id="EXPORT">
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message id="EDIT">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="VIEW">
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message id="HELP">
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message id="LATEST_PROJECTS">
        <source>Latest projects</source>
        <translation>Letzte Projekte</translation>
    </message>
    <message id="CONTENT">
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message id="OBJECT_CONTENT">
        <source>Object content</source>
        <translation>Objektinhalt</translation>
    </message>
    <message id="COUNTER">
        <source>Counter</source>
        <translation>Zähler</translation>
    </message>
    <message id="COUNTER_SECTIONS">
        <source>Number of counter sections</source>
        <translation>Anzahl der Zählerabschnitte</translation>
    </message>
    <message id="INVERT_SECTION_ORDER">
        <source>Invert section order</source>
        <translation>Abschnittsreihenfolge umkehren</translation>
    </message>
    <message id="WITHOUT">
        <source>Without</source>
        <translation>Ohne</translation>
    </message>
    <message id="SPACE">
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message id="LAST_VALUE">
        <source>Last value</source>
        <translation>Letzter Wert</translation>
    </message>
    <message id="START_VALUE">
        <source>Start value</source>
        <translation>Startwert</translation>
    </message>
    <message id="MIN">
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message id="MAX">
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message id="UP">
        <source>Up</source>
        <translation>Aufwärts</translation>
    </message>
    <message id="DOWN">
        <source>Down</source>
        <translation>Abwärts</translation>
    </message>
    <message id="CHOOSE_SECTION">
        <source>Choose section</source>
        <translation>Abschnitt wählen</translation>
    </message>
    <message id="SECTION">
        <source>Section</source>
        <translation>Abschnitt</translation>
    </message>
    <message id="MINIMUM_VALUE">
        <source>Minimum value</source>
        <translation>Mindestwert</translation>
    </message>
    <message id="MAXIMUM_VALUE">
        <source>Maximum value</source>
        <translation>Höchstwert</translation>
    </message>
    <message id="START_MODE">
        <source>Start mode</source>
        <translation>Startmodus</translation>
    </message>
    <message id="COUNTING_DIRECTION">
        <source>Counting direction</source>
        <translation>Zählrichtung</translation>
    </message>
    <message id="STEP">
        <source>Step</source>
        <translation>Schrittweite</translation>
    </message>
    <message id="FILL_CHARACTER">
        <source>Fill character</source>
        <translation>Füllzeichen</translation>
    </message>
    <message id="VISIBLE">
        <source>Visible</source>
        <translation>Sichtbar</translation>
    </message>
    <message id="QUESTION">
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message id="WARNING">
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message id="ERROR">
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message id="MIN_MAX_VALUE_MSG">
        <source>Minimum value: %1. Maximum value: %2.</source>
        <translation>Mindestwert: %1. Höchstwert: %2.</translation>
    </message>
    <message id="TIME_OF_DAY_MSG">
        <source>A time from 00:00 to 23:59, as hours and minutes.</source>
        <translation>Eine Uhrzeit von 00:00 bis 23:59, als Stunden und Minuten.</translation>
    </message>
    <message id="START_TIME_TAKEN_MSG">
        <source>Another entry starts at %1.</source>
        <translation>Ein anderer Eintrag beginnt um %1.</translation>
    </message>
    <message id="NAME_CHARACTERS_MSG">
        <source>A name cannot hold %1.</source>
        <translation>Ein Name darf %1 nicht enthalten.</translation>
    </message>
    <message id="CODE_CHARACTERS_MSG">
        <source>This kind of code cannot hold %1.</source>
        <translation>Diese Codeart kann %1 nicht enthalten.</translation>
    </message>
    <message id="NAME_TAKEN_MSG">
        <source>This name is taken.</source>
        <translation>Dieser Name ist schon vergeben.</translation>
    </message>
    <message id="MAXIMUM_LENGTH_MSG">
        <source>At most %1 characters.</source>
        <translation>Höchstens %1 Zeichen.</translation>
    </message>
    <message id="MINIMUM_LENGTH_MSG">
        <source>At least %1 characters.</source>
        <translation>Mindestens %1 Zeichen.</translation>
    </message>
    <message id="FILE_CHANGED_ON_DISK_MSG">
        <source>&quot;%1&quot; changed on disk after this program opened or last saved it, perhaps in another copy of the program. Save anyway, replacing those changes, or reload it from disk, dropping the changes made here?</source>
        <translation type="unfinished">„%1“ wurde auf dem Datenträger geändert, seit dieses Programm die Datei geöffnet oder zuletzt gespeichert hat, vielleicht in einer anderen Kopie des Programms. Speichern ersetzt jetzt diese Änderungen. Trotzdem speichern?</translation>
    </message>
    <message id="SAVE_ANYWAY">
        <source>Save anyway</source>
        <translation>Trotzdem speichern</translation>
    </message>
    <message id="RELOAD_FROM_DISK">
        <source>Reload from disk</source>
        <translation>Von der Festplatte neu laden</translation>
    </message>
    <message id="RELOAD">
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message id="KEEP_THIS_VERSION">
        <source>Keep this version</source>
        <translation>Diese Fassung behalten</translation>
    </message>
    <message id="CHANGED_ELSEWHERE_MARK">
        <source>(changed by another program)</source>
        <translation>(von einem anderen Programm geändert)</translation>
    </message>
    <message id="DATE_TIME">
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message id="CALENDAR_TYPE">
        <source>Calendar type</source>
        <translation>Kalendertyp</translation>
    </message>
    <message id="LANGUAGE">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="COUNTRY_REGION">
        <source>Country or region</source>
        <translation>Land oder Region</translation>
    </message>
    <message id="DATE_FORMATTING">
        <source>Date formatting</source>
        <translation>Datumsformatierung</translation>
    </message>
    <message id="METRIC_SYSTEM">
        <source>Metric system</source>
        <translation>Metrisches System</translation>
    </message>
    <message id="WORKSPACE">
        <source>Workspace</source>
        <translation>Arbeitsbereich</translation>
    </message>
    <message id="TIME_FORMATTING">
        <source>Time formatting</source>
        <translation>Zeitformatierung</translation>
    </message>
    <message id="TIME_FORMAT">
        <source>Time format</source>
        <translation>Zeitformat</translation>
    </message>
    <message id="TIME_SEPARATOR">
        <source>Time separator</source>
        <translation>Zeittrennzeichen</translation>
    </message>
    <message id="CREATE_ZIP_PACKAGE">
        <source>Create zip package</source>
        <translation>ZIP-Paket erstellen</translation>
    </message>
    <message id="SELECT_PROJECTS_TO_EXPORT">
        <source>Selects projects which will be exported:</source>
        <translation>Wählen Sie die zu exportierenden Projekte aus:</translation>
    </message>
    <message id="PACKAGE_DESTINATION">
        <source>Package destination:</source>
        <translation>Paketziel:</translation>
    </message>
    <message id="OPEN">
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message id="LOCAL_FILES">
        <source>Local files</source>
        <translation>Lokale Dateien</translation>
    </message>
    <message id="IMPORT_FILE">
        <source>Import file</source>
        <translation>Datei importieren</translation>
    </message>
    <message id="GENERAL">
        <source>General</source>
        <translation>Grundeinstellungen</translation>
    </message>
    <message id="OBJECT_NAME">
        <source>Object name</source>
        <translation>Objektname</translation>
    </message>
    <message id="PRE_PRINT_SCRIPT">
        <source>Pre-print processing script</source>
        <translation>Verarbeitungsskript vor dem Druck</translation>
    </message>
    <message id="EDITABLE_BY_OPERATOR">
        <source>Editable by operator</source>
        <translation>Vom Bediener bearbeitbar</translation>
    </message>
    <message id="TRANSPARENCY">
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message id="INVERTED">
        <source>Inverted</source>
        <translation>Invertiert</translation>
    </message>
    <message id="EDIT_BEFORE_PRINTING">
        <source>Edit before printing</source>
        <translation>Vor dem Druck bearbeiten</translation>
    </message>
    <message id="GEOMETRY">
        <source>Geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message id="AUTO_ADJUSTMENT">
        <source>Autosize</source>
        <translation>Automatische Größe</translation>
    </message>
    <message id="WIDTH">
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message id="HEIGHT">
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message id="ROTATION_ANGLE">
        <source>Rotation angle</source>
        <translation>Drehwinkel</translation>
    </message>
    <message id="SECTION_NUMBER">
        <source>Section %1</source>
        <translation>Abschnitt %1</translation>
    </message>
    <message id="SHIFT_CODE">
        <source>Shift code</source>
        <translation>Schichtcode</translation>
    </message>
    <message id="ENTRY_PROPERTIES">
        <source>Entry properties</source>
        <translation>Eintragseigenschaften</translation>
    </message>
    <message id="IMAGE">
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message id="LINE">
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message id="RECTANGLE">
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message id="ELLIPSE">
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message id="FILE_NAME">
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message id="IMPORT_ZIP_PACKAGE">
        <source>Import zip package</source>
        <translation>ZIP-Paket importieren</translation>
    </message>
    <message id="IMPORT">
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message id="IMPORTING_PACKAGE">
        <source>Importing the package into the library…</source>
        <translation>Das Paket wird in die Bibliothek importiert…</translation>
    </message>
    <message id="MENDING_LIBRARY">
        <source>Mending library %1…</source>
        <translation>Bibliothek %1 wird repariert…</translation>
    </message>
    <message id="SELECT_SOURCE_ZIP">
        <source>Select source zip archive:</source>
        <translation>Quell-ZIP-Archiv auswählen:</translation>
    </message>
    <message id="SELECT_DEST_FOLDER">
        <source>Select the destination folder for the extracted files:</source>
        <translation>Zielordner für die entpackten Dateien auswählen:</translation>
    </message>
    <message id="TEXT_OBJECTS">
        <source>Text objects</source>
        <translation>Textobjekte</translation>
    </message>
    <message id="CODES_1D_2D">
        <source>1D/2D Codes</source>
        <translation>1D/2D-Codes</translation>
    </message>
    <message id="GRAPHICS">
        <source>Graphic objects</source>
        <translation>Grafikobjekte</translation>
    </message>
    <message id="SAVE_VARIABLE_CHANGES_CONFIRM">
        <source>Do you want to save the changes you made to the global variable?</source>
        <translation>Möchten Sie die an der globalen Variable vorgenommenen Änderungen speichern?</translation>
    </message>
    <message id="ISSUES">
        <source>Issues (%1)</source>
        <translation>Probleme (%1)</translation>
    </message>
    <message id="WELCOME">
        <source>Welcome</source>
        <translation>Start</translation>
    </message>
    <message id="EDITOR">
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message id="CREATE_NEW_LIBRARY">
        <source>Create new library</source>
        <translation>Neue Bibliothek erstellen</translation>
    </message>
    <message id="CREATE">
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message id="NAME">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="LIBRARY">
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message id="PROJECTS">
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message id="FONTS">
        <source>Fonts</source>
        <translation>Schriftarten</translation>
    </message>
    <message id="IMAGES">
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message id="SCRIPTS">
        <source>Scripts</source>
        <translation>Skripte</translation>
    </message>
    <message id="TEXT_FILES">
        <source>Text files</source>
        <translation>Textdateien</translation>
    </message>
    <message id="STATIC_TEXT">
        <source>Static text</source>
        <translation>Statischer Text</translation>
    </message>
    <message id="GLOBAL_VARIABLES">
        <source>Global variables</source>
        <translation>Globale Variablen</translation>
    </message>
    <message id="RESOURCES">
        <source>Resources</source>
        <translation>Ressourcen</translation>
    </message>
    <message id="MODIFIED">
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message id="SELECT_VARIABLE_DESTINATION">
        <source>Select a destination for the variable:</source>
        <translation>Wählen Sie ein Ziel für die Variable aus:</translation>
    </message>
    <message id="VARIABLE_NAME">
        <source>Variable name</source>
        <translation>Variablenname</translation>
    </message>
    <message id="VARIABLE_TYPE">
        <source>Variable type</source>
        <translation>Variablentyp</translation>
    </message>
    <message id="SELECT_PROJECT_DESTINATION">
        <source>Select a destination for the project:</source>
        <translation>Wählen Sie ein Ziel für das Projekt aus:</translation>
    </message>
    <message id="PRINTER_TYPE">
        <source>Printer type</source>
        <translation>Druckertyp</translation>
    </message>
    <message id="LENGTH">
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message id="WARNINGS_ERRORS">
        <source>Warnings/Errors</source>
        <translation>Warnungen/Fehler</translation>
    </message>
    <message id="NONE">
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message id="LEFT_RIGHT">
        <source>Left and right</source>
        <translation>Links und rechts</translation>
    </message>
    <message id="TOP_BOTTOM">
        <source>Top and bottom</source>
        <translation>Oben und unten</translation>
    </message>
    <message id="BOX">
        <source>Box</source>
        <translation>Umlaufend</translation>
    </message>
    <message id="DAY">
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message id="WEEK">
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message id="MONTH">
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message id="YEAR">
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message id="MONDAY">
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message id="TUESDAY">
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message id="WEDNESDAY">
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message id="THURSDAY">
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message id="FRIDAY">
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message id="SATURDAY">
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message id="SUNDAY">
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message id="TO_PREVIOUS">
        <source>To previous</source>
        <translation>Auf vorherigen</translation>
    </message>
    <message id="TO_CLOSEST">
        <source>To closest</source>
        <translation>Auf nächstgelegenen</translation>
    </message>
    <message id="TO_NEXT">
        <source>To next</source>
        <translation>Auf nächsten</translation>
    </message>
    <message id="OR_LAST_DAY">
        <source>or last day</source>
        <translation>oder letzter Tag</translation>
    </message>
    <message id="SKIP_PRINTOUT">
        <source>Skip printout</source>
        <translation>Druck überspringen</translation>
    </message>
    <message id="PRINT_BLANK_FIELD">
        <source>Print a blank field</source>
        <translation>Leeres Feld drucken</translation>
    </message>
    <message id="PRINT_LAST_MESSAGE">
        <source>Print last message</source>
        <translation>Letzte Nachricht drucken</translation>
    </message>
    <message id="NORMAL">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="HEX">
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message id="WAIT_FOR_PACKET">
        <source>Wait for packet</source>
        <translation>Auf Paket warten</translation>
    </message>
    <message id="WAIT_FOR_DATA_LENGTH">
        <source>Wait for data Length</source>
        <translation>Auf Datenlänge warten</translation>
    </message>
    <message id="WAIT_FOR_END_CHARACTER">
        <source>Wait for end character</source>
        <translation>Auf Endezeichen warten</translation>
    </message>
    <message id="WAIT_FOR_END_CHARACTER_HEX">
        <source>Wait for end character [Hex]</source>
        <translation>Auf Endezeichen warten [Hex]</translation>
    </message>
    <message id="OFF">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="STRING">
        <source>String</source>
        <translation>Zeichenkette</translation>
    </message>
    <message id="ECHO_RESEND">
        <source>Echo - resend received</source>
        <translation>Echo - Empfangenes zurücksenden</translation>
    </message>
    <message id="GREGORIAN">
        <source>Gregorian</source>
        <translation>Gregorianisch</translation>
    </message>
    <message id="JULIAN">
        <source>Julian</source>
        <translation>Julianisch</translation>
    </message>
    <message id="HIJRI">
        <source>Hijri</source>
        <translation>Hidschri</translation>
    </message>
    <message id="DATE_AND_TIME">
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message id="TIME_AND_DATE">
        <source>Time and date</source>
        <translation>Uhrzeit und Datum</translation>
    </message>
    <message id="TIME_LABEL">
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message id="DATE_LABEL">
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message id="USER_DEFINED">
        <source>User defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message id="BY_LANGUAGE_DEFAULT">
        <source>By language (default format)</source>
        <translation>Nach Sprache (Standardformat)</translation>
    </message>
    <message id="BY_LANGUAGE_SHORT">
        <source>By language (short format)</source>
        <translation>Nach Sprache (Kurzformat)</translation>
    </message>
    <message id="BY_LANGUAGE_LONG">
        <source>By language (long format)</source>
        <translation>Nach Sprache (Langformat)</translation>
    </message>
    <message id="USER_SELECTED_FORMAT">
        <source>User selected format</source>
        <translation>Vom Benutzer gewähltes Format</translation>
    </message>
    <message id="FONT_FILE">
        <source>Font file</source>
        <translation>Schriftdatei</translation>
    </message>
    <message id="FONT_SIZE">
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message id="LINE_SPACING">
        <source>Line spacing</source>
        <translation>Zeilenabstand</translation>
    </message>
    <message id="LETTER_SPACING">
        <source>Letter spacing</source>
        <translation>Zeichenabstand</translation>
    </message>
    <message id="ROW_MULTIPLICITY">
        <source>Row multiplicity</source>
        <translation>Zeilenvervielfachung</translation>
    </message>
    <message id="LINE_WIDTH">
        <source>Line width</source>
        <translation>Linienstärke</translation>
    </message>
    <message id="FONT_STRETCH">
        <source>Font stretch</source>
        <translation>Schriftdehnung</translation>
    </message>
    <message id="LOCALE">
        <source>locale</source>
        <translation>Gebietsschema</translation>
    </message>
    <message id="FORMATTING_STRING">
        <source>Formatting string</source>
        <translation>Formatierungszeichenfolge</translation>
    </message>
    <message id="SCRIPT">
        <source>script</source>
        <translation>Skript</translation>
    </message>
    <message id="END_LINE">
        <source>End line</source>
        <translation>Endzeile</translation>
    </message>
    <message id="START_LINE">
        <source>Start line</source>
        <translation>Startzeile</translation>
    </message>
    <message id="LINES_PER_PRINTOUT">
        <source>Number of lines per printout</source>
        <translation>Anzahl der Zeilen pro Druck</translation>
    </message>
    <message id="DATA_TERMINATOR_STRING">
        <source>The character / string that terminates the data</source>
        <translation>Zeichen / Zeichenkette am Datenende</translation>
    </message>
    <message id="TERMINATOR_HEX_CODE">
        <source>Character hex code that terminates the data</source>
        <translation>Hex-Code des Zeichens am Datenende</translation>
    </message>
    <message id="DATA_CORRUPTION_ERROR">
        <source>Validation error - data corruption</source>
        <translation>Validierungsfehler - Daten beschädigt</translation>
    </message>
    <message id="BROWSE">
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message id="OBJECTS_LIST">
        <source>Objects list</source>
        <translation>Objektliste</translation>
    </message>
    <message id="PARAMETERS">
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message id="DOT_SIZE">
        <source>Ink droplet size</source>
        <translation>Tintentropfengröße</translation>
    </message>
    <message id="PRINT_DISTANCE">
        <source>Print distance</source>
        <translation>Druckabstand</translation>
    </message>
    <message id="TEXT_REPETITIONS">
        <source>Text repetitions</source>
        <translation>Textwiederholungen</translation>
    </message>
    <message id="DISTANCE_REPETITIONS">
        <source>Repetition distance</source>
        <translation>Wiederholabstand</translation>
    </message>
    <message id="UPSIDE_DOWN_PRINT">
        <source>Mirror vertically</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message id="REVERSE_PRINT">
        <source>Mirror print</source>
        <translation>Spiegeldruck</translation>
    </message>
    <message id="SELECT_OBJECT_PROMPT">
        <source>Select an object in the project editing area or from the object list to view its properties.</source>
        <translation>Wählen Sie ein Objekt im Bearbeitungsbereich des Projekts oder in der Objektliste aus, um seine Eigenschaften anzuzeigen.</translation>
    </message>
    <message id="MULTIPLE_OBJECTS_SELECTED">
        <source>Multiple objects selected.</source>
        <translation>Mehrere Objekte ausgewählt.</translation>
    </message>
    <message id="COMMON">
        <source>Common</source>
        <translation>Allgemein</translation>
    </message>
    <message id="STYLE">
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message id="SHAPE">
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message id="SECTIONS">
        <source>Sections</source>
        <translation>Abschnitte</translation>
    </message>
    <message id="COMMUNICATION_PORT">
        <source>Communications port</source>
        <translation>Schnittstelle</translation>
    </message>
    <message id="TEXT_FILE">
        <source>Text file</source>
        <translation>Textdatei</translation>
    </message>
    <message id="FILLED">
        <source>Filling</source>
        <translation>Füllung</translation>
    </message>
    <message id="START">
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message id="END">
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message id="START_TIME_HHMM">
        <source>Start time [HH:MM]</source>
        <translation>Startzeit [HH:MM]</translation>
    </message>
    <message id="FONT_NAME">
        <source>Font name</source>
        <translation>Schriftname</translation>
    </message>
    <message id="BOLDFACE">
        <source>Boldface</source>
        <translation>Fett</translation>
    </message>
    <message id="PRINT_ALL_LINES">
        <source>Print all lines from start to end</source>
        <translation>Alle Zeilen von Anfang bis Ende drucken</translation>
    </message>
    <message id="CLOSE">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="CANCEL">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="SAVE">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="DISCARD">
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message id="YES">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message id="NO">
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message id="VALIDATION_ERROR">
        <source>Validation error - invalid property: &quot;%1.&quot;</source>
        <translation>Validierungsfehler - ungültige Eigenschaft: &quot;%1.&quot;</translation>
    </message>
</context>
</TS>
