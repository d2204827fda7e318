// The printing parameters of the open project as editable property objects for QML.
#pragma once

#include "boolobjectproperty.h"
#include "intobjectproperty.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class ProjectParametersInterface;

class ProjectParametersInterfaceWrapper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(IntObjectProperty* printDistance READ printDistance CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* textRepetitions READ textRepetitions CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* repetitionDistance READ repetitionDistance CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* rowMultiply READ rowMultiply CONSTANT FINAL)
    Q_PROPERTY(BoolObjectProperty* upsideDownPrint READ upsideDownPrint CONSTANT FINAL)
    Q_PROPERTY(BoolObjectProperty* reversePrint READ reversePrint CONSTANT FINAL)

public:
    // The library object is not owned and must outlive the wrapper.
    explicit ProjectParametersInterfaceWrapper(ProjectParametersInterface* parameters);
    ~ProjectParametersInterfaceWrapper() override = default;

    IntObjectProperty* printDistance() { return &m_printDistance; }
    IntObjectProperty* textRepetitions() { return &m_textRepetitions; }
    IntObjectProperty* repetitionDistance() { return &m_repetitionDistance; }
    IntObjectProperty* rowMultiply() { return &m_rowMultiply; }
    BoolObjectProperty* upsideDownPrint() { return &m_upsideDownPrint; }
    BoolObjectProperty* reversePrint() { return &m_reversePrint; }

    virtual void reloadProperties();
    // The library object the properties are bound to.
    ProjectParametersInterface* parameters() const { return m_parameters; }

signals:
    void propertyAboutToBeModified();

protected:
    // Lets every edit re-read all parameters and announce itself before the library changes.
    void connectProperty(ObjectProperty& property);

private:
    void initProperties();

    BoolObjectProperty m_upsideDownPrint;
    BoolObjectProperty m_reversePrint;
    IntObjectProperty m_printDistance;
    IntObjectProperty m_textRepetitions;
    IntObjectProperty m_repetitionDistance;
    IntObjectProperty m_rowMultiply;
    ProjectParametersInterface* m_parameters;
};
