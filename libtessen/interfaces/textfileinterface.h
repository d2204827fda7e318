/*
 * Exposes the settings of a text-file variable: the file, the lines to take from it, the step and
 * the place to start. Setters return nothing, so a caller learns what became of a value by reading
 * it back or from validate().
 */
#pragma once
// A text-file variable: a window of lines of a text file, read printout by printout.

#include "objectinterface.h"
#include "tessenexport.h"

#include <QIntValidator>
#include <QList>
#include <QString>

#include <memory>

class TESSEN_EXPORT TextFileInterface
{
public:
    // The numbers are written out, so reordering the names changes no value.
    enum class StartMode : int { LastPrintedLine = 0, StartLine = 1 };

    virtual StartMode startOption() = 0;
    virtual void setStartOption(StartMode mode) = 0;
    virtual int lineStep() = 0;
    virtual void setLineStep(int step) = 0;
    // The caller owns the validator. QLineEdit::setValidator takes no ownership, so keep the
    // pointer for as long as the input field uses it.
    virtual std::unique_ptr<QIntValidator> lineStepValidator() = 0;
    virtual int startLine() = 0;
    virtual void setStartLine(int line) = 0;
    virtual std::unique_ptr<QIntValidator> startLineValidator() = 0;
    virtual int lastLine() = 0;
    virtual void setLastLine(int line) = 0;
    virtual std::unique_ptr<QIntValidator> lastLineValidator() = 0;
    virtual int numberOfLinesPerPrintout() = 0;
    virtual void setNumberOfLinesPerPrintout(int lines) = 0;
    virtual std::unique_ptr<QIntValidator> numberOfLinesPerPrintoutValidator() = 0;
    virtual QString filename() = 0;
    virtual void setFilename(QString fileName) = 0;
    virtual bool printEntireFile() = 0;
    virtual void setPrintEntireFile(bool entireFile) = 0;
    virtual void reset() = 0;
    virtual QList<ObjectInterface::ObjectParameters> validate() = 0;

protected:
    ~TextFileInterface() = default;
};
