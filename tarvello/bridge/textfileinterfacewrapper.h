// A text-file variable of the open project as the text-file page edits it.
#pragma once

#include "boolobjectproperty.h"
#include "fileobjectproperty.h"
#include "intobjectproperty.h"
#include "variablecontentinterfacewrapper.h"

#include <QtQml/qqmlregistration.h>

class TextFileInterface;

class TextFileInterfaceWrapper : public VariableContentInterfaceWrapper
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // QML names the enumerators with their enumeration, as TextFileInterfaceWrapper.StartMode.StartLine.
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")
    Q_PROPERTY(IntObjectProperty* lineStep READ lineStep CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* startLine READ startLine CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* lastLine READ lastLine CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* numberOfLinesPerPrintout READ numberOfLinesPerPrintout CONSTANT FINAL)
    Q_PROPERTY(FileObjectProperty* filename READ filename CONSTANT FINAL)
    Q_PROPERTY(BoolObjectProperty* printEntireFile READ printEntireFile CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* startOption READ startOption CONSTANT FINAL)

public:
    // The library's numbers; startOption carries them as plain integers.
    enum class StartMode { LastPrintedLine = 0, StartLine = 1 };
    Q_ENUM(StartMode)

    // The engine must be a text file; it is not owned and must outlive the wrapper.
    explicit TextFileInterfaceWrapper(VariableContentInterface* variable);
    ~TextFileInterfaceWrapper() override = default;

    IntObjectProperty* lineStep() { return &m_lineStep; }
    IntObjectProperty* startLine() { return &m_startLine; }
    IntObjectProperty* lastLine() { return &m_lastLine; }
    IntObjectProperty* numberOfLinesPerPrintout() { return &m_numberOfLinesPerPrintout; }
    FileObjectProperty* filename() { return &m_filename; }
    BoolObjectProperty* printEntireFile() { return &m_printEntireFile; }
    IntObjectProperty* startOption() { return &m_startOption; }

    void reloadProperties() override;
    bool follow(VariableContentInterface* variable) override;
    void applyValidation(const QList<ObjectInterface::ObjectParameters>& invalidParameters) override;

private:
    void bindProperties();

    FileObjectProperty m_filename;
    BoolObjectProperty m_printEntireFile;
    IntObjectProperty m_lineStep;
    IntObjectProperty m_startLine;
    IntObjectProperty m_lastLine;
    IntObjectProperty m_numberOfLinesPerPrintout;
    IntObjectProperty m_startOption;
    TextFileInterface* m_textFile;
};
