#include "textfile.h"

#include "interfaces/enumtexts.h"
#include "interfaces/isacceptable.h"
#include "interfaces/isint.h"
#include "interfaces/limitations.h"
#include "interfaces/objecttoprojectinterface.h"
#include "interfaces/variablecontenttoobjectinterface.h"
#include "project/filelookup.h"
#include "project/projectmanager.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QJsonValue>
#include <QLocale>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringList>
#include <QValidator>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

namespace {

using Status = ObjectInterface::ObjectStatus;
using Mode = TextFileInterface::StartMode;

constexpr EnumTextTable<Mode, 2> modeTexts{{
    {Mode::LastPrintedLine, QLatin1String("LastPrintedLine")},
    {Mode::StartLine, QLatin1String("StartLine")},
}};

const QString filenameKey = QStringLiteral("Filename");
const QString linesPerPrintoutKey = QStringLiteral("NumberOfLinesPerPrintout");
const QString lastLineKey = QStringLiteral("LastLine");
const QString lineStepKey = QStringLiteral("LineStep");
const QString startLineKey = QStringLiteral("StartLine");
const QString startModeKey = QStringLiteral("StartMode");
const QString entireFileKey = QStringLiteral("PrintFromStartToLast");
const QString lastReadLineKey = QStringLiteral("LastReadLine");

// Only regular files are opened: a FIFO would wait for a writer for ever and a device never ends.
bool openRegularFile(QFile& file, QIODevice::OpenMode mode = QIODevice::ReadOnly)
{
    return !file.fileName().isEmpty() && QFileInfo(file.fileName()).isFile() && file.open(mode);
}

int clampToInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Reads a file line by line from byte offsets, in UTF-8 or in the Unicode encoding its byte-order mark names.
// Line ends are found on whole code units, so that UTF-16 and UTF-32 files split where their line feeds are.
// Only the first maximumTextFileSize bytes are read: a larger file costs no more than one of that size.
class LineReader
{
public:
    enum class Read { End, Line, LastLine };

    // The file must be open for reading, in binary mode: text mode would drop bytes and move the offsets.
    // The reader reads into the given memory and hands it back at its end, so that the next reader of
    // the same file does not ask the allocator for it anew.
    LineReader(QFile& file, QByteArray& memory)
        : m_file(file)
        , m_memory(memory)
    {
        m_buffer.swap(m_memory);
        const std::optional<QStringConverter::Encoding> encoding = QStringConverter::encodingForData(file.peek(4));
        m_encoding = encoding.value_or(QStringConverter::Utf8);
        switch (m_encoding) {
        case QStringConverter::Utf16LE:
        case QStringConverter::Utf16BE:
            m_unit = 2;
            break;
        case QStringConverter::Utf32LE:
        case QStringConverter::Utf32BE:
            m_unit = 4;
            break;
        default:
            m_unit = 1;
            break;
        }
        if (encoding)
            m_bomLength = m_unit == 1 ? 3 : m_unit;
        m_lineFeed = codeUnit('\n');
        m_carriageReturn = codeUnit('\r');
        seek(0);
    }

    ~LineReader()
    {
        m_buffer.resize(0);
        m_buffer.swap(m_memory);
    }
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // An offset inside the byte-order mark means the first line.
    void seek(qint64 position)
    {
        position = std::max<qint64>(position, m_bomLength);
        m_buffer.resize(0);
        m_offset = 0;
        m_bufferPosition = position;
        m_ended = !m_file.seek(position);
    }

    qint64 position() const { return m_bufferPosition + m_offset; }

    bool atEnd() { return m_offset >= m_buffer.size() && !fill(); }

    // The next line without its line end; a null line skips it without decoding or keeping it.
    Read readLine(QString* line)
    {
        if (atEnd())
            return Read::End;
        qsizetype searched = m_offset;
        for (;;) {
            const qsizetype found = findLineFeed(searched);
            if (found >= 0) {
                if (line)
                    decode(QByteArrayView(m_buffer).sliced(m_offset, found - m_offset), *line);
                m_offset = found + m_unit;
                return Read::Line;
            }
            searched = m_offset + (m_buffer.size() - m_offset) / m_unit * m_unit;
            // A skipped line keeps no bytes, however long it is.
            if (!line)
                m_offset = searched;
            const qsizetype searchedAhead = searched - m_offset;
            if (!fill()) {
                if (line)
                    decode(QByteArrayView(m_buffer).sliced(m_offset), *line);
                m_offset = m_buffer.size();
                return Read::LastLine;
            }
            searched = m_offset + searchedAhead;
        }
    }

