/*
 * Binds the library's printing parameters to property objects through lambdas: a getter and a
 * setter for each, and a validator for the numeric ones. An edit is announced first, so that
 * RendererWrapper can take its undo snapshot, and afterwards all the properties are reloaded. The
 * constructor only binds; RendererWrapper calls reloadProperties itself after construction, and
 * again after undo or redo.
 */
#include "projectparametersinterfacewrapper.h"

#include "interfaces/projectparametersinterface.h"

ProjectParametersInterfaceWrapper::ProjectParametersInterfaceWrapper(ProjectParametersInterface* parameters)
    : m_parameters(parameters)
{
    initProperties();
}

// All are reloaded because one value can affect another: raising the repetitions from 1 to 2 turns
// the enabled rule of the repetition distance true.
void ProjectParametersInterfaceWrapper::reloadProperties()
{
    m_printDistance.reload();
    m_textRepetitions.reload();
    m_repetitionDistance.reload();
    m_rowMultiply.reload();
    m_upsideDownPrint.reload();
    m_reversePrint.reload();
}

void ProjectParametersInterfaceWrapper::connectProperty(ObjectProperty& property)
{
    // reloadProperties is virtual, so an override in a derived wrapper runs here too.
    connect(&property, &ObjectProperty::edited, this, &ProjectParametersInterfaceWrapper::reloadProperties);
    connect(&property, &ObjectProperty::valueAboutToBeModified, this,
            &ProjectParametersInterfaceWrapper::propertyAboutToBeModified);
}

void ProjectParametersInterfaceWrapper::initProperties()
{
    // The lambdas copy this pointer, so changing m_parameters later would not redirect them.
    ProjectParametersInterface* p = m_parameters;

    m_printDistance.setGetter([p] { return p->printDistance(); });
    m_printDistance.setSetter([p](int value) { p->setPrintDistance(value); });
    m_printDistance.setValidator([p] { return p->printDistanceValidator(); });

    m_textRepetitions.setGetter([p] { return p->textRepetitions(); });
    m_textRepetitions.setSetter([p](int value) { p->setTextRepetitions(value); });
    m_textRepetitions.setValidator([p] { return p->textRepetitionsValidator(); });

    m_repetitionDistance.setGetter([p] { return p->repetitionDistance(); });
    m_repetitionDistance.setSetter([p](int value) { p->setRepetitionDistance(value); });
    m_repetitionDistance.setValidator([p] { return p->repetitionDistanceValidator(); });

    // The validator is asked on every reload, so the top follows the project width.
    m_rowMultiply.setGetter([p] { return p->rowMultiply(); });
    m_rowMultiply.setSetter([p](int value) { p->setRowMultiply(value); });
    m_rowMultiply.setValidator([p] { return p->rowMultiplyValidator(); });

    // A distance between repetitions means nothing for a single printout.
    m_repetitionDistance.setEnabledRule([p] { return p->textRepetitions() > 1; });

    m_upsideDownPrint.setGetter([p] { return p->upsideDownPrint(); });
    m_upsideDownPrint.setSetter([p](bool value) { p->setUpsideDownPrint(value); });

    m_reversePrint.setGetter([p] { return p->reversePrint(); });
    m_reversePrint.setSetter([p](bool value) { p->setReversePrint(value); });

    // Connected once per wrapper: a second connection would take two undo snapshots for one edit.
    connectProperty(m_printDistance);
    connectProperty(m_textRepetitions);
    connectProperty(m_repetitionDistance);
    connectProperty(m_rowMultiply);
    connectProperty(m_upsideDownPrint);
    connectProperty(m_reversePrint);
}
