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
</context>
</TS>
