#include "object.h"

#include "drawingsurfaces.h"
#include "interfaces/isint.h"
#include "interfaces/libraryconstants.h"
#include "interfaces/objecttoprojectinterface.h"
#include "objects/jsontext.h"
#include "objects/namespattern.h"
#include "objects/objectnamerule.h"
#include "objects/projectdrawingstore.h"

#include <QColor>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Objects are made on more than one thread (a printing client's, the program's).
quint64 nextIdentity()
{
    static std::atomic<quint64> last{0};
    return ++last;
}

// The part of a width x height picture, from its top left corner, that stays within the print area's pixel
// cap: a side short enough is kept whole and the other one cut, two long sides are both cut to a square.
std::pair<qint64, qint64> cappedPictureSize(qint64 width, qint64 height)
{
    if (width <= 0 || height <= 0 || isDrawablePrintArea(width, height))
        return {width, height};
    constexpr qint64 side = qint64(1) << 12; // squared, the cap
    if (height <= side)
        return {maximumPrintAreaPixels / height, height};
    if (width <= side)
        return {width, maximumPrintAreaPixels / width};
    return {side, side};
}

const QString keyUid = QStringLiteral("UID");
const QString keyX = QStringLiteral("X");
const QString keyY = QStringLiteral("Y");
const QString keyZ = QStringLiteral("Z");
const QString keyHeight = QStringLiteral("Height");
const QString keyWidth = QStringLiteral("Width");
const QString keyTransparency = QStringLiteral("Transparency");
const QString keyAutoSize = QStringLiteral("AutoSize");
const QString keyName = QStringLiteral("Name");
const QString keyType = QStringLiteral("Type");
const QString keyRotationAngle = QStringLiteral("RotationAngle");
const QString keyIsLocked = QStringLiteral("IsLocked");
const QString keyIsEditableByAll = QStringLiteral("IsEditableByAll");
const QString keyEditBeforeStartPrinting = QStringLiteral("EditBeforeStartPrinting");

// The frame sides the validators accept: every setter settles the status, so the check reads
// the range without making a validator.
constexpr int frameSideLeast = 1;
constexpr int frameSideMost = 30000;

// Sizes read from files can be anything; the arithmetic must not overflow.
int clampToInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The part of an object that must stay inside the print area: a fifth of the area's height.
qint64 minimumVisiblePart(int projectHeight)
{
    return qint64(std::ceil(double(qint64(20) * projectHeight) / 100.0));
}

// The positions along one axis: an object shorter than the visible part stays wholly inside the
// area, a longer one keeps that part inside.
std::pair<qint64, qint64> positionRange(qint64 areaLength, qint64 objectLength, qint64 visiblePart)
{
    if (objectLength >= visiblePart)
        return {visiblePart - objectLength, areaLength - visiblePart};
    return {0, areaLength - objectLength};
}

}

Object::Object(ObjectToProjectInterface* project, PrintoutsObject type)
    : m_identity(nextIdentity())
    , m_type(type)
    , m_project(project)
    , m_drawingStore(ProjectDrawingStore::of(project))
{
    setDefaultSize();
}

Object::~Object() = default;

void Object::setStatus(ObjectStatus status)
{
    // Drawing may depend on the status (a barcode in error draws nothing): hasDrawingChanged
    // compares it with the status the object was last drawn with.
    // The status tints the object's tile in the editor's picture.
    if (m_status != status)
        noteDrawingChange();
    m_status = status;
    if (status == ObjectStatus::DataCorruption)
        m_changedSinceRefusal = false;
}

ObjectInterface::ObjectStatus Object::status()
{
    return m_status;
}

void Object::reportStatus(ObjectStatus status)
{
    m_reportedStatus.store(status);
}

void Object::applyReportedStatus()
{
    // Most renders find nothing waiting; a plain read spares them the exchange.
    if (m_reportedStatus.load(std::memory_order_relaxed) == ObjectStatus::Ok)
        return;
    const ObjectStatus reported = m_reportedStatus.exchange(ObjectStatus::Ok);
    if (reported != ObjectStatus::Ok)
        setStatus(reported);
}

ObjectToProjectInterface* Object::project()
{
    return m_project;
}

