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
    <message id="WITHOUT_SCALING">
        <source>Without scalling</source>
        <translation type="unfinished">Without scalling</translation>
    </message>
    <message id="FIT_FRAME_TO_CONTENT">
        <source>Fit frame to content</source>
        <translation type="unfinished">Fit frame to content</translation>
    </message>
    <message id="FIT_CONTENT_TO_FRAME">
        <source>Fit content to frame</source>
        <translation type="unfinished">Fit content to frame</translation>
    </message>
    <message id="ABOUT">
        <source>About</source>
        <translation type="unfinished">About</translation>
    </message>
    <message id="INFORMATION">
        <source>Information</source>
        <translation type="unfinished">Information</translation>
    </message>
    <message id="LEGAL_INFO">
        <source>Legal info</source>
        <translation type="unfinished">Legal info</translation>
    </message>
    <message id="SOFTWARE_VERSION">
        <source>Software version: %1</source>
        <translation type="unfinished">Software version: %1</translation>
    </message>
    <message id="BUILD_DATE">
        <source>build date: %1</source>
        <translation type="unfinished">build date: %1</translation>
    </message>
    <message id="EXIT">
        <source>Exit</source>
        <translation type="unfinished">Exit</translation>
    </message>
    <message id="CLOSE_PROJECT">
        <source>Close project</source>
        <translation type="unfinished">Close project</translation>
    </message>
    <message id="SAVE_PROJECT">
        <source>Save project</source>
        <translation type="unfinished">Save project</translation>
    </message>
    <message id="SAVE_AS">
        <source>Save As</source>
        <translation type="unfinished">Save As</translation>
    </message>
    <message id="OPEN_PROJECT">
        <source>Open project</source>
        <translation type="unfinished">Open project</translation>
    </message>
    <message id="NEW_PROJECT">
        <source>New project</source>
        <translation type="unfinished">New project</translation>
    </message>
    <message id="NEW_GLOBAL_VARIABLE">
        <source>New global variable</source>
        <translation type="unfinished">New global variable</translation>
    </message>
    <message id="REPLACE">
        <source>Replace</source>
        <translation type="unfinished">Replace</translation>
    </message>
    <message id="SKIP">
        <source>Skip</source>
        <translation type="unfinished">Skip</translation>
    </message>
    <message id="IMPORT_PACKAGE">
        <source>Import package</source>
        <translation type="unfinished">Import package</translation>
    </message>
    <message id="SETTINGS">
        <source>Settings</source>
        <translation type="unfinished">Settings</translation>
    </message>
    <message id="SELECT_PROJECTS">
        <source>Select projects</source>
        <translation type="unfinished">Select projects</translation>
    </message>
    <message id="OPENED_PROJECT">
        <source>Opened project</source>
        <translation type="unfinished">Opened project</translation>
    </message>
    <message id="OPEN_GLOBAL_VARIABLE">
        <source>Open global variable</source>
        <translation type="unfinished">Open global variable</translation>
    </message>
    <message id="UNDO">
        <source>Undo</source>
        <translation type="unfinished">Undo</translation>
    </message>
    <message id="REDO">
        <source>Redo</source>
        <translation type="unfinished">Redo</translation>
    </message>
    <message id="COPY">
        <source>Copy</source>
        <translation type="unfinished">Copy</translation>
    </message>
    <message id="PASTE">
        <source>Paste</source>
        <translation type="unfinished">Paste</translation>
    </message>
    <message id="DELETE">
        <source>Delete</source>
        <translation type="unfinished">Delete</translation>
    </message>
    <message id="ZOOM_IN">
        <source>Zoom In</source>
        <translation type="unfinished">Zoom In</translation>
    </message>
    <message id="ZOOM_OUT">
        <source>Zoom Out</source>
        <translation type="unfinished">Zoom Out</translation>
    </message>
    <message id="RESET_ZOOM">
        <source>Reset Zoom</source>
        <translation type="unfinished">Reset Zoom</translation>
    </message>
    <message id="PRINTING_PARAMETERS">
        <source>Printing parameters</source>
        <translation type="unfinished">Printing parameters</translation>
    </message>
    <message id="INTERNAL_ERROR">
        <source>Internal error</source>
        <translation type="unfinished">Internal error</translation>
    </message>
    <message id="NO_DATA_RECEIVED">
        <source>No data received from the communication port</source>
        <translation type="unfinished">No data received from the communication port</translation>
    </message>
    <message id="BARCODE_DATA_TOO_LONG">
        <source>Barcode data too long</source>
        <translation type="unfinished">Barcode data too long</translation>
    </message>
    <message id="BARCODE_DATA_INVALID">
        <source>Barcode data invalid</source>
        <translation type="unfinished">Barcode data invalid</translation>
    </message>
    <message id="BARCODE_INVALID_CHECKSUM">
        <source>Barcode data invalid - checksum digit</source>
        <translation type="unfinished">Barcode data invalid - checksum digit</translation>
    </message>
    <message id="INVALID_BARCODE_SETTINGS">
        <source>Invalid barcode settings (options)</source>
        <translation type="unfinished">Invalid barcode settings (options)</translation>
    </message>
    <message id="DAMAGED_FONT">
        <source>Damaged font</source>
        <translation type="unfinished">Damaged font</translation>
    </message>
    <message id="DOCUMENTATION">
        <source>Documentation</source>
        <translation type="unfinished">Documentation</translation>
    </message>
    <message id="EXTERNAL_SHIFTCODE_ERROR">
        <source>External shiftcode error (missing external shiftcode?)</source>
        <translation type="unfinished">External shiftcode error (missing external shiftcode?)</translation>
    </message>
    <message id="EXTERNAL_COUNTER_ERROR">
        <source>External counter error (missing external counter?)</source>
        <translation type="unfinished">External counter error (missing external counter?)</translation>
    </message>
    <message id="EXTERNAL_CALENDAR_ERROR">
        <source>External calendar error (missing external calendar?)</source>
        <translation type="unfinished">External calendar error (missing external calendar?)</translation>
    </message>
    <message id="TEXT_FILE_ERROR">
        <source>Text file error (missing text file?)</source>
        <translation type="unfinished">Text file error (missing text file?)</translation>
    </message>
    <message id="CANNOT_OPEN_FILE">
        <source>Cannot open file (missing file?)</source>
        <translation type="unfinished">Cannot open file (missing file?)</translation>
    </message>
    <message id="TEXT_FILE_SIZE_EXCEEDED">
        <source>The allowed size of the text file has been exceeded. The maximum file size is 1MB</source>
        <translation type="unfinished">The allowed size of the text file has been exceeded. The maximum file size is 1MB</translation>
    </message>
    <message id="MISSING_FONT">
        <source>Missing font</source>
        <translation type="unfinished">Missing font</translation>
    </message>
    <message id="MISSING_IMAGE">
        <source>Missing image</source>
        <translation type="unfinished">Missing image</translation>
    </message>
    <message id="IMAGE_SIZE_TOO_BIG">
        <source>Image size too big</source>
        <translation type="unfinished">Image size too big</translation>
    </message>
    <message id="MISSING_SCRIPT">
        <source>Missing script</source>
        <translation type="unfinished">Missing script</translation>
    </message>
    <message id="INVALID_SCRIPT">
        <source>Invalid script</source>
        <translation type="unfinished">Invalid script</translation>
    </message>
    <message id="SCRIPT_RUNTIME_ERROR">
        <source>Script runtime error. The script file does not exist or has errors.</source>
        <translation type="unfinished">Script runtime error. The script file does not exist or has errors.</translation>
    </message>
    <message id="DATA_CORRUPTION">
        <source>Data corruption</source>
        <translation type="unfinished">Data corruption</translation>
    </message>
    <message id="OBJECT_INVALID_PARAMETERS">
        <source>Object with invalid parameters</source>
        <translation type="unfinished">Object with invalid parameters</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message id="OBJECT_OUTSIDE_PRINT_AREA">
        <source>Object outside printing area</source>
        <translation type="unfinished">Object outside printing area</translation>
    </message>
    <message id="OBJECT_TEXT_TOO_LONG">
        <source>Object text data too long (text cropped)</source>
        <translation type="unfinished">Object text data too long (text cropped)</translation>
    </message>
    <message id="OBJECT_DATA_EMPTY">
        <source>Object data empty - no content</source>
        <translation type="unfinished">Object data empty - no content</translation>
    </message>
    <message id="JANUARY">
        <source>January</source>
        <translation type="unfinished">January</translation>
    </message>
    <message id="FEBRUARY">
        <source>February</source>
        <translation type="unfinished">February</translation>
    </message>
    <message id="MARCH">
        <source>March</source>
        <translation type="unfinished">March</translation>
    </message>
    <message id="APRIL">
        <source>April</source>
        <translation type="unfinished">April</translation>
    </message>
    <message id="MAY">
        <source>May</source>
        <translation type="unfinished">May</translation>
    </message>
    <message id="JUNE">
        <source>June</source>
        <translation type="unfinished">June</translation>
    </message>
    <message id="JULY">
        <source>July</source>
        <translation type="unfinished">July</translation>
    </message>
    <message id="AUGUST">
        <source>August</source>
        <translation type="unfinished">August</translation>
    </message>
    <message id="SEPTEMBER">
        <source>September</source>
        <translation type="unfinished">September</translation>
    </message>
    <message id="OCTOBER">
        <source>October</source>
        <translation type="unfinished">October</translation>
    </message>
    <message id="NOVEMBER">
        <source>November</source>
        <translation type="unfinished">November</translation>
    </message>
    <message id="DECEMBER">
        <source>December</source>
        <translation type="unfinished">December</translation>
    </message>
    <message id="CALENDAR">
        <source>Calendar</source>
        <translation type="unfinished">Calendar</translation>
    </message>
    <message id="GLOBAL_VARIABLE">
        <source>Global variable</source>
        <translation type="unfinished">Global variable</translation>
    </message>
    <message id="CALENDAR_PREVIEW">
        <source>Calendar preview</source>
        <translation type="unfinished">Calendar preview</translation>
    </message>
    <message id="DATE_FORMAT">
        <source>Date format</source>
        <translation type="unfinished">Date format</translation>
    </message>
    <message id="DATE_SEPARATOR">
        <source>Date separator</source>
        <translation type="unfinished">Date separator</translation>
    </message>
    <message id="DATE_OFFSET">
        <source>Date offset</source>
        <translation type="unfinished">Date offset</translation>
    </message>
    <message id="TIME_OFFSET">
        <source>Time offset</source>
        <translation type="unfinished">Time offset</translation>
    </message>
    <message id="HOURS">
        <source>[hours]</source>
        <translation type="unfinished">[hours]</translation>
    </message>
    <message id="DAYS">
        <source>[days]</source>
        <translation type="unfinished">[days]</translation>
    </message>
    <message id="MONTHS">
        <source>[months]</source>
        <translation type="unfinished">[months]</translation>
    </message>
    <message id="YEARS">
        <source>[years]</source>
        <translation type="unfinished">[years]</translation>
    </message>
    <message id="DATE_CHANGE_FREQUENCY">
        <source>Date change frequency</source>
        <translation type="unfinished">Date change frequency</translation>
    </message>
    <message id="CHANGE_DATE">
        <source>Change date</source>
        <translation type="unfinished">Change date</translation>
    </message>
    <message id="DATE_ROUNDING">
        <source>Date rounding</source>
        <translation type="unfinished">Date rounding</translation>
    </message>
    <message id="CODE_1D_2D">
        <source>1D/2D code</source>
        <translation type="unfinished">1D/2D code</translation>
    </message>
    <message id="CODE_TYPE">
        <source>Code type</source>
        <translation type="unfinished">Code type</translation>
    </message>
    <message id="CODE_HEIGHT">
        <source>Code height</source>
        <translation type="unfinished">Code height</translation>
    </message>
    <message id="BORDER_TYPE">
        <source>Border type</source>
        <translation type="unfinished">Border type</translation>
    </message>
    <message id="BORDER_SIZE">
        <source>Border size</source>
        <translation type="unfinished">Border size</translation>
    </message>
    <message id="SCALE">
        <source>Scale</source>
        <translation type="unfinished">Scale</translation>
    </message>
    <message id="INVERT">
        <source>Invert</source>
        <translation type="unfinished">Invert</translation>
    </message>
    <message id="COMMUNICATION_PORTS">
        <source>Communication ports</source>
        <translation type="unfinished">Communication ports</translation>
    </message>
    <message id="COMMUNICATION_TYPE">
        <source>Communication type</source>
        <translation type="unfinished">Communication type</translation>
    </message>
    <message id="PORT_NUMBER">
        <source>Port number</source>
        <translation type="unfinished">Port number</translation>
    </message>
    <message id="SAMPLE_CONTENT">
        <source>Sample content</source>
        <translation type="unfinished">Sample content</translation>
    </message>
    <message id="DATA_BUFFERING">
        <source>Data buffering</source>
        <translation type="unfinished">Data buffering</translation>
    </message>
    <message id="BUFFER_SIZE">
        <source>Buffer size</source>
        <translation type="unfinished">Buffer size</translation>
    </message>
    <message id="NO_DATA_ACTION">
        <source>No data action</source>
        <translation type="unfinished">No data action</translation>
    </message>
    <message id="READY_TO_PRINT_AFTER">
        <source>Ready to print after</source>
        <translation type="unfinished">Ready to print after</translation>
    </message>
    <message id="CHARACTERS">
        <source>[characters]</source>
        <translation type="unfinished">[characters]</translation>
    </message>
    <message id="EXPECTED_DATA_AMOUNT">
        <source>The amount of expected data</source>
        <translation type="unfinished">The amount of expected data</translation>
    </message>
    <message id="RECEIVED_DATA_SCRIPT">
        <source>Received data processing script</source>
        <translation type="unfinished">Received data processing script</translation>
    </message>
    <message id="PREFIX">
        <source>Prefix</source>
        <translation type="unfinished">Prefix</translation>
    </message>
    <message id="SUFFIX">
        <source>Suffix</source>
        <translation type="unfinished">Suffix</translation>
    </message>
    <message id="CALLBACKS">
        <source>Callbacks</source>
        <translation type="unfinished">Callbacks</translation>
    </message>
    <message id="MODE">
        <source>Operation Mode</source>
        <translation type="unfinished">Operation Mode</translation>
    </message>
    <message id="DATA">
        <source>Data</source>
        <translation type="unfinished">Data</translation>
    </message>
    <message id="STRING_BRACKETS">
        <source>[string]</source>
        <translation type="unfinished">[string]</translation>
    </message>
    <message id="HEX_VALUES">
        <source>[hex values]</source>
        <translation type="unfinished">[hex values]</translation>
    </message>
    <message id="ON_PRINT_START">
        <source>On print start</source>
        <translation type="unfinished">On print start</translation>
    </message>
    <message id="ON_PRINT_STOP">
        <source>On print stop</source>
        <translation type="unfinished">On print stop</translation>
    </message>
    <message id="ON_DATA_RECEIVE">
        <source>On data receive</source>
        <translation type="unfinished">On data receive</translation>
    </message>
    <message id="ON_DATA_READY_TO_PRINT">
        <source>On data ready to print</source>
        <translation type="unfinished">On data ready to print</translation>
    </message>
    <message id="ON_PRINTOUT_TRIGGER">
        <source>On printout trigger</source>
        <translation type="unfinished">On printout trigger</translation>
    </message>
    <message id="ON_PRINTOUT_FINISH">
        <source>On printout finish</source>
        <translation type="unfinished">On printout finish</translation>
    </message>
    <message id="ON_BUFFER_OVERFLOW">
        <source>On buffer overflow</source>
        <translation type="unfinished">On buffer overflow</translation>
    </message>
    <message id="ON_PROJECT_CLOSE">
        <source>On project close</source>
        <translation type="unfinished">On project close</translation>
    </message>
    <message id="CONTACT">
        <source>Contact</source>
        <translation type="unfinished">Contact</translation>
    </message>
    <message id="SERVICE">
        <source>Service</source>
        <translation type="unfinished">Service</translation>
    </message>
    <message id="FILE_LABEL">
        <source>File</source>
        <translation type="unfinished">File</translation>
    </message>
    <message id="EXPORT">
        <source>Export</source>
        <translation type="unfinished">Export</translation>
    </message>
    <message id="EDIT">
        <source>Edit</source>
        <translation type="unfinished">Edit</translation>
    </message>
    <message id="VIEW">
        <source>View</source>
        <translation type="unfinished">View</translation>
    </message>
    <message id="HELP">
        <source>Help</source>
        <translation type="unfinished">Help</translation>
    </message>
    <message id="LATEST_PROJECTS">
        <source>Latest projects</source>
        <translation type="unfinished">Latest projects</translation>
    </message>
    <message id="CONTENT">
        <source>Content</source>
        <translation type="unfinished">Content</translation>
    </message>
    <message id="OBJECT_CONTENT">
        <source>Object content</source>
        <translation type="unfinished">Object content</translation>
    </message>
    <message id="COUNTER">
        <source>Counter</source>
        <translation type="unfinished">Counter</translation>
    </message>
    <message id="COUNTER_SECTIONS">
        <source>Number of counter sections</source>
        <translation type="unfinished">Number of counter sections</translation>
    </message>
    <message id="INVERT_SECTION_ORDER">
        <source>Invert section order</source>
        <translation type="unfinished">Invert section order</translation>
    </message>
    <message id="WITHOUT">
        <source>Without</source>
        <translation type="unfinished">Without</translation>
    </message>
    <message id="SPACE">
        <source>Space</source>
        <translation type="unfinished">Space</translation>
    </message>
    <message id="LAST_VALUE">
        <source>Last value</source>
        <translation type="unfinished">Last value</translation>
    </message>
    <message id="START_VALUE">
        <source>Start value</source>
        <translation type="unfinished">Start value</translation>
    </message>
    <message id="MIN">
        <source>Min</source>
        <translation type="unfinished">Min</translation>
    </message>
    <message id="MAX">
        <source>Max</source>
        <translation type="unfinished">Max</translation>
    </message>
    <message id="UP">
        <source>Up</source>
        <translation type="unfinished">Up</translation>
    </message>
    <message id="DOWN">
        <source>Down</source>
        <translation type="unfinished">Down</translation>
    </message>
    <message id="CHOOSE_SECTION">
        <source>Choose section</source>
        <translation type="unfinished">Choose section</translation>
    </message>
    <message id="SECTION">
        <source>Section</source>
        <translation type="unfinished">Section</translation>
    </message>
    <message id="MINIMUM_VALUE">
        <source>Minimum value</source>
        <translation type="unfinished">Minimum value</translation>
    </message>
    <message id="MAXIMUM_VALUE">
        <source>Maximum value</source>
        <translation type="unfinished">Maximum value</translation>
    </message>
    <message id="START_MODE">
        <source>Start mode</source>
        <translation type="unfinished">Start mode</translation>
    </message>
    <message id="COUNTING_DIRECTION">
        <source>Counting direction</source>
        <translation type="unfinished">Counting direction</translation>
    </message>
    <message id="STEP">
        <source>Step</source>
        <translation type="unfinished">Step</translation>
    </message>
    <message id="FILL_CHARACTER">
        <source>Fill character</source>
        <translation type="unfinished">Fill character</translation>
    </message>
    <message id="VISIBLE">
        <source>Visible</source>
        <translation type="unfinished">Visible</translation>
    </message>
    <message id="QUESTION">
        <source>Question</source>
        <translation type="unfinished">Question</translation>
    </message>
    <message id="WARNING">
        <source>Warning</source>
        <translation type="unfinished">Warning</translation>
    </message>
    <message id="ERROR">
        <source>Error</source>
        <translation type="unfinished">Error</translation>
    </message>
    <message id="MIN_MAX_VALUE_MSG">
        <source>Minimum value: %1. Maximum value: %2.</source>
        <translation type="unfinished">Minimum value: %1. Maximum value: %2.</translation>
    </message>
    <message id="DATE_TIME">
        <source>Date/Time</source>
        <translation type="unfinished">Date/Time</translation>
    </message>
    <message id="CALENDAR_TYPE">
        <source>Calendar type</source>
        <translation type="unfinished">Calendar type</translation>
    </message>
    <message id="LANGUAGE">
        <source>Language</source>
        <translation type="unfinished">Language</translation>
    </message>
    <message id="COUNTRY_REGION">
        <source>Country or region</source>
        <translation type="unfinished">Country or region</translation>
    </message>
    <message id="DATE_FORMATTING">
        <source>Date formatting</source>
        <translation type="unfinished">Date formatting</translation>
    </message>
    <message id="METRIC_SYSTEM">
        <source>Metric system</source>
        <translation type="unfinished">Metric system</translation>
    </message>
    <message id="WORKSPACE">
        <source>Workspace</source>
        <translation type="unfinished">Workspace</translation>
    </message>
    <message id="TIME_FORMATTING">
        <source>Time formatting</source>
        <translation type="unfinished">Time formatting</translation>
    </message>
    <message id="TIME_FORMAT">
        <source>Time format</source>
        <translation type="unfinished">Time format</translation>
    </message>
    <message id="TIME_SEPARATOR">
        <source>Time separator</source>
        <translation type="unfinished">Time separator</translation>
    </message>
    <message id="CREATE_ZIP_PACKAGE">
        <source>Create zip package</source>
        <translation type="unfinished">Create zip package</translation>
    </message>
    <message id="SELECT_PROJECTS_TO_EXPORT">
        <source>Selects projects which will be exported:</source>
        <translation type="unfinished">Selects projects which will be exported:</translation>
    </message>
    <message id="PACKAGE_DESTINATION">
        <source>Package destination:</source>
        <translation type="unfinished">Package destination:</translation>
    </message>
    <message id="OPEN">
        <source>Open</source>
        <translation type="unfinished">Open</translation>
    </message>
    <message id="LOCAL_FILES">
        <source>Local files</source>
        <translation type="unfinished">Local files</translation>
    </message>
    <message id="IMPORT_FILE">
        <source>Import file</source>
        <translation type="unfinished">Import file</translation>
    </message>
    <message id="GENERAL">
        <source>General</source>
        <translation type="unfinished">General</translation>
    </message>
    <message id="OBJECT_NAME">
        <source>Object name</source>
        <translation type="unfinished">Object name</translation>
    </message>
    <message id="PRE_PRINT_SCRIPT">
        <source>Pre-print processing script</source>
        <translation type="unfinished">Pre-print processing script</translation>
    </message>
    <message id="EDITABLE_BY_OPERATOR">
        <source>Editable by operator</source>
        <translation type="unfinished">Editable by operator</translation>
    </message>
    <message id="TRANSPARENCY">
        <source>Transparency</source>
        <translation type="unfinished">Transparency</translation>
    </message>
    <message id="INVERTED">
        <source>Inverted</source>
        <translation type="unfinished">Inverted</translation>
    </message>
    <message id="EDIT_BEFORE_PRINTING">
        <source>Edit before printing</source>
        <translation type="unfinished">Edit before printing</translation>
    </message>
    <message id="GEOMETRY">
        <source>Geometry</source>
        <translation type="unfinished">Geometry</translation>
    </message>
    <message id="AUTO_ADJUSTMENT">
        <source>Autosize</source>
        <translation type="unfinished">Autosize</translation>
    </message>
    <message id="WIDTH">
        <source>Width</source>
        <translation type="unfinished">Width</translation>
    </message>
    <message id="HEIGHT">
        <source>Height</source>
        <translation type="unfinished">Height</translation>
    </message>
    <message id="ROTATION_ANGLE">
        <source>Rotation angle</source>
        <translation type="unfinished">Rotation angle</translation>
    </message>
    <message id="SECTION_NUMBER">
        <source>Section %1</source>
        <translation type="unfinished">Section %1</translation>
    </message>
    <message id="SHIFT_CODE">
        <source>Shift code</source>
        <translation type="unfinished">Shift code</translation>
    </message>
    <message id="ENTRY_PROPERTIES">
        <source>Entry properties</source>
        <translation type="unfinished">Entry properties</translation>
    </message>
    <message id="IMAGE">
        <source>Image</source>
        <translation type="unfinished">Image</translation>
    </message>
    <message id="LINE">
        <source>Line</source>
        <translation type="unfinished">Line</translation>
    </message>
    <message id="RECTANGLE">
        <source>Rectangle</source>
        <translation type="unfinished">Rectangle</translation>
    </message>
    <message id="ELLIPSE">
        <source>Ellipse</source>
        <translation type="unfinished">Ellipse</translation>
    </message>
    <message id="FILE_NAME">
        <source>File name</source>
        <translation type="unfinished">File name</translation>
    </message>
    <message id="IMPORT_ZIP_PACKAGE">
        <source>Import zip package</source>
        <translation type="unfinished">Import zip package</translation>
    </message>
    <message id="IMPORT">
        <source>Import</source>
        <translation type="unfinished">Import</translation>
    </message>
    <message id="SELECT_SOURCE_ZIP">
        <source>Select source zip archive:</source>
        <translation type="unfinished">Select source zip archive:</translation>
    </message>
    <message id="SELECT_DEST_FOLDER">
        <source>Select the destination folder for the extracted files:</source>
        <translation type="unfinished">Select the destination folder for the extracted files:</translation>
    </message>
    <message id="TEXT_OBJECTS">
        <source>Text objects</source>
        <translation type="unfinished">Text objects</translation>
    </message>
    <message id="CODES_1D_2D">
        <source>1D/2D Codes</source>
        <translation type="unfinished">1D/2D Codes</translation>
    </message>
    <message id="GRAPHICS">
        <source>Graphic objects</source>
        <translation type="unfinished">Graphic objects</translation>
    </message>
    <message id="ISSUES">
        <source>Issues (%1)</source>
        <translation type="unfinished">Issues (%1)</translation>
    </message>
    <message id="WELCOME">
        <source>Welcome</source>
        <translation type="unfinished">Welcome</translation>
    </message>
    <message id="EDITOR">
        <source>Editor</source>
        <translation type="unfinished">Editor</translation>
    </message>
    <message id="CREATE_NEW_LIBRARY">
        <source>Create new library</source>
        <translation type="unfinished">Create new library</translation>
    </message>
    <message id="CREATE">
        <source>Create</source>
        <translation type="unfinished">Create</translation>
    </message>
    <message id="NAME">
        <source>Name</source>
        <translation type="unfinished">Name</translation>
    </message>
    <message id="LIBRARY">
        <source>Library</source>
        <translation type="unfinished">Library</translation>
    </message>
    <message id="PROJECTS">
        <source>Projects</source>
        <translation type="unfinished">Projects</translation>
    </message>
    <message id="FONTS">
        <source>Fonts</source>
        <translation type="unfinished">Fonts</translation>
    </message>
    <message id="IMAGES">
        <source>Images</source>
        <translation type="unfinished">Images</translation>
    </message>
    <message id="SCRIPTS">
        <source>Scripts</source>
        <translation type="unfinished">Scripts</translation>
    </message>
    <message id="TEXT_FILES">
        <source>Text files</source>
        <translation type="unfinished">Text files</translation>
    </message>
    <message id="STATIC_TEXT">
        <source>Static text</source>
        <translation type="unfinished">Static text</translation>
    </message>
    <message id="GLOBAL_VARIABLES">
        <source>Global variables</source>
        <translation type="unfinished">Global variables</translation>
    </message>
    <message id="RESOURCES">
        <source>Resources</source>
        <translation type="unfinished">Resources</translation>
    </message>
    <message id="MODIFIED">
        <source>Modified</source>
        <translation type="unfinished">Modified</translation>
    </message>
    <message id="SELECT_VARIABLE_DESTINATION">
        <source>Select a destination for the variable:</source>
        <translation type="unfinished">Select a destination for the variable:</translation>
    </message>
    <message id="VARIABLE_NAME">
        <source>Variable name</source>
        <translation type="unfinished">Variable name</translation>
    </message>
    <message id="VARIABLE_TYPE">
        <source>Variable type</source>
        <translation type="unfinished">Variable type</translation>
    </message>
    <message id="SELECT_PROJECT_DESTINATION">
        <source>Select a destination for the project:</source>
        <translation type="unfinished">Select a destination for the project:</translation>
    </message>
    <message id="PRINTER_TYPE">
        <source>Printer type</source>
        <translation type="unfinished">Printer type</translation>
    </message>
    <message id="LENGTH">
        <source>Length</source>
        <translation type="unfinished">Length</translation>
    </message>
    <message id="WARNINGS_ERRORS">
        <source>Warnings/Errors</source>
        <translation type="unfinished">Warnings/Errors</translation>
    </message>
    <message id="NONE">
        <source>None</source>
        <translation type="unfinished">None</translation>
    </message>
    <message id="LEFT_RIGHT">
        <source>Left and right</source>
        <translation type="unfinished">Left and right</translation>
    </message>
    <message id="TOP_BOTTOM">
        <source>Top and bottom</source>
        <translation type="unfinished">Top and bottom</translation>
    </message>
    <message id="BOX">
        <source>Box</source>
        <translation type="unfinished">Box</translation>
    </message>
    <message id="DAY">
        <source>Day</source>
        <translation type="unfinished">Day</translation>
    </message>
    <message id="WEEK">
        <source>Week</source>
        <translation type="unfinished">Week</translation>
    </message>
    <message id="MONTH">
        <source>Month</source>
        <translation type="unfinished">Month</translation>
    </message>
    <message id="YEAR">
        <source>Year</source>
        <translation type="unfinished">Year</translation>
    </message>
    <message id="MONDAY">
        <source>Monday</source>
        <translation type="unfinished">Monday</translation>
    </message>
    <message id="TUESDAY">
        <source>Tuesday</source>
        <translation type="unfinished">Tuesday</translation>
    </message>
    <message id="WEDNESDAY">
        <source>Wednesday</source>
        <translation type="unfinished">Wednesday</translation>
    </message>
    <message id="THURSDAY">
        <source>Thursday</source>
        <translation type="unfinished">Thursday</translation>
    </message>
    <message id="FRIDAY">
        <source>Friday</source>
        <translation type="unfinished">Friday</translation>
    </message>
    <message id="SATURDAY">
        <source>Saturday</source>
        <translation type="unfinished">Saturday</translation>
    </message>
    <message id="SUNDAY">
        <source>Sunday</source>
        <translation type="unfinished">Sunday</translation>
    </message>
    <message id="TO_PREVIOUS">
        <source>To previous</source>
        <translation type="unfinished">To previous</translation>
    </message>
    <message id="TO_CLOSEST">
        <source>To closest</source>
        <translation type="unfinished">To closest</translation>
    </message>
    <message id="TO_NEXT">
        <source>To next</source>
        <translation type="unfinished">To next</translation>
    </message>
    <message id="OR_LAST_DAY">
        <source>or last day</source>
        <translation type="unfinished">or last day</translation>
    </message>
    <message id="SKIP_PRINTOUT">
        <source>Skip printout</source>
        <translation type="unfinished">Skip printout</translation>
    </message>
    <message id="PRINT_BLANK_FIELD">
        <source>Print a blank field</source>
        <translation type="unfinished">Print a blank field</translation>
    </message>
    <message id="PRINT_LAST_MESSAGE">
        <source>Print last message</source>
        <translation type="unfinished">Print last message</translation>
    </message>
    <message id="NORMAL">
        <source>Normal</source>
        <translation type="unfinished">Normal</translation>
    </message>
    <message id="HEX">
        <source>Hex</source>
        <translation type="unfinished">Hex</translation>
    </message>
    <message id="WAIT_FOR_PACKET">
        <source>Wait for packet</source>
        <translation type="unfinished">Wait for packet</translation>
    </message>
    <message id="WAIT_FOR_DATA_LENGTH">
        <source>Wait for data Length</source>
        <translation type="unfinished">Wait for data Length</translation>
    </message>
    <message id="WAIT_FOR_END_CHARACTER">
        <source>Wait for end character</source>
        <translation type="unfinished">Wait for end character</translation>
    </message>
    <message id="WAIT_FOR_END_CHARACTER_HEX">
        <source>Wait for end character [Hex]</source>
        <translation type="unfinished">Wait for end character [Hex]</translation>
    </message>
    <message id="OFF">
        <source>Off</source>
        <translation type="unfinished">Off</translation>
    </message>
    <message id="STRING">
        <source>String</source>
        <translation type="unfinished">String</translation>
    </message>
    <message id="ECHO_RESEND">
        <source>Echo - resend received</source>
        <translation type="unfinished">Echo - resend received</translation>
    </message>
    <message id="GREGORIAN">
        <source>Gregorian</source>
        <translation type="unfinished">Gregorian</translation>
    </message>
    <message id="JULIAN">
        <source>Julian</source>
        <translation type="unfinished">Julian</translation>
    </message>
    <message id="HIJRI">
        <source>Hijri</source>
        <translation type="unfinished">Hijri</translation>
    </message>
    <message id="DATE_AND_TIME">
        <source>Date and time</source>
        <translation type="unfinished">Date and time</translation>
    </message>
    <message id="TIME_AND_DATE">
        <source>Time and date</source>
        <translation type="unfinished">Time and date</translation>
    </message>
    <message id="TIME_LABEL">
        <source>Time</source>
        <translation type="unfinished">Time</translation>
    </message>
    <message id="DATE_LABEL">
        <source>Date</source>
        <translation type="unfinished">Date</translation>
    </message>
    <message id="USER_DEFINED">
        <source>User defined</source>
        <translation type="unfinished">User defined</translation>
    </message>
    <message id="BY_LANGUAGE_DEFAULT">
        <source>By language (default format)</source>
        <translation type="unfinished">By language (default format)</translation>
    </message>
    <message id="BY_LANGUAGE_SHORT">
        <source>By language (short format)</source>
        <translation type="unfinished">By language (short format)</translation>
    </message>
    <message id="BY_LANGUAGE_LONG">
        <source>By language (long format)</source>
        <translation type="unfinished">By language (long format)</translation>
    </message>
    <message id="USER_SELECTED_FORMAT">
        <source>User selected format</source>
        <translation type="unfinished">User selected format</translation>
    </message>
    <message id="FONT_FILE">
        <source>Font file</source>
        <translation type="unfinished">Font file</translation>
    </message>
    <message id="FONT_SIZE">
        <source>Font size</source>
        <translation type="unfinished">Font size</translation>
    </message>
    <message id="LINE_SPACING">
        <source>Line spacing</source>
        <translation type="unfinished">Line spacing</translation>
    </message>
    <message id="LETTER_SPACING">
        <source>Letter spacing</source>
        <translation type="unfinished">Letter spacing</translation>
    </message>
    <message id="ROW_MULTIPLICITY">
        <source>Row multiplicity</source>
        <translation type="unfinished">Row multiplicity</translation>
    </message>
    <message id="LINE_WIDTH">
        <source>Line width</source>
        <translation type="unfinished">Line width</translation>
    </message>
    <message id="FONT_STRETCH">
        <source>Font stretch</source>
        <translation type="unfinished">Font stretch</translation>
    </message>
    <message id="LOCALE">
        <source>locale</source>
        <translation type="unfinished">locale</translation>
    </message>
    <message id="FORMATTING_STRING">
        <source>Formatting string</source>
        <translation type="unfinished">Formatting string</translation>
    </message>
    <message id="SCRIPT">
        <source>script</source>
        <translation type="unfinished">script</translation>
    </message>
    <message id="END_LINE">
        <source>End line</source>
        <translation type="unfinished">End line</translation>
    </message>
    <message id="START_LINE">
        <source>Start line</source>
        <translation type="unfinished">Start line</translation>
    </message>
    <message id="LINES_PER_PRINTOUT">
        <source>Number of lines per printout</source>
        <translation type="unfinished">Number of lines per printout</translation>
    </message>
    <message id="DATA_TERMINATOR_STRING">
        <source>The character / string that terminates the data</source>
        <translation type="unfinished">The character / string that terminates the data</translation>
    </message>
    <message id="TERMINATOR_HEX_CODE">
        <source>Character hex code that terminates the data</source>
        <translation type="unfinished">Character hex code that terminates the data</translation>
    </message>
    <message id="DATA_CORRUPTION_ERROR">
        <source>Validation error - data corruption</source>
        <translation type="unfinished">Validation error - data corruption</translation>
    </message>
    <message id="BROWSE">
        <source>Browse</source>
        <translation type="unfinished">Browse</translation>
    </message>
    <message id="OBJECTS_LIST">
        <source>Objects list</source>
        <translation type="unfinished">Objects list</translation>
    </message>
    <message id="PARAMETERS">
        <source>Parameters</source>
        <translation type="unfinished">Parameters</translation>
    </message>
    <message id="DOT_SIZE">
        <source>Ink droplet size</source>
        <translation type="unfinished">Ink droplet size</translation>
    </message>
    <message id="PRINT_DISTANCE">
        <source>Print distance</source>
        <translation type="unfinished">Print distance</translation>
    </message>
    <message id="TEXT_REPETITIONS">
        <source>Text repetitions</source>
        <translation type="unfinished">Text repetitions</translation>
    </message>
    <message id="DISTANCE_REPETITIONS">
        <source>Repetition distance</source>
        <translation type="unfinished">Repetition distance</translation>
    </message>
    <message id="UPSIDE_DOWN_PRINT">
        <source>Mirror vertically</source>
        <translation type="unfinished">Mirror vertically</translation>
    </message>
    <message id="REVERSE_PRINT">
        <source>Mirror print</source>
        <translation type="unfinished">Mirror print</translation>
    </message>
    <message id="SELECT_OBJECT_PROMPT">
        <source>Select an object in the project editing area or from the object list to view its properties.</source>
        <translation type="unfinished">Select an object in the project editing area or from the object list to view its properties.</translation>
    </message>
    <message id="MULTIPLE_OBJECTS_SELECTED">
        <source>Multiple objects selected.</source>
        <translation type="unfinished">Multiple objects selected.</translation>
    </message>
    <message id="COMMON">
        <source>Common</source>
        <translation type="unfinished">Common</translation>
    </message>
    <message id="STYLE">
        <source>Style</source>
        <translation type="unfinished">Style</translation>
    </message>
    <message id="SHAPE">
        <source>Shape</source>
        <translation type="unfinished">Shape</translation>
    </message>
    <message id="SECTIONS">
        <source>Sections</source>
        <translation type="unfinished">Sections</translation>
    </message>
    <message id="COMMUNICATION_PORT">
        <source>Communications port</source>
        <translation type="unfinished">Communications port</translation>
    </message>
    <message id="TEXT_FILE">
        <source>Text file</source>
        <translation type="unfinished">Text file</translation>
    </message>
    <message id="FILLED">
        <source>Filling</source>
        <translation type="unfinished">Filling</translation>
    </message>
    <message id="START">
        <source>Start</source>
        <translation type="unfinished">Start</translation>
    </message>
    <message id="END">
        <source>End</source>
        <translation type="unfinished">End</translation>
    </message>
    <message id="START_TIME_HHMM">
        <source>Start time [HH:MM]</source>
        <translation type="unfinished">Start time [HH:MM]</translation>
    </message>
    <message id="FONT_NAME">
        <source>Font name</source>
        <translation type="unfinished">Font name</translation>
    </message>
    <message id="BOLDFACE">
        <source>Boldface</source>
        <translation type="unfinished">Boldface</translation>
    </message>
    <message id="PRINT_ALL_LINES">
        <source>Print all lines from start to end</source>
        <translation type="unfinished">Print all lines from start to end</translation>
    </message>
    <message id="CLOSE">
        <source>Close</source>
        <translation type="unfinished">Close</translation>
    </message>
    <message id="CANCEL">
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message id="SAVE">
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
    <message id="DISCARD">
        <source>Discard</source>
        <translation type="unfinished">Discard</translation>
    </message>
    <message id="YES">
        <source>Yes</source>
        <translation type="unfinished">Yes</translation>
    </message>
    <message id="NO">
        <source>No</source>
        <translation type="unfinished">No</translation>
    </message>
    <message id="VALIDATION_ERROR">
        <source>Validation error - invalid property: &quot;%1.&quot;</source>
        <translation type="unfinished">Validation error - invalid property: &quot;%1.&quot;</translation>
    </message>
</context>
</TS>
