// The library files a project refers to: read from a saved JSON, or walked over the open objects.
#include "projectmanager.h"

#include "interfaces/objecttype.h"
#include "interfaces/variabletype.h"
#include "objects/imageobject.h"
#include "objects/textobject.h"
#include "objects/variableobject.h"
#include "variables/communicationport.h"
#include "variables/textfile.h"

#include <QJsonArray>

namespace {

using Kind = ObjectInterface::PrintoutsObject;
using VariableKind = ObjectInterface::PrintoutsObjectVariableType;

// Values that are not strings, a missing key's undefined value among them, are dropped along with
// empty strings. Nothing looks for duplicates, so a name given twice is listed twice.
void appendString(std::list<QString>& list, const QJsonValue& value)
{
    if (value.isString() && !value.toString().isEmpty())
        list.push_back(value.toString());
}

void appendName(std::list<QString>& list, const QString& name)
{
    if (!name.isEmpty())
        list.push_back(name);
}

// The engine's global variable, and its file when it reads one or runs its own script.
void appendEngineFiles(ProjectExport::filesStruct& files, const QJsonObject& typeObject, const QJsonValue& variableType)
{
    // A type that is missing or not a string is passed on as an empty name, so callers may hand
    // over whatever the key holds.
    const VariableType type(variableType.isString() ? variableType.toString() : QString());
    if (type.type() == VariableKind::None)
        return;
    // The type's own name is also the key its engine's settings are saved under. A missing key
    // gives an empty object, whose lookups below then add nothing.
    const QJsonObject engine = typeObject.value(type.toString()).toObject();
    appendName(files.globalVariables, ProjectManager::relatedGlobalVariable(engine));
    if (type.type() == VariableKind::TextFile)
        appendName(files.textFiles, ProjectManager::relatedTextFile(engine));
    if (type.type() == VariableKind::CommunicationPort)
        appendString(files.scripts, engine.value(QStringLiteral("Script")));
}

// The lists of the open project hold std::string, so the name is converted to UTF-8 here, after
// empty names are dropped.
void addName(std::list<std::string>& list, const QString& name)
{
    if (!name.isEmpty())
        ProjectManager::addToListIfDoesntExists(list, name.toStdString());
}

}

// Works from the JSON alone and touches no open project. Names come in the order of the Objects
// array, repeats included: two texts with the same FontName give two entries in fonts.
ProjectExport::filesStruct ProjectManager::relatedFiles(QJsonObject project)
{
    ProjectExport::filesStruct files;
    const QJsonValue objects = project.value(QStringLiteral("Objects"));
    if (!objects.isArray())
        return files;

    const QString textKey = ObjectType(Kind::Text).toString();
    const QString barcodeKey = ObjectType(Kind::Barcode).toString();
    const QString imageKey = ObjectType(Kind::Image).toString();
    const QString variableTypeKey = QStringLiteral("VariableType");
    const QString scriptKey = QStringLiteral("Script");

    // An element that is not an object converts to an empty one, fails the three tests below and
    // adds nothing.
    for (const QJsonValue& element : objects.toArray()) {
        const QJsonObject object = element.toObject();
        if (const QJsonValue value = object.value(textKey); value.isObject()) {
            const QJsonObject text = value.toObject();
            appendString(files.fonts, text.value(QStringLiteral("FontName")));
            appendString(files.scripts, text.value(scriptKey));
            if (text.contains(variableTypeKey))
                appendEngineFiles(files, text, text.value(variableTypeKey));
        }
        if (const QJsonValue value = object.value(barcodeKey); value.isObject()) {
            const QJsonObject barcode = value.toObject();
            appendString(files.scripts, barcode.value(scriptKey));
            appendEngineFiles(files, barcode, barcode.value(variableTypeKey));
        }
        if (const QJsonValue value = object.value(imageKey); value.isObject())
            appendString(files.images, value.toObject().value(QStringLiteral("Content")));
    }
    return files;
}

// A missing or non-string entry gives an empty string, which appendName drops.
QString ProjectManager::relatedGlobalVariable(QJsonObject engine)
{
    return engine.value(QStringLiteral("GlobalObjectName")).toString();
}

QString ProjectManager::relatedTextFile(QJsonObject engine)
{
    return engine.value(QStringLiteral("Filename")).toString();
}

// Walks the objects as they stand in memory, so changes not yet saved count too. The casts below
// are independent tests: a text object gives its variable's files and script first, then its font.
PrinterInterface::Files ProjectManager::relatedFiles()
{
    Files files;
    for (const auto& object : m_open->objects) {
        if (auto* variableObject = dynamic_cast<VariableObject*>(object.get())) {
            // The engine is dereferenced without a null check, so it is asked for only when the
            // object has a variable type.
            if (variableObject->variableType() != VariableKind::None) {
                VariableContent* engine = variableObject->variableEngine();
                if (engine->isGlobal())
                    addName(files.globalVariables, engine->globalObjectName());
                if (auto* textFile = dynamic_cast<TextFile*>(engine))
                    addName(files.textFiles, textFile->filename());
                if (auto* port = dynamic_cast<CommunicationPort*>(engine))
                    addName(files.scripts, port->script());
            }
            // Outside the type test, because an object without a variable can still carry a
            // script. With a communication port, both the port's script and this one are offered
            // to the same list.
            addName(files.scripts, variableObject->script());
        }
        if (auto* image = dynamic_cast<ImageObject*>(object.get()))
            addName(files.images, image->imageFile());
        if (auto* text = dynamic_cast<TextObject*>(object.get()))
            addName(files.fonts, text->fontFile());
    }
    return files;
}