QString Object::name()
{
    return m_name;
}

bool Object::setProperties(QJsonObject json)
{
    propertiesChanged();
    setStatus(ObjectStatus::Ok);

    bool accepted = true;
    for (const QString& key : {keyUid, keyX, keyY, keyZ, keyHeight, keyWidth, keyRotationAngle})
        accepted = isInt(json.value(key)) && accepted;
    for (const QString& key : {keyIsLocked, keyIsEditableByAll, keyEditBeforeStartPrinting, keyTransparency})
        accepted = json.value(key).isBool() && accepted;
    accepted = json.value(keyName).isString() && accepted;
    accepted = ObjectType::isStringValid(json.value(keyType).toString()) && accepted;
    accepted = Autosize::isStringValid(json.value(keyAutoSize).toString()) && accepted;

    if (m_uid == -1)
        m_uid = json.value(keyUid).toInt(m_uid);
    m_x = json.value(keyX).toInt(m_x);
    m_y = json.value(keyY).toInt(m_y);
    m_height = json.value(keyHeight).toInt(m_height);
    m_width = json.value(keyWidth).toInt(m_width);
    m_layer = json.value(keyZ).toInt(m_layer);
    m_transparency = json.value(keyTransparency).toBool(m_transparency);
    m_name = json.value(keyName).toString(m_name);
    m_rotationAngle = json.value(keyRotationAngle).toInt(m_rotationAngle);
    m_locked = json.value(keyIsLocked).toBool(m_locked);
    m_editableByAll = json.value(keyIsEditableByAll).toBool(m_editableByAll);
    m_editBeforeStartPrinting = json.value(keyEditBeforeStartPrinting).toBool(m_editBeforeStartPrinting);
    // "Type" is checked but not applied: the type always stays that of the object's class,
    // because the preview and the project manager cast by it.
    m_autosize = Autosize(json.value(keyAutoSize).toString(m_autosize.toString()));

    if (!accepted)
        setStatus(ObjectStatus::DataCorruption);
    return accepted;
}

bool Object::keepingJson() const
{
    // The printer face's engines change from other threads; only the editor keeps the JSON.
    return keepsJson() && m_project->mode() == ProjectMode::Editor;
}

QJsonObject Object::toJson()
{
    if (!keepingJson())
        return writeJson();
    if (m_keptJson)
        return jsonFromText(*m_keptJson);
    QJsonObject json = writeJson();
    keepJson(jsonText(json), {});
    return json;
}

QByteArray Object::toJsonText()
{
    if (!keepingJson())
        return jsonText(writeJson());
    if (!m_keptJson)
        keepJson(jsonText(writeJson()), {});
    return *m_keptJson;
}

void Object::keepJson(QByteArray text, JsonStamp stamp)
{
    static std::atomic<quint64> lastStamp{0};
    m_keptJson = std::move(text);
    if (stamp.json == 0)
        stamp.json = ++lastStamp;
    if (stamp.apartFromLayer == 0)
        stamp.apartFromLayer = stamp.json;
    m_keptJsonStamp = stamp;
    if (m_project)
        m_project->objectJsonChanged(this);
}

JsonStamp Object::keptJsonStamp() const
{
    return m_keptJson ? m_keptJsonStamp : JsonStamp{};
}

void Object::changeLayer(int layer)
{
    if (layer == m_layer)
        return;
    m_layer = layer;
    std::optional<QByteArray> kept = std::move(m_keptJson);
    // A new number alone changes no pixel: the project notes a new order itself.
    forgetKeptState();
    if (kept) {
        QJsonObject json = jsonFromText(*kept);
        json.insert(keyZ, layer);
        keepJson(jsonText(json), {0, m_keptJsonStamp.apartFromLayer});
    }
}

void Object::takeLayerFrom(const QJsonObject& json, const QByteArray& text, JsonStamp stamp)
{
    changeLayer(json.value(keyZ).toInt(m_layer));
    if (keepingJson())
        keepJson(text, stamp);
}

void Object::propertiesChanged()
{
    forgetKeptState();
    noteDrawingChange();
}

