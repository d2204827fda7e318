/*
 * Holds a text's settings and its font, loads and saves them as JSON, and checks them against the
 * ranges its validators give. Setters of plain values store through assign and then call settle.
 * Font changes go through useFontFile, which takes an id from FontDataBase and may also set the
 * size. The file itself is picked by chooseFont alone, so setting a font and noticing later that
 * its file changed follow the same rule.
 */
#include "textobject.h"

#include "fontdatabase.h"
#include "interfaces/isacceptable.h"
#include "interfaces/isint.h"
#include "interfaces/libraryconstants.h"
#include "interfaces/objecttoprojectinterface.h"
#include "project/filelookup.h"
#include "variables/variablecontent.h"

#include <QFontMetrics>
#include <QRegularExpression>

#include <cmath>

namespace {
const QString keyText = QStringLiteral("Text");
const QString keyContent = QStringLiteral("Content");
const QString keyFontName = QStringLiteral("FontName");
const QString keyFontSize = QStringLiteral("FontSize");
const QString keyFontStretch = QStringLiteral("FontStretch");
const QString keyIsFontBold = QStringLiteral("IsFontBold");
const QString keyLineSpacing = QStringLiteral("LineSpacing");
const QString keyLetterSpacing = QStringLiteral("LetterSpacing");
const QString keyRowMultiply = QStringLiteral("RowMultiply");
const QString keyIsLinked = QStringLiteral("IsLinked");

constexpr int maximumContentLength = 1000;

// An empty path means not found, which chooseFont answers with the default font.
QString findFont(ObjectToProjectInterface* project, const QString& name)
{
    return FontDataBase::findFontFile(project->fontsDirectoryPath(), name);
}
}

TextObject::TextObject(ObjectToProjectInterface* project)
    : VariableObject(project, PrintoutsObject::Text)
    , m_holdsFonts(project->registersFonts())
{
    // Gives a new text a font before anything is loaded. It reads m_holdsFonts, which the
    // initializer list has set by now, and the size of -1, which a found outline font replaces
    // with the project's height.
    useFontFile(FontDataBase::defaultFontFile(project->height()));
}

TextObject::~TextObject()
{
    // useFont was handed the previous id at each change, so only the current one is given back
    // here. An id from registeredFont was not taken through useFont and is left alone.
    if (m_holdsFonts)
        FontDataBase::instance()->release(m_fontId);
}

bool TextObject::setProperties(QJsonObject json)
{
    bool accepted = Object::setProperties(json);

    const QJsonObject text = json.value(keyText).toObject();
    // A missing or wrongly typed value only marks the load as not accepted; the reads below go on
    // with the current value as their fallback.
    for (const QString& key : {keyFontSize, keyFontStretch, keyLineSpacing, keyLetterSpacing, keyRowMultiply, keyIsLinked})
        accepted = isInt(text.value(key)) && accepted;
    accepted = text.value(keyContent).isString() && accepted;
    accepted = text.value(keyIsFontBold).isBool() && accepted;

    // Values set aside by an earlier load must not be saved with this one.
    m_storedBeyond.clear();
    m_text = text.value(keyContent).toString(m_text);
    // The size comes before the font, which may replace it with a bitmap font's own size.
    m_fontSize = m_storedBeyond.read(text, keyFontSize, m_fontSize);
    m_bold = text.value(keyIsFontBold).toBool(m_bold);
    m_lineSpacing = m_storedBeyond.read(text, keyLineSpacing, m_lineSpacing);
    m_letterSpacing = m_storedBeyond.read(text, keyLetterSpacing, m_letterSpacing);
    m_rowMultiply = m_storedBeyond.read(text, keyRowMultiply, m_rowMultiply);
    m_linkedTo = text.value(keyIsLinked).toInt(m_linkedTo);
    useFontFile(text.value(keyFontName).toString());
    // Stands left of the && so that the variable's properties are read even when something before
    // them was rejected.
    accepted = setVariableProperties(text, true) && accepted;
    const int stretch = m_storedBeyond.read(text, keyFontStretch, 100);
    // 110 becomes 1.1 and reads back as 110, but 16777217 is more than a float holds exactly and
    // reads back as 16777216.
    assign(m_stretch, float(stretch) / 100.0f);
    // The stretch is kept as a factor: what it reads back as is what saving compares.
    if (stretch != fontStretch())
        m_storedBeyond.setReadAs(keyFontStretch, fontStretch());

    // An internal error already set is not replaced by the corruption status.
    if (!accepted && status() != ObjectStatus::InternalError)
        setStatus(ObjectStatus::DataCorruption);
    return accepted;
}

