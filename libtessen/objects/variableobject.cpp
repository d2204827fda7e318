/*
 * Turns a variable object's engine, or its own content, into the text to draw. refreshContent
 * takes a candidate from the engine or from the object's text or barcode interface, passes it
 * through the script when one can run, and keeps it only if it differs from the last one. A
 * difference goes on to setContentChanged, which in the printer marks the record of each image
 * buffer. followFiles feeds the same path when a file has changed, and setVariableProperties does
 * so after a load. The size and changed-mark accessors work on the record of the project's current
 * buffer.
 */
#include "variableobject.h"

#include "interfaces/barcodeobjectinterface.h"
#include "interfaces/objecttoprojectinterface.h"
#include "interfaces/textobjectinterface.h"
#include "interfaces/variabletype.h"
#include "project/filelookup.h"
#include "variables/variablecontent.h"
#include "variables/variableenginefactory.h"

#include <QJsonArray>

namespace {
const QString keyScript = QStringLiteral("Script");
const QString keyTags = QStringLiteral("Tags");
const QString keyVariableType = QStringLiteral("VariableType");
}

// The number of records is fixed here. A negative buffer count becomes 0, since cast to
// std::size_t it would ask for a huge vector.
VariableObject::VariableObject(ObjectToProjectInterface* project, PrintoutsObject type)
    : Object(project, type)
    , m_records(std::size_t(std::max(0, project->numberOfBuffers())))
    , m_script(this, project->filenameForProcessingDataBeforePrinting())
{
}

// Defined here because the header only declares VariableContent, and unique_ptr needs the complete
// type to delete it.
VariableObject::~VariableObject() = default;

void VariableObject::createVariableEngine(PrintoutsObjectVariableType type)
{
    // A null engine from the factory leaves the present one in place. Asking for the type already
    // in use still replaces the engine, and the settings held in the old one go with it.
    if (std::unique_ptr<VariableContent> engine = makeVariableEngine(type, this)) {
        m_engine = std::move(engine);
        propertiesChanged();
    }
}

ObjectInterface::PrintoutsObjectVariableType VariableObject::variableType()
{
    return m_engine ? m_engine->variableType() : PrintoutsObjectVariableType::None;
}

VariableContent* VariableObject::variableEngine()
{
    return m_engine.get();
}

QString VariableObject::variableTypeToString()
{
    return VariableType(variableType()).toString();
}

void VariableObject::setScript(QString name)
{
    m_script.setName(std::move(name));
    propertiesChanged();
}

QString VariableObject::script()
{
    return m_script.name();
}

bool VariableObject::scriptValidation(QString name) const
{
    return m_script.validate(std::move(name));
}

bool VariableObject::addTag(QString tag)
{
    if (m_tags.contains(tag))
        return false;
    m_tags.append(std::move(tag));
    propertiesChanged();
    return true;
}

bool VariableObject::removeTag(QString tag)
{
    if (!m_tags.removeOne(tag))
        return false;
    propertiesChanged();
    return true;
}

ObjectInterface::ObjectStatus VariableObject::standingFault()
{
    if (m_engine) {
        if (const ObjectStatus fault = m_engine->fault(); fault != ObjectStatus::Ok)
            return fault;
    }
    return m_script.fault();
}

void VariableObject::followFiles()
{
    if (project()->mode() != ProjectMode::Editor)
        return;
    // Within one moment the files stay as they were found: the content refresh and the render
    // of one refresh both ask.
    const quint64 batch = FileLookupBatch::current();
    if (batch != 0 && batch == m_followedInBatch)
        return;
    // Noted before the files are asked, so a further call within the same batch returns early.
    // Outside a batch the number is 0 and each call asks again.
    m_followedInBatch = batch;
    // All three are asked before the results are tested; joined in one condition, the first true
    // answer would skip the others and leave their files unread.
    const bool engineFollowed = m_engine && m_engine->followFile();
    const bool scriptFollowed = m_script.followFile();
    const bool ownFollowed = followOwnFiles();
    if (!engineFollowed && !scriptFollowed && !ownFollowed)
        return;
    // The content the files give now, as a load produces it at once.
    if (engineFollowed || scriptFollowed)
        refreshContent();
    propertiesChanged();
    settle();
}

QString VariableObject::followedFiles()
{
    if (project()->mode() != ProjectMode::Editor)
        return {};
    const QString engine = m_engine ? m_engine->followedFile() : QString();
    const QString own = ownFollowedFiles();
    if (engine.isEmpty() && m_script.name().isEmpty() && own.isEmpty())
        return {};
    // The order of the three parts is fixed and empty ones keep their line break: no engine,
    // script "s" and no own files give "\ns\n".
    return engine + u'\n' + m_script.name() + u'\n' + own;
}

QByteArray VariableObject::followedStamp()
{
    const QByteArray engine = m_engine ? m_engine->followedStamp() : QByteArray();
    return engine + '\n' + m_script.followedStamp() + '\n' + ownFollowedStamp();
}

bool VariableObject::keepsJson() const
{
    // The engine's settings change through its own interface, which the object never sees
    // unless the engine reports each change.
    return !m_engine || m_engine->reportsEverySettingsChange();
}

bool VariableObject::drawsRefreshedContent()
{
    return m_engine || m_script.interpreter() != 0;
}