    qint64 countLineFeeds()
    {
        qint64 count = 0;
        for (;;) {
            const Read read = readLine(nullptr);
            if (read == Read::End)
                return count;
            if (read == Read::Line)
                ++count;
        }
    }

private:
    static constexpr qsizetype chunkSize = 64 * 1024;

    QByteArray codeUnit(char ascii) const
    {
        QByteArray unit(m_unit, '\0');
        const bool bigEndian = m_encoding == QStringConverter::Utf16BE || m_encoding == QStringConverter::Utf32BE;
        unit[bigEndian ? m_unit - 1 : 0] = ascii;
        return unit;
    }

    // Drops what was read and appends the next chunk; false at the end of the file.
    bool fill()
    {
        if (m_ended)
            return false;
        // Moved to the front of the memory rather than removed, which would leave the room before the
        // kept bytes unused and make the next chunk ask for new memory.
        const qsizetype unread = m_buffer.size() - m_offset;
        if (m_offset > 0) {
            std::memmove(m_buffer.data(), m_buffer.constData() + m_offset, size_t(unread));
            m_buffer.resize(unread);
        }
        m_bufferPosition += m_offset;
        m_offset = 0;
        const qint64 room = m_limit - (m_bufferPosition + m_buffer.size());
        if (room <= 0) {
            m_ended = true;
            return false;
        }
        // Read straight into the buffer, which keeps its memory between chunks, and no more than the
        // file still holds: a temporary chunk of full size per read costs more than reading a short file.
        const qint64 left = std::max<qint64>(m_file.size() - m_file.pos(), 1);
        const qsizetype kept = m_buffer.size();
        m_buffer.resize(kept + qsizetype(std::min({qint64(chunkSize), room, left})));
        const qint64 read = m_file.read(m_buffer.data() + kept, m_buffer.size() - kept);
        m_buffer.resize(kept + qsizetype(std::max<qint64>(read, 0)));
        if (read <= 0) {
            m_ended = true;
            return false;
        }
        return true;
    }

    qsizetype findLineFeed(qsizetype from) const
    {
        if (m_unit == 1)
            return m_buffer.indexOf('\n', from);
        for (qsizetype i = from; i + m_unit <= m_buffer.size(); i += m_unit) {
            if (std::memcmp(m_buffer.constData() + i, m_lineFeed.constData(), size_t(m_unit)) == 0)
                return i;
        }
        return -1;
    }

    // Into the line's own memory when nothing else shares it.
    void decode(QByteArrayView bytes, QString& line) const
    {
        if (bytes.endsWith(m_carriageReturn))
            bytes.chop(m_unit);
        // The file's own byte-order mark was skipped; one inside a line is text.
        QStringDecoder decoder(m_encoding, QStringConverter::Flag::ConvertInitialBom);
        line.resize(decoder.requiredSpace(bytes.size()));
        const QChar* end = decoder.appendToBuffer(line.data(), bytes);
        line.truncate(end - line.constData());
    }

    QFile& m_file;
    QByteArray& m_memory;
    const qint64 m_limit = Limitations::maximumTextFileSize();
    QStringConverter::Encoding m_encoding = QStringConverter::Utf8;
    qsizetype m_unit = 1;
    qint64 m_bomLength = 0;
    QByteArray m_lineFeed;
    QByteArray m_carriageReturn;
    QByteArray m_buffer;
    qsizetype m_offset = 0;
    qint64 m_bufferPosition = 0;
    bool m_ended = false;
};

}

TextFile::StartOption::StartOption(StartMode mode)
    : m_mode(mode)
{
}

TextFile::StartOption::StartOption(const QString& text)
    : m_mode(enumFromText(modeTexts, text).value_or(Mode::LastPrintedLine))
{
}

QString TextFile::StartOption::toString() const
{
    return m_mode == Mode::StartLine ? QStringLiteral("StartLine") : QStringLiteral("LastPrintedLine");
}

