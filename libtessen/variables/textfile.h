#pragma once
// A text-file variable: a window of lines of a text file, read printout by printout.

#include "interfaces/tessenexport.h"
#include "interfaces/textfileinterface.h"
#include "variablecontent.h"

#include <QIntValidator>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

class TESSEN_EXPORT TextFile : public VariableContent, public TextFileInterface
{
public:
    class TESSEN_EXPORT StartOption
    {
    public:
        StartOption() = default;
        StartOption(StartMode mode);
        // Any text but "StartLine" gives LastPrintedLine.
        explicit StartOption(const QString& text);

        StartMode startOption() const { return m_mode; }
        QString toString() const;
        static bool isStringValid(const QString& text);

    private:
        StartMode m_mode = StartMode::LastPrintedLine;
    };

    explicit TextFile(VariableContentToObjectInterface* owner);
    ~TextFile() override;

    QList<ObjectInterface::ObjectParameters> validate() override;
    // No usable file of the name (NoTextFile), or one beyond the size limit (TooBigTextFile).
    ObjectInterface::ObjectStatus fault() override;
    // Every key is applied; false when one was missing or of the wrong type.
    bool setProperties(QJsonObject json) override;
    QJsonObject toJson() override;
    bool reportsEverySettingsChange() const override { return true; }
    bool changesOnItsOwn() const override { return false; }
    void onNextPrintout() override;
    void onPrintStop() override;
    void setState(QJsonObject state) override;
    QJsonObject getState() override;
    QString refreshContent() override;
    bool followFile() override;
    QString followedFile() override;
    QByteArray followedStamp() override;

    StartMode startOption() override;
    void setStartOption(StartMode mode) override;
    int lineStep() override;
    void setLineStep(int step) override;
    std::unique_ptr<QIntValidator> lineStepValidator() override;
    int startLine() override;
    void setStartLine(int line) override;
    std::unique_ptr<QIntValidator> startLineValidator() override;
    int lastLine() override;
    void setLastLine(int line) override;
    std::unique_ptr<QIntValidator> lastLineValidator() override;
    int numberOfLinesPerPrintout() override;
    void setNumberOfLinesPerPrintout(int lines) override;
    std::unique_ptr<QIntValidator> numberOfLinesPerPrintoutValidator() override;
    QString filename() override;
    void setFilename(QString fileName) override;
    bool printEntireFile() override;
    void setPrintEntireFile(bool entireFile) override;
    void reset() override;

    // A "txt" file of at most 1 MiB that opens for reading.
    static bool filenameValidation(const QString& path);

private:
    // The first file of that name below the owner's text-files folder; "" without owner or project.
    QString lookUp(const QString& fileName) const;
    void updateProperties();
    void readData();
    void readWindowLines();
    // Index of the start line; line numbers below 1 name the first line.
    int startIndex() const;
    // Lines from the start line to the last line, within int.
    int windowSize() const;
    // Byte offset at which the line of that index begins; 0 when the file has fewer lines or does not open.
    qint64 positionOfLine(int index);

    QString m_filePath;
    // The file as last read: its path and stamp.
    QByteArray m_fileSource;
    QString m_fileName;
    bool m_printEntireFile = false;
    int m_numberOfLinesPerPrintout = 1;
    int m_lineCount = 0;
    int m_lastLine = 1000000;
    int m_lineStep = 1;
    int m_startLine = 1;
    StartOption m_startOption;
    // Byte offsets, so that files past 2 GiB do not overflow them.
    qint64 m_readPosition = 0;
    qint64 m_startPosition = 0;
    int m_nextLine = 0;
    int m_lastReadLine = 0;
    int m_savedLine = 0;
    bool m_stateLoaded = false;
    QString m_content;
    // What reading this file reuses from one read to the next; it goes with the variable.
    QByteArray m_readingMemory;
    QString m_lineMemory;
};