QJsonObject TextObject::writeJson()
{
    QJsonObject json = Object::writeJson();
    QJsonObject text{
        {keyContent, m_text},
        {keyFontName, m_fontFile},
        {keyFontSize, m_fontSize},
        {keyFontStretch, fontStretch()},
        {keyIsFontBold, m_bold},
        {keyLineSpacing, m_lineSpacing},
        {keyLetterSpacing, m_letterSpacing},
        {keyRowMultiply, m_rowMultiply},
        {keyIsLinked, m_linkedTo},
    };
    // A value read from beyond 32 bits is saved as it was stored, unless it was changed since.
    m_storedBeyond.writeInto(text);
    writeVariableProperties(text);
    json.insert(keyText, text);
    return json;
}

ObjectInterface::ObjectStatus TextObject::standingFault()
{
    // The variable's fault comes first and hides a fault of the font.
    if (const ObjectStatus fault = VariableObject::standingFault(); fault != ObjectStatus::Ok)
        return fault;
    // Any further check of the text against its font (its glyphs) belongs here, its status among
    // those of Object::isSettledStatus.
    if (!m_fontFound)
        return ObjectStatus::NoFont;
    // Reached only when the named font was found, so a negative id means its file gave no usable
    // font. The missing font has to be answered before, since the default font standing in for it
    // can have a valid id.
    return m_fontId < 0 ? ObjectStatus::DamagedFont : ObjectStatus::Ok;
}

QList<ObjectInterface::ObjectParameters> TextObject::invalidProperties()
{
    QList<ObjectParameters> invalid = Object::invalidProperties();
    // With an engine its own validation replaces the check of m_text.
    if (VariableContent* engine = VariableObject::variableEngine())
        invalid.append(engine->validate());
    else if (!isAcceptable(*contentValidator(), m_text))
        invalid.append(ObjectParameters::Content);

    // The size is judged only once the font passes, so a bad font is not reported together with
    // its size.
    if (!fontFileValidation(m_fontFile))
        invalid.append(ObjectParameters::FontFile);
    else if (!isAcceptable(*fontSizeValidator(), m_fontSize))
        invalid.append(ObjectParameters::FontSize);
    if (!isAcceptable(*lineSpacingValidator(), m_lineSpacing))
        invalid.append(ObjectParameters::LineSpacing);
    if (!isAcceptable(*letterSpacingValidator(), m_letterSpacing))
        invalid.append(ObjectParameters::LetterSpacing);
    if (!isAcceptable(*rowMultiplyValidator(), m_rowMultiply))
        invalid.append(ObjectParameters::RowMultiply);
    if (!isAcceptable(*fontStretchValidator(), fontStretch()))
        invalid.append(ObjectParameters::FontStretch);
    if (!scriptValidation(VariableObject::script()))
        invalid.append(ObjectParameters::Script);
    return invalid;
}

// These three statuses tell of the text's content, so they go when it changes; others, such as a
// missing font, stay.
void TextObject::clearContentDependentStatus()
{
    if (status() == ObjectStatus::TextDataTooLong || status() == ObjectStatus::NoContent
        || status() == ObjectStatus::MissingGlyphs)
        setStatus(ObjectStatus::Ok);
}

