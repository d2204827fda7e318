// A counter variable as QML edits it: its own settings and one section wrapper per section.
#pragma once

#include "boolobjectproperty.h"
#include "countersectioninterfacewrapper.h"
#include "intobjectproperty.h"
#include "variablecontentinterfacewrapper.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

class CounterInterface;

class CounterInterfaceWrapper : public VariableContentInterfaceWrapper
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(IntObjectProperty* numberOfSections READ numberOfSections CONSTANT FINAL)
    Q_PROPERTY(BoolObjectProperty* reversedSectionSequence READ reversedSectionSequence CONSTANT FINAL)
    Q_PROPERTY(QList<CounterSectionInterfaceWrapper*> sections READ sections NOTIFY sectionsChanged FINAL)

public:
    // The engine must be a counter; it is not owned and must outlive the wrapper.
    explicit CounterInterfaceWrapper(VariableContentInterface* variable);
    // Members go in reverse order: the section wrappers first, then the property objects.
    ~CounterInterfaceWrapper() override = default;

    IntObjectProperty* numberOfSections() { return &m_numberOfSections; }
    BoolObjectProperty* reversedSectionSequence() { return &m_reversedSectionSequence; }
    QList<CounterSectionInterfaceWrapper*> sections() const;

    void reloadProperties() override;
    bool follow(VariableContentInterface* variable) override;
    void onGlobalObjectChanged() override;

signals:
    void sectionsChanged();

private:
    void onNumberOfSectionsChanged();
    void rebuildSections();
    bool sectionsMatchLibrary() const;

    IntObjectProperty m_numberOfSections;
    BoolObjectProperty m_reversedSectionSequence;
    CounterInterface* m_counter;
    std::vector<std::unique_ptr<CounterSectionInterfaceWrapper>> m_sections;
};