bool VariableObject::changesOnItsOwn() const
{
    return m_script.interpreter() != 0 || (m_engine && m_engine->changesOnItsOwn());
}

bool VariableObject::refreshContent()
{
    QString candidate;
    if (m_engine) {
        candidate = m_engine->refreshContent();
    } else {
        if (m_script.interpreter() == 0)
            return false;
        // The cast goes across to an interface of the finished object. An object that offers
        // neither interface leaves the candidate empty, and the script runs on that.
        if (auto* text = dynamic_cast<TextObjectInterface*>(this))
            candidate = text->content();
        else if (auto* barcode = dynamic_cast<BarcodeObjectInterface*>(this))
            candidate = barcode->content();
    }
    if (m_script.interpreter() != 0)
        candidate = m_script.run(candidate);

    // Equal content ends here, so nothing is marked for drawing. The kept content starts empty, so
    // a first refresh that yields an empty text also counts as unchanged.
    if (candidate == m_refreshedContent)
        return false;
    m_refreshedContent = std::move(candidate);
    setContentChanged();
    return true;
}

void VariableObject::setContentChanged()
{
    drawingChanged();
    // The editor leaves the records alone and only resets the status. Elsewhere each buffer holds
    // its own earlier drawing, so all records are marked, not just the current one.
    if (project()->mode() == ProjectMode::Editor) {
        clearContentDependentStatus();
        return;
    }
    for (variableValues& record : m_records)
        record.contentChanged = true;
}

VariableObject::variableValues* VariableObject::currentRecord()
{
    const int buffer = project()->currentBuffer();
    // The records keep the buffer count the object was made with.
    if (buffer < 0 || std::size_t(buffer) >= m_records.size())
        return nullptr;
    return &m_records[std::size_t(buffer)];
}

void VariableObject::initializeObjectSize(std::pair<int, int> size)
{
    // The false also takes back the initial changed mark, so isContentChanged answers false until
    // the content changes again.
    for (variableValues& record : m_records)
        record = {size.first, size.second, false};
}

void VariableObject::setObjectSize(std::pair<int, int> size)
{
    if (variableValues* record = currentRecord()) {
        record->width = size.first;
        record->height = size.second;
    }
}

std::pair<int, int> VariableObject::objectSize()
{
    const variableValues* record = currentRecord();
    // Without a record for the current buffer the size is 1 by 1, the same as that of a fresh
    // record.
    return record ? std::pair{record->width, record->height} : std::pair{1, 1};
}

bool VariableObject::isContentChanged()
{
    const variableValues* record = currentRecord();
    // Without a record the content counts as changed, because nothing can tell that it was already
    // drawn.
    return record ? record->contentChanged : true;
}

void VariableObject::renderedContent()
{
    if (variableValues* record = currentRecord())
        record->contentChanged = false;
}

bool VariableObject::setVariableProperties(const QJsonObject& typeObject, bool scriptRequired)
{
    // A refusal does not stop the reading: the parts that are accepted still take effect, and the
    // result only tells that something was refused.
    bool accepted = true;

    const QJsonValue script = typeObject.value(keyScript);
    if (scriptRequired) {
        accepted = script.isString() && accepted;
        // When the value is not a string, the default keeps the present script name.
        setScript(script.toString(m_script.name()));
    } else if (script.isString()) {
        setScript(script.toString());
    }

    const QJsonValue tags = typeObject.value(keyTags);
    if (!tags.isArray()) {
        accepted = false;
    } else {
        // The tags are those of the JSON: applying a snapshot must also take tags away.
        if (!m_tags.isEmpty()) {
            m_tags.clear();
            propertiesChanged();
        }
        for (const QJsonValue& tag : tags.toArray()) {
            // A repeated tag is dropped by addTag without a refusal: "a", "a", "" leaves the one
            // tag "a", and only the empty string makes the result false.
            if (tag.isString() && !tag.toString().isEmpty())
                addTag(tag.toString());
            else
                accepted = false;
        }
    }

    const QJsonValue variableType = typeObject.value(keyVariableType);
    if (!variableType.isUndefined()) {
        if (!variableType.isString() || !VariableType::isStringValid(variableType.toString())) {
            accepted = false;
        } else {
            createVariableEngine(VariableType(variableType.toString()).type());
            if (m_engine) {
                // The engine's call stands left of the &&, so it gets its settings even after an
                // earlier refusal. They are looked up under the name of the engine's own type; a
                // missing sub-object reaches it as an empty one.
                accepted = m_engine->setProperties(typeObject.value(variableTypeToString()).toObject()) && accepted;
                refreshContent();
            } else {
                accepted = false;
                setStatus(ObjectStatus::InternalError);
            }
        }
    }
    // A script without a variable works on the content just set: its result, and so the frame,
    // is there at once, as the variable's is, not only after the next refresh.
    if (!m_engine && m_script.interpreter() != 0)
        refreshContent();
    return accepted;
}

void VariableObject::writeVariableProperties(QJsonObject& typeObject)
{
    // Written even when empty, since a reader that requires the script refuses a missing one.
    typeObject.insert(keyScript, m_script.name());
    typeObject.insert(keyTags, QJsonArray::fromStringList(m_tags));
    if (m_engine) {
        typeObject.insert(keyVariableType, variableTypeToString());
        typeObject.insert(variableTypeToString(), m_engine->toJson());
    }
}
