<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="DEFAULT_PROJECT_PATH">
        <source>Default path for the projects has been set to:
 &quot;%1&quot;
You can change it from the application settings window.</source>
        <translation>Il percorso predefinito dei progetti è stato impostato su &quot;%1&quot;. È possibile modificarlo nella finestra delle impostazioni dell&apos;applicazione.</translation>
    </message>
    <message id="FILE_OPEN_ERROR">
        <source>An error occurred while opening the file. Please confirm that the file exists and that you have access to it.</source>
        <translation>Si è verificato un errore durante l&apos;apertura del file. Verificare che il file esista e di avervi accesso.</translation>
    </message>
    <message id="FILE_PARSING_ERROR">
        <source>An error occurred during file parsing. The file could not be processed.</source>
        <translation>Si è verificato un errore durante l&apos;analisi del file. Non è stato possibile elaborare il file.</translation>
    </message>
    <message id="FILE_SAVE_ERROR">
        <source>An error occurred while saving the file. Please verify you have the necessary write permissions and enough disk space.</source>
        <translation>Si è verificato un errore durante il salvataggio del file. Verificare di disporre dei permessi di scrittura necessari e di spazio su disco sufficiente.</translation>
    </message>
    <message id="GLOBAL_VAR_INIT_ERROR">
        <source>An error occurred during the initialization of global variables. Some variables were not initialized properly.</source>
        <translation>Si è verificato un errore durante l&apos;inizializzazione delle variabili globali. Alcune variabili non sono state inizializzate correttamente.</translation>
    </message>
    <message id="FILE_ACCESS_ERROR">
        <source>The operation could not be completed because the file or folder is inaccessible by the process.</source>
        <translation>Impossibile completare l&apos;operazione perché il file o la cartella non è accessibile al processo.</translation>
    </message>
    <message id="IMPORT_SUCCESS">
        <source>Imported successfully.</source>
        <translation>Importazione completata correttamente.</translation>
    </message>
    <message id="EXPORT_SUCCESS">
        <source>Export successfully completed.</source>
        <translation>Esportazione completata correttamente.</translation>
    </message>
    <message id="INTERNAL_ERROR_PASSPHRASE">
        <source>An internal error occurred. The passphrase setup failed.</source>
        <translation>Si è verificato un errore interno. L&apos;impostazione della passphrase non è riuscita.</translation>
    </message>
    <message id="ARCHIVE_ACCESS_ERROR">
        <source>An error occurred while accessing the archive. The archive could not be created or opened.</source>
        <translation>Si è verificato un errore durante l&apos;accesso all&apos;archivio. Non è stato possibile creare o aprire l&apos;archivio.</translation>
    </message>
    <message id="FILE_ACCESS_GENERAL_ERROR">
        <source>An error occurred during the operation. One or more files could not be accessed.</source>
        <translation>Si è verificato un errore durante l&apos;operazione. Impossibile accedere a uno o più file.</translation>
    </message>
    <message id="ARCHIVE_READ_ERROR">
        <source>An error occurred while reading from the archive. The data could not be retrieved.</source>
        <translation>Si è verificato un errore durante la lettura dall&apos;archivio. Non è stato possibile recuperare i dati.</translation>
    </message>
    <message id="ARCHIVE_WRITE_ERROR">
        <source>An error occurred while writing to the archive. The data could not be saved.</source>
        <translation>Si è verificato un errore durante la scrittura nell&apos;archivio. Non è stato possibile salvare i dati.</translation>
    </message>
    <message id="EXTRACTION_ERROR">
        <source>An error occurred during the operation. The files could not be extracted.</source>
        <translation>Si è verificato un errore durante l&apos;operazione. Non è stato possibile estrarre i file.</translation>
    </message>
    <message id="READ_ERROR">
        <source>An error occurred during the operation. The files could not be read properly.</source>
        <translation>Si è verificato un errore durante l&apos;operazione. Non è stato possibile leggere correttamente i file.</translation>
    </message>
    <message id="DESTINATION_FILE_CONFLICT">
        <source>Moving items from %1 to %2

The destination already has %3 files with the same names:
%4</source>
        <translation>Spostamento degli elementi da %1 a %2

La destinazione contiene già %3 file con gli stessi nomi:
%4</translation>
    </message>
    <message id="DELETE_LIBRARY_CONFIRM">
        <source>Are you sure you want to delete entire library?</source>
        <translation>Si è sicuri di voler eliminare l&apos;intera libreria?</translation>
    </message>
    <message id="SAVE_CHANGES_CONFIRM">
        <source>Do you want to save the changes you made to the project?</source>
        <translation>Salvare le modifiche apportate al progetto?</translation>
    </message>
    <message id="WORKSPACE_PATH_ERROR">
        <source>An error occurred with the workspace path. The selected path is not on the local filesystem. Please change the path to one that exists on the local filesystem through the application settings.</source>
        <translation>Si è verificato un errore con il percorso dell&apos;area di lavoro. Il percorso selezionato non si trova nel file system locale. Sostituirlo, dalle impostazioni dell&apos;applicazione, con un percorso esistente nel file system locale.</translation>
    </message>
</context>
</TS>
