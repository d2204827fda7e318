/*
 * Extends the common project parameters by the dot size. Validation, reading and writing each run
 * the base class first and then add the dot size to its result.
 */
#include "electromagneticprinterprojectparameters.h"

#include "interfaces/isacceptable.h"

#include "interfaces/isint.h"

namespace {
const QString keyDotSize = QStringLiteral("DotSize");
}

ElectromagneticPrinterProjectParameters::ElectromagneticPrinterProjectParameters(
    ProjectParametersToProjectInterface* project)
    : ProjectParameters(project)
{
}

ElectromagneticPrinterProjectParameters::~ElectromagneticPrinterProjectParameters() = default;

QList<ProjectParametersInterface::projectParameters> ElectromagneticPrinterProjectParameters::validateParameters()
{
    QList<projectParameters> invalid = ProjectParameters::validateParameters();
    if (!isAcceptable(*dotSizeValidator(), m_dotSize))
        invalid.append(projectParameters::DotSize);
    return invalid;
}

bool ElectromagneticPrinterProjectParameters::set(QJsonObject json)
{
    bool result = ProjectParameters::set(json);
    const QJsonValue dotSize = json.value(keyDotSize);
    // A refused value makes the result false, but the read below and the base's part still run.
    // The range is not tested here, only by validateParameters.
    if (!isInt(dotSize))
        result = false;
    m_dotSize = m_storedNumbers.read(json, keyDotSize, m_dotSize);
    return result;
}

QJsonObject ElectromagneticPrinterProjectParameters::toJson()
{
    QJsonObject json = ProjectParameters::toJson();
    json.insert(keyDotSize, m_dotSize);
    m_storedNumbers.writeInto(json);
    return json;
}

int ElectromagneticPrinterProjectParameters::dotSize()
{
    return m_dotSize;
}

void ElectromagneticPrinterProjectParameters::setDotSize(int size)
{
    // Stored unchecked: a size of 9 is kept, and validateParameters then lists DotSize.
    m_dotSize = size;
}

std::unique_ptr<QIntValidator> ElectromagneticPrinterProjectParameters::dotSizeValidator()
{
    // Each call makes a new validator, which the caller owns.
    return std::make_unique<QIntValidator>(1, 7);
}
