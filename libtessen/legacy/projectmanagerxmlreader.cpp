/*
 * Converts a whole legacy project, or a single global variable, by passing each element to the
 * reader for its type and gathering the results. A project goes through fixed stages: settings,
 * printing parameters, object names, objects with their stored states, and at last a trial load of
 * the finished JSON. A failure at any stage discards everything, so no partly converted project
 * leaves this code. Objects and their states are kept in two separate results, tied together by
 * the object's "UID".
 */
#include "projectmanagerxmlreader.h"

#include "barcodeobjectxmlreader.h"
#include "electromagneticprinterprojectparametersxmlreader.h"
#include "imageobjectxmlreader.h"
#include "legacyxml.h"
#include "project/projectmanager.h"
#include "shapeobjectxmlreader.h"
#include "specialobjectxmlreader.h"
#include "textobjectxmlreader.h"
#include "variableobjectxmlreader.h"

#include <QJsonArray>
#include <QList>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

namespace {

const QString keyUid = QStringLiteral("UID");
const QString keyType = QStringLiteral("Type");
const QString keyVariableType = QStringLiteral("VariableType");
const QString keyObjects = QStringLiteral("Objects");
const QString keyScript = QStringLiteral("Script");
const QString storedStateTag = QStringLiteral("VF_Stored");

QJsonObject convertObject(const QDomElement& element, int uid, const QList<QString>& names)
{
    const QString type = legacyxml::text(element, QStringLiteral("ObjectType"));
    // Without such a child this is a null element, which goes to the text and barcode readers as
    // it is.
    const QDomElement variable = element.firstChildElement(QStringLiteral("VariableFManager"));
    if (type == QLatin1String("TextObject"))
        return TextObjectXmlReader::convertXml(element, uid, names, variable);
    if (type == QLatin1String("BarcodeObject"))
        return BarcodeObjectXmlReader::convertXml(element, uid, variable);
    if (type == QLatin1String("ShapeObject"))
        return ShapeObjectXmlReader::convertXml(element, uid);
    if (type == QLatin1String("ImageObject"))
        return ImageObjectXmlReader::convertXml(element, uid);
    if (type == QLatin1String("SpecialObject"))
        return SpecialObjectXmlReader::convertXml(element, uid);
    return {};
}

// The stored state of a converted object's variable with its "UID" and "VariableType"; empty when
// the object has no state element or its variable type keeps no state.
QJsonObject objectState(const QDomElement& element, const QJsonObject& object, const QDomElement& storedState)
{
    const QDomElement variable = element.firstChildElement(QStringLiteral("VariableFManager"));
    // An object without a variable has a null element here, whose attribute also falls back to
    // "-1", so it leaves by the same test as a variable without an id.
    const QString uniqueId = legacyxml::text(variable, QStringLiteral("UniqeID"), QStringLiteral("-1"));
    if (uniqueId == QLatin1String("-1") || storedState.tagName() != storedStateTag)
        return {};
    // The variable's id is itself the tag name of its state element.
    const QDomElement stateElement = legacyxml::childElement(storedState, uniqueId);
    if (stateElement.isNull())
        return {};

    // The type-specific part of an object sits under a key named by the object's own "Type" text,
    // so the variable type takes two lookups.
    const QJsonObject typeObject = object.value(object.value(keyType).toString()).toObject();
    const QString variableType = typeObject.value(keyVariableType).toString();
    QJsonObject state = VariableObjectXmlReader::convertXmlObjectState(variableType, stateElement);
    if (state.isEmpty())
        return {};
    // The state carries the same number as the object, which is what links the two results.
    state.insert(keyUid, object.value(keyUid));
    state.insert(keyVariableType, variableType);
    return state;
}

// Validation must not run the PHP interpreter on scripts a legacy file names: a text object runs
// its script while loading when it has a variable. Script errors do not count, and an empty name
// is still a text, so the result is the same.
QJsonObject withoutScripts(QJsonObject project)
{
    const QJsonValue objects = project.value(keyObjects);
    if (!objects.isArray())
        return project;
    QJsonArray cleared;
    for (const QJsonValue& value : objects.toArray()) {
        QJsonObject object = value.toObject();
        const QString typeText = object.value(keyType).toString();
        const QJsonValue typeValue = object.value(typeText);
        // Entries without the expected shape are passed on unchanged, so that the trial load still
        // judges them.
        if (value.isObject() && !typeText.isEmpty() && typeValue.isObject()) {
            QJsonObject typeObject = typeValue.toObject();
            // Only a text is blanked; a script entry of another JSON type stays for the load to
            // see.
            if (typeObject.value(keyScript).isString())
                typeObject.insert(keyScript, QString());
            object.insert(typeText, typeObject);
            cleared.append(object);
        } else {
            cleared.append(value);
        }
    }
    project.insert(keyObjects, cleared);
    return project;
}

}

