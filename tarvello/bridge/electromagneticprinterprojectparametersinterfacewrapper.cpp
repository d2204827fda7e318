/*
 * Adds the dot size to the common printing parameters by binding it to the library object and
 * passing it to the base class's connectProperty().
 */
#include "electromagneticprinterprojectparametersinterfacewrapper.h"

#include "interfaces/electromagneticprinterprojectparametersinterface.h"

ElectromagneticPrinterProjectParametersInterfaceWrapper::ElectromagneticPrinterProjectParametersInterfaceWrapper(
    ProjectParametersInterface* parameters,
    ElectromagneticPrinterProjectParametersInterface* electromagneticParameters)
    : ProjectParametersInterfaceWrapper(parameters)
    , m_electromagneticParameters(electromagneticParameters)
{
    ElectromagneticPrinterProjectParametersInterface* p = m_electromagneticParameters;
    m_dotSize.setGetter([p] { return p->dotSize(); });
    m_dotSize.setSetter([p](int value) { p->setDotSize(value); });
    m_dotSize.setValidator([p] { return p->dotSizeValidator(); });
    connectProperty(m_dotSize);
}

void ElectromagneticPrinterProjectParametersInterfaceWrapper::reloadProperties()
{
    // The common parameters are reloaded only through this call; without it just the dot size
    // would be refreshed.
    ProjectParametersInterfaceWrapper::reloadProperties();
    m_dotSize.reload();
}
