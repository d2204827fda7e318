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
    <message id="LIBRARY_IN_USE_ERROR">
        <source>The library &quot;%1&quot; cannot be removed while a project of it is open. Close the project first.</source>
        <translation>La libreria &quot;%1&quot; non può essere rimossa finché un suo progetto è aperto. Chiudere prima il progetto.</translation>
    </message>
    <message id="IMPORT_NOTHING_WRITTEN">
        <source>Nothing was imported: every file of the package is already in the library and was kept.</source>
        <translation>Non è stato importato nulla: ogni file del pacchetto è già nella libreria ed è stato mantenuto.</translation>
    </message>
    <message id="NAME_IS_FOLDER_ERROR">
        <source>&quot;%1&quot; is a folder. Choose another name for the file.</source>
        <translation>&quot;%1&quot; è una cartella. Scegliere un altro nome di file.</translation>
    </message>
    <message id="PACKAGE_FILE_TOO_LARGE">
        <source>&quot;%1&quot; cannot go into a package: a package holds at most %2 files of up to %3 MiB each and %4 MiB in all. Nothing was exported.</source>
        <translation>«%1» non può entrare in un pacchetto: un pacchetto contiene al massimo %2 file di non più di %3 MiB ciascuno e %4 MiB in tutto. Non è stato esportato nulla.</translation>
    </message>
    <message id="IMPORT_SUCCESS_KEPT_FILES">
        <source>Imported successfully. These %1 files of the package were already in the library and were kept as they were:
%2</source>
        <translation>Importazione completata correttamente. Questi %1 file del pacchetto erano già nella libreria e sono stati mantenuti invariati:
%2</translation>
    </message>
    <message id="FILE_TOO_LARGE_TO_SAVE">
        <source>&quot;%1&quot; was not saved: it would be larger than %2 MiB, the largest file the program opens again. The file keeps its earlier content.</source>
        <translation>«%1» non è stato salvato: supererebbe %2 MiB, la dimensione massima dei file che il programma riapre. Il file mantiene il contenuto precedente.</translation>
    </message>
    <message id="PROJECT_TOO_MANY_OBJECTS">
        <source>&quot;%1&quot; was not opened: it holds more than %2 objects, the most a project may hold.</source>
        <translation>«%1» non è stato aperto: contiene più di %2 oggetti, il massimo che un progetto può contenere.</translation>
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
        <translation>La libreria &quot;%1&quot; contiene un&apos;importazione interrotta che non può essere né completata né annullata: i suoi registri sono danneggiati o indicano file che l&apos;importazione non ha creato. Non è stato modificato nulla. Controllare i file della libreria, quindi eliminare le sue cartelle nascoste il cui nome inizia con &quot;.import-&quot;.</translation>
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
        <translation>Senza ridimensionamento</translation>
    </message>
    <message id="FIT_FRAME_TO_CONTENT">
        <source>Fit frame to content</source>
        <translation>Adatta cornice al contenuto</translation>
    </message>
    <message id="FIT_CONTENT_TO_FRAME">
        <source>Fit content to frame</source>
        <translation>Adatta contenuto alla cornice</translation>
    </message>
    <message id="ABOUT">
        <source>About</source>
        <translation>Informazioni sul programma</translation>
    </message>
    <message id="INFORMATION">
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message id="LEGAL_INFO">
        <source>Legal info</source>
        <translation>Note legali</translation>
    </message>
    <message id="SOFTWARE_VERSION">
        <source>Software version: %1</source>
        <translation>Versione del software: %1</translation>
    </message>
    <message id="BUILD_DATE">
        <source>build date: %1</source>
        <translation>data di compilazione: %1</translation>
    </message>
    <message id="EXIT">
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message id="CLOSE_PROJECT">
        <source>Close project</source>
        <translation>Chiudi progetto</translation>
    </message>
    <message id="SAVE_PROJECT">
        <source>Save project</source>
        <translation>Salva progetto</translation>
    </message>
    <message id="SAVE_AS">
        <source>Save As</source>
        <translation>Salva come</translation>
    </message>
    <message id="OPEN_PROJECT">
        <source>Open project</source>
        <translation>Apri progetto</translation>
    </message>
    <message id="NEW_PROJECT">
        <source>New project</source>
        <translation>Nuovo progetto</translation>
    </message>
    <message id="NEW_GLOBAL_VARIABLE">
        <source>New global variable</source>
        <translation>Nuova variabile globale</translation>
    </message>
    <message id="REPLACE">
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message id="SKIP">
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message id="IMPORT_PACKAGE">
        <source>Import package</source>
        <translation>Importa pacchetto</translation>
    </message>
    <message id="SETTINGS">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="SELECT_PROJECTS">
        <source>Select projects</source>
        <translation>Seleziona progetti</translation>
    </message>
    <message id="OPENED_PROJECT">
        <source>Opened project</source>
        <translation>Progetto aperto</translation>
    </message>
    <message id="OPEN_GLOBAL_VARIABLE">
        <source>Open global variable</source>
        <translation>Apri variabile globale</translation>
    </message>
    <message id="UNDO">
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message id="REDO">
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message id="COPY">
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message id="PASTE">
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message id="DELETE">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="ZOOM_IN">
        <source>Zoom In</source>
        <translation>Aumenta zoom</translation>
    </message>
    <message id="ZOOM_OUT">
        <source>Zoom Out</source>
        <translation>Riduci zoom</translation>
    </message>
    <message id="RESET_ZOOM">
        <source>Reset Zoom</source>
        <translation>Ripristina zoom</translation>
    </message>
    <message id="PRINTING_PARAMETERS">
        <source>Printing parameters</source>
        <translation>Parametri di stampa</translation>
    </message>
    <message id="INTERNAL_ERROR">
        <source>Internal error</source>
        <translation>Errore interno</translation>
    </message>
    <message id="NO_DATA_RECEIVED">
        <source>No data received from the communication port</source>
        <translation>Nessun dato ricevuto dalla porta di comunicazione</translation>
    </message>
    <message id="BARCODE_DATA_TOO_LONG">
        <source>Barcode data too long</source>
        <translation>Dati del codice a barre troppo lunghi</translation>
    </message>
    <message id="BARCODE_DATA_INVALID">
        <source>Barcode data invalid</source>
        <translation>Dati del codice a barre non validi</translation>
    </message>
    <message id="BARCODE_INVALID_CHECKSUM">
        <source>Barcode data invalid - checksum digit</source>
        <translation>Dati del codice a barre non validi - cifra di controllo</translation>
    </message>
    <message id="INVALID_BARCODE_SETTINGS">
        <source>Invalid barcode settings (options)</source>
        <translation>Impostazioni del codice a barre non valide (opzioni)</translation>
    </message>
    <message id="DAMAGED_FONT">
        <source>Damaged font</source>
        <translation>Font danneggiato</translation>
    </message>
    <message id="DOCUMENTATION">
        <source>Documentation</source>
        <translation>Documentazione</translation>
    </message>
    <message id="EXTERNAL_SHIFTCODE_ERROR">
        <source>External shiftcode error (missing external shiftcode?)</source>
        <translation>Errore del codice turno esterno (codice turno esterno mancante?)</translation>
    </message>
    <message id="EXTERNAL_COUNTER_ERROR">
        <source>External counter error (missing external counter?)</source>
        <translation>Errore del contatore esterno (contatore esterno mancante?)</translation>
    </message>
    <message id="EXTERNAL_CALENDAR_ERROR">
        <source>External calendar error (missing external calendar?)</source>
        <translation>Errore del calendario esterno (calendario esterno mancante?)</translation>
    </message>
    <message id="TEXT_FILE_ERROR">
        <source>Text file error (missing text file?)</source>
        <translation>Errore del file di testo (file di testo mancante?)</translation>
    </message>
    <message id="CANNOT_OPEN_FILE">
        <source>Cannot open file (missing file?)</source>
        <translation>Impossibile aprire il file (file mancante?)</translation>
    </message>
    <message id="TEXT_FILE_SIZE_EXCEEDED">
        <source>The allowed size of the text file has been exceeded. The maximum file size is 1MB</source>
        <translation>È stata superata la dimensione consentita del file di testo. La dimensione massima del file è 1 MB</translation>
    </message>
    <message id="MISSING_FONT">
        <source>Missing font</source>
        <translation>Font mancante</translation>
    </message>
    <message id="MISSING_IMAGE">
        <source>Missing image</source>
        <translation>Immagine mancante</translation>
    </message>
    <message id="IMAGE_SIZE_TOO_BIG">
        <source>Image size too big</source>
        <translation>Immagine troppo grande</translation>
    </message>
    <message id="MISSING_SCRIPT">
        <source>Missing script</source>
        <translation>Script mancante</translation>
    </message>
    <message id="INVALID_SCRIPT">
        <source>Invalid script</source>
        <translation>Script non valido</translation>
    </message>
    <message id="MISSING_FONT_FILE">
        <source>Missing font file %1</source>
        <translation>File del font %1 mancante</translation>
    </message>
    <message id="DAMAGED_FONT_FILE">
        <source>Damaged font file %1</source>
        <translation>File del font %1 danneggiato</translation>
    </message>
    <message id="MISSING_IMAGE_FILE">
        <source>Missing image file %1</source>
        <translation>File immagine %1 mancante</translation>
    </message>
    <message id="IMAGE_FILE_TOO_BIG">
        <source>Image file %1 is too big</source>
        <translation>Il file immagine %1 è troppo grande</translation>
    </message>
    <message id="MISSING_TEXT_FILE">
        <source>Missing text file %1</source>
        <translation>File di testo %1 mancante</translation>
    </message>
    <message id="TEXT_FILE_TOO_BIG">
        <source>Text file %1 exceeds the maximum file size of 1MB</source>
        <translation>Il file di testo %1 supera la dimensione massima di 1MB</translation>
    </message>
    <message id="CANNOT_OPEN_TEXT_FILE">
        <source>Cannot open text file %1</source>
        <translation>Impossibile aprire il file di testo %1</translation>
    </message>
    <message id="MISSING_SCRIPT_FILE">
        <source>Missing script file %1</source>
        <translation>File di script %1 mancante</translation>
    </message>
    <message id="INVALID_SCRIPT_FILE">
        <source>Script file %1 is not a PHP script</source>
        <translation>Il file di script %1 non è uno script PHP</translation>
    </message>
    <message id="MISSING_GLOBAL_COUNTER">
        <source>Missing global counter %1</source>
        <translation>Contatore globale %1 mancante</translation>
    </message>
    <message id="MISSING_GLOBAL_CALENDAR">
        <source>Missing global calendar %1</source>
        <translation>Calendario globale %1 mancante</translation>
    </message>
    <message id="MISSING_GLOBAL_SHIFT_CODE">
        <source>Missing global shift code %1</source>
        <translation>Codice turno globale %1 mancante</translation>
    </message>
    <message id="SCRIPT_RUNTIME_ERROR">
        <source>Script runtime error. The script file does not exist or has errors.</source>
        <translation>Errore di esecuzione dello script. Il file di script non esiste o contiene errori.</translation>
    </message>
    <message id="DATA_CORRUPTION">
        <source>Data corruption</source>
        <translation>Dati danneggiati</translation>
    </message>
    <message id="OBJECT_INVALID_PARAMETERS">
        <source>Object with invalid parameters</source>
        <translation>Oggetto con parametri non validi</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="OBJECT_OUTSIDE_PRINT_AREA">
        <source>Object outside printing area</source>
        <translation>Oggetto fuori dall&apos;area di stampa</translation>
    </message>
    <message id="OBJECT_TEXT_TOO_LONG">
        <source>Object text data too long (text cropped)</source>
        <translation>Testo dell&apos;oggetto troppo lungo (testo troncato)</translation>
    </message>
    <message id="OBJECT_DATA_EMPTY">
        <source>Object data empty - no content</source>
        <translation>Dati dell&apos;oggetto vuoti - nessun contenuto</translation>
    </message>
    <message id="MISSING_GLYPHS">
        <source>Font %2 has no glyphs for: %1</source>
        <translation>Il font %2 non ha glifi per: %1</translation>
    </message>
    <message id="JANUARY">
        <source>January</source>
        <translation>Gennaio</translation>
    </message>
    <message id="FEBRUARY">
        <source>February</source>
        <translation>Febbraio</translation>
    </message>
    <message id="MARCH">
        <source>March</source>
        <translation>Marzo</translation>
    </message>
    <message id="APRIL">
        <source>April</source>
        <translation>Aprile</translation>
    </message>
    <message id="MAY">
        <source>May</source>
        <translation>Maggio</translation>
    </message>
    <message id="JUNE">
        <source>June</source>
        <translation>Giugno</translation>
    </message>
    <message id="JULY">
        <source>July</source>
        <translation>Luglio</translation>
    </message>
    <message id="AUGUST">
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message id="SEPTEMBER">
        <source>September</source>
        <translation>Settembre</translation>
    </message>
    <message id="OCTOBER">
        <source>October</source>
        <translation>Ottobre</translation>
    </message>
    <message id="NOVEMBER">
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message id="DECEMBER">
        <source>December</source>
        <translation>Dicembre</translation>
    </message>
    <message id="CALENDAR">
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message id="GLOBAL_VARIABLE">
        <source>Global variable</source>
        <translation>Variabile globale</translation>
    </message>
    <message id="CALENDAR_PREVIEW">
        <source>Calendar preview</source>
        <translation>Anteprima calendario</translation>
    </message>
    <message id="DATE_FORMAT">
        <source>Date format</source>
        <translation>Formato data</translation>
    </message>
    <message id="DATE_SEPARATOR">
        <source>Date separator</source>
        <translation>Separatore data</translation>
    </message>
    <message id="DATE_OFFSET">
        <source>Date offset</source>
        <translation>Scostamento data</translation>
    </message>
    <message id="TIME_OFFSET">
        <source>Time offset</source>
        <translation>Scostamento ora</translation>
    </message>
    <message id="HOURS">
        <source>[hours]</source>
        <translation>[ore]</translation>
    </message>
    <message id="DAYS">
        <source>[days]</source>
        <translation>[giorni]</translation>
    </message>
    <message id="MONTHS">
        <source>[months]</source>
        <translation>[mesi]</translation>
    </message>
    <message id="YEARS">
        <source>[years]</source>
        <translation>[anni]</translation>
    </message>
    <message id="DATE_CHANGE_FREQUENCY">
        <source>Date change frequency</source>
        <translation>Frequenza cambio data</translation>
    </message>
    <message id="CHANGE_DATE">
        <source>Change date</source>
        <translation>Data di cambio</translation>
    </message>
    <message id="DATE_ROUNDING">
        <source>Date rounding</source>
        <translation>Arrotondamento data</translation>
    </message>
    <message id="CODE_1D_2D">
        <source>1D/2D code</source>
        <translation>Codice 1D/2D</translation>
    </message>
    <message id="CODE_TYPE">
        <source>Code type</source>
        <translation>Tipo di codice</translation>
    </message>
    <message id="CODE_HEIGHT">
        <source>Code height</source>
        <translation>Altezza codice</translation>
    </message>
    <message id="BORDER_TYPE">
        <source>Border type</source>
        <translation>Tipo di bordo</translation>
    </message>
    <message id="BORDER_SIZE">
        <source>Border size</source>
        <translation>Dimensione bordo</translation>
    </message>
    <message id="SCALE">
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message id="INVERT">
        <source>Invert</source>
        <translation>Inverti</translation>
    </message>
    <message id="COMMUNICATION_PORTS">
        <source>Communication ports</source>
        <translation>Porte di comunicazione</translation>
    </message>
    <message id="COMMUNICATION_TYPE">
        <source>Communication type</source>
        <translation>Tipo di comunicazione</translation>
    </message>
    <message id="PORT_NUMBER">
        <source>Port number</source>
        <translation>Numero porta</translation>
    </message>
    <message id="SAMPLE_CONTENT">
        <source>Sample content</source>
        <translation>Contenuto di esempio</translation>
    </message>
    <message id="DATA_BUFFERING">
        <source>Data buffering</source>
        <translation>Buffering dati</translation>
    </message>
    <message id="BUFFER_SIZE">
        <source>Buffer size</source>
        <translation>Dimensione buffer</translation>
    </message>
    <message id="NO_DATA_ACTION">
        <source>No data action</source>
        <translation>Azione in assenza di dati</translation>
    </message>
    <message id="READY_TO_PRINT_AFTER">
        <source>Ready to print after</source>
        <translation>Pronto per la stampa dopo</translation>
    </message>
    <message id="CHARACTERS">
        <source>[characters]</source>
        <translation>[caratteri]</translation>
    </message>
    <message id="EXPECTED_DATA_AMOUNT">
        <source>The amount of expected data</source>
        <translation>Quantità di dati attesa</translation>
    </message>
    <message id="RECEIVED_DATA_SCRIPT">
        <source>Received data processing script</source>
        <translation>Script di elaborazione dei dati ricevuti</translation>
    </message>
    <message id="PREFIX">
        <source>Prefix</source>
        <translation>Prefisso</translation>
    </message>
    <message id="SUFFIX">
        <source>Suffix</source>
        <translation>Suffisso</translation>
    </message>
    <message id="CALLBACKS">
        <source>Callbacks</source>
        <translation>Notifiche</translation>
    </message>
    <message id="MODE">
        <source>Operation Mode</source>
        <translation>Modalità operativa</translation>
    </message>
    <message id="DATA">
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message id="STRING_BRACKETS">
        <source>[string]</source>
        <translation>[stringa]</translation>
    </message>
    <message id="HEX_VALUES">
        <source>[hex values]</source>
        <translation>[valori hex]</translation>
    </message>
    <message id="ON_PRINT_START">
        <source>On print start</source>
        <translation>All&apos;avvio della stampa</translation>
    </message>
    <message id="ON_PRINT_STOP">
        <source>On print stop</source>
        <translation>All&apos;arresto della stampa</translation>
    </message>
    <message id="ON_DATA_RECEIVE">
        <source>On data receive</source>
        <translation>Alla ricezione dei dati</translation>
    </message>
    <message id="ON_DATA_READY_TO_PRINT">
        <source>On data ready to print</source>
        <translation>Con dati pronti per la stampa</translation>
    </message>
    <message id="ON_PRINTOUT_TRIGGER">
        <source>On printout trigger</source>
        <translation>All&apos;attivazione della stampa</translation>
    </message>
    <message id="ON_PRINTOUT_FINISH">
        <source>On printout finish</source>
        <translation>Al termine della stampa</translation>
    </message>
    <message id="ON_BUFFER_OVERFLOW">
        <source>On buffer overflow</source>
        <translation>All&apos;overflow del buffer</translation>
    </message>
    <message id="ON_PROJECT_CLOSE">
        <source>On project close</source>
        <translation>Alla chiusura del progetto</translation>
    </message>
    <message id="CONTACT">
        <source>Contact</source>
        <translation>Contatti</translation>
    </message>
    <message id="SERVICE">
        <source>Service</source>
        <translation>Assistenza</translation>
    </message>
    <message id="FILE_LABEL">
        <source>File</source>
        <translation>File</translation>
    </message>
    <message id="EXPORT">
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message id="EDIT">
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message id="VIEW">
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message id="HELP">
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message id="LATEST_PROJECTS">
        <source>Latest projects</source>
        <translation>Progetti recenti</translation>
    </message>
    <message id="CONTENT">
        <source>Content</source>
        <translation>Contenuto</translation>
    </message>
    <message id="OBJECT_CONTENT">
        <source>Object content</source>
        <translation>Contenuto dell&apos;oggetto</translation>
    </message>
    <message id="COUNTER">
        <source>Counter</source>
        <translation>Contatore</translation>
    </message>
    <message id="COUNTER_SECTIONS">
        <source>Number of counter sections</source>
        <translation>Numero di sezioni del contatore</translation>
    </message>
    <message id="INVERT_SECTION_ORDER">
        <source>Invert section order</source>
        <translation>Inverti ordine sezioni</translation>
    </message>
    <message id="WITHOUT">
        <source>Without</source>
        <translation>Nessuno</translation>
    </message>
    <message id="SPACE">
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message id="LAST_VALUE">
        <source>Last value</source>
        <translation>Ultimo valore</translation>
    </message>
    <message id="START_VALUE">
        <source>Start value</source>
        <translation>Valore iniziale</translation>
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
        <translation>Crescente</translation>
    </message>
    <message id="DOWN">
        <source>Down</source>
        <translation>Decrescente</translation>
    </message>
    <message id="CHOOSE_SECTION">
        <source>Choose section</source>
        <translation>Scegli sezione</translation>
    </message>
    <message id="SECTION">
        <source>Section</source>
        <translation>Sezione</translation>
    </message>
    <message id="MINIMUM_VALUE">
        <source>Minimum value</source>
        <translation>Valore minimo</translation>
    </message>
    <message id="MAXIMUM_VALUE">
        <source>Maximum value</source>
        <translation>Valore massimo</translation>
    </message>
    <message id="START_MODE">
        <source>Start mode</source>
        <translation>Modalità di avvio</translation>
    </message>
    <message id="COUNTING_DIRECTION">
        <source>Counting direction</source>
        <translation>Direzione di conteggio</translation>
    </message>
    <message id="STEP">
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message id="FILL_CHARACTER">
        <source>Fill character</source>
        <translation>Carattere di riempimento</translation>
    </message>
    <message id="VISIBLE">
        <source>Visible</source>
        <translation>Visibile</translation>
    </message>
    <message id="QUESTION">
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message id="WARNING">
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message id="ERROR">
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message id="MIN_MAX_VALUE_MSG">
        <source>Minimum value: %1. Maximum value: %2.</source>
        <translation>Valore minimo: %1. Valore massimo: %2.</translation>
    </message>
    <message id="TIME_OF_DAY_MSG">
        <source>A time from 00:00 to 23:59, as hours and minutes.</source>
        <translation>Un&apos;ora da 00:00 a 23:59, in ore e minuti.</translation>
    </message>
    <message id="START_TIME_TAKEN_MSG">
        <source>Another entry starts at %1.</source>
        <translation>Un&apos;altra voce inizia alle %1.</translation>
    </message>
    <message id="NAME_CHARACTERS_MSG">
        <source>A name cannot hold %1.</source>
        <translation>Un nome non può contenere %1.</translation>
    </message>
    <message id="CODE_CHARACTERS_MSG">
        <source>This kind of code cannot hold %1.</source>
        <translation>Questo tipo di codice non può contenere %1.</translation>
    </message>
    <message id="NAME_TAKEN_MSG">
        <source>This name is taken.</source>
        <translation>Questo nome è già in uso.</translation>
    </message>
    <message id="MAXIMUM_LENGTH_MSG">
        <source>At most %1 characters.</source>
        <translation>Al massimo %1 caratteri.</translation>
    </message>
    <message id="MINIMUM_LENGTH_MSG">
        <source>At least %1 characters.</source>
        <translation>Almeno %1 caratteri.</translation>
    </message>
    <message id="FILE_CHANGED_ON_DISK_MSG">
        <source>&quot;%1&quot; changed on disk after this program opened or last saved it, perhaps in another copy of the program. Save anyway, replacing those changes, or reload it from disk, dropping the changes made here?</source>
        <translation type="unfinished">«%1» è cambiato sul disco dopo che questo programma lo ha aperto o salvato l&apos;ultima volta, forse in un&apos;altra copia del programma. Salvare ora sostituisce quelle modifiche. Salvare comunque?</translation>
    </message>
    <message id="SAVE_ANYWAY">
        <source>Save anyway</source>
        <translation>Salva comunque</translation>
    </message>
    <message id="RELOAD_FROM_DISK">
        <source>Reload from disk</source>
        <translation>Ricarica dal disco</translation>
    </message>
    <message id="RELOAD">
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message id="KEEP_THIS_VERSION">
        <source>Keep this version</source>
        <translation>Mantieni questa versione</translation>
    </message>
    <message id="CHANGED_ELSEWHERE_MARK">
        <source>(changed by another program)</source>
        <translation>(modificato da un altro programma)</translation>
    </message>
    <message id="DATE_TIME">
        <source>Date/Time</source>
        <translation>Data/Ora</translation>
    </message>
    <message id="CALENDAR_TYPE">
        <source>Calendar type</source>
        <translation>Tipo di calendario</translation>
    </message>
    <message id="LANGUAGE">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="COUNTRY_REGION">
        <source>Country or region</source>
        <translation>Paese o regione</translation>
    </message>
    <message id="DATE_FORMATTING">
        <source>Date formatting</source>
        <translation>Formattazione data</translation>
    </message>
    <message id="METRIC_SYSTEM">
        <source>Metric system</source>
        <translation>Sistema metrico</translation>
    </message>
    <message id="WORKSPACE">
        <source>Workspace</source>
        <translation>Area di lavoro</translation>
    </message>
    <message id="TIME_FORMATTING">
        <source>Time formatting</source>
        <translation>Formattazione ora</translation>
    </message>
    <message id="TIME_FORMAT">
        <source>Time format</source>
        <translation>Formato ora</translation>
    </message>
    <message id="TIME_SEPARATOR">
        <source>Time separator</source>
        <translation>Separatore ora</translation>
    </message>
    <message id="CREATE_ZIP_PACKAGE">
        <source>Create zip package</source>
        <translation>Crea pacchetto zip</translation>
    </message>
    <message id="SELECT_PROJECTS_TO_EXPORT">
        <source>Selects projects which will be exported:</source>
        <translation>Selezionare i progetti da esportare:</translation>
    </message>
    <message id="PACKAGE_DESTINATION">
        <source>Package destination:</source>
        <translation>Destinazione del pacchetto:</translation>
    </message>
    <message id="OPEN">
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message id="LOCAL_FILES">
        <source>Local files</source>
        <translation>File locali</translation>
    </message>
    <message id="IMPORT_FILE">
        <source>Import file</source>
        <translation>Importa file</translation>
    </message>
    <message id="GENERAL">
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message id="OBJECT_NAME">
        <source>Object name</source>
        <translation>Nome oggetto</translation>
    </message>
    <message id="PRE_PRINT_SCRIPT">
        <source>Pre-print processing script</source>
        <translation>Script di elaborazione pre-stampa</translation>
    </message>
    <message id="EDITABLE_BY_OPERATOR">
        <source>Editable by operator</source>
        <translation>Modificabile dall&apos;operatore</translation>
    </message>
    <message id="TRANSPARENCY">
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message id="INVERTED">
        <source>Inverted</source>
        <translation>Invertito</translation>
    </message>
    <message id="EDIT_BEFORE_PRINTING">
        <source>Edit before printing</source>
        <translation>Modifica prima della stampa</translation>
    </message>
    <message id="GEOMETRY">
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
    <message id="AUTO_ADJUSTMENT">
        <source>Autosize</source>
        <translation>Dimensione automatica</translation>
    </message>
    <message id="WIDTH">
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message id="HEIGHT">
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message id="ROTATION_ANGLE">
        <source>Rotation angle</source>
        <translation>Angolo di rotazione</translation>
    </message>
    <message id="SECTION_NUMBER">
        <source>Section %1</source>
        <translation>Sezione %1</translation>
    </message>
    <message id="SHIFT_CODE">
        <source>Shift code</source>
        <translation>Codice turno</translation>
    </message>
    <message id="ENTRY_PROPERTIES">
        <source>Entry properties</source>
        <translation>Proprietà della voce</translation>
    </message>
    <message id="IMAGE">
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message id="LINE">
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message id="RECTANGLE">
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message id="ELLIPSE">
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message id="FILE_NAME">
        <source>File name</source>
        <translation>Nome file</translation>
    </message>
    <message id="IMPORT_ZIP_PACKAGE">
        <source>Import zip package</source>
        <translation>Importa pacchetto zip</translation>
    </message>
    <message id="IMPORT">
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message id="IMPORTING_PACKAGE">
        <source>Importing the package into the library…</source>
        <translation>Importazione del pacchetto nella libreria…</translation>
    </message>
    <message id="MENDING_LIBRARY">
        <source>Mending library %1…</source>
        <translation>Riparazione della libreria %1…</translation>
    </message>
    <message id="SELECT_SOURCE_ZIP">
        <source>Select source zip archive:</source>
        <translation>Selezionare l&apos;archivio zip di origine:</translation>
    </message>
    <message id="SELECT_DEST_FOLDER">
        <source>Select the destination folder for the extracted files:</source>
        <translation>Selezionare la cartella di destinazione per i file estratti:</translation>
    </message>
    <message id="TEXT_OBJECTS">
        <source>Text objects</source>
        <translation>Oggetti di testo</translation>
    </message>
    <message id="CODES_1D_2D">
        <source>1D/2D Codes</source>
        <translation>Codici 1D/2D</translation>
    </message>
    <message id="GRAPHICS">
        <source>Graphic objects</source>
        <translation>Oggetti grafici</translation>
    </message>
    <message id="SAVE_VARIABLE_CHANGES_CONFIRM">
        <source>Do you want to save the changes you made to the global variable?</source>
        <translation>Vuoi salvare le modifiche apportate alla variabile globale?</translation>
    </message>
    <message id="ISSUES">
        <source>Issues (%1)</source>
        <translation>Problemi (%1)</translation>
    </message>
    <message id="WELCOME">
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message id="EDITOR">
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message id="CREATE_NEW_LIBRARY">
        <source>Create new library</source>
        <translation>Crea nuova libreria</translation>
    </message>
    <message id="CREATE">
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message id="NAME">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="LIBRARY">
        <source>Library</source>
        <translation>Libreria</translation>
    </message>
    <message id="PROJECTS">
        <source>Projects</source>
        <translation>Progetti</translation>
    </message>
    <message id="FONTS">
        <source>Fonts</source>
        <translation>Font</translation>
    </message>
    <message id="IMAGES">
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message id="SCRIPTS">
        <source>Scripts</source>
        <translation>Script</translation>
    </message>
    <message id="TEXT_FILES">
        <source>Text files</source>
        <translation>File di testo</translation>
    </message>
    <message id="STATIC_TEXT">
        <source>Static text</source>
        <translation>Testo statico</translation>
    </message>
    <message id="GLOBAL_VARIABLES">
        <source>Global variables</source>
        <translation>Variabili globali</translation>
    </message>
    <message id="RESOURCES">
        <source>Resources</source>
        <translation>Risorse</translation>
    </message>
    <message id="MODIFIED">
        <source>Modified</source>
        <translation>Modificato</translation>
    </message>
    <message id="SELECT_VARIABLE_DESTINATION">
        <source>Select a destination for the variable:</source>
        <translation>Selezionare una destinazione per la variabile:</translation>
    </message>
    <message id="VARIABLE_NAME">
        <source>Variable name</source>
        <translation>Nome variabile</translation>
    </message>
    <message id="VARIABLE_TYPE">
        <source>Variable type</source>
        <translation>Tipo di variabile</translation>
    </message>
    <message id="SELECT_PROJECT_DESTINATION">
        <source>Select a destination for the project:</source>
        <translation>Selezionare una destinazione per il progetto:</translation>
    </message>
    <message id="PRINTER_TYPE">
        <source>Printer type</source>
        <translation>Tipo di stampante</translation>
    </message>
    <message id="LENGTH">
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message id="WARNINGS_ERRORS">
        <source>Warnings/Errors</source>
        <translation>Avvisi/Errori</translation>
    </message>
    <message id="NONE">
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message id="LEFT_RIGHT">
        <source>Left and right</source>
        <translation>Sinistra e destra</translation>
    </message>
    <message id="TOP_BOTTOM">
        <source>Top and bottom</source>
        <translation>Sopra e sotto</translation>
    </message>
    <message id="BOX">
        <source>Box</source>
        <translation>Cornice</translation>
    </message>
    <message id="DAY">
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message id="WEEK">
        <source>Week</source>
        <translation>Settimana</translation>
    </message>
    <message id="MONTH">
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message id="YEAR">
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message id="MONDAY">
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message id="TUESDAY">
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message id="WEDNESDAY">
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message id="THURSDAY">
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message id="FRIDAY">
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message id="SATURDAY">
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message id="SUNDAY">
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message id="TO_PREVIOUS">
        <source>To previous</source>
        <translation>Al precedente</translation>
    </message>
    <message id="TO_CLOSEST">
        <source>To closest</source>
        <translation>Al più vicino</translation>
    </message>
    <message id="TO_NEXT">
        <source>To next</source>
        <translation>Al successivo</translation>
    </message>
    <message id="OR_LAST_DAY">
        <source>or last day</source>
        <translation>o ultimo giorno</translation>
    </message>
    <message id="SKIP_PRINTOUT">
        <source>Skip printout</source>
        <translation>Salta stampa</translation>
    </message>
    <message id="PRINT_BLANK_FIELD">
        <source>Print a blank field</source>
        <translation>Stampa un campo vuoto</translation>
    </message>
    <message id="PRINT_LAST_MESSAGE">
        <source>Print last message</source>
        <translation>Stampa ultimo messaggio</translation>
    </message>
    <message id="NORMAL">
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message id="HEX">
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message id="WAIT_FOR_PACKET">
        <source>Wait for packet</source>
        <translation>Attendi pacchetto</translation>
    </message>
    <message id="WAIT_FOR_DATA_LENGTH">
        <source>Wait for data Length</source>
        <translation>Attendi lunghezza dati</translation>
    </message>
    <message id="WAIT_FOR_END_CHARACTER">
        <source>Wait for end character</source>
        <translation>Attendi carattere finale</translation>
    </message>
    <message id="WAIT_FOR_END_CHARACTER_HEX">
        <source>Wait for end character [Hex]</source>
        <translation>Attendi carattere finale [Hex]</translation>
    </message>
    <message id="OFF">
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message id="STRING">
        <source>String</source>
        <translation>Stringa</translation>
    </message>
    <message id="ECHO_RESEND">
        <source>Echo - resend received</source>
        <translation>Eco - rinvia i dati ricevuti</translation>
    </message>
    <message id="GREGORIAN">
        <source>Gregorian</source>
        <translation>Gregoriano</translation>
    </message>
    <message id="JULIAN">
        <source>Julian</source>
        <translation>Giuliano</translation>
    </message>
    <message id="HIJRI">
        <source>Hijri</source>
        <translation>Egiriano</translation>
    </message>
    <message id="DATE_AND_TIME">
        <source>Date and time</source>
        <translation>Data e ora</translation>
    </message>
    <message id="TIME_AND_DATE">
        <source>Time and date</source>
        <translation>Ora e data</translation>
    </message>
    <message id="TIME_LABEL">
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message id="DATE_LABEL">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="USER_DEFINED">
        <source>User defined</source>
        <translation>Definito dall&apos;utente</translation>
    </message>
    <message id="BY_LANGUAGE_DEFAULT">
        <source>By language (default format)</source>
        <translation>In base alla lingua (formato predefinito)</translation>
    </message>
    <message id="BY_LANGUAGE_SHORT">
        <source>By language (short format)</source>
        <translation>In base alla lingua (formato breve)</translation>
    </message>
    <message id="BY_LANGUAGE_LONG">
        <source>By language (long format)</source>
        <translation>In base alla lingua (formato lungo)</translation>
    </message>
    <message id="USER_SELECTED_FORMAT">
        <source>User selected format</source>
        <translation>Formato scelto dall&apos;utente</translation>
    </message>
    <message id="FONT_FILE">
        <source>Font file</source>
        <translation>File font</translation>
    </message>
    <message id="FONT_SIZE">
        <source>Font size</source>
        <translation>Dimensione font</translation>
    </message>
    <message id="LINE_SPACING">
        <source>Line spacing</source>
        <translation>Interlinea</translation>
    </message>
    <message id="LETTER_SPACING">
        <source>Letter spacing</source>
        <translation>Spaziatura caratteri</translation>
    </message>
    <message id="ROW_MULTIPLICITY">
        <source>Row multiplicity</source>
        <translation>Molteplicità righe</translation>
    </message>
    <message id="LINE_WIDTH">
        <source>Line width</source>
        <translation>Spessore linea</translation>
    </message>
    <message id="FONT_STRETCH">
        <source>Font stretch</source>
        <translation>Allungamento font</translation>
    </message>
    <message id="LOCALE">
        <source>locale</source>
        <translation>impostazioni locali</translation>
    </message>
    <message id="FORMATTING_STRING">
        <source>Formatting string</source>
        <translation>Stringa di formattazione</translation>
    </message>
    <message id="SCRIPT">
        <source>script</source>
        <translation>script</translation>
    </message>
    <message id="END_LINE">
        <source>End line</source>
        <translation>Riga finale</translation>
    </message>
    <message id="START_LINE">
        <source>Start line</source>
        <translation>Riga iniziale</translation>
    </message>
    <message id="LINES_PER_PRINTOUT">
        <source>Number of lines per printout</source>
        <translation>Numero di righe per stampa</translation>
    </message>
    <message id="DATA_TERMINATOR_STRING">
        <source>The character / string that terminates the data</source>
        <translation>Carattere / stringa che termina i dati</translation>
    </message>
    <message id="TERMINATOR_HEX_CODE">
        <source>Character hex code that terminates the data</source>
        <translation>Codice hex del carattere che termina i dati</translation>
    </message>
    <message id="DATA_CORRUPTION_ERROR">
        <source>Validation error - data corruption</source>
        <translation>Errore di convalida - dati danneggiati</translation>
    </message>
    <message id="BROWSE">
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message id="OBJECTS_LIST">
        <source>Objects list</source>
        <translation>Elenco oggetti</translation>
    </message>
    <message id="PARAMETERS">
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message id="DOT_SIZE">
        <source>Ink droplet size</source>
        <translation>Dimensione goccia d&apos;inchiostro</translation>
    </message>
    <message id="PRINT_DISTANCE">
        <source>Print distance</source>
        <translation>Distanza di stampa</translation>
    </message>
    <message id="TEXT_REPETITIONS">
        <source>Text repetitions</source>
        <translation>Ripetizioni testo</translation>
    </message>
    <message id="DISTANCE_REPETITIONS">
        <source>Repetition distance</source>
        <translation>Distanza di ripetizione</translation>
    </message>
    <message id="UPSIDE_DOWN_PRINT">
        <source>Mirror vertically</source>
        <translation>Specchia verticalmente</translation>
    </message>
    <message id="REVERSE_PRINT">
        <source>Mirror print</source>
        <translation>Stampa speculare</translation>
    </message>
    <message id="SELECT_OBJECT_PROMPT">
        <source>Select an object in the project editing area or from the object list to view its properties.</source>
        <translation>Selezionare un oggetto nell&apos;area di modifica del progetto o dall&apos;elenco oggetti per visualizzarne le proprietà.</translation>
    </message>
    <message id="MULTIPLE_OBJECTS_SELECTED">
        <source>Multiple objects selected.</source>
        <translation>Più oggetti selezionati.</translation>
    </message>
    <message id="COMMON">
        <source>Common</source>
        <translation>Comune</translation>
    </message>
    <message id="STYLE">
        <source>Style</source>
        <translation>Stile</translation>
    </message>
    <message id="SHAPE">
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message id="SECTIONS">
        <source>Sections</source>
        <translation>Sezioni</translation>
    </message>
    <message id="COMMUNICATION_PORT">
        <source>Communications port</source>
        <translation>Porta di comunicazione</translation>
    </message>
    <message id="TEXT_FILE">
        <source>Text file</source>
        <translation>File di testo</translation>
    </message>
    <message id="FILLED">
        <source>Filling</source>
        <translation>Riempimento</translation>
    </message>
    <message id="START">
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message id="END">
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message id="START_TIME_HHMM">
        <source>Start time [HH:MM]</source>
        <translation>Ora di inizio [HH:MM]</translation>
    </message>
    <message id="FONT_NAME">
        <source>Font name</source>
        <translation>Nome font</translation>
    </message>
    <message id="BOLDFACE">
        <source>Boldface</source>
        <translation>Grassetto</translation>
    </message>
    <message id="PRINT_ALL_LINES">
        <source>Print all lines from start to end</source>
        <translation>Stampa tutte le righe dall&apos;inizio alla fine</translation>
    </message>
    <message id="CLOSE">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="CANCEL">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="SAVE">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="DISCARD">
        <source>Discard</source>
        <translation>Non salvare</translation>
    </message>
    <message id="YES">
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message id="NO">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="VALIDATION_ERROR">
        <source>Validation error - invalid property: &quot;%1.&quot;</source>
        <translation>Errore di convalida - proprietà non valida: &quot;%1.&quot;</translation>
    </message>
</context>
</TS>