void Object::forgetKeptState()
{
    // Told even without kept JSON: the change may be of the name, which the project counts.
    if (m_project)
        m_project->objectJsonChanged(this);
    m_keptJson.reset();
    m_drawingChanged = true;
    m_changedSinceRefusal = true;
}

void Object::noteDrawingChange()
{
    ++m_drawingChanges;
    if (m_project)
        m_project->objectDrawingChanged(m_identity);
}

QJsonObject Object::writeJson()
{
    return QJsonObject{
        {keyUid, m_uid},
        {keyX, m_x},
        {keyY, m_y},
        {keyZ, m_layer},
        {keyHeight, m_height},
        {keyWidth, m_width},
        {keyTransparency, m_transparency},
        {keyAutoSize, m_autosize.toString()},
        {keyName, m_name},
        {keyType, m_type.toString()},
        {keyRotationAngle, m_rotationAngle},
        {keyIsLocked, m_locked},
        {keyIsEditableByAll, m_editableByAll},
        {keyEditBeforeStartPrinting, m_editBeforeStartPrinting},
    };
}

ObjectInterface::PrintoutsObject Object::type()
{
    return m_type.type();
}

bool Object::setName(QString name)
{
    if (!m_project->checkIfObjectNameIsUnique(name))
        return false;
    assign(m_name, std::move(name));
    settle();
    return true;
}

std::unique_ptr<QRegularExpressionValidator> Object::nameValidator()
{
    return std::make_unique<QRegularExpressionValidator>(QRegularExpression(objectNameRegex));
}

std::unique_ptr<QRegularExpressionValidator> Object::extendedNameValidator()
{
    const QStringList names = m_project->objectNames();
    if (!m_othersPattern || names != m_patternNames || m_name != m_patternOwnName) {
        QStringList others = names;
        others.removeAll(m_name);
        // A name the rule refuses can never be typed, so it need not be excluded; a file may hold
        // names of any length, which must not reach the pattern.
        others.removeIf([](const QString& name) { return !ObjectNameRule::allows(name); });
        m_othersPattern = others.isEmpty()
            ? QString()
            : QStringLiteral("^(?!%1)%2$").arg(NamesPattern::matchingAny(others), objectNameRegex);
        m_patternNames = names;
        m_patternOwnName = m_name;
    }
    if (m_othersPattern->isEmpty())
        return nameValidator();
    return std::make_unique<QRegularExpressionValidator>(QRegularExpression(*m_othersPattern));
}

int Object::uid()
{
    return m_uid;
}

int Object::x()
{
    return m_x;
}

void Object::setX(int x)
{
    assign(m_x, x);
    settle();
}

std::unique_ptr<QIntValidator> Object::xValidator()
{
    const auto [bottom, top]
        = positionRange(m_project->width(), m_width, minimumVisiblePart(m_project->height()));
    // The range may be empty: such an object fits nowhere.
    return std::make_unique<QIntValidator>(clampToInt(bottom), clampToInt(top));
}

int Object::y()
{
    return m_y;
}

void Object::setY(int y)
{
    assign(m_y, y);
    settle();
}

std::unique_ptr<QIntValidator> Object::yValidator()
{
    const auto [bottom, top]
        = positionRange(m_project->height(), m_height, minimumVisiblePart(m_project->height()));
    return std::make_unique<QIntValidator>(clampToInt(bottom), clampToInt(std::max(bottom, top)));
}

int Object::layer()
{
    return m_layer;
}

void Object::setLayer(int layer)
{
    m_project->changeObjectLayer(uid(), layer);
}

void Object::setPosition(int x, int y)
{
    moveFrame(x, y);
    clearOutsidePrintingAreaStatus();
    settle();
}

void Object::setPosition(int x, int y, int layer)
{
    moveFrame(x, y);
    setLayer(layer);
    clearOutsidePrintingAreaStatus();
    settle();
}

void Object::moveFrame(int x, int y)
{
    assign(m_x, x);
    assign(m_y, y);
}

void Object::resizeFrame(int width, int height)
{
    assign(m_width, width);
    assign(m_height, height);
}

int Object::width()
{
    return m_width;
}

void Object::setWidth(int width)
{
    assign(m_width, width);
    clearOutsidePrintingAreaStatus();
    settle();
}