bool TextFile::StartOption::isStringValid(const QString& text)
{
    return isEnumText(modeTexts, text);
}

TextFile::TextFile(VariableContentToObjectInterface* owner)
    : VariableContent(owner)
{
    setVariableType(ObjectInterface::PrintoutsObjectVariableType::TextFile);
}

TextFile::~TextFile() = default;

QList<ObjectInterface::ObjectParameters> TextFile::validate()
{
    using Parameter = ObjectInterface::ObjectParameters;
    if (!filenameValidation(lookUp(m_fileName)))
        return {Parameter::Filename};

    QList<Parameter> invalid;
    if (!isAcceptable(*lastLineValidator(), m_lastLine))
        invalid.append(Parameter::LastLine);
    if (!isAcceptable(*startLineValidator(), m_startLine))
        invalid.append(Parameter::StartLine);
    if (!m_printEntireFile) {
        if (!isAcceptable(*lineStepValidator(), m_lineStep))
            invalid.append(Parameter::LineStep);
        if (!isAcceptable(*numberOfLinesPerPrintoutValidator(), m_numberOfLinesPerPrintout))
            invalid.append(Parameter::NumberOfLinesPerPrintout);
    }
    return invalid;
}

ObjectInterface::ObjectStatus TextFile::fault()
{
    // As setting the name ends: a file that does not open is missing to the reading that follows.
    const QString path = lookUp(m_fileName);
    const QFileInfo info(path);
    if (path.isEmpty() || info.completeSuffix() != QLatin1String("txt"))
        return Status::NoTextFile;
    QFile file(path);
    if (!openRegularFile(file, QIODevice::ReadOnly | QIODevice::Text))
        return Status::NoTextFile;
    return info.size() > Limitations::maximumTextFileSize() ? Status::TooBigTextFile : Status::Ok;
}

bool TextFile::setProperties(QJsonObject json)
{
    settingsChanged();
    clearOwnerStatus(Status::NoTextFile);
    clearOwnerStatus(Status::CannotOpenFile);

    const QJsonValue lines = json.value(linesPerPrintoutKey);
    const QJsonValue last = json.value(lastLineKey);
    const QJsonValue step = json.value(lineStepKey);
    const QJsonValue start = json.value(startLineKey);
    const QJsonValue entireFile = json.value(entireFileKey);
    const QJsonValue name = json.value(filenameKey);
    const QJsonValue mode = json.value(startModeKey);

    const bool accepted = isInt(lines) && isInt(last) && isInt(step) && isInt(start) && entireFile.isBool()
                          && name.isString() && mode.isString() && StartOption::isStringValid(mode.toString());

    m_numberOfLinesPerPrintout = lines.toInt(m_numberOfLinesPerPrintout);
    m_lastLine = last.toInt(m_lastLine);
    m_lineStep = step.toInt(m_lineStep);
    m_startLine = start.toInt(m_startLine);
    m_printEntireFile = entireFile.toBool(m_printEntireFile);
    if (mode.isString())
        m_startOption = StartOption(mode.toString());
    setFilename(name.isString() ? name.toString() : m_fileName);

    if (!accepted)
        setOwnerStatus(Status::DataCorruption);
    return accepted;
}

QJsonObject TextFile::toJson()
{
    return QJsonObject{
        {filenameKey, m_fileName},
        {linesPerPrintoutKey, m_numberOfLinesPerPrintout},
        {lastLineKey, m_lastLine},
        {lineStepKey, m_lineStep},
        {startLineKey, m_startLine},
        {startModeKey, m_startOption.toString()},
        {entireFileKey, m_printEntireFile},
    };
}

void TextFile::onNextPrintout()
{
    readData();
}

void TextFile::onPrintStop()
{
    if (m_startOption.startOption() == Mode::StartLine)
        reset();
}

void TextFile::setState(QJsonObject state)
{
    // A negative index names no line: it counts as a missing one.
    m_savedLine = std::max(state.value(lastReadLineKey).toInt(0), 0);
    m_stateLoaded = true;
    updateProperties();
}

QJsonObject TextFile::getState()
{
    return QJsonObject{{lastReadLineKey, m_lastReadLine}};
}

