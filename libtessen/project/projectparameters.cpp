/*
 * Holds a project's print settings in plain members that the setters overwrite without a range
 * check. Limits live in the validators, which are built afresh on each call and handed to the
 * caller. validateParameters() runs the stored numbers through those same validators, so a value
 * out of range can be stored and is reported only when asked for. set() and toJson() carry the
 * settings from and to JSON, sharing the key names and m_storedNumbers.
 */
#include "projectparameters.h"

#include "interfaces/isacceptable.h"
#include "interfaces/isint.h"
#include "interfaces/libraryconstants.h"
#include "interfaces/projectparameterstoprojectinterface.h"

#include <algorithm>
#include <utility>

namespace {
// Both set() and toJson() use these keys, so changing one means that JSON saved earlier no longer
// supplies that setting.
const QString keyParametersFilePath = QStringLiteral("ParametersFilePath");
const QString keyPrintDistance = QStringLiteral("PrintDistance");
const QString keyTextRepetitions = QStringLiteral("TextRepetitions");
const QString keyRepetitionDistance = QStringLiteral("RepetitionDistance");
const QString keyRowMultiply = QStringLiteral("RowMultiply");
const QString keyUpsideDownPrint = QStringLiteral("UpsideDownPrint");
const QString keyReversePrint = QStringLiteral("ReversePrint");

constexpr int highestRowMultiply = 10;
}

// The pointer is kept, not owned. rowMultiplyValidator() dereferences it unchecked, so the project
// must be valid whenever that method or validateParameters() is called.
ProjectParameters::ProjectParameters(ProjectParametersToProjectInterface* project)
    : m_project(project)
{
}

ProjectParameters::~ProjectParameters() = default;

int ProjectParameters::printDistance()
{
    return m_printDistance;
}

void ProjectParameters::setPrintDistance(int distance)
{
    m_printDistance = distance;
}

std::unique_ptr<QIntValidator> ProjectParameters::printDistanceValidator()
{
    return std::make_unique<QIntValidator>(0, 5000);
}

int ProjectParameters::textRepetitions()
{
    return m_textRepetitions;
}

void ProjectParameters::setTextRepetitions(int repetitions)
{
    m_textRepetitions = repetitions;
}

std::unique_ptr<QIntValidator> ProjectParameters::textRepetitionsValidator()
{
    // Both ends are inclusive; the lower one is 1, so a stored 0 is reported by
    // validateParameters().
    return std::make_unique<QIntValidator>(1, 10000);
}

int ProjectParameters::repetitionDistance()
{
    return m_repetitionDistance;
}

void ProjectParameters::setRepetitionDistance(int distance)
{
    m_repetitionDistance = distance;
}

std::unique_ptr<QIntValidator> ProjectParameters::repetitionDistanceValidator()
{
    return std::make_unique<QIntValidator>(0, 20000);
}

int ProjectParameters::rowMultiply()
{
    return m_rowMultiply;
}

void ProjectParameters::setRowMultiply(int multiply)
{
    m_rowMultiply = multiply;
}

std::unique_ptr<QIntValidator> ProjectParameters::rowMultiplyValidator()
{
    // This cap stands alone when the printer type has no entry in projectWidthRanges or the width
    // is 0. Otherwise the integer quotient can lower it: with a maximum of 500 and a width of 120
    // the top is 4, since five rows would need 600; with a width of 40 the quotient 12 is cut to
    // 10.
    int top = highestRowMultiply;
    const auto range = projectWidthRanges.find(m_project->printerType());
    if (range != projectWidthRanges.end()) {
        const int width = m_project->width();
        // A width of 0 sets no bound; a width above the maximum leaves no acceptable value.
        if (width != 0)
            top = std::min(top, range->second.second / width);
    }
    return std::make_unique<QIntValidator>(1, top);
}

bool ProjectParameters::upsideDownPrint()
{
    return m_upsideDownPrint;
}