std::unique_ptr<QIntValidator> Object::widthValidator()
{
    return std::make_unique<QIntValidator>(frameSideLeast, frameSideMost);
}

int Object::height()
{
    return m_height;
}

void Object::setHeight(int height)
{
    assign(m_height, height);
    clearOutsidePrintingAreaStatus();
    settle();
}

std::unique_ptr<QIntValidator> Object::heightValidator()
{
    return std::make_unique<QIntValidator>(frameSideLeast, frameSideMost);
}

ObjectInterface::AutosizeOption Object::autosizeOption()
{
    return m_autosize.option();
}

void Object::setAutosizeOption(AutosizeOption option)
{
    if (m_autosize.option() != option) {
        m_autosize = Autosize(option);
        propertiesChanged();
    }
    settle();
}

bool Object::transparency()
{
    return m_transparency;
}

void Object::setTransparency(bool transparent)
{
    assign(m_transparency, transparent);
    settle();
}

int Object::rotationAngle()
{
    return m_rotationAngle;
}

void Object::setRotationAngle(int degrees)
{
    assign(m_rotationAngle, degrees);
    settle();
}

bool Object::isEditableByAll()
{
    return m_editableByAll;
}

void Object::setEditableByAll(bool editable)
{
    assign(m_editableByAll, editable);
    settle();
}

bool Object::editBeforeStartPrinting()
{
    return m_editBeforeStartPrinting;
}

void Object::setEditBeforeStartPrinting(bool edit)
{
    assign(m_editBeforeStartPrinting, edit);
    settle();
}

QJsonObject Object::editableProperties()
{
    return {};
}

void Object::setEditableProperties(QJsonObject)
{
}

bool Object::isVisible()
{
    return m_visible;
}

void Object::setVisibility(bool visible)
{
    if (m_visible != visible)
        noteDrawingChange();
    m_visible = visible;
}

bool Object::needsToBeRendered()
{
    return m_needsToBeRendered;
}

void Object::resetStatus()
{
    setStatus(ObjectStatus::Ok);
}

QRect Object::commonArea(QRect area)
{
    return this->area().intersected(area);
}

QRect Object::area()
{
    // Sizes from files can reach past the ends of int; the rectangle stops at them.
    const auto edge = [](qint64 start, qint64 length) { return clampToInt(start + length - 1); };
    return QRect(QPoint(m_x, m_y), QPoint(edge(m_x, m_width), edge(m_y, m_height)));
}

QImage Object::preview()
{
    return preview(false);
}

QList<ObjectInterface::ObjectParameters> Object::validate()
{
    return settle();
}

QList<ObjectInterface::ObjectParameters> Object::settle()
{
    m_settlePending = false;
    const QList<ObjectParameters> invalid = invalidProperties();
    ObjectStatus decided = standingFault();
    if (decided == ObjectStatus::Ok && !invalid.isEmpty())
        decided = ObjectStatus::ValidationError;
    // Properties without fault leave what drawing found (its next drawing finds it anew) and what
    // reading the JSON refused, until the object changes: from then on it writes JSON of its own,
    // which a load accepts.
    const bool refusalStands = m_status != ObjectStatus::DataCorruption || !m_changedSinceRefusal;
    if (decided == ObjectStatus::Ok && !isSettledStatus(m_status) && refusalStands)
        decided = m_status;
    // A new status is noted as a change of what the object shows; its values noted theirs.
    setStatus(decided);
    return invalid;
}

bool Object::isSettledStatus(ObjectStatus status)
{
    switch (status) {
    case ObjectStatus::ValidationError:
    case ObjectStatus::NoFont:
    case ObjectStatus::DamagedFont:
    case ObjectStatus::NoImage:
    case ObjectStatus::TooBigImage:
    case ObjectStatus::NoTextFile:
    case ObjectStatus::TooBigTextFile:
    case ObjectStatus::CannotOpenFile:
    case ObjectStatus::NoScript:
    case ObjectStatus::InvalidScript:
    case ObjectStatus::NoExternalCounter:
    case ObjectStatus::NoExternalCalendar:
    case ObjectStatus::NoExternalShiftCode:
        return true;
    default:
        return false;
    }
}