QString TextFile::refreshContent()
{
    return m_content;
}

bool TextFile::followFile()
{
    if (FileLookup::fileSource(lookUp(m_fileName)) == m_fileSource)
        return false;
    // What setting the name does, which a load of the engine does too: the lines, the window and the
    // status the file gives now.
    setFilename(m_fileName);
    return true;
}

QString TextFile::followedFile()
{
    return QStringLiteral("text file\n") + m_fileName;
}

QByteArray TextFile::followedStamp()
{
    return FileLookup::fileSource(lookUp(m_fileName));
}

TextFileInterface::StartMode TextFile::startOption()
{
    return m_startOption.startOption();
}

void TextFile::setStartOption(StartMode mode)
{
    settingsChanged();
    m_startOption = StartOption(mode);
    updateProperties();
}

int TextFile::lineStep()
{
    return m_lineStep;
}

void TextFile::setLineStep(int step)
{
    settingsChanged();
    m_lineStep = step;
    updateProperties();
}

std::unique_ptr<QIntValidator> TextFile::lineStepValidator()
{
    const int window = windowSize();
    return std::make_unique<QIntValidator>(m_numberOfLinesPerPrintout, window > 0 ? window : 1);
}

int TextFile::startLine()
{
    return m_startLine;
}

void TextFile::setStartLine(int line)
{
    settingsChanged();
    m_startLine = line;
    updateProperties();
}

std::unique_ptr<QIntValidator> TextFile::startLineValidator()
{
    return std::make_unique<QIntValidator>(1, m_lineCount + 1);
}

int TextFile::lastLine()
{
    return m_lastLine;
}

void TextFile::setLastLine(int line)
{
    settingsChanged();
    m_lastLine = line;
    updateProperties();
}

std::unique_ptr<QIntValidator> TextFile::lastLineValidator()
{
    return std::make_unique<QIntValidator>(m_startLine, m_lineCount + 1);
}

int TextFile::numberOfLinesPerPrintout()
{
    return m_numberOfLinesPerPrintout;
}

void TextFile::setNumberOfLinesPerPrintout(int lines)
{
    settingsChanged();
    m_numberOfLinesPerPrintout = lines;
    updateProperties();
}

std::unique_ptr<QIntValidator> TextFile::numberOfLinesPerPrintoutValidator()
{
    const int window = windowSize();
    return std::make_unique<QIntValidator>(1, window > 0 ? window : 1);
}

QString TextFile::filename()
{
    return m_fileName;
}

void TextFile::setFilename(QString fileName)
{
    settingsChanged();
    m_fileName = std::move(fileName);
    m_filePath = lookUp(m_fileName);
    m_fileSource = FileLookup::fileSource(m_filePath);

    clearOwnerStatus(Status::CannotOpenFile);
    clearOwnerStatus(Status::NoTextFile);
    clearOwnerStatus(Status::TooBigTextFile);

    const QFileInfo info(m_filePath);
    if (m_filePath.isEmpty() || info.completeSuffix() != QLatin1String("txt")) {
        setOwnerStatus(Status::NoTextFile);
    } else {
        // Too big is a warning of sorts: the file is read all the same.
        if (info.size() > Limitations::maximumTextFileSize())
            setOwnerStatus(Status::TooBigTextFile);
        QFile file(m_filePath);
        if (!openRegularFile(file, QIODevice::ReadOnly | QIODevice::Text))
            setOwnerStatus(Status::CannotOpenFile);
    }
    updateProperties();
}

bool TextFile::printEntireFile()
{
    return m_printEntireFile;
}

void TextFile::setPrintEntireFile(bool entireFile)
{
    settingsChanged();
    m_printEntireFile = entireFile;
    m_lineStep = 1;
    m_numberOfLinesPerPrintout = 1;
    updateProperties();
}

void TextFile::reset()
{
    m_nextLine = startIndex();
    m_readPosition = positionOfLine(m_nextLine);
    readData();
}

bool TextFile::filenameValidation(const QString& path)
{
    return Limitations::textFileValidation(path);
}

QString TextFile::lookUp(const QString& fileName) const
{
    VariableContentToObjectInterface* object = owner();
    ObjectToProjectInterface* project = object ? object->project() : nullptr;
    if (!project)
        return {};
    return ProjectManager::absolutePath(project->textFilesDirectoryPath(), fileName);
}