std::pair<QJsonObject, QJsonObject> ProjectManagerXmlReader::convertXmlProject(QDomElement project,
                                                                               QDomElement storedState,
                                                                               PrinterTypes printerType)
{
    using namespace legacyxml;
    const std::pair<QJsonObject, QJsonObject> failed;

    // The project number is drawn anew on each conversion and does not come from the XML. It is
    // widened to 64 bits so that values above 2147483647 stay positive in the JSON.
    QJsonObject json{
        {keyUid, qint64(QRandomGenerator::securelySeeded().generate())},
        {QStringLiteral("Version"), ProjectManager::projectFileVersion.toString()},
    };
    if (project.tagName() != QLatin1String("ORVIK_PrinterProject"))
        return failed;

    const QDomElement settings = project.firstChildElement(QStringLiteral("ProjectSettings"));
    if (settings.isNull())
        return failed;
    const QString printHead = text(settings, QStringLiteral("PrintHeadName"));
    if (!copyInteger(settings, QStringLiteral("w"), json, QStringLiteral("Width"))
        || !copyInteger(settings, QStringLiteral("h"), json, QStringLiteral("Height")))
        return failed;
    // Unlike the other numbers, this one cannot refuse the project: an absent or unreadable text
    // gives 0.
    json.insert(QStringLiteral("DropsCount"), text(settings, QStringLiteral("PrintingDropsInfo"), QStringLiteral("0")).toInt());
    // This is the one print head name accepted; an absent name is an empty text and is refused
    // too.
    if (printHead != QLatin1String("ORVIK-Electromagnetic"))
        return failed;
    json.insert(QStringLiteral("PrinterType"), PrinterType(printerType).toString());

    const QDomElement parametersElement = project.firstChildElement(QStringLiteral("PrintingParams"));
    if (parametersElement.isNull())
        return failed;
    const QJsonObject parameters = ElectromagneticPrinterProjectParametersXmlReader::convertXml(parametersElement);
    if (parameters.isEmpty())
        return failed;
    json.insert(QStringLiteral("ProjectParameters"), parameters);

    // Every node from the first object on is an object; names are gathered first so that links can
    // point forward.
    const QDomElement firstObject = project.firstChildElement(QStringLiteral("Object"));
    QList<QString> names;
    // The walk takes in nodes of every kind, so a comment or stray text after the first object
    // refuses the project, while nodes before it are not looked at.
    for (QDomNode node = firstObject; !node.isNull(); node = node.nextSibling()) {
        if (!node.isElement())
            return failed;
        names.append(text(node.toElement(), QStringLiteral("ObjectName")));
    }

    QJsonArray objects;
    QJsonArray states;
    // Numbers start at 1 and follow document order without gaps, since one failed object ends the
    // conversion: the third object gets 3.
    int uid = 1;
    for (QDomNode node = firstObject; !node.isNull(); node = node.nextSibling(), ++uid) {
        // The first walk has already refused nodes that are not elements, so this conversion
        // cannot give a null element.
        const QDomElement element = node.toElement();
        const QJsonObject object = convertObject(element, uid, names);
        if (object.isEmpty())
            return failed;
        objects.append(object);
        const QJsonObject state = objectState(element, object, storedState);
        if (!state.isEmpty())
            states.append(state);
    }

    QJsonObject objectsState;
    // Without objects neither result gets an "Objects" key, so an empty second object alone does
    // not mean refusal; the first one tells.
    if (!objects.isEmpty()) {
        json.insert(keyObjects, objects);
        objectsState.insert(keyObjects, states);
    }
    if (!validateConvertedProject(json))
        return failed;
    return {json, objectsState};
}

