#pragma once
// The printing parameters of a project, their validators and their JSON form.

#include "interfaces/projectparametersinterface.h"
#include "interfaces/storedwholenumbers.h"
#include "interfaces/tessenexport.h"

#include <QJsonObject>
#include <QString>

class ProjectParametersToProjectInterface;

class TESSEN_EXPORT ProjectParameters : public virtual ProjectParametersInterface
{
public:
    explicit ProjectParameters(ProjectParametersToProjectInterface* project);

    int printDistance() override;
    void setPrintDistance(int distance) override;
    std::unique_ptr<QIntValidator> printDistanceValidator() override;
    int textRepetitions() override;
    void setTextRepetitions(int repetitions) override;
    std::unique_ptr<QIntValidator> textRepetitionsValidator() override;
    int repetitionDistance() override;
    void setRepetitionDistance(int distance) override;
    std::unique_ptr<QIntValidator> repetitionDistanceValidator() override;
    int rowMultiply() override;
    void setRowMultiply(int multiply) override;
    // The printed width, project width times row multiply, must stay within the widest project.
    std::unique_ptr<QIntValidator> rowMultiplyValidator() override;
    bool upsideDownPrint() override;
    void setUpsideDownPrint(bool upsideDown) override;
    bool reversePrint() override;
    void setReversePrint(bool reverse) override;
    QList<projectParameters> validateParameters() override;

    virtual ~ProjectParameters();

    // Applies every usable key; false when any key was missing or mistyped. Ranges are not checked.
    virtual bool set(QJsonObject json);
    virtual QJsonObject toJson();
    virtual QString parametersFilePath();
    virtual void setParametersFilePath(QString path);

protected:
    StoredWholeNumbers m_storedNumbers;

private:
    ProjectParametersToProjectInterface* m_project;
    QString m_parametersFilePath;
    int m_printDistance = 0;
    int m_textRepetitions = 1;
    int m_repetitionDistance = 0;
    int m_rowMultiply = 1;
    bool m_upsideDownPrint = false;
    bool m_reversePrint = false;
};