QString TextObject::content()
{
    return m_text;
}

void TextObject::setContent(QString content)
{
    clearContentDependentStatus();
    assign(m_text, std::move(content));
    settle();
}

std::unique_ptr<QRegularExpressionValidator> TextObject::contentValidator()
{
    // The class [\s\S] matches line breaks too, which a plain dot would not. One to 1000
    // characters pass; an empty text does not.
    static const QString pattern = QStringLiteral("[\\s\\S]{%1,%2}").arg(1).arg(maximumContentLength);
    return std::make_unique<QRegularExpressionValidator>(QRegularExpression(pattern));
}

QString TextObject::fontFile()
{
    return m_fontFile;
}

void TextObject::setFontFile(QString fontFile)
{
    useFontFile(std::move(fontFile));
    settle();
}

void TextObject::useFontFile(QString fontFile)
{
    // The font found may set the size too.
    propertiesChanged();
    // The name is kept even when no such font is found: saving writes it back, and followOwnFiles
    // can pick the font up once its file appears.
    m_fontFile = std::move(fontFile);
    // Found by drawing in the font that goes; the next drawing looks again in the new one.
    if (status() == ObjectStatus::MissingGlyphs)
        setStatus(ObjectStatus::Ok);

    const FontChoice choice = chooseFont();
    m_fontSource = choice.source;
    m_fontFound = choice.found;
    FontDataBase* fonts = FontDataBase::instance();
    // A text that holds no fonts only asks for an id registered already, and so has nothing to
    // release later.
    m_fontId = m_holdsFonts ? fonts->useFont(choice.path, m_fontId) : fonts->registeredFont(choice.path);
    // Not found, the text draws as a load draws it: in the default font of the project's height,
    // at the size it has.
    if (!choice.found)
        return;
    // A bitmap font's height overrides any size, even one just loaded. For an outline font only
    // -1, the mark of a size not yet set, is replaced.
    if (fonts->isMatrix(m_fontId))
        m_fontSize = QFontMetrics(fonts->getFont(m_fontId)).height();
    else if (m_fontSize == -1)
        m_fontSize = project()->height();
}

TextObject::FontChoice TextObject::chooseFont() const
{
    FontChoice choice;
    choice.path = findFont(owningProject(), m_fontFile);
    choice.found = !choice.path.isEmpty();
    if (!choice.found)
        choice.path = findFont(owningProject(), FontDataBase::defaultFontFile(owningProject()->height()));
    // The last byte tells whether the named font was found, so the source changes when that does,
    // even if the rest of it stays the same.
    choice.source = FontDataBase::fileSource(choice.path) + char(choice.found);
    return choice;
}

bool TextObject::followOwnFiles()
{
    // The source holds both the file's stamp and the found flag, so a named font that appears or
    // disappears counts as a change, as does a new default font while that one is in use.
    if (chooseFont().source == m_fontSource)
        return false;
    useFontFile(m_fontFile);
    return true;
}

QString TextObject::ownFollowedFiles() const
{
    return QStringLiteral("font\n") + m_fontFile;
}

QByteArray TextObject::ownFollowedStamp() const
{
    // Made the same way as m_fontSource, so the two can be compared.
    return chooseFont().source;
}

bool TextObject::fontFileValidation(QString fontFile) const
{
    // Looks for the named font only, without chooseFont's fallback: the default font does not make
    // a missing name valid.
    const QString path = findFont(owningProject(), fontFile);
    FontDataBase* fonts = FontDataBase::instance();
    return m_holdsFonts ? fonts->setupFont(path) >= 0 : fonts->registeredFont(path) >= 0;
}

int TextObject::fontSize()
{
    return m_fontSize;
}

bool TextObject::setFontSize(int size)
{
    if (FontDataBase::instance()->isMatrix(m_fontId))
        return false;
    assign(m_fontSize, size);
    settle();
    return true;
}

