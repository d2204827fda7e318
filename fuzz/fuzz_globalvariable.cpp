// Global-variable JSON documents, separated by NUL bytes, stored in the registry under a few names,
// so that later documents update earlier variables; then every variable is read and the registry emptied.
#include "fuzzsupport.h"

#include "project/globalvariablemanager.h"
#include "variables/variablecontent.h"

#include <QJsonDocument>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GlobalVariableManager& registry = GlobalVariableManager::instance();
    const QList<QByteArray> documents = fuzz::bytes(data, size).split('\0');
    int index = 0;
    for (const QByteArray& document : documents) {
        const QString name = QStringLiteral("Global%1").arg(index++ % 3);
        registry.setVariable(name, QJsonDocument::fromJson(document).object());
        registry.variableProperties(name);
    }
    for (const auto& [name, engine] : registry.globalVariables()) {
        VariableContent* variable = registry.variable(name);
        if (!variable)
            continue;
        variable->validate();
        variable->refreshContent();
        variable->onPrintStart();
        variable->onNextPrintout();
        variable->refreshContent();
        variable->onPrintStop();
        variable->getState();
        variable->toJson();
    }
    registry.removeAll();
    return 0;
}
