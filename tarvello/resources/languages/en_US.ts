<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="DEFAULT_PROJECT_PATH">
        <source>Default path for the projects has been set to:
 &quot;%1&quot;
You can change it from the application settings window.</source>
        <translation>Default path for the projects has been set to:
 &quot;%1&quot;
You can change it from the application settings window.</translation>
    </message>
    <message id="FILE_OPEN_ERROR">
        <source>An error occurred while opening the file. Please confirm that the file exists and that you have access to it.</source>
        <translation>An error occurred while opening the file. Please confirm that the file exists and that you have access to it.</translation>
    </message>
    <message id="FILE_PARSING_ERROR">
        <source>An error occurred during file parsing. The file could not be processed.</source>
        <translation>An error occurred during file parsing. The file could not be processed.</translation>
    </message>
    <message id="FILE_SAVE_ERROR">
        <source>An error occurred while saving the file. Please verify you have the necessary write permissions and enough disk space.</source>
        <translation>An error occurred while saving the file. Please verify you have the necessary write permissions and enough disk space.</translation>
    </message>
    <message id="GLOBAL_VAR_INIT_ERROR">
        <source>An error occurred during the initialization of global variables. Some variables were not initialized properly.</source>
        <translation>An error occurred during the initialization of global variables. Some variables were not initialized properly.</translation>
    </message>
    <message id="FILE_ACCESS_ERROR">
        <source>The operation could not be completed because the file or folder is inaccessible by the process.</source>
        <translation>The operation could not be completed because the file or folder is inaccessible by the process.</translation>
    </message>
    <message id="IMPORT_SUCCESS">
        <source>Imported successfully.</source>
        <translation>Imported successfully.</translation>
    </message>
    <message id="EXPORT_SUCCESS">
        <source>Export successfully completed.</source>
        <translation>Export successfully completed.</translation>
    </message>
    <message id="INTERNAL_ERROR_PASSPHRASE">
        <source>An internal error occurred. The passphrase setup failed.</source>
        <translation>An internal error occurred. The passphrase setup failed.</translation>
    </message>
    <message id="ARCHIVE_ACCESS_ERROR">
        <source>An error occurred while accessing the archive. The archive could not be created or opened.</source>
        <translation>An error occurred while accessing the archive. The archive could not be created or opened.</translation>
    </message>
    <message id="FILE_ACCESS_GENERAL_ERROR">
        <source>An error occurred during the operation. One or more files could not be accessed.</source>
        <translation>An error occurred during the operation. One or more files could not be accessed.</translation>
    </message>
    <message id="ARCHIVE_READ_ERROR">
        <source>An error occurred while reading from the archive. The data could not be retrieved.</source>
        <translation>An error occurred while reading from the archive. The data could not be retrieved.</translation>
    </message>
    <message id="ARCHIVE_WRITE_ERROR">
        <source>An error occurred while writing to the archive. The data could not be saved.</source>
        <translation>An error occurred while writing to the archive. The data could not be saved.</translation>
    </message>
    <message id="EXTRACTION_ERROR">
        <source>An error occurred during the operation. The files could not be extracted.</source>
        <translation>An error occurred during the operation. The files could not be extracted.</translation>
    </message>
    <message id="READ_ERROR">
        <source>An error occurred during the operation. The files could not be read properly.</source>
        <translation>An error occurred during the operation. The files could not be read properly.</translation>
    </message>
    <message id="DESTINATION_FILE_CONFLICT">
        <source>Moving items from %1 to %2

The destination already has %3 files with the same names:
%4</source>
        <translation>Moving items from %1 to %2

The destination already has %3 files with the same names:
%4</translation>
    </message>
    <message id="DELETE_LIBRARY_CONFIRM">
        <source>Are you sure you want to delete entire library?</source>
        <translation>Are you sure you want to delete entire library?</translation>
    </message>
    <message id="SAVE_CHANGES_CONFIRM">
        <source>Do you want to save the changes you made to the project?</source>
        <translation>Do you want to save the changes you made to the project?</translation>
    </message>
    <message id="WORKSPACE_PATH_ERROR">
        <source>An error occurred with the workspace path. The selected path is not on the local filesystem. Please change the path to one that exists on the local filesystem through the application settings.</source>
        <translation>An error occurred with the workspace path. The selected path is not on the local filesystem. Please change the path to one that exists on the local filesystem through the application settings.</translation>
    </message>
    <message id="LIBRARY_IN_USE_ERROR">
        <source>The library &quot;%1&quot; cannot be removed while a project of it is open. Close the project first.</source>
        <translation>The library &quot;%1&quot; cannot be removed while a project of it is open. Close the project first.</translation>
    </message>
    <message id="IMPORT_NOTHING_WRITTEN">
        <source>Nothing was imported: every file of the package is already in the library and was kept.</source>
        <translation>Nothing was imported: every file of the package is already in the library and was kept.</translation>
    </message>
    <message id="NAME_IS_FOLDER_ERROR">
        <source>&quot;%1&quot; is a folder. Choose another name for the file.</source>
        <translation>&quot;%1&quot; is a folder. Choose another name for the file.</translation>
    </message>
    <message id="PACKAGE_FILE_TOO_LARGE">
        <source>&quot;%1&quot; cannot go into a package: a package holds at most %2 files of up to %3 MiB each and %4 MiB in all. Nothing was exported.</source>
        <translation>&quot;%1&quot; cannot go into a package: a package holds at most %2 files of up to %3 MiB each and %4 MiB in all. Nothing was exported.</translation>
    </message>
    <message id="IMPORT_SUCCESS_KEPT_FILES">
        <source>Imported successfully. These %1 files of the package were already in the library and were kept as they were:
%2</source>
        <translation>Imported successfully. These %1 files of the package were already in the library and were kept as they were:
%2</translation>
    </message>
    <message id="FILE_TOO_LARGE_TO_SAVE">
        <source>&quot;%1&quot; was not saved: it would be larger than %2 MiB, the largest file the program opens again. The file keeps its earlier content.</source>
        <translation>&quot;%1&quot; was not saved: it would be larger than %2 MiB, the largest file the program opens again. The file keeps its earlier content.</translation>
    </message>
    <message id="PROJECT_TOO_MANY_OBJECTS">
        <source>&quot;%1&quot; was not opened: it holds more than %2 objects, the most a project may hold.</source>
        <translation>&quot;%1&quot; was not opened: it holds more than %2 objects, the most a project may hold.</translation>
    </message>
    <message id="IMPORT_TOO_MANY_ENTRIES">
        <source>&quot;%1&quot; cannot be imported: it holds more than %2 entries, files and folders counted together, the most a package may hold. Nothing was imported.</source>
        <translation>&quot;%1&quot; cannot be imported: it holds more than %2 entries, files and folders counted together, the most a package may hold. Nothing was imported.</translation>
    </message>
    <message id="IMPORT_PACKAGE_TOO_LARGE">
        <source>&quot;%1&quot; cannot be imported: it is larger than %2, the largest package that can be imported. Nothing was imported.</source>
        <translation>&quot;%1&quot; cannot be imported: it is larger than %2, the largest package that can be imported. Nothing was imported.</translation>
    </message>
    <message id="GLOBAL_VAR_NAME_SHARED">
        <source>More than one file defines the global variable &quot;%1&quot;. &quot;%2&quot; is used; these files are left out:
%3</source>
        <translation>More than one file defines the global variable &quot;%1&quot;. &quot;%2&quot; is used; these files are left out:
%3</translation>
    </message>
    <message id="IMPORT_SUCCESS_ADDED_SCRIPTS">
        <source>Imported successfully. The package added these %1 scripts to the library; they run as programs whenever a project that uses them is shown or printed:
%2</source>
        <translation>Imported successfully. The package added these %1 scripts to the library; they run as programs whenever a project that uses them is shown or printed:
%2</translation>
    </message>
    <message id="IMPORT_SUCCESS_KEPT_FILES_ADDED_SCRIPTS">
        <source>Imported successfully. These %1 files of the package were already in the library and were kept as they were:
%2

The package added these %3 scripts to the library; they run as programs whenever a project that uses them is shown or printed:
%4</source>
        <translation>Imported successfully. These %1 files of the package were already in the library and were kept as they were:
%2

The package added these %3 scripts to the library; they run as programs whenever a project that uses them is shown or printed:
%4</translation>
    </message>
    <message id="IMPORT_CANNOT_BE_MENDED">
        <source>The library &quot;%1&quot; holds an interrupted import that can be neither finished nor rolled back: its records are damaged or name files the import did not make. Nothing was changed. Check the library&apos;s files, then delete its hidden folders whose names begin with &quot;.import-&quot;.</source>
        <translation>The library &quot;%1&quot; holds an interrupted import that can be neither finished nor rolled back: its records are damaged or name files the import did not make. Nothing was changed. Check the library&apos;s files, then delete its hidden folders whose names begin with &quot;.import-&quot;.</translation>
    </message>
    <message id="DESTINATION_FOLDER_CONFLICT">
        <source>Moving items from %1 to %2

The destination already has %3 items with the same names:
%4

These %5 of them are folders, which a file cannot replace: they stay as they are whatever the answer.
%6</source>
        <translation>Moving items from %1 to %2

The destination already has %3 items with the same names:
%4

These %5 of them are folders, which a file cannot replace: they stay as they are whatever the answer.
%6</translation>
    </message>
    <message id="IMPORT_FOLDER_LINK_OUTSIDE">
        <source>Nothing was imported: the library folder &quot;%1&quot; is a link that leads outside the library, and an import writes only inside the library. Replace the link with a folder, or with a link to a folder of the library.</source>
        <translation>Nothing was imported: the library folder &quot;%1&quot; is a link that leads outside the library, and an import writes only inside the library. Replace the link with a folder, or with a link to a folder of the library.</translation>
    </message>
    <message id="GLOBAL_VAR_FILES_NOT_LOADED">
        <source>An error occurred during the initialization of global variables. These files could not be read, so their variables are not available:
%1</source>
        <translation>An error occurred during the initialization of global variables. These files could not be read, so their variables are not available:
%1</translation>
    </message>
    <message id="PROJECT_CHANGED_ON_DISK">
        <source>Another program changed &quot;%1&quot; after this window opened or last saved it, perhaps another copy of Tarvello. Reload it to work on the file as it is now, or keep this window&apos;s version: saving it then asks before replacing the file.</source>
        <translation>Another program changed &quot;%1&quot; after this window opened or last saved it, perhaps another copy of Tarvello. Reload it to work on the file as it is now, or keep this window&apos;s version: saving it then asks before replacing the file.</translation>
    </message>
    <message id="GLOBAL_VAR_CHANGED_ON_DISK">
        <source>Another program changed the global variable file &quot;%1&quot; while it is edited here, perhaps another copy of Tarvello. Reload it to edit the file as it is now, or keep this editor&apos;s version: saving it then asks before replacing the file.</source>
        <translation>Another program changed the global variable file &quot;%1&quot; while it is edited here, perhaps another copy of Tarvello. Reload it to edit the file as it is now, or keep this editor&apos;s version: saving it then asks before replacing the file.</translation>
    </message>
    <message id="PROJECT_OBJECT_IDS_MENDED">
        <source>Objects of &quot;%1&quot; shared an id, or held one that no object may hold; they were given new ids as the project opened. Save the project to write the mended ids into its file.</source>
        <translation>Objects of &quot;%1&quot; shared an id, or held one that no object may hold; they were given new ids as the project opened. Save the project to write the mended ids into its file.</translation>
    </message>
    <message id="PROJECT_ID_MENDED">
        <source>&quot;%1&quot; held no usable project id; the project was given a new one as it opened. Save the project to write it into its file.</source>
        <translation>&quot;%1&quot; held no usable project id; the project was given a new one as it opened. Save the project to write it into its file.</translation>
    </message>
    <message id="WITHOUT_SCALING">
        <source>Without scalling</source>
        <translation>Without scalling</translation>
    </message>
    <message id="FIT_FRAME_TO_CONTENT">
        <source>Fit frame to content</source>
        <translation>Fit frame to content</translation>
    </message>
    <message id="FIT_CONTENT_TO_FRAME">
        <source>Fit content to frame</source>
        <translation>Fit content to frame</translation>
    </message>
    <message id="ABOUT">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="INFORMATION">
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message id="LEGAL_INFO">
        <source>Legal info</source>
        <translation>Legal info</translation>
    </message>
    <message id="SOFTWARE_VERSION">
        <source>Software version: %1</source>
        <translation>Software version: %1</translation>
    </message>
    <message id="BUILD_DATE">
        <source>build date: %1</source>
        <translation>build date: %1</translation>
    </message>
    <message id="EXIT">
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message id="CLOSE_PROJECT">
        <source>Close project</source>
        <translation>Close project</translation>
    </message>
    <message id="SAVE_PROJECT">
        <source>Save project</source>
        <translation>Save project</translation>
    </message>
    <message id="SAVE_AS">
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message id="OPEN_PROJECT">
        <source>Open project</source>
        <translation>Open project</translation>
    </message>
    <message id="NEW_PROJECT">
        <source>New project</source>
        <translation>New project</translation>
    </message>
    <message id="NEW_GLOBAL_VARIABLE">
        <source>New global variable</source>
        <translation>New global variable</translation>
    </message>
    <message id="REPLACE">
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message id="SKIP">
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message id="IMPORT_PACKAGE">
        <source>Import package</source>
        <translation>Import package</translation>
    </message>
    <message id="SETTINGS">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="SELECT_PROJECTS">
        <source>Select projects</source>
        <translation>Select projects</translation>
    </message>
    <message id="OPENED_PROJECT">
        <source>Opened project</source>
        <translation>Opened project</translation>
    </message>
    <message id="OPEN_GLOBAL_VARIABLE">
        <source>Open global variable</source>
        <translation>Open global variable</translation>
    </message>
    <message id="UNDO">
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="REDO">
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message id="COPY">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="PASTE">
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message id="DELETE">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="ZOOM_IN">
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message id="ZOOM_OUT">
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
    <message id="RESET_ZOOM">
        <source>Reset Zoom</source>
        <translation>Reset Zoom</translation>
    </message>
    <message id="PRINTING_PARAMETERS">
        <source>Printing parameters</source>
        <translation>Printing parameters</translation>
    </message>
    <message id="INTERNAL_ERROR">
        <source>Internal error</source>
        <translation>Internal error</translation>
    </message>
    <message id="NO_DATA_RECEIVED">
        <source>No data received from the communication port</source>
        <translation>No data received from the communication port</translation>
    </message>
    <message id="BARCODE_DATA_TOO_LONG">
        <source>Barcode data too long</source>
        <translation>Barcode data too long</translation>
    </message>
    <message id="BARCODE_DATA_INVALID">
        <source>Barcode data invalid</source>
        <translation>Barcode data invalid</translation>
    </message>
    <message id="BARCODE_INVALID_CHECKSUM">
        <source>Barcode data invalid - checksum digit</source>
        <translation>Barcode data invalid - checksum digit</translation>
    </message>
    <message id="INVALID_BARCODE_SETTINGS">
        <source>Invalid barcode settings (options)</source>
        <translation>Invalid barcode settings (options)</translation>
    </message>
    <message id="DAMAGED_FONT">
        <source>Damaged font</source>
        <translation>Damaged font</translation>
    </message>
    <message id="DOCUMENTATION">
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message id="EXTERNAL_SHIFTCODE_ERROR">
        <source>External shiftcode error (missing external shiftcode?)</source>
        <translation>External shiftcode error (missing external shiftcode?)</translation>
    </message>
    <message id="EXTERNAL_COUNTER_ERROR">
        <source>External counter error (missing external counter?)</source>
        <translation>External counter error (missing external counter?)</translation>
    </message>
    <message id="EXTERNAL_CALENDAR_ERROR">
        <source>External calendar error (missing external calendar?)</source>
        <translation>External calendar error (missing external calendar?)</translation>
    </message>
    <message id="TEXT_FILE_ERROR">
        <source>Text file error (missing text file?)</source>
        <translation>Text file error (missing text file?)</translation>
    </message>
    <message id="CANNOT_OPEN_FILE">
        <source>Cannot open file (missing file?)</source>
        <translation>Cannot open file (missing file?)</translation>
    </message>
    <message id="TEXT_FILE_SIZE_EXCEEDED">
        <source>The allowed size of the text file has been exceeded. The maximum file size is 1MB</source>
        <translation>The allowed size of the text file has been exceeded. The maximum file size is 1MB</translation>
    </message>
    <message id="MISSING_FONT">
        <source>Missing font</source>
        <translation>Missing font</translation>
    </message>
    <message id="MISSING_IMAGE">
        <source>Missing image</source>
        <translation>Missing image</translation>
    </message>
    <message id="IMAGE_SIZE_TOO_BIG">
        <source>Image size too big</source>
        <translation>Image size too big</translation>
    </message>
    <message id="MISSING_SCRIPT">
        <source>Missing script</source>
        <translation>Missing script</translation>
    </message>
    <message id="INVALID_SCRIPT">
        <source>Invalid script</source>
        <translation>Invalid script</translation>
    </message>
    <message id="MISSING_FONT_FILE">
        <source>Missing font file %1</source>
        <translation>Missing font file %1</translation>
    </message>
    <message id="DAMAGED_FONT_FILE">
        <source>Damaged font file %1</source>
        <translation>Damaged font file %1</translation>
    </message>
    <message id="MISSING_IMAGE_FILE">
        <source>Missing image file %1</source>
        <translation>Missing image file %1</translation>
    </message>
    <message id="IMAGE_FILE_TOO_BIG">
        <source>Image file %1 is too big</source>
        <translation>Image file %1 is too big</translation>
    </message>
    <message id="MISSING_TEXT_FILE">
        <source>Missing text file %1</source>
        <translation>Missing text file %1</translation>
    </message>
    <message id="TEXT_FILE_TOO_BIG">
        <source>Text file %1 exceeds the maximum file size of 1MB</source>
        <translation>Text file %1 exceeds the maximum file size of 1MB</translation>
    </message>
    <message id="CANNOT_OPEN_TEXT_FILE">
        <source>Cannot open text file %1</source>
        <translation>Cannot open text file %1</translation>
    </message>
    <message id="MISSING_SCRIPT_FILE">
        <source>Missing script file %1</source>
        <translation>Missing script file %1</translation>
    </message>
    <message id="INVALID_SCRIPT_FILE">
        <source>Script file %1 is not a PHP script</source>
        <translation>Script file %1 is not a PHP script</translation>
    </message>
    <message id="MISSING_GLOBAL_COUNTER">
        <source>Missing global counter %1</source>
        <translation>Missing global counter %1</translation>
    </message>
    <message id="MISSING_GLOBAL_CALENDAR">
        <source>Missing global calendar %1</source>
        <translation>Missing global calendar %1</translation>
    </message>
    <message id="MISSING_GLOBAL_SHIFT_CODE">
        <source>Missing global shift code %1</source>
        <translation>Missing global shift code %1</translation>
    </message>
    <message id="SCRIPT_RUNTIME_ERROR">
        <source>Script runtime error. The script file does not exist or has errors.</source>
        <translation>Script runtime error. The script file does not exist or has errors.</translation>
    </message>
    <message id="DATA_CORRUPTION">
        <source>Data corruption</source>
        <translation>Data corruption</translation>
    </message>
    <message id="OBJECT_INVALID_PARAMETERS">
        <source>Object with invalid parameters</source>
        <translation>Object with invalid parameters</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="OBJECT_OUTSIDE_PRINT_AREA">
        <source>Object outside printing area</source>
        <translation>Object outside printing area</translation>
    </message>
    <message id="OBJECT_TEXT_TOO_LONG">
        <source>Object text data too long (text cropped)</source>
        <translation>Object text data too long (text cropped)</translation>
    </message>
    <message id="OBJECT_DATA_EMPTY">
        <source>Object data empty - no content</source>
        <translation>Object data empty - no content</translation>
    </message>
    <message id="MISSING_GLYPHS">
        <source>Font %2 has no glyphs for: %1</source>
        <translation>Font %2 has no glyphs for: %1</translation>
    </message>
    <message id="JANUARY">
        <source>January</source>
        <translation>January</translation>
    </message>
    <message id="FEBRUARY">
        <source>February</source>
        <translation>February</translation>
    </message>
    <message id="MARCH">
        <source>March</source>
        <translation>March</translation>
    </message>
    <message id="APRIL">
        <source>April</source>
        <translation>April</translation>
    </message>
    <message id="MAY">
        <source>May</source>
        <translation>May</translation>
    </message>
    <message id="JUNE">
        <source>June</source>
        <translation>June</translation>
    </message>
    <message id="JULY">
        <source>July</source>
        <translation>July</translation>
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
        <translation>October</translation>
    </message>
    <message id="NOVEMBER">
        <source>November</source>
        <translation>November</translation>
    </message>
    <message id="DECEMBER">
        <source>December</source>
        <translation>December</translation>
    </message>
    <message id="CALENDAR">
        <source>Calendar</source>
        <translation>Calendar</translation>
    </message>
    <message id="GLOBAL_VARIABLE">
        <source>Global variable</source>
        <translation>Global variable</translation>
    </message>
    <message id="CALENDAR_PREVIEW">
        <source>Calendar preview</source>
        <translation>Calendar preview</translation>
    </message>
    <message id="DATE_FORMAT">
        <source>Date format</source>
        <translation>Date format</translation>
    </message>
    <message id="DATE_SEPARATOR">
        <source>Date separator</source>
        <translation>Date separator</translation>
    </message>
    <message id="DATE_OFFSET">
        <source>Date offset</source>
        <translation>Date offset</translation>
    </message>
    <message id="TIME_OFFSET">
        <source>Time offset</source>
        <translation>Time offset</translation>
    </message>
    <message id="HOURS">
        <source>[hours]</source>
        <translation>[hours]</translation>
    </message>
    <message id="DAYS">
        <source>[days]</source>
        <translation>[days]</translation>
    </message>
    <message id="MONTHS">
        <source>[months]</source>
        <translation>[months]</translation>
    </message>
    <message id="YEARS">
        <source>[years]</source>
        <translation>[years]</translation>
    </message>
    <message id="DATE_CHANGE_FREQUENCY">
        <source>Date change frequency</source>
        <translation>Date change frequency</translation>
    </message>
    <message id="CHANGE_DATE">
        <source>Change date</source>
        <translation>Change date</translation>
    </message>
    <message id="DATE_ROUNDING">
        <source>Date rounding</source>
        <translation>Date rounding</translation>
    </message>
    <message id="CODE_1D_2D">
        <source>1D/2D code</source>
        <translation>1D/2D code</translation>
    </message>
    <message id="CODE_TYPE">
        <source>Code type</source>
        <translation>Code type</translation>
    </message>
    <message id="CODE_HEIGHT">
        <source>Code height</source>
        <translation>Code height</translation>
    </message>
    <message id="BORDER_TYPE">
        <source>Border type</source>
        <translation>Border type</translation>
    </message>
    <message id="BORDER_SIZE">
        <source>Border size</source>
        <translation>Border size</translation>
    </message>
    <message id="SCALE">
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message id="INVERT">
        <source>Invert</source>
        <translation>Invert</translation>
    </message>
    <message id="COMMUNICATION_PORTS">
        <source>Communication ports</source>
        <translation>Communication ports</translation>
    </message>
    <message id="COMMUNICATION_TYPE">
        <source>Communication type</source>
        <translation>Communication type</translation>
    </message>
    <message id="PORT_NUMBER">
        <source>Port number</source>
        <translation>Port number</translation>
    </message>
    <message id="SAMPLE_CONTENT">
        <source>Sample content</source>
        <translation>Sample content</translation>
    </message>
    <message id="DATA_BUFFERING">
        <source>Data buffering</source>
        <translation>Data buffering</translation>
    </message>
    <message id="BUFFER_SIZE">
        <source>Buffer size</source>
        <translation>Buffer size</translation>
    </message>
    <message id="NO_DATA_ACTION">
        <source>No data action</source>
        <translation>No data action</translation>
    </message>
    <message id="READY_TO_PRINT_AFTER">
        <source>Ready to print after</source>
        <translation>Ready to print after</translation>
    </message>
    <message id="CHARACTERS">
        <source>[characters]</source>
        <translation>[characters]</translation>
    </message>
    <message id="EXPECTED_DATA_AMOUNT">
        <source>The amount of expected data</source>
        <translation>The amount of expected data</translation>
    </message>
    <message id="RECEIVED_DATA_SCRIPT">
        <source>Received data processing script</source>
        <translation>Received data processing script</translation>
    </message>
    <message id="PREFIX">
        <source>Prefix</source>
        <translation>Prefix</translation>
    </message>
    <message id="SUFFIX">
        <source>Suffix</source>
        <translation>Suffix</translation>
    </message>
    <message id="CALLBACKS">
        <source>Callbacks</source>
        <translation>Callbacks</translation>
    </message>
    <message id="MODE">
        <source>Operation Mode</source>
        <translation>Operation Mode</translation>
    </message>
    <message id="DATA">
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message id="STRING_BRACKETS">
        <source>[string]</source>
        <translation>[string]</translation>
    </message>
    <message id="HEX_VALUES">
        <source>[hex values]</source>
        <translation>[hex values]</translation>
    </message>
    <message id="ON_PRINT_START">
        <source>On print start</source>
        <translation>On print start</translation>
    </message>
    <message id="ON_PRINT_STOP">
        <source>On print stop</source>
        <translation>On print stop</translation>
    </message>
    <message id="ON_DATA_RECEIVE">
        <source>On data receive</source>
        <translation>On data receive</translation>
    </message>
    <message id="ON_DATA_READY_TO_PRINT">
        <source>On data ready to print</source>
        <translation>On data ready to print</translation>
    </message>
    <message id="ON_PRINTOUT_TRIGGER">
        <source>On printout trigger</source>
        <translation>On printout trigger</translation>
    </message>
    <message id="ON_PRINTOUT_FINISH">
        <source>On printout finish</source>
        <translation>On printout finish</translation>
    </message>
    <message id="ON_BUFFER_OVERFLOW">
        <source>On buffer overflow</source>
        <translation>On buffer overflow</translation>
    </message>
    <message id="ON_PROJECT_CLOSE">
        <source>On project close</source>
        <translation>On project close</translation>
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
        <translation>File</translation>
    </message>
    <message id="EXPORT">
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message id="EDIT">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="VIEW">
        <source>View</source>
        <translation>View</translation>
    </message>
    <message id="HELP">
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message id="LATEST_PROJECTS">
        <source>Latest projects</source>
        <translation>Latest projects</translation>
    </message>
    <message id="CONTENT">
        <source>Content</source>
        <translation>Content</translation>
    </message>
    <message id="OBJECT_CONTENT">
        <source>Object content</source>
        <translation>Object content</translation>
    </message>
    <message id="COUNTER">
        <source>Counter</source>
        <translation>Counter</translation>
    </message>
    <message id="COUNTER_SECTIONS">
        <source>Number of counter sections</source>
        <translation>Number of counter sections</translation>
    </message>
    <message id="INVERT_SECTION_ORDER">
        <source>Invert section order</source>
        <translation>Invert section order</translation>
    </message>
    <message id="WITHOUT">
        <source>Without</source>
        <translation>Without</translation>
    </message>
    <message id="SPACE">
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message id="LAST_VALUE">
        <source>Last value</source>
        <translation>Last value</translation>
    </message>
    <message id="START_VALUE">
        <source>Start value</source>
        <translation>Start value</translation>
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
        <translation>Up</translation>
    </message>
    <message id="DOWN">
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message id="CHOOSE_SECTION">
        <source>Choose section</source>
        <translation>Choose section</translation>
    </message>
    <message id="SECTION">
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message id="MINIMUM_VALUE">
        <source>Minimum value</source>
        <translation>Minimum value</translation>
    </message>
    <message id="MAXIMUM_VALUE">
        <source>Maximum value</source>
        <translation>Maximum value</translation>
    </message>
    <message id="START_MODE">
        <source>Start mode</source>
        <translation>Start mode</translation>
    </message>
    <message id="COUNTING_DIRECTION">
        <source>Counting direction</source>
        <translation>Counting direction</translation>
    </message>
    <message id="STEP">
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message id="FILL_CHARACTER">
        <source>Fill character</source>
        <translation>Fill character</translation>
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
        <translation>Warning</translation>
    </message>
    <message id="ERROR">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="MIN_MAX_VALUE_MSG">
        <source>Minimum value: %1. Maximum value: %2.</source>
        <translation>Minimum value: %1. Maximum value: %2.</translation>
    </message>
    <message id="TIME_OF_DAY_MSG">
        <source>A time from 00:00 to 23:59, as hours and minutes.</source>
        <translation>A time from 00:00 to 23:59, as hours and minutes.</translation>
    </message>
    <message id="START_TIME_TAKEN_MSG">
        <source>Another entry starts at %1.</source>
        <translation>Another entry starts at %1.</translation>
    </message>
    <message id="NAME_CHARACTERS_MSG">
        <source>A name cannot hold %1.</source>
        <translation>A name cannot hold %1.</translation>
    </message>
    <message id="CODE_CHARACTERS_MSG">
        <source>This kind of code cannot hold %1.</source>
        <translation>This kind of code cannot hold %1.</translation>
    </message>
    <message id="NAME_TAKEN_MSG">
        <source>This name is taken.</source>
        <translation>This name is taken.</translation>
    </message>
    <message id="MAXIMUM_LENGTH_MSG">
        <source>At most %1 characters.</source>
        <translation>At most %1 characters.</translation>
    </message>
    <message id="MINIMUM_LENGTH_MSG">
        <source>At least %1 characters.</source>
        <translation>At least %1 characters.</translation>
    </message>
    <message id="FILE_CHANGED_ON_DISK_MSG">
        <source>&quot;%1&quot; changed on disk after this program opened or last saved it, perhaps in another copy of the program. Save anyway, replacing those changes, or reload it from disk, dropping the changes made here?</source>
        <translation>&quot;%1&quot; changed on disk after this program opened or last saved it, perhaps in another copy of the program. Save anyway, replacing those changes, or reload it from disk, dropping the changes made here?</translation>
    </message>
    <message id="SAVE_ANYWAY">
        <source>Save anyway</source>
        <translation>Save anyway</translation>
    </message>
    <message id="RELOAD_FROM_DISK">
        <source>Reload from disk</source>
        <translation>Reload from disk</translation>
    </message>
    <message id="RELOAD">
        <source>Reload</source>
        <translation>Reload</translation>
    </message>
    <message id="KEEP_THIS_VERSION">
        <source>Keep this version</source>
        <translation>Keep this version</translation>
    </message>
    <message id="CHANGED_ELSEWHERE_MARK">
        <source>(changed by another program)</source>
        <translation>(changed by another program)</translation>
    </message>
    <message id="DATE_TIME">
        <source>Date/Time</source>
        <translation>Date/Time</translation>
    </message>
    <message id="CALENDAR_TYPE">
        <source>Calendar type</source>
        <translation>Calendar type</translation>
    </message>
    <message id="LANGUAGE">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="COUNTRY_REGION">
        <source>Country or region</source>
        <translation>Country or region</translation>
    </message>
    <message id="DATE_FORMATTING">
        <source>Date formatting</source>
        <translation>Date formatting</translation>
    </message>
    <message id="METRIC_SYSTEM">
        <source>Metric system</source>
        <translation>Metric system</translation>
    </message>
    <message id="WORKSPACE">
        <source>Workspace</source>
        <translation>Workspace</translation>
    </message>
    <message id="TIME_FORMATTING">
        <source>Time formatting</source>
        <translation>Time formatting</translation>
    </message>
    <message id="TIME_FORMAT">
        <source>Time format</source>
        <translation>Time format</translation>
    </message>
    <message id="TIME_SEPARATOR">
        <source>Time separator</source>
        <translation>Time separator</translation>
    </message>
    <message id="CREATE_ZIP_PACKAGE">
        <source>Create zip package</source>
        <translation>Create zip package</translation>
    </message>
    <message id="SELECT_PROJECTS_TO_EXPORT">
        <source>Selects projects which will be exported:</source>
        <translation>Selects projects which will be exported:</translation>
    </message>
    <message id="PACKAGE_DESTINATION">
        <source>Package destination:</source>
        <translation>Package destination:</translation>
    </message>
    <message id="OPEN">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="LOCAL_FILES">
        <source>Local files</source>
        <translation>Local files</translation>
    </message>
    <message id="IMPORT_FILE">
        <source>Import file</source>
        <translation>Import file</translation>
    </message>
    <message id="GENERAL">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="OBJECT_NAME">
        <source>Object name</source>
        <translation>Object name</translation>
    </message>
    <message id="PRE_PRINT_SCRIPT">
        <source>Pre-print processing script</source>
        <translation>Pre-print processing script</translation>
    </message>
    <message id="EDITABLE_BY_OPERATOR">
        <source>Editable by operator</source>
        <translation>Editable by operator</translation>
    </message>
    <message id="TRANSPARENCY">
        <source>Transparency</source>
        <translation>Transparency</translation>
    </message>
    <message id="INVERTED">
        <source>Inverted</source>
        <translation>Inverted</translation>
    </message>
    <message id="EDIT_BEFORE_PRINTING">
        <source>Edit before printing</source>
        <translation>Edit before printing</translation>
    </message>
    <message id="GEOMETRY">
        <source>Geometry</source>
        <translation>Geometry</translation>
    </message>
    <message id="AUTO_ADJUSTMENT">
        <source>Autosize</source>
        <translation>Autosize</translation>
    </message>
    <message id="WIDTH">
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message id="HEIGHT">
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message id="ROTATION_ANGLE">
        <source>Rotation angle</source>
        <translation>Rotation angle</translation>
    </message>
    <message id="SECTION_NUMBER">
        <source>Section %1</source>
        <translation>Section %1</translation>
    </message>
    <message id="SHIFT_CODE">
        <source>Shift code</source>
        <translation>Shift code</translation>
    </message>
    <message id="ENTRY_PROPERTIES">
        <source>Entry properties</source>
        <translation>Entry properties</translation>
    </message>
    <message id="IMAGE">
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message id="LINE">
        <source>Line</source>
        <translation>Line</translation>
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
        <translation>File name</translation>
    </message>
    <message id="IMPORT_ZIP_PACKAGE">
        <source>Import zip package</source>
        <translation>Import zip package</translation>
    </message>
    <message id="IMPORT">
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message id="IMPORTING_PACKAGE">
        <source>Importing the package into the library…</source>
        <translation>Importing the package into the library…</translation>
    </message>
    <message id="MENDING_LIBRARY">
        <source>Mending library %1…</source>
        <translation>Mending library %1…</translation>
    </message>
    <message id="SELECT_SOURCE_ZIP">
        <source>Select source zip archive:</source>
        <translation>Select source zip archive:</translation>
    </message>
    <message id="SELECT_DEST_FOLDER">
        <source>Select the destination folder for the extracted files:</source>
        <translation>Select the destination folder for the extracted files:</translation>
    </message>
    <message id="TEXT_OBJECTS">
        <source>Text objects</source>
        <translation>Text objects</translation>
    </message>
    <message id="CODES_1D_2D">
        <source>1D/2D Codes</source>
        <translation>1D/2D Codes</translation>
    </message>
    <message id="GRAPHICS">
        <source>Graphic objects</source>
        <translation>Graphic objects</translation>
    </message>
    <message id="SAVE_VARIABLE_CHANGES_CONFIRM">
        <source>Do you want to save the changes you made to the global variable?</source>
        <translation>Do you want to save the changes you made to the global variable?</translation>
    </message>
    <message id="ISSUES">
        <source>Issues (%1)</source>
        <translation>Issues (%1)</translation>
    </message>
    <message id="WELCOME">
        <source>Welcome</source>
        <translation>Welcome</translation>
    </message>
    <message id="EDITOR">
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message id="CREATE_NEW_LIBRARY">
        <source>Create new library</source>
        <translation>Create new library</translation>
    </message>
    <message id="CREATE">
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message id="NAME">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="LIBRARY">
        <source>Library</source>
        <translation>Library</translation>
    </message>
    <message id="PROJECTS">
        <source>Projects</source>
        <translation>Projects</translation>
    </message>
    <message id="FONTS">
        <source>Fonts</source>
        <translation>Fonts</translation>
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
        <translation>Text files</translation>
    </message>
    <message id="STATIC_TEXT">
        <source>Static text</source>
        <translation>Static text</translation>
    </message>
    <message id="GLOBAL_VARIABLES">
        <source>Global variables</source>
        <translation>Global variables</translation>
    </message>
    <message id="RESOURCES">
        <source>Resources</source>
        <translation>Resources</translation>
    </message>
    <message id="MODIFIED">
        <source>Modified</source>
        <translation>Modified</translation>
    </message>
    <message id="SELECT_VARIABLE_DESTINATION">
        <source>Select a destination for the variable:</source>
        <translation>Select a destination for the variable:</translation>
    </message>
    <message id="VARIABLE_NAME">
        <source>Variable name</source>
        <translation>Variable name</translation>
    </message>
    <message id="VARIABLE_TYPE">
        <source>Variable type</source>
        <translation>Variable type</translation>
    </message>
    <message id="SELECT_PROJECT_DESTINATION">
        <source>Select a destination for the project:</source>
        <translation>Select a destination for the project:</translation>
    </message>
    <message id="PRINTER_TYPE">
        <source>Printer type</source>
        <translation>Printer type</translation>
    </message>
    <message id="LENGTH">
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message id="WARNINGS_ERRORS">
        <source>Warnings/Errors</source>
        <translation>Warnings/Errors</translation>
    </message>
    <message id="NONE">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="LEFT_RIGHT">
        <source>Left and right</source>
        <translation>Left and right</translation>
    </message>
    <message id="TOP_BOTTOM">
        <source>Top and bottom</source>
        <translation>Top and bottom</translation>
    </message>
    <message id="BOX">
        <source>Box</source>
        <translation>Box</translation>
    </message>
    <message id="DAY">
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message id="WEEK">
        <source>Week</source>
        <translation>Week</translation>
    </message>
    <message id="MONTH">
        <source>Month</source>
        <translation>Month</translation>
    </message>
    <message id="YEAR">
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message id="MONDAY">
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message id="TUESDAY">
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message id="WEDNESDAY">
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message id="THURSDAY">
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message id="FRIDAY">
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message id="SATURDAY">
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message id="SUNDAY">
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message id="TO_PREVIOUS">
        <source>To previous</source>
        <translation>To previous</translation>
    </message>
    <message id="TO_CLOSEST">
        <source>To closest</source>
        <translation>To closest</translation>
    </message>
    <message id="TO_NEXT">
        <source>To next</source>
        <translation>To next</translation>
    </message>
    <message id="OR_LAST_DAY">
        <source>or last day</source>
        <translation>or last day</translation>
    </message>
    <message id="SKIP_PRINTOUT">
        <source>Skip printout</source>
        <translation>Skip printout</translation>
    </message>
    <message id="PRINT_BLANK_FIELD">
        <source>Print a blank field</source>
        <translation>Print a blank field</translation>
    </message>
    <message id="PRINT_LAST_MESSAGE">
        <source>Print last message</source>
        <translation>Print last message</translation>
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
        <translation>Wait for packet</translation>
    </message>
    <message id="WAIT_FOR_DATA_LENGTH">
        <source>Wait for data Length</source>
        <translation>Wait for data Length</translation>
    </message>
    <message id="WAIT_FOR_END_CHARACTER">
        <source>Wait for end character</source>
        <translation>Wait for end character</translation>
    </message>
    <message id="WAIT_FOR_END_CHARACTER_HEX">
        <source>Wait for end character [Hex]</source>
        <translation>Wait for end character [Hex]</translation>
    </message>
    <message id="OFF">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="STRING">
        <source>String</source>
        <translation>String</translation>
    </message>
    <message id="ECHO_RESEND">
        <source>Echo - resend received</source>
        <translation>Echo - resend received</translation>
    </message>
    <message id="GREGORIAN">
        <source>Gregorian</source>
        <translation>Gregorian</translation>
    </message>
    <message id="JULIAN">
        <source>Julian</source>
        <translation>Julian</translation>
    </message>
    <message id="HIJRI">
        <source>Hijri</source>
        <translation>Hijri</translation>
    </message>
    <message id="DATE_AND_TIME">
        <source>Date and time</source>
        <translation>Date and time</translation>
    </message>
    <message id="TIME_AND_DATE">
        <source>Time and date</source>
        <translation>Time and date</translation>
    </message>
    <message id="TIME_LABEL">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="DATE_LABEL">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="USER_DEFINED">
        <source>User defined</source>
        <translation>User defined</translation>
    </message>
    <message id="BY_LANGUAGE_DEFAULT">
        <source>By language (default format)</source>
        <translation>By language (default format)</translation>
    </message>
    <message id="BY_LANGUAGE_SHORT">
        <source>By language (short format)</source>
        <translation>By language (short format)</translation>
    </message>
    <message id="BY_LANGUAGE_LONG">
        <source>By language (long format)</source>
        <translation>By language (long format)</translation>
    </message>
    <message id="USER_SELECTED_FORMAT">
        <source>User selected format</source>
        <translation>User selected format</translation>
    </message>
    <message id="FONT_FILE">
        <source>Font file</source>
        <translation>Font file</translation>
    </message>
    <message id="FONT_SIZE">
        <source>Font size</source>
        <translation>Font size</translation>
    </message>
    <message id="LINE_SPACING">
        <source>Line spacing</source>
        <translation>Line spacing</translation>
    </message>
    <message id="LETTER_SPACING">
        <source>Letter spacing</source>
        <translation>Letter spacing</translation>
    </message>
    <message id="ROW_MULTIPLICITY">
        <source>Row multiplicity</source>
        <translation>Row multiplicity</translation>
    </message>
    <message id="LINE_WIDTH">
        <source>Line width</source>
        <translation>Line width</translation>
    </message>
    <message id="FONT_STRETCH">
        <source>Font stretch</source>
        <translation>Font stretch</translation>
    </message>
    <message id="LOCALE">
        <source>locale</source>
        <translation>locale</translation>
    </message>
    <message id="FORMATTING_STRING">
        <source>Formatting string</source>
        <translation>Formatting string</translation>
    </message>
    <message id="SCRIPT">
        <source>script</source>
        <translation>script</translation>
    </message>
    <message id="END_LINE">
        <source>End line</source>
        <translation>End line</translation>
    </message>
    <message id="START_LINE">
        <source>Start line</source>
        <translation>Start line</translation>
    </message>
    <message id="LINES_PER_PRINTOUT">
        <source>Number of lines per printout</source>
        <translation>Number of lines per printout</translation>
    </message>
    <message id="DATA_TERMINATOR_STRING">
        <source>The character / string that terminates the data</source>
        <translation>The character / string that terminates the data</translation>
    </message>
    <message id="TERMINATOR_HEX_CODE">
        <source>Character hex code that terminates the data</source>
        <translation>Character hex code that terminates the data</translation>
    </message>
    <message id="DATA_CORRUPTION_ERROR">
        <source>Validation error - data corruption</source>
        <translation>Validation error - data corruption</translation>
    </message>
    <message id="BROWSE">
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message id="OBJECTS_LIST">
        <source>Objects list</source>
        <translation>Objects list</translation>
    </message>
    <message id="PARAMETERS">
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message id="DOT_SIZE">
        <source>Ink droplet size</source>
        <translation>Ink droplet size</translation>
    </message>
    <message id="PRINT_DISTANCE">
        <source>Print distance</source>
        <translation>Print distance</translation>
    </message>
    <message id="TEXT_REPETITIONS">
        <source>Text repetitions</source>
        <translation>Text repetitions</translation>
    </message>
    <message id="DISTANCE_REPETITIONS">
        <source>Repetition distance</source>
        <translation>Repetition distance</translation>
    </message>
    <message id="UPSIDE_DOWN_PRINT">
        <source>Mirror vertically</source>
        <translation>Mirror vertically</translation>
    </message>
    <message id="REVERSE_PRINT">
        <source>Mirror print</source>
        <translation>Mirror print</translation>
    </message>
    <message id="SELECT_OBJECT_PROMPT">
        <source>Select an object in the project editing area or from the object list to view its properties.</source>
        <translation>Select an object in the project editing area or from the object list to view its properties.</translation>
    </message>
    <message id="MULTIPLE_OBJECTS_SELECTED">
        <source>Multiple objects selected.</source>
        <translation>Multiple objects selected.</translation>
    </message>
    <message id="COMMON">
        <source>Common</source>
        <translation>Common</translation>
    </message>
    <message id="STYLE">
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message id="SHAPE">
        <source>Shape</source>
        <translation>Shape</translation>
    </message>
    <message id="SECTIONS">
        <source>Sections</source>
        <translation>Sections</translation>
    </message>
    <message id="COMMUNICATION_PORT">
        <source>Communications port</source>
        <translation>Communications port</translation>
    </message>
    <message id="TEXT_FILE">
        <source>Text file</source>
        <translation>Text file</translation>
    </message>
    <message id="FILLED">
        <source>Filling</source>
        <translation>Filling</translation>
    </message>
    <message id="START">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="END">
        <source>End</source>
        <translation>End</translation>
    </message>
    <message id="START_TIME_HHMM">
        <source>Start time [HH:MM]</source>
        <translation>Start time [HH:MM]</translation>
    </message>
    <message id="FONT_NAME">
        <source>Font name</source>
        <translation>Font name</translation>
    </message>
    <message id="BOLDFACE">
        <source>Boldface</source>
        <translation>Boldface</translation>
    </message>
    <message id="PRINT_ALL_LINES">
        <source>Print all lines from start to end</source>
        <translation>Print all lines from start to end</translation>
    </message>
    <message id="CLOSE">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="CANCEL">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="SAVE">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="DISCARD">
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message id="YES">
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message id="NO">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="VALIDATION_ERROR">
        <source>Validation error - invalid property: &quot;%1.&quot;</source>
        <translation>Validation error - invalid property: &quot;%1.&quot;</translation>
    </message>
</context>
</TS>
