pragma Singleton
import QtQml

// The translation ids of the QML screens. Each property holds its id; show it with
// qsTrId(Translations.<property>). The "//%" line is the English text for translators;
// tarvello/resources/languages/update_catalogues.py builds the catalogue entries from it.
QtObject {
    //% "Without scalling"
    readonly property string withoutScaling: QT_TRID_NOOP("WITHOUT_SCALING")

    //% "Fit frame to content"
    readonly property string fitFrameToContent: QT_TRID_NOOP("FIT_FRAME_TO_CONTENT")

    //% "Fit content to frame"
    readonly property string fitContentToFrame: QT_TRID_NOOP("FIT_CONTENT_TO_FRAME")

    //% "About"
    readonly property string about: QT_TRID_NOOP("ABOUT")

    //% "Information"
    readonly property string information: QT_TRID_NOOP("INFORMATION")

    //% "Legal info"
    readonly property string legalInfo: QT_TRID_NOOP("LEGAL_INFO")

    //% "Software version: %1"
    readonly property string softwareVersion: QT_TRID_NOOP("SOFTWARE_VERSION")

    //% "build date: %1"
    readonly property string buildDate: QT_TRID_NOOP("BUILD_DATE")

    //% "Exit"
    readonly property string exit: QT_TRID_NOOP("EXIT")

    //% "Close project"
    readonly property string closeProject: QT_TRID_NOOP("CLOSE_PROJECT")

    //% "Save project"
    readonly property string saveProject: QT_TRID_NOOP("SAVE_PROJECT")

    //% "Save As"
    readonly property string saveAs: QT_TRID_NOOP("SAVE_AS")

    //% "Open project"
    readonly property string openProject: QT_TRID_NOOP("OPEN_PROJECT")

    //% "New project"
    readonly property string newProject: QT_TRID_NOOP("NEW_PROJECT")

    //% "New global variable"
    readonly property string newGlobalVariable: QT_TRID_NOOP("NEW_GLOBAL_VARIABLE")

    //% "Replace"
    readonly property string replace: QT_TRID_NOOP("REPLACE")

    //% "Skip"
    readonly property string skip: QT_TRID_NOOP("SKIP")

    //% "Import package"
    readonly property string importPackage: QT_TRID_NOOP("IMPORT_PACKAGE")

    //% "Settings"
    readonly property string settings: QT_TRID_NOOP("SETTINGS")

    //% "Select projects"
    readonly property string selectProjects: QT_TRID_NOOP("SELECT_PROJECTS")

    //% "Opened project"
    readonly property string openedProject: QT_TRID_NOOP("OPENED_PROJECT")

    //% "Open global variable"
    readonly property string openGlobalVariable: QT_TRID_NOOP("OPEN_GLOBAL_VARIABLE")

    //% "Undo"
    readonly property string undo: QT_TRID_NOOP("UNDO")

    //% "Redo"
    readonly property string redo: QT_TRID_NOOP("REDO")

    //% "Copy"
    readonly property string copy: QT_TRID_NOOP("COPY")

    //% "Paste"
    readonly property string paste: QT_TRID_NOOP("PASTE")

    //% "Delete"
    readonly property string deleteString: QT_TRID_NOOP("DELETE")

    //% "Zoom In"
    readonly property string zoomIn: QT_TRID_NOOP("ZOOM_IN")

    //% "Zoom Out"
    readonly property string zoomOut: QT_TRID_NOOP("ZOOM_OUT")

    //% "Reset Zoom"
    readonly property string resetZoom: QT_TRID_NOOP("RESET_ZOOM")

    //% "Printing parameters"
    readonly property string printingParameters: QT_TRID_NOOP("PRINTING_PARAMETERS")

    //% "Internal error"
    readonly property string internalError: QT_TRID_NOOP("INTERNAL_ERROR")

    //% "No data received from the communication port"
    readonly property string noDataReceived: QT_TRID_NOOP("NO_DATA_RECEIVED")

    //% "Barcode data too long"
    readonly property string barcodeDataTooLong: QT_TRID_NOOP("BARCODE_DATA_TOO_LONG")

    //% "Barcode data invalid"
    readonly property string barcodeDataInvalid: QT_TRID_NOOP("BARCODE_DATA_INVALID")

    //% "Barcode data invalid - checksum digit"
    readonly property string barcodeInvalidChecksum: QT_TRID_NOOP("BARCODE_INVALID_CHECKSUM")

    //% "Invalid barcode settings (options)"
    readonly property string invalidBarcodeSettings: QT_TRID_NOOP("INVALID_BARCODE_SETTINGS")

    //% "Damaged font"
    readonly property string damagedFont: QT_TRID_NOOP("DAMAGED_FONT")

    //% "Documentation"
    readonly property string documentation: QT_TRID_NOOP("DOCUMENTATION")

    //% "External shiftcode error (missing external shiftcode?)"
    readonly property string externalShiftcodeError: QT_TRID_NOOP("EXTERNAL_SHIFTCODE_ERROR")

    //% "External counter error (missing external counter?)"
    readonly property string externalCounterError: QT_TRID_NOOP("EXTERNAL_COUNTER_ERROR")

    //% "External calendar error (missing external calendar?)"
    readonly property string externalCalendarError: QT_TRID_NOOP("EXTERNAL_CALENDAR_ERROR")

    //% "Text file error (missing text file?)"
    readonly property string textFileError: QT_TRID_NOOP("TEXT_FILE_ERROR")

    //% "Cannot open file (missing file?)"
    readonly property string cannotOpenFile: QT_TRID_NOOP("CANNOT_OPEN_FILE")

    //% "The allowed size of the text file has been exceeded. The maximum file size is 1MB"
    readonly property string textFileSizeExceeded: QT_TRID_NOOP("TEXT_FILE_SIZE_EXCEEDED")

    //% "Missing font"
    readonly property string missingFont: QT_TRID_NOOP("MISSING_FONT")

    //% "Missing image"
    readonly property string missingImage: QT_TRID_NOOP("MISSING_IMAGE")

    //% "Image size too big"
    readonly property string imageSizeTooBig: QT_TRID_NOOP("IMAGE_SIZE_TOO_BIG")

    //% "Missing script"
    readonly property string missingScript: QT_TRID_NOOP("MISSING_SCRIPT")

    //% "Invalid script"
    readonly property string invalidScript: QT_TRID_NOOP("INVALID_SCRIPT")

    //% "Missing font file %1"
    readonly property string missingFontFile: QT_TRID_NOOP("MISSING_FONT_FILE")

    //% "Damaged font file %1"
    readonly property string damagedFontFile: QT_TRID_NOOP("DAMAGED_FONT_FILE")

    //% "Missing image file %1"
    readonly property string missingImageFile: QT_TRID_NOOP("MISSING_IMAGE_FILE")

    //% "Image file %1 is too big"
    readonly property string imageFileTooBig: QT_TRID_NOOP("IMAGE_FILE_TOO_BIG")

    //% "Missing text file %1"
    readonly property string missingTextFile: QT_TRID_NOOP("MISSING_TEXT_FILE")

    //% "Text file %1 exceeds the maximum file size of 1MB"
    readonly property string textFileTooBig: QT_TRID_NOOP("TEXT_FILE_TOO_BIG")

    //% "Cannot open text file %1"
    readonly property string cannotOpenTextFile: QT_TRID_NOOP("CANNOT_OPEN_TEXT_FILE")

    //% "Missing script file %1"
    readonly property string missingScriptFile: QT_TRID_NOOP("MISSING_SCRIPT_FILE")

    //% "Script file %1 is not a PHP script"
    readonly property string invalidScriptFile: QT_TRID_NOOP("INVALID_SCRIPT_FILE")

    //% "Missing global counter %1"
    readonly property string missingGlobalCounter: QT_TRID_NOOP("MISSING_GLOBAL_COUNTER")

    //% "Missing global calendar %1"
    readonly property string missingGlobalCalendar: QT_TRID_NOOP("MISSING_GLOBAL_CALENDAR")

    //% "Missing global shift code %1"
    readonly property string missingGlobalShiftCode: QT_TRID_NOOP("MISSING_GLOBAL_SHIFT_CODE")

    //% "Script runtime error. The script file does not exist or has errors."
    readonly property string scriptRuntimeError: QT_TRID_NOOP("SCRIPT_RUNTIME_ERROR")

    //% "Data corruption"
    readonly property string dataCorruption: QT_TRID_NOOP("DATA_CORRUPTION")

    //% "Object with invalid parameters"
    readonly property string objectInvalidParameters: QT_TRID_NOOP("OBJECT_INVALID_PARAMETERS")

    //% "OK"
    readonly property string ok: QT_TRID_NOOP("OK")

    //% "Object outside printing area"
    readonly property string objectOutsidePrintArea: QT_TRID_NOOP("OBJECT_OUTSIDE_PRINT_AREA")

    //% "Object text data too long (text cropped)"
    readonly property string objectTextTooLong: QT_TRID_NOOP("OBJECT_TEXT_TOO_LONG")

    //% "Object data empty - no content"
    readonly property string objectDataEmpty: QT_TRID_NOOP("OBJECT_DATA_EMPTY")

    //% "Font %2 has no glyphs for: %1"
    readonly property string missingGlyphs: QT_TRID_NOOP("MISSING_GLYPHS")

    //% "January"
    readonly property string january: QT_TRID_NOOP("JANUARY")

    //% "February"
    readonly property string february: QT_TRID_NOOP("FEBRUARY")

    //% "March"
    readonly property string march: QT_TRID_NOOP("MARCH")

    //% "April"
    readonly property string april: QT_TRID_NOOP("APRIL")

    //% "May"
    readonly property string may: QT_TRID_NOOP("MAY")

    //% "June"
    readonly property string june: QT_TRID_NOOP("JUNE")

    //% "July"
    readonly property string july: QT_TRID_NOOP("JULY")

    //% "August"
    readonly property string august: QT_TRID_NOOP("AUGUST")

    //% "September"
    readonly property string september: QT_TRID_NOOP("SEPTEMBER")

    //% "October"
    readonly property string october: QT_TRID_NOOP("OCTOBER")

    //% "November"
    readonly property string november: QT_TRID_NOOP("NOVEMBER")

    //% "December"
    readonly property string december: QT_TRID_NOOP("DECEMBER")

    //% "Calendar"
    readonly property string calendar: QT_TRID_NOOP("CALENDAR")

    //% "Global variable"
    readonly property string globalVariable: QT_TRID_NOOP("GLOBAL_VARIABLE")

    //% "Calendar preview"
    readonly property string calendarPreview: QT_TRID_NOOP("CALENDAR_PREVIEW")

    //% "Date format"
    readonly property string dateFormat: QT_TRID_NOOP("DATE_FORMAT")

    //% "Date separator"
    readonly property string dateSeparator: QT_TRID_NOOP("DATE_SEPARATOR")

    //% "Date offset"
    readonly property string dateOffset: QT_TRID_NOOP("DATE_OFFSET")

    //% "Time offset"
    readonly property string timeOffset: QT_TRID_NOOP("TIME_OFFSET")

    //% "[hours]"
    readonly property string hours: QT_TRID_NOOP("HOURS")

    //% "[days]"
    readonly property string days: QT_TRID_NOOP("DAYS")

    //% "[months]"
    readonly property string months: QT_TRID_NOOP("MONTHS")

    //% "[years]"
    readonly property string years: QT_TRID_NOOP("YEARS")

    //% "Date change frequency"
    readonly property string dateChangeFrequency: QT_TRID_NOOP("DATE_CHANGE_FREQUENCY")

    //% "Change date"
    readonly property string changeDate: QT_TRID_NOOP("CHANGE_DATE")

    //% "Date rounding"
    readonly property string dateRounding: QT_TRID_NOOP("DATE_ROUNDING")

    //% "1D/2D code"
    readonly property string code1D2D: QT_TRID_NOOP("CODE_1D_2D")

    //% "Code type"
    readonly property string codeType: QT_TRID_NOOP("CODE_TYPE")

    //% "Code height"
    readonly property string codeHeight: QT_TRID_NOOP("CODE_HEIGHT")

    //% "Border type"
    readonly property string borderType: QT_TRID_NOOP("BORDER_TYPE")

    //% "Border size"
    readonly property string borderSize: QT_TRID_NOOP("BORDER_SIZE")

    //% "Scale"
    readonly property string scale: QT_TRID_NOOP("SCALE")

    //% "Invert"
    readonly property string invert: QT_TRID_NOOP("INVERT")

    //% "Communication ports"
    readonly property string communicationPorts: QT_TRID_NOOP("COMMUNICATION_PORTS")

    //% "Communication type"
    readonly property string communicationType: QT_TRID_NOOP("COMMUNICATION_TYPE")

    //% "Port number"
    readonly property string portNumber: QT_TRID_NOOP("PORT_NUMBER")

    //% "Sample content"
    readonly property string sampleContent: QT_TRID_NOOP("SAMPLE_CONTENT")

    //% "Data buffering"
    readonly property string dataBuffering: QT_TRID_NOOP("DATA_BUFFERING")

    //% "Buffer size"
    readonly property string bufferSize: QT_TRID_NOOP("BUFFER_SIZE")

    //% "No data action"
    readonly property string noDataAction: QT_TRID_NOOP("NO_DATA_ACTION")

    //% "Ready to print after"
    readonly property string readyToPrintAfter: QT_TRID_NOOP("READY_TO_PRINT_AFTER")

    //% "[characters]"
    readonly property string characters: QT_TRID_NOOP("CHARACTERS")

    //% "The amount of expected data"
    readonly property string expectedDataAmount: QT_TRID_NOOP("EXPECTED_DATA_AMOUNT")

    //% "Received data processing script"
    readonly property string receivedDataScript: QT_TRID_NOOP("RECEIVED_DATA_SCRIPT")

    //% "Prefix"
    readonly property string prefix: QT_TRID_NOOP("PREFIX")

    //% "Suffix"
    readonly property string suffix: QT_TRID_NOOP("SUFFIX")

    //% "Callbacks"
    readonly property string callbacks: QT_TRID_NOOP("CALLBACKS")

    //% "Operation Mode"
    readonly property string mode: QT_TRID_NOOP("MODE")

    //% "Data"
    readonly property string data: QT_TRID_NOOP("DATA")

    //% "[string]"
    readonly property string stringBrackets: QT_TRID_NOOP("STRING_BRACKETS")

    //% "[hex values]"
    readonly property string hexValues: QT_TRID_NOOP("HEX_VALUES")

    //% "On print start"
    readonly property string onPrintStart: QT_TRID_NOOP("ON_PRINT_START")

    //% "On print stop"
    readonly property string onPrintStop: QT_TRID_NOOP("ON_PRINT_STOP")

    //% "On data receive"
    readonly property string onDataReceive: QT_TRID_NOOP("ON_DATA_RECEIVE")

    //% "On data ready to print"
    readonly property string onDataReadyToPrint: QT_TRID_NOOP("ON_DATA_READY_TO_PRINT")

    //% "On printout trigger"
    readonly property string onPrintoutTrigger: QT_TRID_NOOP("ON_PRINTOUT_TRIGGER")

    //% "On printout finish"
    readonly property string onPrintoutFinish: QT_TRID_NOOP("ON_PRINTOUT_FINISH")

    //% "On buffer overflow"
    readonly property string onBufferOverflow: QT_TRID_NOOP("ON_BUFFER_OVERFLOW")

    //% "On project close"
    readonly property string onProjectClose: QT_TRID_NOOP("ON_PROJECT_CLOSE")

    //% "Contact"
    readonly property string contact: QT_TRID_NOOP("CONTACT")

    //% "Service"
    readonly property string service: QT_TRID_NOOP("SERVICE")

    //% "File"
    readonly property string fileLabel: QT_TRID_NOOP("FILE_LABEL")

    //% "Export"
    readonly property string exportLabel: QT_TRID_NOOP("EXPORT")

    //% "Edit"
    readonly property string edit: QT_TRID_NOOP("EDIT")

    //% "View"
    readonly property string view: QT_TRID_NOOP("VIEW")

    //% "Help"
    readonly property string help: QT_TRID_NOOP("HELP")

    //% "Latest projects"
    readonly property string latestProjects: QT_TRID_NOOP("LATEST_PROJECTS")

    //% "Content"
    readonly property string content: QT_TRID_NOOP("CONTENT")

    //% "Object content"
    readonly property string objectContent: QT_TRID_NOOP("OBJECT_CONTENT")

    //% "Counter"
    readonly property string counter: QT_TRID_NOOP("COUNTER")

    //% "Number of counter sections"
    readonly property string counterSections: QT_TRID_NOOP("COUNTER_SECTIONS")

    //% "Invert section order"
    readonly property string invertSectionOrder: QT_TRID_NOOP("INVERT_SECTION_ORDER")

    //% "Without"
    readonly property string without: QT_TRID_NOOP("WITHOUT")

    //% "Space"
    readonly property string space: QT_TRID_NOOP("SPACE")

    //% "Last value"
    readonly property string lastValue: QT_TRID_NOOP("LAST_VALUE")

    //% "Start value"
    readonly property string startValue: QT_TRID_NOOP("START_VALUE")

    //% "Min"
    readonly property string min: QT_TRID_NOOP("MIN")

    //% "Max"
    readonly property string max: QT_TRID_NOOP("MAX")

    //% "Up"
    readonly property string up: QT_TRID_NOOP("UP")

    //% "Down"
    readonly property string down: QT_TRID_NOOP("DOWN")

    //% "Choose section"
    readonly property string chooseSection: QT_TRID_NOOP("CHOOSE_SECTION")

    //% "Section"
    readonly property string section: QT_TRID_NOOP("SECTION")

    //% "Minimum value"
    readonly property string minimumValue: QT_TRID_NOOP("MINIMUM_VALUE")

    //% "Maximum value"
    readonly property string maximumValue: QT_TRID_NOOP("MAXIMUM_VALUE")

    //% "Start mode"
    readonly property string startMode: QT_TRID_NOOP("START_MODE")

    //% "Counting direction"
    readonly property string countingDirection: QT_TRID_NOOP("COUNTING_DIRECTION")

    //% "Step"
    readonly property string step: QT_TRID_NOOP("STEP")

    //% "Fill character"
    readonly property string fillCharacter: QT_TRID_NOOP("FILL_CHARACTER")

    //% "Visible"
    readonly property string visible: QT_TRID_NOOP("VISIBLE")

    //% "Question"
    readonly property string question: QT_TRID_NOOP("QUESTION")

    //% "Warning"
    readonly property string warning: QT_TRID_NOOP("WARNING")

    //% "Error"
    readonly property string error: QT_TRID_NOOP("ERROR")

    //% "Minimum value: %1. Maximum value: %2."
    readonly property string minMaxValueMsg: QT_TRID_NOOP("MIN_MAX_VALUE_MSG")

    //% "A time from 00:00 to 23:59, as hours and minutes."
    readonly property string timeOfDayMsg: QT_TRID_NOOP("TIME_OF_DAY_MSG")

    //% "Another entry starts at %1."
    readonly property string startTimeTakenMsg: QT_TRID_NOOP("START_TIME_TAKEN_MSG")

    //% "A name cannot hold %1."
    readonly property string nameCharactersMsg: QT_TRID_NOOP("NAME_CHARACTERS_MSG")

    //% "This kind of code cannot hold %1."
    readonly property string codeCharactersMsg: QT_TRID_NOOP("CODE_CHARACTERS_MSG")

    //% "This name is taken."
    readonly property string nameTakenMsg: QT_TRID_NOOP("NAME_TAKEN_MSG")

    //% "At most %1 characters."
    readonly property string maximumLengthMsg: QT_TRID_NOOP("MAXIMUM_LENGTH_MSG")

    //% "At least %1 characters."
    readonly property string minimumLengthMsg: QT_TRID_NOOP("MINIMUM_LENGTH_MSG")

    //% "\"%1\" changed on disk after this program opened or last saved it, perhaps in another copy of the program. Save anyway, replacing those changes, or reload it from disk, dropping the changes made here?"
    readonly property string fileChangedOnDiskMsg: QT_TRID_NOOP("FILE_CHANGED_ON_DISK_MSG")

    //% "Save anyway"
    readonly property string saveAnyway: QT_TRID_NOOP("SAVE_ANYWAY")

    //% "Reload from disk"
    readonly property string reloadFromDisk: QT_TRID_NOOP("RELOAD_FROM_DISK")

    //% "Reload"
    readonly property string reload: QT_TRID_NOOP("RELOAD")

    //% "Keep this version"
    readonly property string keepThisVersion: QT_TRID_NOOP("KEEP_THIS_VERSION")

    //% "(changed by another program)"
    readonly property string changedElsewhereMark: QT_TRID_NOOP("CHANGED_ELSEWHERE_MARK")

    //% "Date/Time"
    readonly property string dateTime: QT_TRID_NOOP("DATE_TIME")

    //% "Calendar type"
    readonly property string calendarType: QT_TRID_NOOP("CALENDAR_TYPE")

    //% "Language"
    readonly property string language: QT_TRID_NOOP("LANGUAGE")

    //% "Country or region"
    readonly property string countryRegion: QT_TRID_NOOP("COUNTRY_REGION")

    //% "Date formatting"
    readonly property string dateFormatting: QT_TRID_NOOP("DATE_FORMATTING")

    //% "Metric system"
    readonly property string metricSystem: QT_TRID_NOOP("METRIC_SYSTEM")

    //% "Workspace"
    readonly property string workspace: QT_TRID_NOOP("WORKSPACE")

    //% "Time formatting"
    readonly property string timeFormatting: QT_TRID_NOOP("TIME_FORMATTING")

    //% "Time format"
    readonly property string timeFormat: QT_TRID_NOOP("TIME_FORMAT")

    //% "Time separator"
    readonly property string timeSeparator: QT_TRID_NOOP("TIME_SEPARATOR")

    //% "Create zip package"
    readonly property string createZipPackage: QT_TRID_NOOP("CREATE_ZIP_PACKAGE")

    //% "Selects projects which will be exported:"
    readonly property string selectProjectsToExport: QT_TRID_NOOP("SELECT_PROJECTS_TO_EXPORT")

    //% "Package destination:"
    readonly property string packageDestination: QT_TRID_NOOP("PACKAGE_DESTINATION")

    //% "Open"
    readonly property string open: QT_TRID_NOOP("OPEN")

    //% "Local files"
    readonly property string localFiles: QT_TRID_NOOP("LOCAL_FILES")

    //% "Import file"
    readonly property string importFile: QT_TRID_NOOP("IMPORT_FILE")

    //% "General"
    readonly property string general: QT_TRID_NOOP("GENERAL")

    //% "Object name"
    readonly property string objectName: QT_TRID_NOOP("OBJECT_NAME")

    //% "Pre-print processing script"
    readonly property string prePrintScript: QT_TRID_NOOP("PRE_PRINT_SCRIPT")

    //% "Editable by operator"
    readonly property string editableByOperator: QT_TRID_NOOP("EDITABLE_BY_OPERATOR")

    //% "Transparency"
    readonly property string transparency: QT_TRID_NOOP("TRANSPARENCY")

    //% "Inverted"
    readonly property string inverted: QT_TRID_NOOP("INVERTED")

    //% "Edit before printing"
    readonly property string editBeforePrinting: QT_TRID_NOOP("EDIT_BEFORE_PRINTING")

    //% "Geometry"
    readonly property string geometry: QT_TRID_NOOP("GEOMETRY")

    //% "Autosize"
    readonly property string autoAdjustment: QT_TRID_NOOP("AUTO_ADJUSTMENT")

    //% "Width"
    readonly property string width: QT_TRID_NOOP("WIDTH")

    //% "Height"
    readonly property string height: QT_TRID_NOOP("HEIGHT")

    //% "Rotation angle"
    readonly property string rotationAngle: QT_TRID_NOOP("ROTATION_ANGLE")

    //% "Section %1"
    readonly property string sectionNumber: QT_TRID_NOOP("SECTION_NUMBER")

    //% "Shift code"
    readonly property string shiftCode: QT_TRID_NOOP("SHIFT_CODE")

    //% "Entry properties"
    readonly property string entryProperties: QT_TRID_NOOP("ENTRY_PROPERTIES")

    //% "Image"
    readonly property string image: QT_TRID_NOOP("IMAGE")

    //% "Line"
    readonly property string line: QT_TRID_NOOP("LINE")

    //% "Rectangle"
    readonly property string rectangle: QT_TRID_NOOP("RECTANGLE")

    //% "Ellipse"
    readonly property string ellipse: QT_TRID_NOOP("ELLIPSE")

    //% "File name"
    readonly property string fileName: QT_TRID_NOOP("FILE_NAME")

    //% "Import zip package"
    readonly property string importZipPackage: QT_TRID_NOOP("IMPORT_ZIP_PACKAGE")

    //% "Import"
    readonly property string importLabel: QT_TRID_NOOP("IMPORT")

    //% "Importing the package into the library…"
    readonly property string importingPackage: QT_TRID_NOOP("IMPORTING_PACKAGE")

    //% "Mending library %1…"
    readonly property string mendingLibrary: QT_TRID_NOOP("MENDING_LIBRARY")

    //% "Select source zip archive:"
    readonly property string selectSourceZip: QT_TRID_NOOP("SELECT_SOURCE_ZIP")

    //% "Select the destination folder for the extracted files:"
    readonly property string selectDestFolder: QT_TRID_NOOP("SELECT_DEST_FOLDER")

    //% "Text objects"
    readonly property string textObjects: QT_TRID_NOOP("TEXT_OBJECTS")

    //% "1D/2D Codes"
    readonly property string codes1D2D: QT_TRID_NOOP("CODES_1D_2D")

    //% "Graphic objects"
    readonly property string graphics: QT_TRID_NOOP("GRAPHICS")

    //% "Do you want to save the changes you made to the global variable?"
    readonly property string saveVariableChangesConfirm: QT_TRID_NOOP("SAVE_VARIABLE_CHANGES_CONFIRM")

    //% "Issues (%1)"
    readonly property string issues: QT_TRID_NOOP("ISSUES")

    //% "Welcome"
    readonly property string welcome: QT_TRID_NOOP("WELCOME")

    //% "Editor"
    readonly property string editor: QT_TRID_NOOP("EDITOR")

    //% "Create new library"
    readonly property string createNewLibrary: QT_TRID_NOOP("CREATE_NEW_LIBRARY")

    //% "Create"
    readonly property string create: QT_TRID_NOOP("CREATE")

    //% "Name"
    readonly property string name: QT_TRID_NOOP("NAME")

    //% "Library"
    readonly property string library: QT_TRID_NOOP("LIBRARY")

    //% "Projects"
    readonly property string projects: QT_TRID_NOOP("PROJECTS")

    //% "Fonts"
    readonly property string fonts: QT_TRID_NOOP("FONTS")

    //% "Images"
    readonly property string images: QT_TRID_NOOP("IMAGES")

    //% "Scripts"
    readonly property string scripts: QT_TRID_NOOP("SCRIPTS")

    //% "Text files"
    readonly property string textFiles: QT_TRID_NOOP("TEXT_FILES")

    //% "Static text"
    readonly property string staticText: QT_TRID_NOOP("STATIC_TEXT")

    //% "Global variables"
    readonly property string globalVariables: QT_TRID_NOOP("GLOBAL_VARIABLES")

    //% "Resources"
    readonly property string resources: QT_TRID_NOOP("RESOURCES")

    //% "Modified"
    readonly property string modified: QT_TRID_NOOP("MODIFIED")

    //% "Select a destination for the variable:"
    readonly property string selectVariableDestination: QT_TRID_NOOP("SELECT_VARIABLE_DESTINATION")

    //% "Variable name"
    readonly property string variableName: QT_TRID_NOOP("VARIABLE_NAME")

    //% "Variable type"
    readonly property string variableType: QT_TRID_NOOP("VARIABLE_TYPE")

    //% "Select a destination for the project:"
    readonly property string selectProjectDestination: QT_TRID_NOOP("SELECT_PROJECT_DESTINATION")

    //% "Printer type"
    readonly property string printerType: QT_TRID_NOOP("PRINTER_TYPE")

    //% "Length"
    readonly property string length: QT_TRID_NOOP("LENGTH")

    //% "Warnings/Errors"
    readonly property string warningsErrors: QT_TRID_NOOP("WARNINGS_ERRORS")

    //% "None"
    readonly property string none: QT_TRID_NOOP("NONE")

    //% "Left and right"
    readonly property string leftRight: QT_TRID_NOOP("LEFT_RIGHT")

    //% "Top and bottom"
    readonly property string topBottom: QT_TRID_NOOP("TOP_BOTTOM")

    //% "Box"
    readonly property string box: QT_TRID_NOOP("BOX")

    //% "Day"
    readonly property string day: QT_TRID_NOOP("DAY")

    //% "Week"
    readonly property string week: QT_TRID_NOOP("WEEK")

    //% "Month"
    readonly property string month: QT_TRID_NOOP("MONTH")

    //% "Year"
    readonly property string year: QT_TRID_NOOP("YEAR")

    //% "Monday"
    readonly property string monday: QT_TRID_NOOP("MONDAY")

    //% "Tuesday"
    readonly property string tuesday: QT_TRID_NOOP("TUESDAY")

    //% "Wednesday"
    readonly property string wednesday: QT_TRID_NOOP("WEDNESDAY")

    //% "Thursday"
    readonly property string thursday: QT_TRID_NOOP("THURSDAY")

    //% "Friday"
    readonly property string friday: QT_TRID_NOOP("FRIDAY")

    //% "Saturday"
    readonly property string saturday: QT_TRID_NOOP("SATURDAY")

    //% "Sunday"
    readonly property string sunday: QT_TRID_NOOP("SUNDAY")

    //% "To previous"
    readonly property string toPrevious: QT_TRID_NOOP("TO_PREVIOUS")

    //% "To closest"
    readonly property string toClosest: QT_TRID_NOOP("TO_CLOSEST")

    //% "To next"
    readonly property string toNext: QT_TRID_NOOP("TO_NEXT")

    //% "or last day"
    readonly property string orLastDay: QT_TRID_NOOP("OR_LAST_DAY")

    //% "Skip printout"
    readonly property string skipPrintout: QT_TRID_NOOP("SKIP_PRINTOUT")

    //% "Print a blank field"
    readonly property string printBlankField: QT_TRID_NOOP("PRINT_BLANK_FIELD")

    //% "Print last message"
    readonly property string printLastMessage: QT_TRID_NOOP("PRINT_LAST_MESSAGE")

    //% "Normal"
    readonly property string normal: QT_TRID_NOOP("NORMAL")

    //% "Hex"
    readonly property string hex: QT_TRID_NOOP("HEX")

    //% "Wait for packet"
    readonly property string waitForPacket: QT_TRID_NOOP("WAIT_FOR_PACKET")

    //% "Wait for data Length"
    readonly property string waitForDataLength: QT_TRID_NOOP("WAIT_FOR_DATA_LENGTH")

    //% "Wait for end character"
    readonly property string waitForEndCharacter: QT_TRID_NOOP("WAIT_FOR_END_CHARACTER")

    //% "Wait for end character [Hex]"
    readonly property string waitForEndCharacterHex: QT_TRID_NOOP("WAIT_FOR_END_CHARACTER_HEX")

    //% "Off"
    readonly property string off: QT_TRID_NOOP("OFF")

    //% "String"
    readonly property string stringType: QT_TRID_NOOP("STRING")

    //% "Echo - resend received"
    readonly property string echoResend: QT_TRID_NOOP("ECHO_RESEND")

    //% "Gregorian"
    readonly property string gregorian: QT_TRID_NOOP("GREGORIAN")

    //% "Julian"
    readonly property string julian: QT_TRID_NOOP("JULIAN")

    //% "Hijri"
    readonly property string hijri: QT_TRID_NOOP("HIJRI")

    //% "Date and time"
    readonly property string dateAndTime: QT_TRID_NOOP("DATE_AND_TIME")

    //% "Time and date"
    readonly property string timeAndDate: QT_TRID_NOOP("TIME_AND_DATE")

    //% "Time"
    readonly property string timeLabel: QT_TRID_NOOP("TIME_LABEL")

    //% "Date"
    readonly property string dateLabel: QT_TRID_NOOP("DATE_LABEL")

    //% "User defined"
    readonly property string userDefined: QT_TRID_NOOP("USER_DEFINED")

    //% "By language (default format)"
    readonly property string byLanguageDefault: QT_TRID_NOOP("BY_LANGUAGE_DEFAULT")

    //% "By language (short format)"
    readonly property string byLanguageShort: QT_TRID_NOOP("BY_LANGUAGE_SHORT")

    //% "By language (long format)"
    readonly property string byLanguageLong: QT_TRID_NOOP("BY_LANGUAGE_LONG")

    //% "User selected format"
    readonly property string userSelectedFormat: QT_TRID_NOOP("USER_SELECTED_FORMAT")

    //% "Font file"
    readonly property string fontFile: QT_TRID_NOOP("FONT_FILE")

    //% "Font size"
    readonly property string fontSize: QT_TRID_NOOP("FONT_SIZE")

    //% "Line spacing"
    readonly property string lineSpacing: QT_TRID_NOOP("LINE_SPACING")

    //% "Letter spacing"
    readonly property string letterSpacing: QT_TRID_NOOP("LETTER_SPACING")

    //% "Row multiplicity"
    readonly property string rowMultiplicity: QT_TRID_NOOP("ROW_MULTIPLICITY")

    //% "Line width"
    readonly property string lineWidth: QT_TRID_NOOP("LINE_WIDTH")

    //% "Font stretch"
    readonly property string fontStretch: QT_TRID_NOOP("FONT_STRETCH")

    //% "locale"
    readonly property string locale: QT_TRID_NOOP("LOCALE")

    //% "Formatting string"
    readonly property string formattingString: QT_TRID_NOOP("FORMATTING_STRING")

    //% "script"
    readonly property string script: QT_TRID_NOOP("SCRIPT")

    //% "End line"
    readonly property string endLine: QT_TRID_NOOP("END_LINE")

    //% "Start line"
    readonly property string startLine: QT_TRID_NOOP("START_LINE")

    //% "Number of lines per printout"
    readonly property string linesPerPrintout: QT_TRID_NOOP("LINES_PER_PRINTOUT")

    //% "The character / string that terminates the data"
    readonly property string dataTerminatorString: QT_TRID_NOOP("DATA_TERMINATOR_STRING")

    //% "Character hex code that terminates the data"
    readonly property string terminatorHexCode: QT_TRID_NOOP("TERMINATOR_HEX_CODE")

    //% "Validation error - data corruption"
    readonly property string dataCorruptionError: QT_TRID_NOOP("DATA_CORRUPTION_ERROR")

    //% "Browse"
    readonly property string browse: QT_TRID_NOOP("BROWSE")

    //% "Objects list"
    readonly property string objectsList: QT_TRID_NOOP("OBJECTS_LIST")

    //% "Parameters"
    readonly property string parameters: QT_TRID_NOOP("PARAMETERS")

    //% "Ink droplet size"
    readonly property string dotSize: QT_TRID_NOOP("DOT_SIZE")

    //% "Print distance"
    readonly property string printDistance: QT_TRID_NOOP("PRINT_DISTANCE")

    //% "Text repetitions"
    readonly property string textRepetitions: QT_TRID_NOOP("TEXT_REPETITIONS")

    //% "Repetition distance"
    readonly property string distanceRepetitions: QT_TRID_NOOP("DISTANCE_REPETITIONS")

    //% "Mirror vertically"
    readonly property string upsideDownPrint: QT_TRID_NOOP("UPSIDE_DOWN_PRINT")

    //% "Mirror print"
    readonly property string reversePrint: QT_TRID_NOOP("REVERSE_PRINT")

    //% "Select an object in the project editing area or from the object list to view its properties."
    readonly property string selectObjectPrompt: QT_TRID_NOOP("SELECT_OBJECT_PROMPT")

    //% "Multiple objects selected."
    readonly property string multipleObjectsSelected: QT_TRID_NOOP("MULTIPLE_OBJECTS_SELECTED")

    //% "Common"
    readonly property string common: QT_TRID_NOOP("COMMON")

    //% "Style"
    readonly property string style: QT_TRID_NOOP("STYLE")

    //% "Shape"
    readonly property string shape: QT_TRID_NOOP("SHAPE")

    //% "Sections"
    readonly property string sections: QT_TRID_NOOP("SECTIONS")

    //% "Communications port"
    readonly property string communicationPort: QT_TRID_NOOP("COMMUNICATION_PORT")

    //% "Text file"
    readonly property string textFile: QT_TRID_NOOP("TEXT_FILE")

    //% "Filling"
    readonly property string filled: QT_TRID_NOOP("FILLED")

    //% "Start"
    readonly property string start: QT_TRID_NOOP("START")

    //% "End"
    readonly property string end: QT_TRID_NOOP("END")

    //% "Start time [HH:MM]"
    readonly property string startTimeHHMM: QT_TRID_NOOP("START_TIME_HHMM")

    //% "Font name"
    readonly property string fontName: QT_TRID_NOOP("FONT_NAME")

    //% "Boldface"
    readonly property string boldface: QT_TRID_NOOP("BOLDFACE")

    //% "Print all lines from start to end"
    readonly property string printAllLines: QT_TRID_NOOP("PRINT_ALL_LINES")

    //% "Close"
    readonly property string close: QT_TRID_NOOP("CLOSE")

    //% "Cancel"
    readonly property string cancel: QT_TRID_NOOP("CANCEL")

    //% "Save"
    readonly property string save: QT_TRID_NOOP("SAVE")

    //% "Discard"
    readonly property string discard: QT_TRID_NOOP("DISCARD")

    //% "Yes"
    readonly property string yes: QT_TRID_NOOP("YES")

    //% "No"
    readonly property string no: QT_TRID_NOOP("NO")

    //% "Validation error - invalid property: \"%1.\""
    readonly property string validationError: QT_TRID_NOOP("VALIDATION_ERROR")
}
