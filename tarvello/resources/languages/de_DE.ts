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
</context>
</TS>