std::pair<int, int> TextObject::fontSizeRange()
{
    const auto range = fontSizeRanges.find(project()->printerType());
    // A printer type without an entry gets sizes 4 to 48.
    return range == fontSizeRanges.end() ? std::pair{4, 48} : range->second;
}

std::unique_ptr<QIntValidator> TextObject::fontSizeValidator()
{
    const auto [bottom, top] = fontSizeRange();
    return std::make_unique<QIntValidator>(bottom, top);
}

int TextObject::fontStretch()
{
    // Rounding is needed because 115 percent is held as about 1.14999998, which cutting off would
    // turn into 114.
    return int(std::lround(double(m_stretch) * 100.0));
}

void TextObject::setFontStretch(int percent)
{
    // Stored even when outside 80 to 120; invalidProperties reports it then.
    assign(m_stretch, float(percent) / 100.0f);
    settle();
}

std::unique_ptr<QIntValidator> TextObject::fontStretchValidator()
{
    return std::make_unique<QIntValidator>(minimumStretchPercent, maximumStretchPercent);
}

bool TextObject::isFontBold()
{
    return m_bold;
}

void TextObject::setFontBold(bool bold)
{
    assign(m_bold, bold);
    settle();
}

int TextObject::lineSpacing()
{
    return m_lineSpacing;
}

void TextObject::setLineSpacing(int spacing)
{
    assign(m_lineSpacing, spacing);
    settle();
}

int TextObject::lineSpacingLimit()
{
    if (m_fontId < 0)
        return project()->height();
    // The measured limit is kept with the font id and size it belongs to, so the setters need not
    // clear it: a change of either makes the next call measure again.
    if (!m_lineSpacingLimit || m_lineSpacingLimit->fontId != m_fontId || m_lineSpacingLimit->fontSize != m_fontSize) {
        QFont font = FontDataBase::instance()->getFont(m_fontId);
        font.setStyleStrategy(QFont::NoAntialias);
        // Qt refuses, and logs, sizes below 1.
        if (m_fontSize > 0)
            font.setPointSize(m_fontSize);
        m_lineSpacingLimit = LineSpacingLimit{m_fontId, m_fontSize, QFontMetrics(font).lineSpacing()};
    }
    return m_lineSpacingLimit->limit;
}

std::unique_ptr<QIntValidator> TextObject::lineSpacingValidator()
{
    const int limit = lineSpacingLimit();
    // A limit of 30 accepts -30 to 30.
    return std::make_unique<QIntValidator>(-limit, limit);
}

int TextObject::letterSpacing()
{
    return m_letterSpacing;
}

void TextObject::setLetterSpacing(int spacing)
{
    assign(m_letterSpacing, spacing);
    settle();
}

std::unique_ptr<QIntValidator> TextObject::letterSpacingValidator()
{
    return std::make_unique<QIntValidator>(0, maximumLetterSpacing);
}

int TextObject::rowMultiply()
{
    return m_rowMultiply;
}

void TextObject::setRowMultiply(int multiply)
{
    assign(m_rowMultiply, multiply);
    settle();
}

std::unique_ptr<QIntValidator> TextObject::rowMultiplyValidator()
{
    return std::make_unique<QIntValidator>(1, maximumRowMultiply);
}

QString TextObject::script()
{
    // The class name is needed: a plain script() would call this method again without end.
    return VariableObject::script();
}

void TextObject::setScript(QString script)
{
    VariableObject::setScript(std::move(script));
    settle();
}

int TextObject::linkedTo()
{
    return m_linkedTo;
}

void TextObject::setLinkedTo(int uid)
{
    // The uid is stored without looking for an object that has it; a new text starts with -1.
    assign(m_linkedTo, uid);
    settle();
}

ObjectInterface::PrintoutsObjectVariableType TextObject::variableType()
{
    return VariableObject::variableType();
}

VariableContentInterface* TextObject::variableEngine()
{
    // Forwards to the base as script does, giving callers the engine through its interface.
    return VariableObject::variableEngine();
}
