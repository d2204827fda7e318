<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="DEFAULT_PROJECT_PATH">
        <source>Default path for the projects has been set to:
 &quot;%1&quot;
You can change it from the application settings window.</source>
        <translation>Le chemin par défaut des projets a été défini sur « %1 ». Vous pouvez le modifier dans la fenêtre des paramètres de l&apos;application.</translation>
    </message>
    <message id="FILE_OPEN_ERROR">
        <source>An error occurred while opening the file. Please confirm that the file exists and that you have access to it.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;ouverture du fichier. Vérifiez que le fichier existe et que vous y avez accès.</translation>
    </message>
    <message id="FILE_PARSING_ERROR">
        <source>An error occurred during file parsing. The file could not be processed.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;analyse du fichier. Le fichier n&apos;a pas pu être traité.</translation>
    </message>
    <message id="FILE_SAVE_ERROR">
        <source>An error occurred while saving the file. Please verify you have the necessary write permissions and enough disk space.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;enregistrement du fichier. Vérifiez que vous disposez des droits d&apos;écriture nécessaires et d&apos;un espace disque suffisant.</translation>
    </message>
    <message id="GLOBAL_VAR_INIT_ERROR">
        <source>An error occurred during the initialization of global variables. Some variables were not initialized properly.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;initialisation des variables globales. Certaines variables n&apos;ont pas été initialisées correctement.</translation>
    </message>
    <message id="FILE_ACCESS_ERROR">
        <source>The operation could not be completed because the file or folder is inaccessible by the process.</source>
        <translation>L&apos;opération n&apos;a pas pu être effectuée, car le fichier ou le dossier est inaccessible au processus.</translation>
    </message>
    <message id="IMPORT_SUCCESS">
        <source>Imported successfully.</source>
        <translation>Importation réussie.</translation>
    </message>
    <message id="EXPORT_SUCCESS">
        <source>Export successfully completed.</source>
        <translation>Exportation terminée avec succès.</translation>
    </message>
    <message id="INTERNAL_ERROR_PASSPHRASE">
        <source>An internal error occurred. The passphrase setup failed.</source>
        <translation>Une erreur interne s&apos;est produite. La configuration de la phrase secrète a échoué.</translation>
    </message>
    <message id="ARCHIVE_ACCESS_ERROR">
        <source>An error occurred while accessing the archive. The archive could not be created or opened.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;accès à l&apos;archive. L&apos;archive n&apos;a pas pu être créée ou ouverte.</translation>
    </message>
    <message id="FILE_ACCESS_GENERAL_ERROR">
        <source>An error occurred during the operation. One or more files could not be accessed.</source>
        <translation>Une erreur s&apos;est produite pendant l&apos;opération. Un ou plusieurs fichiers sont inaccessibles.</translation>
    </message>
    <message id="ARCHIVE_READ_ERROR">
        <source>An error occurred while reading from the archive. The data could not be retrieved.</source>
        <translation>Une erreur s&apos;est produite lors de la lecture de l&apos;archive. Les données n&apos;ont pas pu être récupérées.</translation>
    </message>
    <message id="ARCHIVE_WRITE_ERROR">
        <source>An error occurred while writing to the archive. The data could not be saved.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;écriture dans l&apos;archive. Les données n&apos;ont pas pu être enregistrées.</translation>
    </message>
    <message id="EXTRACTION_ERROR">
        <source>An error occurred during the operation. The files could not be extracted.</source>
        <translation>Une erreur s&apos;est produite pendant l&apos;opération. Les fichiers n&apos;ont pas pu être extraits.</translation>
    </message>
    <message id="READ_ERROR">
        <source>An error occurred during the operation. The files could not be read properly.</source>
        <translation>Une erreur s&apos;est produite pendant l&apos;opération. Les fichiers n&apos;ont pas pu être lus correctement.</translation>
    </message>
    <message id="DESTINATION_FILE_CONFLICT">
        <source>Moving items from %1 to %2

The destination already has %3 files with the same names:
%4</source>
        <translation>Déplacement des éléments de %1 vers %2

La destination contient déjà %3 fichiers portant les mêmes noms :
%4</translation>
    </message>
    <message id="DELETE_LIBRARY_CONFIRM">
        <source>Are you sure you want to delete entire library?</source>
        <translation>Voulez-vous vraiment supprimer toute la bibliothèque ?</translation>
    </message>
    <message id="SAVE_CHANGES_CONFIRM">
        <source>Do you want to save the changes you made to the project?</source>
        <translation>Voulez-vous enregistrer les modifications apportées au projet ?</translation>
    </message>
    <message id="WORKSPACE_PATH_ERROR">
        <source>An error occurred with the workspace path. The selected path is not on the local filesystem. Please change the path to one that exists on the local filesystem through the application settings.</source>
        <translation>Une erreur s&apos;est produite avec le chemin de l&apos;espace de travail. Le chemin sélectionné ne se trouve pas sur le système de fichiers local. Dans les paramètres de l&apos;application, remplacez-le par un chemin existant sur le système de fichiers local.</translation>
    </message>
    <message id="LIBRARY_IN_USE_ERROR">
        <source>The library &quot;%1&quot; cannot be removed while a project of it is open. Close the project first.</source>
        <translation>La bibliothèque &quot;%1&quot; ne peut pas être supprimée tant qu&apos;un de ses projets est ouvert. Fermez d&apos;abord le projet.</translation>
    </message>
    <message id="IMPORT_NOTHING_WRITTEN">
        <source>Nothing was imported: every file of the package is already in the library and was kept.</source>
        <translation>Rien n&apos;a été importé : chaque fichier du paquet se trouve déjà dans la bibliothèque et a été conservé.</translation>
    </message>
    <message id="NAME_IS_FOLDER_ERROR">
        <source>&quot;%1&quot; is a folder. Choose another name for the file.</source>
        <translation>&quot;%1&quot; est un dossier. Choisissez un autre nom de fichier.</translation>
    </message>
    <message id="PACKAGE_FILE_TOO_LARGE">
        <source>&quot;%1&quot; cannot go into a package: a package holds at most %2 files of up to %3 MiB each and %4 MiB in all. Nothing was exported.</source>
        <translation>« %1 » ne peut pas entrer dans un paquet : un paquet contient au plus %2 fichiers de %3 Mio chacun au maximum et %4 Mio au total. Rien n&apos;a été exporté.</translation>
    </message>
    <message id="IMPORT_SUCCESS_KEPT_FILES">
        <source>Imported successfully. These %1 files of the package were already in the library and were kept as they were:
%2</source>
        <translation>Importation réussie. Ces %1 fichiers du paquet étaient déjà dans la bibliothèque et ont été conservés tels quels :
%2</translation>
    </message>
    <message id="FILE_TOO_LARGE_TO_SAVE">
        <source>&quot;%1&quot; was not saved: it would be larger than %2 MiB, the largest file the program opens again. The file keeps its earlier content.</source>
        <translation>« %1 » n&apos;a pas été enregistré : il dépasserait %2 Mio, la taille maximale des fichiers que le programme rouvre. Le fichier garde son contenu précédent.</translation>
    </message>
    <message id="PROJECT_TOO_MANY_OBJECTS">
        <source>&quot;%1&quot; was not opened: it holds more than %2 objects, the most a project may hold.</source>
        <translation>« %1 » n&apos;a pas été ouvert : il contient plus de %2 objets, le maximum qu&apos;un projet peut contenir.</translation>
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
        <translation>La bibliothèque &quot;%1&quot; contient une importation interrompue qui ne peut être ni terminée ni annulée : ses enregistrements sont endommagés ou désignent des fichiers que l&apos;importation n&apos;a pas créés. Rien n&apos;a été modifié. Vérifiez les fichiers de la bibliothèque, puis supprimez ses dossiers cachés dont le nom commence par &quot;.import-&quot;.</translation>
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
        <translation>Sans mise à l&apos;échelle</translation>
    </message>
    <message id="FIT_FRAME_TO_CONTENT">
        <source>Fit frame to content</source>
        <translation>Ajuster le cadre au contenu</translation>
    </message>
    <message id="FIT_CONTENT_TO_FRAME">
        <source>Fit content to frame</source>
        <translation>Ajuster le contenu au cadre</translation>
    </message>
    <message id="ABOUT">
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message id="INFORMATION">
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message id="LEGAL_INFO">
        <source>Legal info</source>
        <translation>Mentions légales</translation>
    </message>
    <message id="SOFTWARE_VERSION">
        <source>Software version: %1</source>
        <translation>Version du logiciel : %1</translation>
    </message>
    <message id="BUILD_DATE">
        <source>build date: %1</source>
        <translation>date de compilation : %1</translation>
    </message>
    <message id="EXIT">
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message id="CLOSE_PROJECT">
        <source>Close project</source>
        <translation>Fermer le projet</translation>
    </message>
    <message id="SAVE_PROJECT">
        <source>Save project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message id="SAVE_AS">
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message id="OPEN_PROJECT">
        <source>Open project</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message id="NEW_PROJECT">
        <source>New project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message id="NEW_GLOBAL_VARIABLE">
        <source>New global variable</source>
        <translation>Nouvelle variable globale</translation>
    </message>
    <message id="REPLACE">
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message id="SKIP">
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message id="IMPORT_PACKAGE">
        <source>Import package</source>
        <translation>Importer un paquet</translation>
    </message>
    <message id="SETTINGS">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="SELECT_PROJECTS">
        <source>Select projects</source>
        <translation>Sélectionner des projets</translation>
    </message>
    <message id="OPENED_PROJECT">
        <source>Opened project</source>
        <translation>Projet ouvert</translation>
    </message>
    <message id="OPEN_GLOBAL_VARIABLE">
        <source>Open global variable</source>
        <translation>Ouvrir une variable globale</translation>
    </message>
    <message id="UNDO">
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message id="REDO">
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message id="COPY">
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message id="PASTE">
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message id="DELETE">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="ZOOM_IN">
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message id="ZOOM_OUT">
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message id="RESET_ZOOM">
        <source>Reset Zoom</source>
        <translation>Réinitialiser le zoom</translation>
    </message>
    <message id="PRINTING_PARAMETERS">
        <source>Printing parameters</source>
        <translation>Paramètres d&apos;impression</translation>
    </message>
    <message id="INTERNAL_ERROR">
        <source>Internal error</source>
        <translation>Erreur interne</translation>
    </message>
    <message id="NO_DATA_RECEIVED">
        <source>No data received from the communication port</source>
        <translation>Aucune donnée reçue du port de communication</translation>
    </message>
    <message id="BARCODE_DATA_TOO_LONG">
        <source>Barcode data too long</source>
        <translation>Données du code-barres trop longues</translation>
    </message>
    <message id="BARCODE_DATA_INVALID">
        <source>Barcode data invalid</source>
        <translation>Données du code-barres non valides</translation>
    </message>
    <message id="BARCODE_INVALID_CHECKSUM">
        <source>Barcode data invalid - checksum digit</source>
        <translation>Données du code-barres non valides - chiffre de contrôle</translation>
    </message>
    <message id="INVALID_BARCODE_SETTINGS">
        <source>Invalid barcode settings (options)</source>
        <translation>Paramètres du code-barres non valides (options)</translation>
    </message>
    <message id="DAMAGED_FONT">
        <source>Damaged font</source>
        <translation>Police endommagée</translation>
    </message>
    <message id="DOCUMENTATION">
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message id="EXTERNAL_SHIFTCODE_ERROR">
        <source>External shiftcode error (missing external shiftcode?)</source>
        <translation>Erreur de code d&apos;équipe externe (code d&apos;équipe externe manquant ?)</translation>
    </message>
    <message id="EXTERNAL_COUNTER_ERROR">
        <source>External counter error (missing external counter?)</source>
        <translation>Erreur de compteur externe (compteur externe manquant ?)</translation>
    </message>
    <message id="EXTERNAL_CALENDAR_ERROR">
        <source>External calendar error (missing external calendar?)</source>
        <translation>Erreur de calendrier externe (calendrier externe manquant ?)</translation>
    </message>
    <message id="TEXT_FILE_ERROR">
        <source>Text file error (missing text file?)</source>
        <translation>Erreur de fichier texte (fichier texte manquant ?)</translation>
    </message>
    <message id="CANNOT_OPEN_FILE">
        <source>Cannot open file (missing file?)</source>
        <translation>Impossible d&apos;ouvrir le fichier (fichier manquant ?)</translation>
    </message>
    <message id="TEXT_FILE_SIZE_EXCEEDED">
        <source>The allowed size of the text file has been exceeded. The maximum file size is 1MB</source>
        <translation>La taille autorisée du fichier texte a été dépassée. La taille maximale du fichier est de 1 Mo</translation>
    </message>
    <message id="MISSING_FONT">
        <source>Missing font</source>
        <translation>Police manquante</translation>
    </message>
    <message id="MISSING_IMAGE">
        <source>Missing image</source>
        <translation>Image manquante</translation>
    </message>
    <message id="IMAGE_SIZE_TOO_BIG">
        <source>Image size too big</source>
        <translation>Image trop grande</translation>
    </message>
    <message id="MISSING_SCRIPT">
        <source>Missing script</source>
        <translation>Script manquant</translation>
    </message>
    <message id="INVALID_SCRIPT">
        <source>Invalid script</source>
        <translation>Script non valide</translation>
    </message>
    <message id="MISSING_FONT_FILE">
        <source>Missing font file %1</source>
        <translation>Fichier de police %1 manquant</translation>
    </message>
    <message id="DAMAGED_FONT_FILE">
        <source>Damaged font file %1</source>
        <translation>Fichier de police %1 endommagé</translation>
    </message>
    <message id="MISSING_IMAGE_FILE">
        <source>Missing image file %1</source>
        <translation>Fichier image %1 manquant</translation>
    </message>
    <message id="IMAGE_FILE_TOO_BIG">
        <source>Image file %1 is too big</source>
        <translation>Le fichier image %1 est trop grand</translation>
    </message>
    <message id="MISSING_TEXT_FILE">
        <source>Missing text file %1</source>
        <translation>Fichier texte %1 manquant</translation>
    </message>
    <message id="TEXT_FILE_TOO_BIG">
        <source>Text file %1 exceeds the maximum file size of 1MB</source>
        <translation>Le fichier texte %1 dépasse la taille maximale de 1MB</translation>
    </message>
    <message id="CANNOT_OPEN_TEXT_FILE">
        <source>Cannot open text file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier texte %1</translation>
    </message>
    <message id="MISSING_SCRIPT_FILE">
        <source>Missing script file %1</source>
        <translation>Fichier de script %1 manquant</translation>
    </message>
    <message id="INVALID_SCRIPT_FILE">
        <source>Script file %1 is not a PHP script</source>
        <translation>Le fichier de script %1 n&apos;est pas un script PHP</translation>
    </message>
    <message id="MISSING_GLOBAL_COUNTER">
        <source>Missing global counter %1</source>
        <translation>Compteur global %1 manquant</translation>
    </message>
    <message id="MISSING_GLOBAL_CALENDAR">
        <source>Missing global calendar %1</source>
        <translation>Calendrier global %1 manquant</translation>
    </message>
    <message id="MISSING_GLOBAL_SHIFT_CODE">
        <source>Missing global shift code %1</source>
        <translation>Code d&apos;équipe global %1 manquant</translation>
    </message>
    <message id="SCRIPT_RUNTIME_ERROR">
        <source>Script runtime error. The script file does not exist or has errors.</source>
        <translation>Erreur d&apos;exécution du script. Le fichier de script n&apos;existe pas ou contient des erreurs.</translation>
    </message>
    <message id="DATA_CORRUPTION">
        <source>Data corruption</source>
        <translation>Données corrompues</translation>
    </message>
    <message id="OBJECT_INVALID_PARAMETERS">
        <source>Object with invalid parameters</source>
        <translation>Objet avec des paramètres non valides</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="OBJECT_OUTSIDE_PRINT_AREA">
        <source>Object outside printing area</source>
        <translation>Objet hors de la zone d&apos;impression</translation>
    </message>
    <message id="OBJECT_TEXT_TOO_LONG">
        <source>Object text data too long (text cropped)</source>
        <translation>Texte de l&apos;objet trop long (texte tronqué)</translation>
    </message>
    <message id="OBJECT_DATA_EMPTY">
        <source>Object data empty - no content</source>
        <translation>Données de l&apos;objet vides - aucun contenu</translation>
    </message>
    <message id="MISSING_GLYPHS">
        <source>Font %2 has no glyphs for: %1</source>
        <translation>La police %2 n&apos;a pas de glyphes pour : %1</translation>
    </message>
    <message id="JANUARY">
        <source>January</source>
        <translation>Janvier</translation>
    </message>
    <message id="FEBRUARY">
        <source>February</source>
        <translation>Février</translation>
    </message>
    <message id="MARCH">
        <source>March</source>
        <translation>Mars</translation>
    </message>
    <message id="APRIL">
        <source>April</source>
        <translation>Avril</translation>
    </message>
    <message id="MAY">
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message id="JUNE">
        <source>June</source>
        <translation>Juin</translation>
    </message>
    <message id="JULY">
        <source>July</source>
        <translation>Juillet</translation>
    </message>
    <message id="AUGUST">
        <source>August</source>
        <translation>Août</translation>
    </message>
    <message id="SEPTEMBER">
        <source>September</source>
        <translation>Septembre</translation>
    </message>
    <message id="OCTOBER">
        <source>October</source>
        <translation>Octobre</translation>
    </message>
    <message id="NOVEMBER">
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message id="DECEMBER">
        <source>December</source>
        <translation>Décembre</translation>
    </message>
    <message id="CALENDAR">
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message id="GLOBAL_VARIABLE">
        <source>Global variable</source>
        <translation>Variable globale</translation>
    </message>
    <message id="CALENDAR_PREVIEW">
        <source>Calendar preview</source>
        <translation>Aperçu du calendrier</translation>
    </message>
    <message id="DATE_FORMAT">
        <source>Date format</source>
        <translation>Format de date</translation>
    </message>
    <message id="DATE_SEPARATOR">
        <source>Date separator</source>
        <translation>Séparateur de date</translation>
    </message>
    <message id="DATE_OFFSET">
        <source>Date offset</source>
        <translation>Décalage de date</translation>
    </message>
    <message id="TIME_OFFSET">
        <source>Time offset</source>
        <translation>Décalage horaire</translation>
    </message>
    <message id="HOURS">
        <source>[hours]</source>
        <translation>[heures]</translation>
    </message>
    <message id="DAYS">
        <source>[days]</source>
        <translation>[jours]</translation>
    </message>
    <message id="MONTHS">
        <source>[months]</source>
        <translation>[mois]</translation>
    </message>
    <message id="YEARS">
        <source>[years]</source>
        <translation>[années]</translation>
    </message>
    <message id="DATE_CHANGE_FREQUENCY">
        <source>Date change frequency</source>
        <translation>Fréquence de changement de date</translation>
    </message>
    <message id="CHANGE_DATE">
        <source>Change date</source>
        <translation>Date de changement</translation>
    </message>
    <message id="DATE_ROUNDING">
        <source>Date rounding</source>
        <translation>Arrondi de date</translation>
    </message>
    <message id="CODE_1D_2D">
        <source>1D/2D code</source>
        <translation>Code 1D/2D</translation>
    </message>
    <message id="CODE_TYPE">
        <source>Code type</source>
        <translation>Type de code</translation>
    </message>
    <message id="CODE_HEIGHT">
        <source>Code height</source>
        <translation>Hauteur du code</translation>
    </message>
    <message id="BORDER_TYPE">
        <source>Border type</source>
        <translation>Type de bordure</translation>
    </message>
    <message id="BORDER_SIZE">
        <source>Border size</source>
        <translation>Taille de bordure</translation>
    </message>
    <message id="SCALE">
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message id="INVERT">
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
    <message id="COMMUNICATION_PORTS">
        <source>Communication ports</source>
        <translation>Ports de communication</translation>
    </message>
    <message id="COMMUNICATION_TYPE">
        <source>Communication type</source>
        <translation>Type de communication</translation>
    </message>
    <message id="PORT_NUMBER">
        <source>Port number</source>
        <translation>Numéro de port</translation>
    </message>
    <message id="SAMPLE_CONTENT">
        <source>Sample content</source>
        <translation>Contenu d&apos;exemple</translation>
    </message>
    <message id="DATA_BUFFERING">
        <source>Data buffering</source>
        <translation>Mise en tampon des données</translation>
    </message>
    <message id="BUFFER_SIZE">
        <source>Buffer size</source>
        <translation>Taille du tampon</translation>
    </message>
    <message id="NO_DATA_ACTION">
        <source>No data action</source>
        <translation>Action sans données</translation>
    </message>
    <message id="READY_TO_PRINT_AFTER">
        <source>Ready to print after</source>
        <translation>Prêt à imprimer après</translation>
    </message>
    <message id="CHARACTERS">
        <source>[characters]</source>
        <translation>[caractères]</translation>
    </message>
    <message id="EXPECTED_DATA_AMOUNT">
        <source>The amount of expected data</source>
        <translation>Quantité de données attendue</translation>
    </message>
    <message id="RECEIVED_DATA_SCRIPT">
        <source>Received data processing script</source>
        <translation>Script de traitement des données reçues</translation>
    </message>
    <message id="PREFIX">
        <source>Prefix</source>
        <translation>Préfixe</translation>
    </message>
    <message id="SUFFIX">
        <source>Suffix</source>
        <translation>Suffixe</translation>
    </message>
    <message id="CALLBACKS">
        <source>Callbacks</source>
        <translation>Notifications</translation>
    </message>
    <message id="MODE">
        <source>Operation Mode</source>
        <translation>Mode de fonctionnement</translation>
    </message>
    <message id="DATA">
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message id="STRING_BRACKETS">
        <source>[string]</source>
        <translation>[chaîne]</translation>
    </message>
    <message id="HEX_VALUES">
        <source>[hex values]</source>
        <translation>[valeurs hex]</translation>
    </message>
    <message id="ON_PRINT_START">
        <source>On print start</source>
        <translation>Au démarrage de l&apos;impression</translation>
    </message>
    <message id="ON_PRINT_STOP">
        <source>On print stop</source>
        <translation>À l&apos;arrêt de l&apos;impression</translation>
    </message>
    <message id="ON_DATA_RECEIVE">
        <source>On data receive</source>
        <translation>À la réception des données</translation>
    </message>
    <message id="ON_DATA_READY_TO_PRINT">
        <source>On data ready to print</source>
        <translation>Quand les données sont prêtes à imprimer</translation>
    </message>
    <message id="ON_PRINTOUT_TRIGGER">
        <source>On printout trigger</source>
        <translation>Au déclenchement de l&apos;impression</translation>
    </message>
    <message id="ON_PRINTOUT_FINISH">
        <source>On printout finish</source>
        <translation>À la fin de l&apos;impression</translation>
    </message>
    <message id="ON_BUFFER_OVERFLOW">
        <source>On buffer overflow</source>
        <translation>Au débordement du tampon</translation>
    </message>
    <message id="ON_PROJECT_CLOSE">
        <source>On project close</source>
        <translation>À la fermeture du projet</translation>
    </message>
    <message id="CONTACT">
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message id="SERVICE">
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message id="FILE_LABEL">
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message id="EXPORT">
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message id="EDIT">
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message id="VIEW">
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message id="HELP">
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message id="LATEST_PROJECTS">
        <source>Latest projects</source>
        <translation>Projets récents</translation>
    </message>
    <message id="CONTENT">
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
    <message id="OBJECT_CONTENT">
        <source>Object content</source>
        <translation>Contenu de l&apos;objet</translation>
    </message>
    <message id="COUNTER">
        <source>Counter</source>
        <translation>Compteur</translation>
    </message>
    <message id="COUNTER_SECTIONS">
        <source>Number of counter sections</source>
        <translation>Nombre de sections du compteur</translation>
    </message>
    <message id="INVERT_SECTION_ORDER">
        <source>Invert section order</source>
        <translation>Inverser l&apos;ordre des sections</translation>
    </message>
    <message id="WITHOUT">
        <source>Without</source>
        <translation>Aucun</translation>
    </message>
    <message id="SPACE">
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message id="LAST_VALUE">
        <source>Last value</source>
        <translation>Dernière valeur</translation>
    </message>
    <message id="START_VALUE">
        <source>Start value</source>
        <translation>Valeur de départ</translation>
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
        <translation>Croissant</translation>
    </message>
    <message id="DOWN">
        <source>Down</source>
        <translation>Décroissant</translation>
    </message>
    <message id="CHOOSE_SECTION">
        <source>Choose section</source>
        <translation>Choisir la section</translation>
    </message>
    <message id="SECTION">
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message id="MINIMUM_VALUE">
        <source>Minimum value</source>
        <translation>Valeur minimale</translation>
    </message>
    <message id="MAXIMUM_VALUE">
        <source>Maximum value</source>
        <translation>Valeur maximale</translation>
    </message>
    <message id="START_MODE">
        <source>Start mode</source>
        <translation>Mode de démarrage</translation>
    </message>
    <message id="COUNTING_DIRECTION">
        <source>Counting direction</source>
        <translation>Sens de comptage</translation>
    </message>
    <message id="STEP">
        <source>Step</source>
        <translation>Pas</translation>
    </message>
    <message id="FILL_CHARACTER">
        <source>Fill character</source>
        <translation>Caractère de remplissage</translation>
    </message>
    <message id="VISIBLE">
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message id="QUESTION">
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message id="WARNING">
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message id="ERROR">
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message id="MIN_MAX_VALUE_MSG">
        <source>Minimum value: %1. Maximum value: %2.</source>
        <translation>Valeur minimale : %1. Valeur maximale : %2.</translation>
    </message>
    <message id="TIME_OF_DAY_MSG">
        <source>A time from 00:00 to 23:59, as hours and minutes.</source>
        <translation>Une heure de 00:00 à 23:59, en heures et minutes.</translation>
    </message>
    <message id="START_TIME_TAKEN_MSG">
        <source>Another entry starts at %1.</source>
        <translation>Une autre entrée commence à %1.</translation>
    </message>
    <message id="NAME_CHARACTERS_MSG">
        <source>A name cannot hold %1.</source>
        <translation>Un nom ne peut pas contenir %1.</translation>
    </message>
    <message id="CODE_CHARACTERS_MSG">
        <source>This kind of code cannot hold %1.</source>
        <translation>Ce type de code ne peut pas contenir %1.</translation>
    </message>
    <message id="NAME_TAKEN_MSG">
        <source>This name is taken.</source>
        <translation>Ce nom est déjà pris.</translation>
    </message>
    <message id="MAXIMUM_LENGTH_MSG">
        <source>At most %1 characters.</source>
        <translation>Au plus %1 caractères.</translation>
    </message>
    <message id="MINIMUM_LENGTH_MSG">
        <source>At least %1 characters.</source>
        <translation>Au moins %1 caractères.</translation>
    </message>
    <message id="FILE_CHANGED_ON_DISK_MSG">
        <source>&quot;%1&quot; changed on disk after this program opened or last saved it, perhaps in another copy of the program. Save anyway, replacing those changes, or reload it from disk, dropping the changes made here?</source>
        <translation type="unfinished">« %1 » a changé sur le disque depuis que ce programme l&apos;a ouvert ou enregistré, peut-être dans une autre copie du programme. Enregistrer maintenant remplace ces modifications. Enregistrer quand même ?</translation>
    </message>
    <message id="SAVE_ANYWAY">
        <source>Save anyway</source>
        <translation>Enregistrer quand même</translation>
    </message>
    <message id="RELOAD_FROM_DISK">
        <source>Reload from disk</source>
        <translation>Recharger depuis le disque</translation>
    </message>
    <message id="RELOAD">
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message id="KEEP_THIS_VERSION">
        <source>Keep this version</source>
        <translation>Garder cette version</translation>
    </message>
    <message id="CHANGED_ELSEWHERE_MARK">
        <source>(changed by another program)</source>
        <translation>(modifié par un autre programme)</translation>
    </message>
    <message id="DATE_TIME">
        <source>Date/Time</source>
        <translation>Date/Heure</translation>
    </message>
    <message id="CALENDAR_TYPE">
        <source>Calendar type</source>
        <translation>Type de calendrier</translation>
    </message>
    <message id="LANGUAGE">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="COUNTRY_REGION">
        <source>Country or region</source>
        <translation>Pays ou région</translation>
    </message>
    <message id="DATE_FORMATTING">
        <source>Date formatting</source>
        <translation>Formatage de la date</translation>
    </message>
    <message id="METRIC_SYSTEM">
        <source>Metric system</source>
        <translation>Système métrique</translation>
    </message>
    <message id="WORKSPACE">
        <source>Workspace</source>
        <translation>Espace de travail</translation>
    </message>
    <message id="TIME_FORMATTING">
        <source>Time formatting</source>
        <translation>Formatage de l&apos;heure</translation>
    </message>
    <message id="TIME_FORMAT">
        <source>Time format</source>
        <translation>Format de l&apos;heure</translation>
    </message>
    <message id="TIME_SEPARATOR">
        <source>Time separator</source>
        <translation>Séparateur de l&apos;heure</translation>
    </message>
    <message id="CREATE_ZIP_PACKAGE">
        <source>Create zip package</source>
        <translation>Créer un paquet zip</translation>
    </message>
    <message id="SELECT_PROJECTS_TO_EXPORT">
        <source>Selects projects which will be exported:</source>
        <translation>Sélectionnez les projets à exporter :</translation>
    </message>
    <message id="PACKAGE_DESTINATION">
        <source>Package destination:</source>
        <translation>Destination du paquet :</translation>
    </message>
    <message id="OPEN">
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message id="LOCAL_FILES">
        <source>Local files</source>
        <translation>Fichiers locaux</translation>
    </message>
    <message id="IMPORT_FILE">
        <source>Import file</source>
        <translation>Importer un fichier</translation>
    </message>
    <message id="GENERAL">
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message id="OBJECT_NAME">
        <source>Object name</source>
        <translation>Nom de l&apos;objet</translation>
    </message>
    <message id="PRE_PRINT_SCRIPT">
        <source>Pre-print processing script</source>
        <translation>Script de prétraitement d&apos;impression</translation>
    </message>
    <message id="EDITABLE_BY_OPERATOR">
        <source>Editable by operator</source>
        <translation>Modifiable par l&apos;opérateur</translation>
    </message>
    <message id="TRANSPARENCY">
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message id="INVERTED">
        <source>Inverted</source>
        <translation>Inversé</translation>
    </message>
    <message id="EDIT_BEFORE_PRINTING">
        <source>Edit before printing</source>
        <translation>Modifier avant impression</translation>
    </message>
    <message id="GEOMETRY">
        <source>Geometry</source>
        <translation>Géométrie</translation>
    </message>
    <message id="AUTO_ADJUSTMENT">
        <source>Autosize</source>
        <translation>Taille auto</translation>
    </message>
    <message id="WIDTH">
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message id="HEIGHT">
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message id="ROTATION_ANGLE">
        <source>Rotation angle</source>
        <translation>Angle de rotation</translation>
    </message>
    <message id="SECTION_NUMBER">
        <source>Section %1</source>
        <translation>Section %1</translation>
    </message>
    <message id="SHIFT_CODE">
        <source>Shift code</source>
        <translation>Code d&apos;équipe</translation>
    </message>
    <message id="ENTRY_PROPERTIES">
        <source>Entry properties</source>
        <translation>Propriétés de l&apos;entrée</translation>
    </message>
    <message id="IMAGE">
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message id="LINE">
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message id="RECTANGLE">
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message id="ELLIPSE">
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message id="FILE_NAME">
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message id="IMPORT_ZIP_PACKAGE">
        <source>Import zip package</source>
        <translation>Importer un paquet zip</translation>
    </message>
    <message id="IMPORT">
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message id="IMPORTING_PACKAGE">
        <source>Importing the package into the library…</source>
        <translation>Importation du paquet dans la bibliothèque…</translation>
    </message>
    <message id="MENDING_LIBRARY">
        <source>Mending library %1…</source>
        <translation>Réparation de la bibliothèque %1…</translation>
    </message>
    <message id="SELECT_SOURCE_ZIP">
        <source>Select source zip archive:</source>
        <translation>Sélectionnez l&apos;archive zip source :</translation>
    </message>
    <message id="SELECT_DEST_FOLDER">
        <source>Select the destination folder for the extracted files:</source>
        <translation>Sélectionnez le dossier de destination des fichiers extraits :</translation>
    </message>
    <message id="TEXT_OBJECTS">
        <source>Text objects</source>
        <translation>Objets texte</translation>
    </message>
    <message id="CODES_1D_2D">
        <source>1D/2D Codes</source>
        <translation>Codes 1D/2D</translation>
    </message>
    <message id="GRAPHICS">
        <source>Graphic objects</source>
        <translation>Objets graphiques</translation>
    </message>
    <message id="SAVE_VARIABLE_CHANGES_CONFIRM">
        <source>Do you want to save the changes you made to the global variable?</source>
        <translation>Voulez-vous enregistrer les modifications apportées à la variable globale ?</translation>
    </message>
    <message id="ISSUES">
        <source>Issues (%1)</source>
        <translation>Problèmes (%1)</translation>
    </message>
    <message id="WELCOME">
        <source>Welcome</source>
        <translation>Accueil</translation>
    </message>
    <message id="EDITOR">
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message id="CREATE_NEW_LIBRARY">
        <source>Create new library</source>
        <translation>Créer une bibliothèque</translation>
    </message>
    <message id="CREATE">
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message id="NAME">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="LIBRARY">
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message id="PROJECTS">
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
    <message id="FONTS">
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message id="IMAGES">
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message id="SCRIPTS">
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message id="TEXT_FILES">
        <source>Text files</source>
        <translation>Fichiers texte</translation>
    </message>
    <message id="STATIC_TEXT">
        <source>Static text</source>
        <translation>Texte statique</translation>
    </message>
    <message id="GLOBAL_VARIABLES">
        <source>Global variables</source>
        <translation>Variables globales</translation>
    </message>
    <message id="RESOURCES">
        <source>Resources</source>
        <translation>Ressources</translation>
    </message>
    <message id="MODIFIED">
        <source>Modified</source>
        <translation>Modifié le</translation>
    </message>
    <message id="SELECT_VARIABLE_DESTINATION">
        <source>Select a destination for the variable:</source>
        <translation>Sélectionnez une destination pour la variable :</translation>
    </message>
    <message id="VARIABLE_NAME">
        <source>Variable name</source>
        <translation>Nom de la variable</translation>
    </message>
    <message id="VARIABLE_TYPE">
        <source>Variable type</source>
        <translation>Type de variable</translation>
    </message>
    <message id="SELECT_PROJECT_DESTINATION">
        <source>Select a destination for the project:</source>
        <translation>Sélectionnez une destination pour le projet :</translation>
    </message>
    <message id="PRINTER_TYPE">
        <source>Printer type</source>
        <translation>Type d&apos;imprimante</translation>
    </message>
    <message id="LENGTH">
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message id="WARNINGS_ERRORS">
        <source>Warnings/Errors</source>
        <translation>Avertissements/Erreurs</translation>
    </message>
    <message id="NONE">
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message id="LEFT_RIGHT">
        <source>Left and right</source>
        <translation>Gauche et droite</translation>
    </message>
    <message id="TOP_BOTTOM">
        <source>Top and bottom</source>
        <translation>Haut et bas</translation>
    </message>
    <message id="BOX">
        <source>Box</source>
        <translation>Cadre</translation>
    </message>
    <message id="DAY">
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message id="WEEK">
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message id="MONTH">
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message id="YEAR">
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message id="MONDAY">
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message id="TUESDAY">
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message id="WEDNESDAY">
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message id="THURSDAY">
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message id="FRIDAY">
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message id="SATURDAY">
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message id="SUNDAY">
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message id="TO_PREVIOUS">
        <source>To previous</source>
        <translation>Au précédent</translation>
    </message>
    <message id="TO_CLOSEST">
        <source>To closest</source>
        <translation>Au plus proche</translation>
    </message>
    <message id="TO_NEXT">
        <source>To next</source>
        <translation>Au suivant</translation>
    </message>
    <message id="OR_LAST_DAY">
        <source>or last day</source>
        <translation>ou dernier jour</translation>
    </message>
    <message id="SKIP_PRINTOUT">
        <source>Skip printout</source>
        <translation>Ignorer l&apos;impression</translation>
    </message>
    <message id="PRINT_BLANK_FIELD">
        <source>Print a blank field</source>
        <translation>Imprimer un champ vide</translation>
    </message>
    <message id="PRINT_LAST_MESSAGE">
        <source>Print last message</source>
        <translation>Imprimer le dernier message</translation>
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
        <translation>Attendre le paquet</translation>
    </message>
    <message id="WAIT_FOR_DATA_LENGTH">
        <source>Wait for data Length</source>
        <translation>Attendre la longueur des données</translation>
    </message>
    <message id="WAIT_FOR_END_CHARACTER">
        <source>Wait for end character</source>
        <translation>Attendre le caractère de fin</translation>
    </message>
    <message id="WAIT_FOR_END_CHARACTER_HEX">
        <source>Wait for end character [Hex]</source>
        <translation>Attendre le caractère de fin [Hex]</translation>
    </message>
    <message id="OFF">
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message id="STRING">
        <source>String</source>
        <translation>Chaîne</translation>
    </message>
    <message id="ECHO_RESEND">
        <source>Echo - resend received</source>
        <translation>Écho - renvoyer les données reçues</translation>
    </message>
    <message id="GREGORIAN">
        <source>Gregorian</source>
        <translation>Grégorien</translation>
    </message>
    <message id="JULIAN">
        <source>Julian</source>
        <translation>Julien</translation>
    </message>
    <message id="HIJRI">
        <source>Hijri</source>
        <translation>Hégirien</translation>
    </message>
    <message id="DATE_AND_TIME">
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message id="TIME_AND_DATE">
        <source>Time and date</source>
        <translation>Heure et date</translation>
    </message>
    <message id="TIME_LABEL">
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message id="DATE_LABEL">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="USER_DEFINED">
        <source>User defined</source>
        <translation>Défini par l&apos;utilisateur</translation>
    </message>
    <message id="BY_LANGUAGE_DEFAULT">
        <source>By language (default format)</source>
        <translation>Selon la langue (format par défaut)</translation>
    </message>
    <message id="BY_LANGUAGE_SHORT">
        <source>By language (short format)</source>
        <translation>Selon la langue (format court)</translation>
    </message>
    <message id="BY_LANGUAGE_LONG">
        <source>By language (long format)</source>
        <translation>Selon la langue (format long)</translation>
    </message>
    <message id="USER_SELECTED_FORMAT">
        <source>User selected format</source>
        <translation>Format choisi par l&apos;utilisateur</translation>
    </message>
    <message id="FONT_FILE">
        <source>Font file</source>
        <translation>Fichier de police</translation>
    </message>
    <message id="FONT_SIZE">
        <source>Font size</source>
        <translation>Taille de police</translation>
    </message>
    <message id="LINE_SPACING">
        <source>Line spacing</source>
        <translation>Interligne</translation>
    </message>
    <message id="LETTER_SPACING">
        <source>Letter spacing</source>
        <translation>Espacement des caractères</translation>
    </message>
    <message id="ROW_MULTIPLICITY">
        <source>Row multiplicity</source>
        <translation>Multiplication des lignes</translation>
    </message>
    <message id="LINE_WIDTH">
        <source>Line width</source>
        <translation>Épaisseur de ligne</translation>
    </message>
    <message id="FONT_STRETCH">
        <source>Font stretch</source>
        <translation>Étirement de la police</translation>
    </message>
    <message id="LOCALE">
        <source>locale</source>
        <translation>paramètres régionaux</translation>
    </message>
    <message id="FORMATTING_STRING">
        <source>Formatting string</source>
        <translation>Chaîne de formatage</translation>
    </message>
    <message id="SCRIPT">
        <source>script</source>
        <translation>script</translation>
    </message>
    <message id="END_LINE">
        <source>End line</source>
        <translation>Ligne de fin</translation>
    </message>
    <message id="START_LINE">
        <source>Start line</source>
        <translation>Ligne de début</translation>
    </message>
    <message id="LINES_PER_PRINTOUT">
        <source>Number of lines per printout</source>
        <translation>Nombre de lignes par impression</translation>
    </message>
    <message id="DATA_TERMINATOR_STRING">
        <source>The character / string that terminates the data</source>
        <translation>Caractère / chaîne de fin des données</translation>
    </message>
    <message id="TERMINATOR_HEX_CODE">
        <source>Character hex code that terminates the data</source>
        <translation>Code hex du caractère de fin des données</translation>
    </message>
    <message id="DATA_CORRUPTION_ERROR">
        <source>Validation error - data corruption</source>
        <translation>Erreur de validation - données corrompues</translation>
    </message>
    <message id="BROWSE">
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message id="OBJECTS_LIST">
        <source>Objects list</source>
        <translation>Liste des objets</translation>
    </message>
    <message id="PARAMETERS">
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message id="DOT_SIZE">
        <source>Ink droplet size</source>
        <translation>Taille des gouttes d&apos;encre</translation>
    </message>
    <message id="PRINT_DISTANCE">
        <source>Print distance</source>
        <translation>Distance d&apos;impression</translation>
    </message>
    <message id="TEXT_REPETITIONS">
        <source>Text repetitions</source>
        <translation>Répétitions du texte</translation>
    </message>
    <message id="DISTANCE_REPETITIONS">
        <source>Repetition distance</source>
        <translation>Distance de répétition</translation>
    </message>
    <message id="UPSIDE_DOWN_PRINT">
        <source>Mirror vertically</source>
        <translation>Miroir vertical</translation>
    </message>
    <message id="REVERSE_PRINT">
        <source>Mirror print</source>
        <translation>Impression miroir</translation>
    </message>
    <message id="SELECT_OBJECT_PROMPT">
        <source>Select an object in the project editing area or from the object list to view its properties.</source>
        <translation>Sélectionnez un objet dans la zone d&apos;édition du projet ou dans la liste des objets pour afficher ses propriétés.</translation>
    </message>
    <message id="MULTIPLE_OBJECTS_SELECTED">
        <source>Multiple objects selected.</source>
        <translation>Plusieurs objets sélectionnés.</translation>
    </message>
    <message id="COMMON">
        <source>Common</source>
        <translation>Commun</translation>
    </message>
    <message id="STYLE">
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message id="SHAPE">
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message id="SECTIONS">
        <source>Sections</source>
        <translation>Sections</translation>
    </message>
    <message id="COMMUNICATION_PORT">
        <source>Communications port</source>
        <translation>Port de communication</translation>
    </message>
    <message id="TEXT_FILE">
        <source>Text file</source>
        <translation>Fichier texte</translation>
    </message>
    <message id="FILLED">
        <source>Filling</source>
        <translation>Remplissage</translation>
    </message>
    <message id="START">
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message id="END">
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message id="START_TIME_HHMM">
        <source>Start time [HH:MM]</source>
        <translation>Heure de début [HH:MM]</translation>
    </message>
    <message id="FONT_NAME">
        <source>Font name</source>
        <translation>Nom de la police</translation>
    </message>
    <message id="BOLDFACE">
        <source>Boldface</source>
        <translation>Gras</translation>
    </message>
    <message id="PRINT_ALL_LINES">
        <source>Print all lines from start to end</source>
        <translation>Imprimer toutes les lignes du début à la fin</translation>
    </message>
    <message id="CLOSE">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="CANCEL">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="SAVE">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="DISCARD">
        <source>Discard</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message id="YES">
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message id="NO">
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message id="VALIDATION_ERROR">
        <source>Validation error - invalid property: &quot;%1.&quot;</source>
        <translation>Erreur de validation - propriété non valide : « %1. »</translation>
    </message>
</context>
</TS>
