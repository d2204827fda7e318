/*
 * Connects a text-file variable engine to the property objects that QML edits. Each property reads
 * and writes through lambdas that reach the engine by way of m_textFile, and its notices are
 * passed on as the wrapper's own signals. When the engine is replaced, follow() re-points
 * m_textFile and the same lambdas serve the new engine without being bound again;
 * reloadProperties() then brings the shown values up to date.
 */
#include "textfileinterfacewrapper.h"

#include "interfaces/textfileinterface.h"
#include "interfaces/variablecontentinterface.h"

TextFileInterfaceWrapper::TextFileInterfaceWrapper(VariableContentInterface* variable)
    : VariableContentInterfaceWrapper(variable)
    // The engine classes derive from both interfaces side by side: a cross-cast.
    , m_textFile(dynamic_cast<TextFileInterface*>(variable))
{
    // The getters go through m_textFile, so it has to be set, as the initializer list does, before
    // they are bound.
    bindProperties();

    forwardNotices(m_filename);
    forwardNotices(m_startOption);
    forwardNotices(m_printEntireFile);
    forwardNotices(m_lineStep);
    forwardNotices(m_startLine);
    forwardNotices(m_lastLine);
    forwardNotices(m_numberOfLinesPerPrintout);
}

void TextFileInterfaceWrapper::bindProperties()
{
    // By reference: the wrapper may follow the object to a new engine.
    TextFileInterface* const& t = m_textFile;
    // Printing the whole range at once leaves no step and no count to choose.
    const auto linesAreChosen = [&t] { return !t->printEntireFile(); };

    // Capturing the reference t by reference binds to m_textFile itself, not to the local name, so
    // the lambdas stay usable after this method returns, for as long as the wrapper lives.
    m_filename.setGetter([&t] { return t->filename(); });
    m_filename.setSetter([&t](const QString& name) { t->setFilename(name); });

    m_startOption.setGetter([&t] { return int(t->startOption()); });
    // The integer is cast as it is, so it must be one of the library's numbers:
    // StartMode.StartLine arrives here as 1.
    m_startOption.setSetter([&t](int mode) { t->setStartOption(TextFileInterface::StartMode(mode)); });

    m_printEntireFile.setGetter([&t] { return t->printEntireFile(); });
    m_printEntireFile.setSetter([&t](bool entireFile) { t->setPrintEntireFile(entireFile); });

    m_lineStep.setGetter([&t] { return t->lineStep(); });
    m_lineStep.setSetter([&t](int step) { t->setLineStep(step); });
    m_lineStep.setValidator([&t] { return t->lineStepValidator(); });
    // With printEntireFile true the rule gives false, so the step is disabled; startLine and
    // lastLine have no such rule.
    m_lineStep.setEnabledRule(linesAreChosen);

    m_startLine.setGetter([&t] { return t->startLine(); });
    m_startLine.setSetter([&t](int line) { t->setStartLine(line); });
    m_startLine.setValidator([&t] { return t->startLineValidator(); });

    m_lastLine.setGetter([&t] { return t->lastLine(); });
    m_lastLine.setSetter([&t](int line) { t->setLastLine(line); });
    m_lastLine.setValidator([&t] { return t->lastLineValidator(); });

    m_numberOfLinesPerPrintout.setGetter([&t] { return t->numberOfLinesPerPrintout(); });
    m_numberOfLinesPerPrintout.setSetter([&t](int lines) { t->setNumberOfLinesPerPrintout(lines); });
    m_numberOfLinesPerPrintout.setValidator([&t] { return t->numberOfLinesPerPrintoutValidator(); });
    m_numberOfLinesPerPrintout.setEnabledRule(linesAreChosen);
}

bool TextFileInterfaceWrapper::follow(VariableContentInterface* variable)
{
    // On a failed cast both pointers keep their former values.
    return followAs(variable, m_textFile);
}

void TextFileInterfaceWrapper::reloadProperties()
{
    // The getters read whatever m_textFile names, so after an engine was replaced follow() has to
    // run before this.
    VariableContentInterfaceWrapper::reloadProperties();
    m_filename.reload();
    m_startOption.reload();
    m_printEntireFile.reload();
    m_lineStep.reload();
    m_startLine.reload();
    m_lastLine.reload();
    m_numberOfLinesPerPrintout.reload();
}

void TextFileInterfaceWrapper::applyValidation(const QList<ObjectInterface::ObjectParameters>& invalidParameters)
{
    // The base marks the global object link from the same list; the file name is the one property
    // marked here.
    VariableContentInterfaceWrapper::applyValidation(invalidParameters);
    m_filename.setIsValid(!invalidParameters.contains(ObjectInterface::ObjectParameters::Filename));
}