quint32 ProjectManagerXmlReader::getProjectUid(QJsonObject project)
{
    const QJsonValue uid = project.value(keyUid);
    if (uid.isDouble()) {
        const double number = uid.toDouble();
        // The range is tested before the cast, because converting a double that does not fit is
        // undefined. 4294967295 passes, while 4294967296, -1 and 2.5 give 0.
        if (number >= 0 && number <= double(std::numeric_limits<quint32>::max()) && std::floor(number) == number)
            return quint32(number);
        return 0;
    }
    // A text that is not an unsigned number also ends as 0, so 0 cannot be told apart from a
    // stored zero.
    if (uid.isString())
        return uid.toString().toUInt();
    return 0;
}

QJsonObject ProjectManagerXmlReader::convertGlobalVariable(QDomElement variable, QDomElement storedState)
{
    if (variable.tagName() != QLatin1String("ORVIK_ExternalVariable"))
        return {};
    const QDomElement variableElement = variable.firstChildElement(QStringLiteral("VariableFManager"));
    if (variableElement.isNull())
        return {};
    const QString legacyType = legacyxml::text(variableElement, QStringLiteral("VarFManType"));

    QJsonObject json = VariableObjectXmlReader::convertXml(variableElement);
    if (json.isEmpty())
        return {};
    if (storedState.isNull())
        return json;
    // A state element with the wrong tag refuses the variable, whereas for a project's objects it
    // only means that there is no state.
    if (storedState.tagName() != storedStateTag)
        return {};
    const QDomElement stateElement = storedState.firstChildElement(QStringLiteral("GlobalVariable"));
    if (stateElement.isNull())
        return json;

    // The legacy type text names the state, so only a counter ("Counter" in both forms) has one.
    const QJsonObject state = VariableObjectXmlReader::convertXmlObjectState(legacyType, stateElement);
    // The registry reads a global variable's state from its engine JSON, so the state goes there
    // too; at the top level alone the values would be lost on registration.
    const QString typeText = json.value(keyVariableType).toString();
    QJsonObject engine = json.value(typeText).toObject();
    // State values replace entries of the same key in both places; an empty state leaves the
    // variable as it was.
    for (auto it = state.constBegin(); it != state.constEnd(); ++it) {
        json.insert(it.key(), it.value());
        engine.insert(it.key(), it.value());
    }
    json.insert(typeText, engine);
    return json;
}

bool ProjectManagerXmlReader::validateConvertedProject(QJsonObject project)
{
    using Parameter = ObjectInterface::ObjectParameters;

    // Only this copy loses its scripts; the caller's project keeps them.
    const QJsonObject loaded = withoutScripts(project);
    ProjectManager scratch;
    // Parameters have no list of tolerated errors, so a failure here is final.
    if (!ProjectManager::loadProjectParameters(loaded, &scratch))
        return false;
    if (ProjectManager::loadObjects(loaded, &scratch))
        return true;

    // Files and scripts may be added to the library after the conversion.
    std::vector<int> ignored{int(Parameter::Script), int(Parameter::Filename), int(Parameter::ImageFile)};
    // The set difference below needs both ranges sorted, and sorting here spares the code from
    // relying on the order of the enum's values.
    std::sort(ignored.begin(), ignored.end());
    const QMap<int, QList<Parameter>> errors = scratch.objectsErrors();
    for (const QList<Parameter>& list : errors) {
        if (list.isEmpty())
            continue;
        std::vector<int> ids;
        for (const Parameter id : list)
            ids.push_back(int(id));
        std::sort(ids.begin(), ids.end());
        std::vector<int> remaining;
        // What is left are the errors that count: a list holding only a missing image file leaves
        // nothing, but one further error beside it refuses the project.
        std::set_difference(ids.begin(), ids.end(), ignored.begin(), ignored.end(), std::back_inserter(remaining));
        if (!remaining.empty())
            return false;
    }
    return true;
}
