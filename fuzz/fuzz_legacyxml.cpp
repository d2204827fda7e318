// Legacy XML projects and global variables through the converter, and what it gives opened as the
// program opens it. A DTD or entity declaration is refused before the DOM parser sees the text.
#include "fuzzsupport.h"

#include "legacy/xmlprojectconverter.h"
#include "project/globalvariablemanager.h"
#include "project/projectmanagerfactory.h"
#include "support/safexml.h"

#include <QDomDocument>

#include <memory>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QDomDocument document = parseXmlWithoutDtd(fuzz::bytes(data, size));
    if (document.isNull())
        return 0;
    const QDomElement root = document.documentElement();
    const QDomElement stored = root.firstChildElement(QStringLiteral("VF_Stored"));
    const PrinterTypes printer = size % 2 ? PrinterTypes::Merrin : PrinterTypes::Halvar;

    const auto [project, state] = XmlProjectConverter::convertProject(root, stored, printer);
    XmlProjectConverter::getProjectUid(project);
    // What a conversion gives is then opened as any project or global variable is.
    if (!project.isEmpty()) {
        const std::unique_ptr<EditorInterface> editor(
            ProjectManagerFactory::createProjectManager<EditorInterface*>(0));
        editor->loadProject(project, state);
        editor->render();
    }
    const QJsonObject variable = XmlProjectConverter::convertGlobalVariable(root, stored);
    if (!variable.isEmpty()) {
        GlobalVariableManager::instance().setVariable(QStringLiteral("Legacy"), variable);
        GlobalVariableManager::instance().removeAll();
    }
    return 0;
}