void ProjectParameters::setUpsideDownPrint(bool upsideDown)
{
    m_upsideDownPrint = upsideDown;
}

bool ProjectParameters::reversePrint()
{
    return m_reversePrint;
}

void ProjectParameters::setReversePrint(bool reverse)
{
    m_reversePrint = reverse;
}

// An empty list means all four numbers are acceptable. The row multiply check depends on the
// project's current printer type and width, so the same stored value can become invalid after
// either changes.
QList<ProjectParametersInterface::projectParameters> ProjectParameters::validateParameters()
{
    QList<projectParameters> invalid;
    if (!isAcceptable(*printDistanceValidator(), m_printDistance))
        invalid.append(projectParameters::PrintDistance);
    if (!isAcceptable(*textRepetitionsValidator(), m_textRepetitions))
        invalid.append(projectParameters::TextRepetitions);
    if (!isAcceptable(*repetitionDistanceValidator(), m_repetitionDistance))
        invalid.append(projectParameters::RepetitionDistance);
    if (!isAcceptable(*rowMultiplyValidator(), m_rowMultiply))
        invalid.append(projectParameters::RowMultiply);
    return invalid;
}

bool ProjectParameters::set(QJsonObject json)
{
    const QJsonValue parametersFilePath = json.value(keyParametersFilePath);
    const QJsonValue printDistance = json.value(keyPrintDistance);
    const QJsonValue textRepetitions = json.value(keyTextRepetitions);
    const QJsonValue repetitionDistance = json.value(keyRepetitionDistance);
    const QJsonValue rowMultiply = json.value(keyRowMultiply);
    const QJsonValue upsideDownPrint = json.value(keyUpsideDownPrint);
    const QJsonValue reversePrint = json.value(keyReversePrint);

    // This only decides the return value; the assignments below run either way.
    const bool result = isInt(textRepetitions) && isInt(printDistance) && isInt(repetitionDistance)
                        && isInt(rowMultiply) && upsideDownPrint.isBool() && reversePrint.isBool()
                        && parametersFilePath.isString();

    // Whatever is usable is applied even when another key failed.
    m_parametersFilePath = parametersFilePath.toString(m_parametersFilePath);
    // Must come before the reads, so that numbers remembered from an earlier call do not reach the
    // next toJson().
    m_storedNumbers.clear();
    m_printDistance = m_storedNumbers.read(json, keyPrintDistance, m_printDistance);
    m_textRepetitions = m_storedNumbers.read(json, keyTextRepetitions, m_textRepetitions);
    m_repetitionDistance = m_storedNumbers.read(json, keyRepetitionDistance, m_repetitionDistance);
    m_rowMultiply = m_storedNumbers.read(json, keyRowMultiply, m_rowMultiply);
    // toBool() returns its argument when the entry is not a boolean: a stored 1 leaves the current
    // flag as it was, and the result is false.
    m_upsideDownPrint = upsideDownPrint.toBool(m_upsideDownPrint);
    m_reversePrint = reversePrint.toBool(m_reversePrint);
    return result;
}

QJsonObject ProjectParameters::toJson()
{
    QJsonObject json{
        {keyParametersFilePath, m_parametersFilePath},
        {keyPrintDistance, m_printDistance},
        {keyTextRepetitions, m_textRepetitions},
        {keyRepetitionDistance, m_repetitionDistance},
        {keyRowMultiply, m_rowMultiply},
        {keyUpsideDownPrint, m_upsideDownPrint},
        {keyReversePrint, m_reversePrint},
    };
    // A value read from beyond 32 bits is saved as it was stored, unless it was changed since.
    m_storedNumbers.writeInto(json);
    return json;
}

QString ProjectParameters::parametersFilePath()
{
    return m_parametersFilePath;
}

void ProjectParameters::setParametersFilePath(QString path)
{
    m_parametersFilePath = std::move(path);
}
