<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="DEFAULT_PROJECT_PATH">
        <source>Default path for the projects has been set to:
 &quot;%1&quot;
You can change it from the application settings window.</source>
        <translation>La ruta predeterminada de los proyectos se ha establecido en &quot;%1&quot;. Puede cambiarla en la ventana de configuración de la aplicación.</translation>
    </message>
    <message id="FILE_OPEN_ERROR">
        <source>An error occurred while opening the file. Please confirm that the file exists and that you have access to it.</source>
        <translation>Se ha producido un error al abrir el archivo. Compruebe que el archivo existe y que tiene acceso a él.</translation>
    </message>
    <message id="FILE_PARSING_ERROR">
        <source>An error occurred during file parsing. The file could not be processed.</source>
        <translation>Se ha producido un error al analizar el archivo. No se ha podido procesar el archivo.</translation>
    </message>
    <message id="FILE_SAVE_ERROR">
        <source>An error occurred while saving the file. Please verify you have the necessary write permissions and enough disk space.</source>
        <translation>Se ha producido un error al guardar el archivo. Compruebe que tiene los permisos de escritura necesarios y suficiente espacio en disco.</translation>
    </message>
    <message id="GLOBAL_VAR_INIT_ERROR">
        <source>An error occurred during the initialization of global variables. Some variables were not initialized properly.</source>
        <translation>Se ha producido un error durante la inicialización de las variables globales. Algunas variables no se han inicializado correctamente.</translation>
    </message>
    <message id="FILE_ACCESS_ERROR">
        <source>The operation could not be completed because the file or folder is inaccessible by the process.</source>
        <translation>No se ha podido completar la operación porque el archivo o la carpeta no es accesible para el proceso.</translation>
    </message>
    <message id="IMPORT_SUCCESS">
        <source>Imported successfully.</source>
        <translation>Importación realizada correctamente.</translation>
    </message>
    <message id="EXPORT_SUCCESS">
        <source>Export successfully completed.</source>
        <translation>Exportación completada correctamente.</translation>
    </message>
    <message id="INTERNAL_ERROR_PASSPHRASE">
        <source>An internal error occurred. The passphrase setup failed.</source>
        <translation>Se ha producido un error interno. No se ha podido configurar la frase de contraseña.</translation>
    </message>
    <message id="ARCHIVE_ACCESS_ERROR">
        <source>An error occurred while accessing the archive. The archive could not be created or opened.</source>
        <translation>Se ha producido un error al acceder al archivo comprimido. No se ha podido crear ni abrir el archivo comprimido.</translation>
    </message>
    <message id="FILE_ACCESS_GENERAL_ERROR">
        <source>An error occurred during the operation. One or more files could not be accessed.</source>
        <translation>Se ha producido un error durante la operación. No se ha podido acceder a uno o varios archivos.</translation>
    </message>
    <message id="ARCHIVE_READ_ERROR">
        <source>An error occurred while reading from the archive. The data could not be retrieved.</source>
        <translation>Se ha producido un error al leer del archivo comprimido. No se han podido recuperar los datos.</translation>
    </message>
    <message id="ARCHIVE_WRITE_ERROR">
        <source>An error occurred while writing to the archive. The data could not be saved.</source>
        <translation>Se ha producido un error al escribir en el archivo comprimido. No se han podido guardar los datos.</translation>
    </message>
    <message id="EXTRACTION_ERROR">
        <source>An error occurred during the operation. The files could not be extracted.</source>
        <translation>Se ha producido un error durante la operación. No se han podido extraer los archivos.</translation>
    </message>
    <message id="READ_ERROR">
        <source>An error occurred during the operation. The files could not be read properly.</source>
        <translation>Se ha producido un error durante la operación. No se han podido leer correctamente los archivos.</translation>
    </message>
    <message id="DESTINATION_FILE_CONFLICT">
        <source>Moving items from %1 to %2

The destination already has %3 files with the same names:
%4</source>
        <translation>Moviendo elementos de %1 a %2

El destino ya contiene %3 archivos con los mismos nombres:
%4</translation>
    </message>
    <message id="DELETE_LIBRARY_CONFIRM">
        <source>Are you sure you want to delete entire library?</source>
        <translation>¿Está seguro de que desea eliminar toda la biblioteca?</translation>
    </message>
    <message id="SAVE_CHANGES_CONFIRM">
        <source>Do you want to save the changes you made to the project?</source>
        <translation>¿Desea guardar los cambios realizados en el proyecto?</translation>
    </message>
    <message id="WORKSPACE_PATH_ERROR">
        <source>An error occurred with the workspace path. The selected path is not on the local filesystem. Please change the path to one that exists on the local filesystem through the application settings.</source>
        <translation>Se ha producido un error con la ruta del espacio de trabajo. La ruta seleccionada no está en el sistema de archivos local. Cámbiela en la configuración de la aplicación por una que exista en el sistema de archivos local.</translation>
    </message>
    <message id="LIBRARY_IN_USE_ERROR">
        <source>The library &quot;%1&quot; cannot be removed while a project of it is open. Close the project first.</source>
        <translation>La biblioteca &quot;%1&quot; no se puede eliminar mientras uno de sus proyectos está abierto. Cierre primero el proyecto.</translation>
    </message>
    <message id="IMPORT_NOTHING_WRITTEN">
        <source>Nothing was imported: every file of the package is already in the library and was kept.</source>
        <translation>No se ha importado nada: cada archivo del paquete ya está en la biblioteca y se ha conservado.</translation>
    </message>
    <message id="NAME_IS_FOLDER_ERROR">
        <source>&quot;%1&quot; is a folder. Choose another name for the file.</source>
        <translation>&quot;%1&quot; es una carpeta. Elija otro nombre de archivo.</translation>
    </message>
    <message id="PACKAGE_FILE_TOO_LARGE">
        <source>&quot;%1&quot; cannot go into a package: a package holds at most %2 files of up to %3 MiB each and %4 MiB in all. Nothing was exported.</source>
        <translation>«%1» no cabe en un paquete: un paquete admite como máximo %2 archivos de hasta %3 MiB cada uno y %4 MiB en total. No se ha exportado nada.</translation>
    </message>
    <message id="IMPORT_SUCCESS_KEPT_FILES">
        <source>Imported successfully. These %1 files of the package were already in the library and were kept as they were:
%2</source>
        <translation>Importación realizada correctamente. Estos %1 archivos del paquete ya estaban en la biblioteca y se han conservado tal como estaban:
%2</translation>
    </message>
    <message id="FILE_TOO_LARGE_TO_SAVE">
        <source>&quot;%1&quot; was not saved: it would be larger than %2 MiB, the largest file the program opens again. The file keeps its earlier content.</source>
        <translation>«%1» no se ha guardado: superaría los %2 MiB, el tamaño máximo de archivo que el programa vuelve a abrir. El archivo conserva su contenido anterior.</translation>
    </message>
    <message id="PROJECT_TOO_MANY_OBJECTS">
        <source>&quot;%1&quot; was not opened: it holds more than %2 objects, the most a project may hold.</source>
        <translation>«%1» no se ha abierto: contiene más de %2 objetos, el máximo que puede tener un proyecto.</translation>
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
        <translation>La biblioteca &quot;%1&quot; contiene una importación interrumpida que no se puede completar ni deshacer: sus registros están dañados o nombran archivos que la importación no creó. No se ha cambiado nada. Revise los archivos de la biblioteca y luego elimine sus carpetas ocultas cuyo nombre empiece por &quot;.import-&quot;.</translation>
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
        <translation>Sin escalado</translation>
    </message>
    <message id="FIT_FRAME_TO_CONTENT">
        <source>Fit frame to content</source>
        <translation>Ajustar marco al contenido</translation>
    </message>
    <message id="FIT_CONTENT_TO_FRAME">
        <source>Fit content to frame</source>
        <translation>Ajustar contenido al marco</translation>
    </message>
    <message id="ABOUT">
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message id="INFORMATION">
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message id="LEGAL_INFO">
        <source>Legal info</source>
        <translation>Información legal</translation>
    </message>
    <message id="SOFTWARE_VERSION">
        <source>Software version: %1</source>
        <translation>Versión del software: %1</translation>
    </message>
    <message id="BUILD_DATE">
        <source>build date: %1</source>
        <translation>fecha de compilación: %1</translation>
    </message>
    <message id="EXIT">
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message id="CLOSE_PROJECT">
        <source>Close project</source>
        <translation>Cerrar proyecto</translation>
    </message>
    <message id="SAVE_PROJECT">
        <source>Save project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message id="SAVE_AS">
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message id="OPEN_PROJECT">
        <source>Open project</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message id="NEW_PROJECT">
        <source>New project</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message id="NEW_GLOBAL_VARIABLE">
        <source>New global variable</source>
        <translation>Nueva variable global</translation>
    </message>
    <message id="REPLACE">
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message id="SKIP">
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message id="IMPORT_PACKAGE">
        <source>Import package</source>
        <translation>Importar paquete</translation>
    </message>
    <message id="SETTINGS">
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message id="SELECT_PROJECTS">
        <source>Select projects</source>
        <translation>Seleccionar proyectos</translation>
    </message>
    <message id="OPENED_PROJECT">
        <source>Opened project</source>
        <translation>Proyecto abierto</translation>
    </message>
    <message id="OPEN_GLOBAL_VARIABLE">
        <source>Open global variable</source>
        <translation>Abrir variable global</translation>
    </message>
    <message id="UNDO">
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message id="REDO">
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message id="COPY">
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message id="PASTE">
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message id="DELETE">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="ZOOM_IN">
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message id="ZOOM_OUT">
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message id="RESET_ZOOM">
        <source>Reset Zoom</source>
        <translation>Restablecer zoom</translation>
    </message>
    <message id="PRINTING_PARAMETERS">
        <source>Printing parameters</source>
        <translation>Parámetros de impresión</translation>
    </message>
    <message id="INTERNAL_ERROR">
        <source>Internal error</source>
        <translation>Error interno</translation>
    </message>
    <message id="NO_DATA_RECEIVED">
        <source>No data received from the communication port</source>
        <translation>No se han recibido datos del puerto de comunicación</translation>
    </message>
    <message id="BARCODE_DATA_TOO_LONG">
        <source>Barcode data too long</source>
        <translation>Datos del código de barras demasiado largos</translation>
    </message>
    <message id="BARCODE_DATA_INVALID">
        <source>Barcode data invalid</source>
        <translation>Datos del código de barras no válidos</translation>
    </message>
    <message id="BARCODE_INVALID_CHECKSUM">
        <source>Barcode data invalid - checksum digit</source>
        <translation>Datos del código de barras no válidos - dígito de control</translation>
    </message>
    <message id="INVALID_BARCODE_SETTINGS">
        <source>Invalid barcode settings (options)</source>
        <translation>Configuración del código de barras no válida (opciones)</translation>
    </message>
    <message id="DAMAGED_FONT">
        <source>Damaged font</source>
        <translation>Fuente dañada</translation>
    </message>
    <message id="DOCUMENTATION">
        <source>Documentation</source>
        <translation>Documentación</translation>
    </message>
    <message id="EXTERNAL_SHIFTCODE_ERROR">
        <source>External shiftcode error (missing external shiftcode?)</source>
        <translation>Error del código de turno externo (¿falta el código de turno externo?)</translation>
    </message>
    <message id="EXTERNAL_COUNTER_ERROR">
        <source>External counter error (missing external counter?)</source>
        <translation>Error del contador externo (¿falta el contador externo?)</translation>
    </message>
    <message id="EXTERNAL_CALENDAR_ERROR">
        <source>External calendar error (missing external calendar?)</source>
        <translation>Error del calendario externo (¿falta el calendario externo?)</translation>
    </message>
    <message id="TEXT_FILE_ERROR">
        <source>Text file error (missing text file?)</source>
        <translation>Error del archivo de texto (¿falta el archivo de texto?)</translation>
    </message>
    <message id="CANNOT_OPEN_FILE">
        <source>Cannot open file (missing file?)</source>
        <translation>No se puede abrir el archivo (¿falta el archivo?)</translation>
    </message>
    <message id="TEXT_FILE_SIZE_EXCEEDED">
        <source>The allowed size of the text file has been exceeded. The maximum file size is 1MB</source>
        <translation>Se ha superado el tamaño permitido del archivo de texto. El tamaño máximo del archivo es de 1 MB</translation>
    </message>
    <message id="MISSING_FONT">
        <source>Missing font</source>
        <translation>Falta la fuente</translation>
    </message>
    <message id="MISSING_IMAGE">
        <source>Missing image</source>
        <translation>Falta la imagen</translation>
    </message>
    <message id="IMAGE_SIZE_TOO_BIG">
        <source>Image size too big</source>
        <translation>Imagen demasiado grande</translation>
    </message>
    <message id="MISSING_SCRIPT">
        <source>Missing script</source>
        <translation>Falta el script</translation>
    </message>
    <message id="INVALID_SCRIPT">
        <source>Invalid script</source>
        <translation>Script no válido</translation>
    </message>
    <message id="MISSING_FONT_FILE">
        <source>Missing font file %1</source>
        <translation>Falta el archivo de fuente %1</translation>
    </message>
    <message id="DAMAGED_FONT_FILE">
        <source>Damaged font file %1</source>
        <translation>Archivo de fuente %1 dañado</translation>
    </message>
    <message id="MISSING_IMAGE_FILE">
        <source>Missing image file %1</source>
        <translation>Falta el archivo de imagen %1</translation>
    </message>
    <message id="IMAGE_FILE_TOO_BIG">
        <source>Image file %1 is too big</source>
        <translation>El archivo de imagen %1 es demasiado grande</translation>
    </message>
    <message id="MISSING_TEXT_FILE">
        <source>Missing text file %1</source>
        <translation>Falta el archivo de texto %1</translation>
    </message>
    <message id="TEXT_FILE_TOO_BIG">
        <source>Text file %1 exceeds the maximum file size of 1MB</source>
        <translation>El archivo de texto %1 supera el tamaño máximo de 1MB</translation>
    </message>
    <message id="CANNOT_OPEN_TEXT_FILE">
        <source>Cannot open text file %1</source>
        <translation>No se puede abrir el archivo de texto %1</translation>
    </message>
    <message id="MISSING_SCRIPT_FILE">
        <source>Missing script file %1</source>
        <translation>Falta el archivo de script %1</translation>
    </message>
    <message id="INVALID_SCRIPT_FILE">
        <source>Script file %1 is not a PHP script</source>
        <translation>El archivo de script %1 no es un script PHP</translation>
    </message>
    <message id="MISSING_GLOBAL_COUNTER">
        <source>Missing global counter %1</source>
        <translation>Falta el contador global %1</translation>
    </message>
    <message id="MISSING_GLOBAL_CALENDAR">
        <source>Missing global calendar %1</source>
        <translation>Falta el calendario global %1</translation>
    </message>
    <message id="MISSING_GLOBAL_SHIFT_CODE">
        <source>Missing global shift code %1</source>
        <translation>Falta el código de turno global %1</translation>
    </message>
    <message id="SCRIPT_RUNTIME_ERROR">
        <source>Script runtime error. The script file does not exist or has errors.</source>
        <translation>Error de ejecución del script. El archivo de script no existe o contiene errores.</translation>
    </message>
    <message id="DATA_CORRUPTION">
        <source>Data corruption</source>
        <translation>Datos dañados</translation>
    </message>
    <message id="OBJECT_INVALID_PARAMETERS">
        <source>Object with invalid parameters</source>
        <translation>Objeto con parámetros no válidos</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="OBJECT_OUTSIDE_PRINT_AREA">
        <source>Object outside printing area</source>
        <translation>Objeto fuera del área de impresión</translation>
    </message>
    <message id="OBJECT_TEXT_TOO_LONG">
        <source>Object text data too long (text cropped)</source>
        <translation>Texto del objeto demasiado largo (texto recortado)</translation>
    </message>
    <message id="OBJECT_DATA_EMPTY">
        <source>Object data empty - no content</source>
        <translation>Datos del objeto vacíos - sin contenido</translation>
    </message>
    <message id="MISSING_GLYPHS">
        <source>Font %2 has no glyphs for: %1</source>
        <translation>La fuente %2 no tiene glifos para: %1</translation>
    </message>
    <message id="JANUARY">
        <source>January</source>
        <translation>Enero</translation>
    </message>
    <message id="FEBRUARY">
        <source>February</source>
        <translation>Febrero</translation>
    </message>
    <message id="MARCH">
        <source>March</source>
        <translation>Marzo</translation>
    </message>
    <message id="APRIL">
        <source>April</source>
        <translation>Abril</translation>
    </message>
    <message id="MAY">
        <source>May</source>
        <translation>Mayo</translation>
    </message>
    <message id="JUNE">
        <source>June</source>
        <translation>Junio</translation>
    </message>
    <message id="JULY">
        <source>July</source>
        <translation>Julio</translation>
    </message>
    <message id="AUGUST">
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message id="SEPTEMBER">
        <source>September</source>
        <translation>Septiembre</translation>
    </message>
    <message id="OCTOBER">
        <source>October</source>
        <translation>Octubre</translation>
    </message>
    <message id="NOVEMBER">
        <source>November</source>
        <translation>Noviembre</translation>
    </message>
    <message id="DECEMBER">
        <source>December</source>
        <translation>Diciembre</translation>
    </message>
    <message id="CALENDAR">
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message id="GLOBAL_VARIABLE">
        <source>Global variable</source>
        <translation>Variable global</translation>
    </message>
    <message id="CALENDAR_PREVIEW">
        <source>Calendar preview</source>
        <translation>Vista previa del calendario</translation>
    </message>
    <message id="DATE_FORMAT">
        <source>Date format</source>
        <translation>Formato de fecha</translation>
    </message>
    <message id="DATE_SEPARATOR">
        <source>Date separator</source>
        <translation>Separador de fecha</translation>
    </message>
    <message id="DATE_OFFSET">
        <source>Date offset</source>
        <translation>Desplazamiento de fecha</translation>
    </message>
    <message id="TIME_OFFSET">
        <source>Time offset</source>
        <translation>Desplazamiento de hora</translation>
    </message>
    <message id="HOURS">
        <source>[hours]</source>
        <translation>[horas]</translation>
    </message>
    <message id="DAYS">
        <source>[days]</source>
        <translation>[días]</translation>
    </message>
    <message id="MONTHS">
        <source>[months]</source>
        <translation>[meses]</translation>
    </message>
    <message id="YEARS">
        <source>[years]</source>
        <translation>[años]</translation>
    </message>
    <message id="DATE_CHANGE_FREQUENCY">
        <source>Date change frequency</source>
        <translation>Frecuencia de cambio de fecha</translation>
    </message>
    <message id="CHANGE_DATE">
        <source>Change date</source>
        <translation>Fecha de cambio</translation>
    </message>
    <message id="DATE_ROUNDING">
        <source>Date rounding</source>
        <translation>Redondeo de fecha</translation>
    </message>
    <message id="CODE_1D_2D">
        <source>1D/2D code</source>
        <translation>Código 1D/2D</translation>
    </message>
    <message id="CODE_TYPE">
        <source>Code type</source>
        <translation>Tipo de código</translation>
    </message>
    <message id="CODE_HEIGHT">
        <source>Code height</source>
        <translation>Altura del código</translation>
    </message>
    <message id="BORDER_TYPE">
        <source>Border type</source>
        <translation>Tipo de borde</translation>
    </message>
    <message id="BORDER_SIZE">
        <source>Border size</source>
        <translation>Tamaño del borde</translation>
    </message>
    <message id="SCALE">
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message id="INVERT">
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
    <message id="COMMUNICATION_PORTS">
        <source>Communication ports</source>
        <translation>Puertos de comunicación</translation>
    </message>
    <message id="COMMUNICATION_TYPE">
        <source>Communication type</source>
        <translation>Tipo de comunicación</translation>
    </message>
    <message id="PORT_NUMBER">
        <source>Port number</source>
        <translation>Número de puerto</translation>
    </message>
    <message id="SAMPLE_CONTENT">
        <source>Sample content</source>
        <translation>Contenido de ejemplo</translation>
    </message>
    <message id="DATA_BUFFERING">
        <source>Data buffering</source>
        <translation>Búfer de datos</translation>
    </message>
    <message id="BUFFER_SIZE">
        <source>Buffer size</source>
        <translation>Tamaño del búfer</translation>
    </message>
    <message id="NO_DATA_ACTION">
        <source>No data action</source>
        <translation>Acción sin datos</translation>
    </message>
    <message id="READY_TO_PRINT_AFTER">
        <source>Ready to print after</source>
        <translation>Listo para imprimir tras</translation>
    </message>
    <message id="CHARACTERS">
        <source>[characters]</source>
        <translation>[caracteres]</translation>
    </message>
    <message id="EXPECTED_DATA_AMOUNT">
        <source>The amount of expected data</source>
        <translation>Cantidad de datos esperada</translation>
    </message>
    <message id="RECEIVED_DATA_SCRIPT">
        <source>Received data processing script</source>
        <translation>Script de proceso de datos recibidos</translation>
    </message>
    <message id="PREFIX">
        <source>Prefix</source>
        <translation>Prefijo</translation>
    </message>
    <message id="SUFFIX">
        <source>Suffix</source>
        <translation>Sufijo</translation>
    </message>
    <message id="CALLBACKS">
        <source>Callbacks</source>
        <translation>Notificaciones</translation>
    </message>
    <message id="MODE">
        <source>Operation Mode</source>
        <translation>Modo de funcionamiento</translation>
    </message>
    <message id="DATA">
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message id="STRING_BRACKETS">
        <source>[string]</source>
        <translation>[cadena]</translation>
    </message>
    <message id="HEX_VALUES">
        <source>[hex values]</source>
        <translation>[valores hex]</translation>
    </message>
    <message id="ON_PRINT_START">
        <source>On print start</source>
        <translation>Al iniciar la impresión</translation>
    </message>
    <message id="ON_PRINT_STOP">
        <source>On print stop</source>
        <translation>Al detener la impresión</translation>
    </message>
    <message id="ON_DATA_RECEIVE">
        <source>On data receive</source>
        <translation>Al recibir datos</translation>
    </message>
    <message id="ON_DATA_READY_TO_PRINT">
        <source>On data ready to print</source>
        <translation>Con datos listos para imprimir</translation>
    </message>
    <message id="ON_PRINTOUT_TRIGGER">
        <source>On printout trigger</source>
        <translation>Al disparar la impresión</translation>
    </message>
    <message id="ON_PRINTOUT_FINISH">
        <source>On printout finish</source>
        <translation>Al terminar la impresión</translation>
    </message>
    <message id="ON_BUFFER_OVERFLOW">
        <source>On buffer overflow</source>
        <translation>Al desbordarse el búfer</translation>
    </message>
    <message id="ON_PROJECT_CLOSE">
        <source>On project close</source>
        <translation>Al cerrar el proyecto</translation>
    </message>
    <message id="CONTACT">
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message id="SERVICE">
        <source>Service</source>
        <translation>Servicio técnico</translation>
    </message>
    <message id="FILE_LABEL">
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message id="EXPORT">
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message id="EDIT">
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message id="VIEW">
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message id="HELP">
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message id="LATEST_PROJECTS">
        <source>Latest projects</source>
        <translation>Proyectos recientes</translation>
    </message>
    <message id="CONTENT">
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
    <message id="OBJECT_CONTENT">
        <source>Object content</source>
        <translation>Contenido del objeto</translation>
    </message>
    <message id="COUNTER">
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message id="COUNTER_SECTIONS">
        <source>Number of counter sections</source>
        <translation>Número de secciones del contador</translation>
    </message>
    <message id="INVERT_SECTION_ORDER">
        <source>Invert section order</source>
        <translation>Invertir orden de secciones</translation>
    </message>
    <message id="WITHOUT">
        <source>Without</source>
        <translation>Ninguno</translation>
    </message>
    <message id="SPACE">
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message id="LAST_VALUE">
        <source>Last value</source>
        <translation>Último valor</translation>
    </message>
    <message id="START_VALUE">
        <source>Start value</source>
        <translation>Valor inicial</translation>
    </message>
    <message id="MIN">
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message id="MAX">
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message id="UP">
        <source>Up</source>
        <translation>Ascendente</translation>
    </message>
    <message id="DOWN">
        <source>Down</source>
        <translation>Descendente</translation>
    </message>
    <message id="CHOOSE_SECTION">
        <source>Choose section</source>
        <translation>Elegir sección</translation>
    </message>
    <message id="SECTION">
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message id="MINIMUM_VALUE">
        <source>Minimum value</source>
        <translation>Valor mínimo</translation>
    </message>
    <message id="MAXIMUM_VALUE">
        <source>Maximum value</source>
        <translation>Valor máximo</translation>
    </message>
    <message id="START_MODE">
        <source>Start mode</source>
        <translation>Modo de inicio</translation>
    </message>
    <message id="COUNTING_DIRECTION">
        <source>Counting direction</source>
        <translation>Dirección de conteo</translation>
    </message>
    <message id="STEP">
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message id="FILL_CHARACTER">
        <source>Fill character</source>
        <translation>Carácter de relleno</translation>
    </message>
    <message id="VISIBLE">
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message id="QUESTION">
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message id="WARNING">
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message id="ERROR">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="MIN_MAX_VALUE_MSG">
        <source>Minimum value: %1. Maximum value: %2.</source>
        <translation>Valor mínimo: %1. Valor máximo: %2.</translation>
    </message>
    <message id="TIME_OF_DAY_MSG">
        <source>A time from 00:00 to 23:59, as hours and minutes.</source>
        <translation>Una hora de 00:00 a 23:59, en horas y minutos.</translation>
    </message>
    <message id="START_TIME_TAKEN_MSG">
        <source>Another entry starts at %1.</source>
        <translation>Otra entrada empieza a las %1.</translation>
    </message>
    <message id="NAME_CHARACTERS_MSG">
        <source>A name cannot hold %1.</source>
        <translation>Un nombre no puede contener %1.</translation>
    </message>
    <message id="CODE_CHARACTERS_MSG">
        <source>This kind of code cannot hold %1.</source>
        <translation>Este tipo de código no puede contener %1.</translation>
    </message>
    <message id="NAME_TAKEN_MSG">
        <source>This name is taken.</source>
        <translation>Este nombre ya está en uso.</translation>
    </message>
    <message id="MAXIMUM_LENGTH_MSG">
        <source>At most %1 characters.</source>
        <translation>Como máximo %1 caracteres.</translation>
    </message>
    <message id="MINIMUM_LENGTH_MSG">
        <source>At least %1 characters.</source>
        <translation>Como mínimo %1 caracteres.</translation>
    </message>
    <message id="FILE_CHANGED_ON_DISK_MSG">
        <source>&quot;%1&quot; changed on disk after this program opened or last saved it, perhaps in another copy of the program. Save anyway, replacing those changes, or reload it from disk, dropping the changes made here?</source>
        <translation type="unfinished">«%1» cambió en el disco después de que este programa lo abriera o guardara por última vez, quizá en otra copia del programa. Guardar ahora reemplaza esos cambios. ¿Guardar de todos modos?</translation>
    </message>
    <message id="SAVE_ANYWAY">
        <source>Save anyway</source>
        <translation>Guardar de todos modos</translation>
    </message>
    <message id="RELOAD_FROM_DISK">
        <source>Reload from disk</source>
        <translation>Volver a cargar del disco</translation>
    </message>
    <message id="RELOAD">
        <source>Reload</source>
        <translation>Volver a cargar</translation>
    </message>
    <message id="KEEP_THIS_VERSION">
        <source>Keep this version</source>
        <translation>Conservar esta versión</translation>
    </message>
    <message id="CHANGED_ELSEWHERE_MARK">
        <source>(changed by another program)</source>
        <translation>(modificado por otro programa)</translation>
    </message>
    <message id="DATE_TIME">
        <source>Date/Time</source>
        <translation>Fecha/Hora</translation>
    </message>
    <message id="CALENDAR_TYPE">
        <source>Calendar type</source>
        <translation>Tipo de calendario</translation>
    </message>
    <message id="LANGUAGE">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="COUNTRY_REGION">
        <source>Country or region</source>
        <translation>País o región</translation>
    </message>
    <message id="DATE_FORMATTING">
        <source>Date formatting</source>
        <translation>Formato de la fecha</translation>
    </message>
    <message id="METRIC_SYSTEM">
        <source>Metric system</source>
        <translation>Sistema métrico</translation>
    </message>
    <message id="WORKSPACE">
        <source>Workspace</source>
        <translation>Espacio de trabajo</translation>
    </message>
    <message id="TIME_FORMATTING">
        <source>Time formatting</source>
        <translation>Formato de la hora</translation>
    </message>
    <message id="TIME_FORMAT">
        <source>Time format</source>
        <translation>Formato de hora</translation>
    </message>
    <message id="TIME_SEPARATOR">
        <source>Time separator</source>
        <translation>Separador de hora</translation>
    </message>
    <message id="CREATE_ZIP_PACKAGE">
        <source>Create zip package</source>
        <translation>Crear paquete zip</translation>
    </message>
    <message id="SELECT_PROJECTS_TO_EXPORT">
        <source>Selects projects which will be exported:</source>
        <translation>Seleccione los proyectos que se exportarán:</translation>
    </message>
    <message id="PACKAGE_DESTINATION">
        <source>Package destination:</source>
        <translation>Destino del paquete:</translation>
    </message>
    <message id="OPEN">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="LOCAL_FILES">
        <source>Local files</source>
        <translation>Archivos locales</translation>
    </message>
    <message id="IMPORT_FILE">
        <source>Import file</source>
        <translation>Importar archivo</translation>
    </message>
    <message id="GENERAL">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="OBJECT_NAME">
        <source>Object name</source>
        <translation>Nombre del objeto</translation>
    </message>
    <message id="PRE_PRINT_SCRIPT">
        <source>Pre-print processing script</source>
        <translation>Script previo a la impresión</translation>
    </message>
    <message id="EDITABLE_BY_OPERATOR">
        <source>Editable by operator</source>
        <translation>Editable por el operador</translation>
    </message>
    <message id="TRANSPARENCY">
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message id="INVERTED">
        <source>Inverted</source>
        <translation>Invertido</translation>
    </message>
    <message id="EDIT_BEFORE_PRINTING">
        <source>Edit before printing</source>
        <translation>Editar antes de imprimir</translation>
    </message>
    <message id="GEOMETRY">
        <source>Geometry</source>
        <translation>Geometría</translation>
    </message>
    <message id="AUTO_ADJUSTMENT">
        <source>Autosize</source>
        <translation>Tamaño automático</translation>
    </message>
    <message id="WIDTH">
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message id="HEIGHT">
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message id="ROTATION_ANGLE">
        <source>Rotation angle</source>
        <translation>Ángulo de rotación</translation>
    </message>
    <message id="SECTION_NUMBER">
        <source>Section %1</source>
        <translation>Sección %1</translation>
    </message>
    <message id="SHIFT_CODE">
        <source>Shift code</source>
        <translation>Código de turno</translation>
    </message>
    <message id="ENTRY_PROPERTIES">
        <source>Entry properties</source>
        <translation>Propiedades de la entrada</translation>
    </message>
    <message id="IMAGE">
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message id="LINE">
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message id="RECTANGLE">
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message id="ELLIPSE">
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message id="FILE_NAME">
        <source>File name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message id="IMPORT_ZIP_PACKAGE">
        <source>Import zip package</source>
        <translation>Importar paquete zip</translation>
    </message>
    <message id="IMPORT">
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message id="IMPORTING_PACKAGE">
        <source>Importing the package into the library…</source>
        <translation>Importando el paquete en la biblioteca…</translation>
    </message>
    <message id="MENDING_LIBRARY">
        <source>Mending library %1…</source>
        <translation>Reparando la biblioteca %1…</translation>
    </message>
    <message id="SELECT_SOURCE_ZIP">
        <source>Select source zip archive:</source>
        <translation>Seleccione el archivo zip de origen:</translation>
    </message>
    <message id="SELECT_DEST_FOLDER">
        <source>Select the destination folder for the extracted files:</source>
        <translation>Seleccione la carpeta de destino de los archivos extraídos:</translation>
    </message>
    <message id="TEXT_OBJECTS">
        <source>Text objects</source>
        <translation>Objetos de texto</translation>
    </message>
    <message id="CODES_1D_2D">
        <source>1D/2D Codes</source>
        <translation>Códigos 1D/2D</translation>
    </message>
    <message id="GRAPHICS">
        <source>Graphic objects</source>
        <translation>Objetos gráficos</translation>
    </message>
    <message id="SAVE_VARIABLE_CHANGES_CONFIRM">
        <source>Do you want to save the changes you made to the global variable?</source>
        <translation>¿Desea guardar los cambios realizados en la variable global?</translation>
    </message>
    <message id="ISSUES">
        <source>Issues (%1)</source>
        <translation>Incidencias (%1)</translation>
    </message>
    <message id="WELCOME">
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message id="EDITOR">
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message id="CREATE_NEW_LIBRARY">
        <source>Create new library</source>
        <translation>Crear nueva biblioteca</translation>
    </message>
    <message id="CREATE">
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message id="NAME">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="LIBRARY">
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message id="PROJECTS">
        <source>Projects</source>
        <translation>Proyectos</translation>
    </message>
    <message id="FONTS">
        <source>Fonts</source>
        <translation>Fuentes</translation>
    </message>
    <message id="IMAGES">
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message id="SCRIPTS">
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message id="TEXT_FILES">
        <source>Text files</source>
        <translation>Archivos de texto</translation>
    </message>
    <message id="STATIC_TEXT">
        <source>Static text</source>
        <translation>Texto estático</translation>
    </message>
    <message id="GLOBAL_VARIABLES">
        <source>Global variables</source>
        <translation>Variables globales</translation>
    </message>
    <message id="RESOURCES">
        <source>Resources</source>
        <translation>Recursos</translation>
    </message>
    <message id="MODIFIED">
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message id="SELECT_VARIABLE_DESTINATION">
        <source>Select a destination for the variable:</source>
        <translation>Seleccione un destino para la variable:</translation>
    </message>
    <message id="VARIABLE_NAME">
        <source>Variable name</source>
        <translation>Nombre de la variable</translation>
    </message>
    <message id="VARIABLE_TYPE">
        <source>Variable type</source>
        <translation>Tipo de variable</translation>
    </message>
    <message id="SELECT_PROJECT_DESTINATION">
        <source>Select a destination for the project:</source>
        <translation>Seleccione un destino para el proyecto:</translation>
    </message>
    <message id="PRINTER_TYPE">
        <source>Printer type</source>
        <translation>Tipo de impresora</translation>
    </message>
    <message id="LENGTH">
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message id="WARNINGS_ERRORS">
        <source>Warnings/Errors</source>
        <translation>Advertencias/Errores</translation>
    </message>
    <message id="NONE">
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message id="LEFT_RIGHT">
        <source>Left and right</source>
        <translation>Izquierda y derecha</translation>
    </message>
    <message id="TOP_BOTTOM">
        <source>Top and bottom</source>
        <translation>Arriba y abajo</translation>
    </message>
    <message id="BOX">
        <source>Box</source>
        <translation>Marco</translation>
    </message>
    <message id="DAY">
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message id="WEEK">
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message id="MONTH">
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message id="YEAR">
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message id="MONDAY">
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message id="TUESDAY">
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message id="WEDNESDAY">
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message id="THURSDAY">
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message id="FRIDAY">
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message id="SATURDAY">
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message id="SUNDAY">
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message id="TO_PREVIOUS">
        <source>To previous</source>
        <translation>Al anterior</translation>
    </message>
    <message id="TO_CLOSEST">
        <source>To closest</source>
        <translation>Al más cercano</translation>
    </message>
    <message id="TO_NEXT">
        <source>To next</source>
        <translation>Al siguiente</translation>
    </message>
    <message id="OR_LAST_DAY">
        <source>or last day</source>
        <translation>o último día</translation>
    </message>
    <message id="SKIP_PRINTOUT">
        <source>Skip printout</source>
        <translation>Omitir impresión</translation>
    </message>
    <message id="PRINT_BLANK_FIELD">
        <source>Print a blank field</source>
        <translation>Imprimir un campo vacío</translation>
    </message>
    <message id="PRINT_LAST_MESSAGE">
        <source>Print last message</source>
        <translation>Imprimir último mensaje</translation>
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
        <translation>Esperar paquete</translation>
    </message>
    <message id="WAIT_FOR_DATA_LENGTH">
        <source>Wait for data Length</source>
        <translation>Esperar longitud de datos</translation>
    </message>
    <message id="WAIT_FOR_END_CHARACTER">
        <source>Wait for end character</source>
        <translation>Esperar carácter final</translation>
    </message>
    <message id="WAIT_FOR_END_CHARACTER_HEX">
        <source>Wait for end character [Hex]</source>
        <translation>Esperar carácter final [Hex]</translation>
    </message>
    <message id="OFF">
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message id="STRING">
        <source>String</source>
        <translation>Cadena</translation>
    </message>
    <message id="ECHO_RESEND">
        <source>Echo - resend received</source>
        <translation>Eco - reenviar lo recibido</translation>
    </message>
    <message id="GREGORIAN">
        <source>Gregorian</source>
        <translation>Gregoriano</translation>
    </message>
    <message id="JULIAN">
        <source>Julian</source>
        <translation>Juliano</translation>
    </message>
    <message id="HIJRI">
        <source>Hijri</source>
        <translation>Hégira</translation>
    </message>
    <message id="DATE_AND_TIME">
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message id="TIME_AND_DATE">
        <source>Time and date</source>
        <translation>Hora y fecha</translation>
    </message>
    <message id="TIME_LABEL">
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message id="DATE_LABEL">
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message id="USER_DEFINED">
        <source>User defined</source>
        <translation>Definido por el usuario</translation>
    </message>
    <message id="BY_LANGUAGE_DEFAULT">
        <source>By language (default format)</source>
        <translation>Según idioma (formato predeterminado)</translation>
    </message>
    <message id="BY_LANGUAGE_SHORT">
        <source>By language (short format)</source>
        <translation>Según idioma (formato corto)</translation>
    </message>
    <message id="BY_LANGUAGE_LONG">
        <source>By language (long format)</source>
        <translation>Según idioma (formato largo)</translation>
    </message>
    <message id="USER_SELECTED_FORMAT">
        <source>User selected format</source>
        <translation>Formato elegido por el usuario</translation>
    </message>
    <message id="FONT_FILE">
        <source>Font file</source>
        <translation>Archivo de fuente</translation>
    </message>
    <message id="FONT_SIZE">
        <source>Font size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message id="LINE_SPACING">
        <source>Line spacing</source>
        <translation>Interlineado</translation>
    </message>
    <message id="LETTER_SPACING">
        <source>Letter spacing</source>
        <translation>Espaciado entre caracteres</translation>
    </message>
    <message id="ROW_MULTIPLICITY">
        <source>Row multiplicity</source>
        <translation>Multiplicidad de filas</translation>
    </message>
    <message id="LINE_WIDTH">
        <source>Line width</source>
        <translation>Grosor de línea</translation>
    </message>
    <message id="FONT_STRETCH">
        <source>Font stretch</source>
        <translation>Estiramiento de fuente</translation>
    </message>
    <message id="LOCALE">
        <source>locale</source>
        <translation>configuración regional</translation>
    </message>
    <message id="FORMATTING_STRING">
        <source>Formatting string</source>
        <translation>Cadena de formato</translation>
    </message>
    <message id="SCRIPT">
        <source>script</source>
        <translation>script</translation>
    </message>
    <message id="END_LINE">
        <source>End line</source>
        <translation>Línea final</translation>
    </message>
    <message id="START_LINE">
        <source>Start line</source>
        <translation>Línea inicial</translation>
    </message>
    <message id="LINES_PER_PRINTOUT">
        <source>Number of lines per printout</source>
        <translation>Número de líneas por impresión</translation>
    </message>
    <message id="DATA_TERMINATOR_STRING">
        <source>The character / string that terminates the data</source>
        <translation>Carácter / cadena que termina los datos</translation>
    </message>
    <message id="TERMINATOR_HEX_CODE">
        <source>Character hex code that terminates the data</source>
        <translation>Código hex del carácter que termina los datos</translation>
    </message>
    <message id="DATA_CORRUPTION_ERROR">
        <source>Validation error - data corruption</source>
        <translation>Error de validación - datos dañados</translation>
    </message>
    <message id="BROWSE">
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message id="OBJECTS_LIST">
        <source>Objects list</source>
        <translation>Lista de objetos</translation>
    </message>
    <message id="PARAMETERS">
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message id="DOT_SIZE">
        <source>Ink droplet size</source>
        <translation>Tamaño de gota de tinta</translation>
    </message>
    <message id="PRINT_DISTANCE">
        <source>Print distance</source>
        <translation>Distancia de impresión</translation>
    </message>
    <message id="TEXT_REPETITIONS">
        <source>Text repetitions</source>
        <translation>Repeticiones del texto</translation>
    </message>
    <message id="DISTANCE_REPETITIONS">
        <source>Repetition distance</source>
        <translation>Distancia de repetición</translation>
    </message>
    <message id="UPSIDE_DOWN_PRINT">
        <source>Mirror vertically</source>
        <translation>Espejo vertical</translation>
    </message>
    <message id="REVERSE_PRINT">
        <source>Mirror print</source>
        <translation>Impresión en espejo</translation>
    </message>
    <message id="SELECT_OBJECT_PROMPT">
        <source>Select an object in the project editing area or from the object list to view its properties.</source>
        <translation>Seleccione un objeto en el área de edición del proyecto o en la lista de objetos para ver sus propiedades.</translation>
    </message>
    <message id="MULTIPLE_OBJECTS_SELECTED">
        <source>Multiple objects selected.</source>
        <translation>Varios objetos seleccionados.</translation>
    </message>
    <message id="COMMON">
        <source>Common</source>
        <translation>Común</translation>
    </message>
    <message id="STYLE">
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message id="SHAPE">
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message id="SECTIONS">
        <source>Sections</source>
        <translation>Secciones</translation>
    </message>
    <message id="COMMUNICATION_PORT">
        <source>Communications port</source>
        <translation>Puerto de comunicación</translation>
    </message>
    <message id="TEXT_FILE">
        <source>Text file</source>
        <translation>Archivo de texto</translation>
    </message>
    <message id="FILLED">
        <source>Filling</source>
        <translation>Relleno</translation>
    </message>
    <message id="START">
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message id="END">
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message id="START_TIME_HHMM">
        <source>Start time [HH:MM]</source>
        <translation>Hora de inicio [HH:MM]</translation>
    </message>
    <message id="FONT_NAME">
        <source>Font name</source>
        <translation>Nombre de fuente</translation>
    </message>
    <message id="BOLDFACE">
        <source>Boldface</source>
        <translation>Negrita</translation>
    </message>
    <message id="PRINT_ALL_LINES">
        <source>Print all lines from start to end</source>
        <translation>Imprimir todas las líneas de principio a fin</translation>
    </message>
    <message id="CLOSE">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="CANCEL">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="SAVE">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="DISCARD">
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message id="YES">
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message id="NO">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="VALIDATION_ERROR">
        <source>Validation error - invalid property: &quot;%1.&quot;</source>
        <translation>Error de validación - propiedad no válida: &quot;%1.&quot;</translation>
    </message>
</context>
</TS>