void TextFile::updateProperties()
{
    settingsChanged();
    QFile file(m_filePath);
    if (!openRegularFile(file)) {
        // Nothing of a file read before stays: the variable is what a load without the file makes.
        m_lineCount = 0;
        m_content.clear();
        setOwnerStatus(Status::NoTextFile);
        return;
    }
    // One below the int maximum, so that the line after the last line feed still has a number.
    m_lineCount = int(std::min<qint64>(LineReader(file, m_readingMemory).countLineFeeds(), std::numeric_limits<int>::max() - 1));
    file.close();

    if (m_lastLine > m_lineCount)
        m_lastLine = m_lineCount + 1;
    if (m_printEntireFile)
        m_numberOfLinesPerPrintout = windowSize();
    if (m_lineStep < m_numberOfLinesPerPrintout)
        m_lineStep = m_numberOfLinesPerPrintout;

    const bool fromStartLine =
        m_startOption.startOption() == Mode::StartLine || m_printEntireFile || !m_stateLoaded;
    m_nextLine = fromStartLine ? startIndex() : m_savedLine;
    m_startPosition = positionOfLine(startIndex());
    m_readPosition = positionOfLine(m_nextLine);
    readData();
}

void TextFile::readData()
{
    m_lastReadLine = m_nextLine;
    m_content.clear();

    QFile file(m_filePath);
    if (!openRegularFile(file)) {
        setOwnerStatus(Status::NoTextFile);
        return;
    }
    LineReader reader(file, m_readingMemory);
    QStringList lines;
    // Once the content that shared it is dropped, a long line reuses the memory of the last one.
    QString& line = m_lineMemory;

    if (m_printEntireFile) {
        reader.seek(m_startPosition);
        while (lines.size() < m_numberOfLinesPerPrintout && reader.readLine(&line) != LineReader::Read::End)
            lines.append(line);
        m_content = lines.join(QLatin1Char('\n'));
        return;
    }

    const int start = startIndex();
    qint64 remaining = std::max(m_lineStep, 1);
    // A printout never shows more lines than the window holds.
    qint64 toTake = std::min<qint64>({m_numberOfLinesPerPrintout, remaining, windowSize()});
    // Lines consumed since the last start-over at the start line; -1 before the first.
    qint64 sinceStartOver = -1;

    reader.seek(m_readPosition);
    while (remaining > 0) {
        if (reader.atEnd() || m_nextLine >= m_lastLine) {
            // A window without lines: starting over would never consume one.
            if (sinceStartOver == 0)
                break;
            if (sinceStartOver > 0) {
                // One whole pass of the window lies behind: every further pass repeats it, so huge steps
                // are reduced modulo the pass and cost no more than one.
                toTake = std::min<qint64>(toTake, lines.size() + sinceStartOver);
                if (lines.size() >= toTake) {
                    remaining %= sinceStartOver;
                    if (remaining == 0)
                        break;
                }
            }
            m_nextLine = start;
            reader.seek(m_startPosition);
            sinceStartOver = 0;
            continue;
        }
        const bool take = lines.size() < toTake;
        reader.readLine(take ? &line : nullptr);
        if (take)
            lines.append(line);
        ++m_nextLine;
        --remaining;
        if (sinceStartOver >= 0)
            ++sinceStartOver;
    }
    m_readPosition = reader.position();
    // One line is shared as it is: a joined copy of a long line costs a fresh allocation of its size.
    m_content = lines.size() == 1 ? lines.first() : lines.join(QLatin1Char('\n'));
}

int TextFile::startIndex() const
{
    return std::max(m_startLine, 1) - 1;
}

int TextFile::windowSize() const
{
    return clampToInt(qint64(m_lastLine) - m_startLine + 1);
}

qint64 TextFile::positionOfLine(int index)
{
    QFile file(m_filePath);
    if (!openRegularFile(file))
        return 0;
    LineReader reader(file, m_readingMemory);
    for (int i = 0; i < index; ++i) {
        if (reader.readLine(nullptr) == LineReader::Read::End)
            return 0;
    }
    return reader.position();
}
