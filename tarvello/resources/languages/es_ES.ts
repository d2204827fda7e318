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
</context>
</TS>