QList<ObjectInterface::ObjectParameters> Object::invalidProperties()
{
    QList<ObjectParameters> invalid;
    // The rule's own check gives the pattern's verdict without making a validator at every setter.
    if (!ObjectNameRule::allows(m_name))
        invalid.append(ObjectParameters::Name);
    if (m_width < frameSideLeast || m_width > frameSideMost)
        invalid.append(ObjectParameters::Width);
    if (m_height < frameSideLeast || m_height > frameSideMost)
        invalid.append(ObjectParameters::Height);
    return invalid;
}

void Object::setDefaultSize()
{
    const int areaHeight = m_project->height();
    int side = areaHeight / 4;
    if (areaHeight <= 7)
        side = areaHeight;
    else if (areaHeight <= 16)
        side = areaHeight / 2;
    m_defaultSize = side;
    resizeFrame(side, side);
}

void Object::clearOutsidePrintingAreaStatus()
{
    if (m_status == ObjectStatus::OutsidePrintingArea)
        setStatus(ObjectStatus::Ok);
}

void Object::renderPreview(QImage& target)
{
    if (type() != PrintoutsObject::None)
        draw(target);
}

void Object::draw(QImage& target)
{
    render(target);
    reachIntoArea();
}

void Object::reachIntoArea()
{
    // The printer prints the frames it loaded.
    if (m_project->mode() != ProjectMode::Editor || !commonArea(QRect(0, 0, m_project->width(), m_project->height())).isEmpty())
        return;
    if (m_x < 0)
        assign(m_width, clampToInt(-qint64(m_x) + m_defaultSize));
    if (m_y < 0)
        assign(m_height, clampToInt(-qint64(m_y) + m_defaultSize));
}

QImage Object::preview(bool plain)
{
    // Drawn once into the print area only to settle the size and status it depends on. The project's
    // picture leaves a hidden object out: its warnings are found anew here.
    settleIfPending();
    if (!m_visible && int(m_status) > 0)
        resetStatus();
    if (isDrawablePrintArea(m_project->width(), m_project->height())) {
        std::optional<DrawingSurfaces> ownSurfaces;
        renderPreview(DrawingSurfaces::of(m_drawingStore, ownSurfaces)
                          .previewPicture(QSize(m_project->width(), m_project->height())));
    } else {
        QImage none;
        renderPreview(none);
    }
    // The status of the print area's drawing: drawing at the origin below fits the frame to the
    // picture again, which would take back an outside-the-area status, and a picture cut to the
    // pixel cap is no print area, so what the object finds outside it says nothing.
    const ObjectStatus settled = m_status;
    const QSize frame(m_width, m_height);

    // Past the pixel cap the picture shows the object's top left part only.
    const auto [shownWidth, shownHeight] = cappedPictureSize(m_width, m_height);
    QImage result(int(shownWidth), int(shownHeight), QImage::Format_ARGB32_Premultiplied);
    const QPoint position(m_x, m_y);
    const bool transparent = m_transparency;
    m_x = 0;
    m_y = 0;
    // Past the class's setter: a code, always opaque, is drawn transparent here all the same.
    setTransparencyForDrawing(true);

    QColor background(Qt::white);
    if (!plain) {
        if (int(m_status) < 0)
            background = Qt::red;
        else if (int(m_status) > 0)
            background = Qt::yellow;
        else if (m_editableByAll)
            background = Qt::green;
    }
    result.fill(background);
    renderPreview(result);

    // The object as the print area's drawing left it: where it stands, its frame and its status.
    m_x = position.x();
    m_y = position.y();
    setTransparencyForDrawing(transparent);
    resizeFrame(frame.width(), frame.height());
    setStatus(settled);
    return result;
}

void Object::adjustPosition()
{
    const int top = xValidator()->top();
    if (m_x > top)
        assign(m_x, top);
}

void Object::setValidationDependingStatus(bool valid)
{
    if (!valid)
        setStatus(ObjectStatus::ValidationError);
    else if (m_status == ObjectStatus::ValidationError)
        setStatus(ObjectStatus::Ok);
}
