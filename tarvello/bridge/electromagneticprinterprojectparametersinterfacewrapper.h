// The printing parameters of both printer models: the common ones and the dot size.
#pragma once

#include "projectparametersinterfacewrapper.h"

class ElectromagneticPrinterProjectParametersInterface;

class ElectromagneticPrinterProjectParametersInterfaceWrapper : public ProjectParametersInterfaceWrapper
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(IntObjectProperty* dotSize READ dotSize CONSTANT FINAL)

public:
    // Both pointers name the same library object, which is not owned.
    ElectromagneticPrinterProjectParametersInterfaceWrapper(
        ProjectParametersInterface* parameters,
        ElectromagneticPrinterProjectParametersInterface* electromagneticParameters);

    IntObjectProperty* dotSize() { return &m_dotSize; }

    void reloadProperties() override;

private:
    IntObjectProperty m_dotSize;
    ElectromagneticPrinterProjectParametersInterface* m_electromagneticParameters;
};
