#include "counterinterfacewrapper.h"

#include "interfaces/counterinterface.h"
#include "interfaces/variablecontentinterface.h"

#include <QIntValidator>

CounterInterfaceWrapper::CounterInterfaceWrapper(VariableContentInterface* variable)
    : VariableContentInterfaceWrapper(variable)
    , m_counter(dynamic_cast<CounterInterface*>(variable))
{
    rebuildSections();

    // By reference: the wrapper may follow the object to a new engine.
    CounterInterface* const& c = m_counter;

    m_numberOfSections.setGetter([&c] { return c->numberOfSections(); });
    m_numberOfSections.setSetter([&c](int count) { c->setNumberOfSections(count); });
    // The pages offer one to three sections; the library itself has no upper bound.
    m_numberOfSections.setValidator([] { return std::make_unique<QIntValidator>(1, 3); });

    m_reversedSectionSequence.setGetter([&c] { return c->reversedSectionSequence(); });
    m_reversedSectionSequence.setSetter([&c](bool reversed) { c->setReversedSectionSequence(reversed); });

    connect(&m_numberOfSections, &ObjectProperty::edited, this, &CounterInterfaceWrapper::onNumberOfSectionsChanged);
    connect(&m_reversedSectionSequence, &ObjectProperty::edited, this, &CounterInterfaceWrapper::propertyChanged);
    connect(&m_numberOfSections, &ObjectProperty::valueAboutToBeModified, this,
            &CounterInterfaceWrapper::propertyAboutToBeModified);
    connect(&m_reversedSectionSequence, &ObjectProperty::valueAboutToBeModified, this,
            &CounterInterfaceWrapper::propertyAboutToBeModified);
}

QList<CounterSectionInterfaceWrapper*> CounterInterfaceWrapper::sections() const
{
    QList<CounterSectionInterfaceWrapper*> list;
    list.reserve(qsizetype(m_sections.size()));
    for (const auto& section : m_sections)
        list.append(section.get());
    return list;
}

void CounterInterfaceWrapper::reloadProperties()
{
    VariableContentInterfaceWrapper::reloadProperties();
    m_numberOfSections.reload();
    m_reversedSectionSequence.reload();
    // Another count or link, or new settings taken by the library (a registry update), replace its
    // sections, so the section wrappers would read freed sections. Showing them anew is no edit.
    if (!sectionsMatchLibrary())
        rebuildSections();
    for (const auto& section : m_sections)
        section->reloadProperties();
}

bool CounterInterfaceWrapper::follow(VariableContentInterface* variable)
{
    // The reload finds the sections of the new engine and makes their wrappers.
    return followAs(variable, m_counter);
}

void CounterInterfaceWrapper::onGlobalObjectChanged()
{
    // Linking and unlinking replace the engine's sections.
    rebuildSections();
    emit propertyChanged();
}

void CounterInterfaceWrapper::onNumberOfSectionsChanged()
{
    if (qsizetype(m_sections.size()) != m_counter->numberOfSections())
        rebuildSections();
    emit propertyChanged();
}

void CounterInterfaceWrapper::rebuildSections()
{
    // Deleted at once, not deferred: a deferred wrapper would still point at a section the library
    // has freed, and any write or reload reaching it before the event loop runs would use it.
    // The list is emptied before the old wrappers go, so nothing reached from their destruction
    // sees them listed.
    {
        auto old = std::move(m_sections);
        m_sections.clear();
    }
    emit sectionsChanged();

    for (int i = 0; i < m_counter->numberOfSections(); ++i) {
        auto section = std::make_unique<CounterSectionInterfaceWrapper>(m_counter->section(i));
        connect(section.get(), &CounterSectionInterfaceWrapper::propertyChanged, this,
                &CounterInterfaceWrapper::propertyChanged);
        connect(section.get(), &CounterSectionInterfaceWrapper::propertyAboutToBeModified, this,
                &CounterInterfaceWrapper::propertyAboutToBeModified);
        m_sections.push_back(std::move(section));
    }
    emit sectionsChanged();
}

bool CounterInterfaceWrapper::sectionsMatchLibrary() const
{
    if (qsizetype(m_sections.size()) != m_counter->numberOfSections())
        return false;
    for (std::size_t i = 0; i < m_sections.size(); ++i) {
        if (m_sections[i]->section() != m_counter->section(int(i)))
            return false;
    }
    return true;
}
