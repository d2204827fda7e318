/*
 * Presents a barcode object to QML as property objects, each bound by lambdas to the library
 * object's getter and setter, and some also to a validator or an enabled rule. The constructor
 * binds them and forwards their notices, then makes the variable's wrapper and passes its signals
 * on as this object's own. Reloading and validation both run the base class first, then the
 * symbol's properties, then the variable's wrapper if there is one.
 */
#include "barcodeobjectinterfacewrapper.h"

#include "variablewrapperfactory.h"

#include "interfaces/barcodeobjectinterface.h"

#include <array>

using Parameter = ObjectInterface::ObjectParameters;
using Symbology = BarcodeObjectInterface::BarcodeType;
using Border = BarcodeObjectInterface::BorderType;

BarcodeObjectInterfaceWrapper::BarcodeObjectInterfaceWrapper(ObjectInterface* object)
    : ObjectInterfaceWrapper(object)
    , m_barcode(dynamic_cast<BarcodeObjectInterface*>(object))
{
    bindProperties();

    // An edit of the variable is an edit of this object: same snapshot, same refresh.
    m_variableWrapper = makeVariableWrapper(m_barcode->variableEngine());
    if (m_variableWrapper) {
        connect(m_variableWrapper.get(), &VariableContentInterfaceWrapper::propertyChanged, this,
                &ObjectInterfaceWrapper::propertyChanged);
        connect(m_variableWrapper.get(), &VariableContentInterfaceWrapper::propertyAboutToBeModified, this,
                &ObjectInterfaceWrapper::propertyAboutToBeModified);
    }
}

void BarcodeObjectInterfaceWrapper::bindProperties()
{
    // A local copy lets the lambdas capture the pointer by value; they run after this function has
    // returned, when a reference to the local would dangle.
    BarcodeObjectInterface* b = m_barcode;

    m_barcodeID.setGetter([b] { return int(b->barcodeID()); });
    // The cast does not check the number: 58 arrives as QRCode, and a number outside the enum is
    // passed on as it is.
    m_barcodeID.setSetter([b](int value) { b->setBarcodeID(Symbology(value)); });

    m_borderType.setGetter([b] { return int(b->borderType()); });
    m_borderType.setSetter([b](int value) { b->setBorderType(Border(value)); });

    m_content.setGetter([b] { return b->content(); });
    m_content.setSetter([b](const QString& value) { b->setContent(value); });
    // Passed as a function rather than a finished validator, so the limits can be asked for again
    // after other settings change.
    m_content.setValidator([b] { return b->contentValidator(); });

    m_script.setGetter([b] { return b->script(); });
    m_script.setSetter([b](const QString& value) { b->setScript(value); });

    m_scale.setGetter([b] { return b->scale(); });
    m_scale.setSetter([b](int value) { b->setScale(value); });
    m_scale.setValidator([b] { return b->scaleValidator(); });

    // Two-dimensional symbols are square; only linear ones have a bar height.
    m_barcodeHeight.setGetter([b] { return b->barcodeHeight(); });
    m_barcodeHeight.setSetter([b](int value) { b->setBarcodeHeight(value); });
    m_barcodeHeight.setValidator([b] { return b->barcodeHeightValidator(); });
    m_barcodeHeight.setEnabledRule([b] { return b->codeType() == BarcodeObjectInterface::CodeType::Linear; });

    m_borderSize.setGetter([b] { return b->borderSize(); });
    m_borderSize.setSetter([b](int value) { b->setBorderSize(value); });
    m_borderSize.setValidator([b] { return b->borderSizeValidator(); });
    // The rule reads the border type whenever it runs: None gives false, Box gives true.
    m_borderSize.setEnabledRule([b] { return b->borderType() != Border::None; });

    m_isInverted.setGetter([b] { return b->isInverted(); });
    m_isInverted.setSetter([b](bool value) { b->setInverted(value); });

    // A new property has to be added here and in reloadProperties. The array's size must match its
    // entries, since a short list would leave null pointers for the loop to dereference.
    const std::array<ObjectProperty*, 8> own = {&m_barcodeID, &m_borderType,    &m_content,    &m_script,
                                                 &m_scale,     &m_barcodeHeight, &m_borderSize, &m_isInverted};
    for (ObjectProperty* property : own)
        forwardNotices(*property);
}

ObjectInterfaceWrapper::VariableType BarcodeObjectInterfaceWrapper::variableType() const
{
    // Converts by number, so both enums must keep the same values.
    return ObjectInterfaceWrapper::VariableType(m_barcode->variableType());
}

bool BarcodeObjectInterfaceWrapper::followVariableEngine()
{
    // The leading :: picks the free function; without it the name would find this method, which
    // takes no arguments.
    return ::followVariableEngine(m_variableWrapper.get(), m_barcode->variableEngine());
}

void BarcodeObjectInterfaceWrapper::reloadProperties()
{
    ObjectInterfaceWrapper::reloadProperties();
    m_barcodeID.reload();
    m_borderType.reload();
    m_content.reload();
    m_script.reload();
    m_scale.reload();
    m_barcodeHeight.reload();
    m_borderSize.reload();
    m_isInverted.reload();
    if (m_variableWrapper)
        m_variableWrapper->reloadProperties();
}

QList<ObjectInterface::ObjectParameters> BarcodeObjectInterfaceWrapper::applyValidation()
{
    const QList<ObjectInterface::ObjectParameters> invalid = ObjectInterfaceWrapper::applyValidation();
    // Set on every run, so a script that passes again loses its invalid mark.
    m_script.setIsValid(!invalid.contains(Parameter::Script));
    if (m_variableWrapper)
        m_variableWrapper->applyValidation(invalid);
    return invalid;
}
