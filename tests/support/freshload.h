#pragma once
// The editor's project against a fresh load of its own JSON: the JSON it writes, each object's
// status and the editor's picture, compared exactly; only the modification date is left out.

#include "interfaces/objectinterface.h"
#include "interfaces/printerinterface.h"
#include "project/projectmanager.h"
#include "project/projectmanagertimeengine.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

namespace freshload {

// One fixed clock for every refresh, so that date-time texts never depend on when a step ran.
// It lies ahead of the real clock, which a load sets, so the clock never runs back for the
// variables that follow it (a shift code keeps its shift when the clock is set back).
inline void setFixedTime()
{
    using namespace std::chrono;
    ProjectManagerTimeEngine::instance().setTime(
        ProjectManagerTimeEngine::TimePoint(sys_days(year(2100) / 3 / 14) + hours(10) + minutes(20)));
}

inline void refreshAtFixedTime(ProjectManager& manager)
{
    setFixedTime();
    manager.refreshObjectsContent({PrinterInterface::RenderMode::Full});
}

// What the editor shows: the content refresh of the image provider, then the picture. The
// program hides the selected objects from the picture and shows each from its own picture.
inline QImage editorPicture(ProjectManager& manager)
{
    refreshAtFixedTime(manager);
    QImage picture = manager.render();
    for (ObjectInterface* object : manager.objects()) {
        if (!object->isVisible())
            object->preview();
    }
    return picture;
}

// The JSON without the clock reading that every writing takes anew.
inline QJsonObject comparable(QJsonObject project)
{
    project.remove(QStringLiteral("ModificationDate"));
    return project;
}

inline void collectDifferences(const QJsonValue& first, const QJsonValue& second, const QString& path,
                               QStringList& found)
{
    if (first == second || found.size() >= 4)
        return;
    if (first.isObject() && second.isObject()) {
        const QJsonObject a = first.toObject();
        const QJsonObject b = second.toObject();
        QStringList keys = a.keys() + b.keys();
        keys.removeDuplicates();
        for (const QString& key : keys)
            collectDifferences(a.value(key), b.value(key), path + u'/' + key, found);
        return;
    }
    if (first.isArray() && second.isArray() && first.toArray().size() == second.toArray().size()) {
        const QJsonArray a = first.toArray();
        const QJsonArray b = second.toArray();
        for (qsizetype i = 0; i < a.size(); ++i)
            collectDifferences(a.at(i), b.at(i), QStringLiteral("%1[%2]").arg(path).arg(i), found);
        return;
    }
    const auto text = [](const QJsonValue& value) {
        return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
    };
    found.append(QStringLiteral("%1: %2 against %3").arg(path, text(first), text(second)));
}

// The places where two JSON values differ, as paths, for a failure message; empty when equal.
inline QString firstDifference(const QJsonValue& first, const QJsonValue& second)
{
    QStringList found;
    collectDifferences(first, second, QString(), found);
    return found.join(QStringLiteral("; "));
}

inline QString firstPixelDifference(const QImage& first, const QImage& second)
{
    if (first.size() != second.size())
        return QStringLiteral("sizes %1x%2 and %3x%4")
            .arg(first.width())
            .arg(first.height())
            .arg(second.width())
            .arg(second.height());
    const QImage a = first.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        if (std::memcmp(rowA, rowB, std::size_t(a.width()) * sizeof(QRgb)) == 0)
            continue;
        for (int x = 0; x < a.width(); ++x) {
            if (rowA[x] != rowB[x])
                return QStringLiteral("pixel %1,%2: %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(rowA[x], 8, 16, QLatin1Char('0'))
                    .arg(rowB[x], 8, 16, QLatin1Char('0'));
        }
    }
    return {};
}

inline QString describe(ObjectInterface* object)
{
    return QStringLiteral("uid %1 (%2) at %3,%4 size %5x%6 layer %7")
        .arg(object->uid())
        .arg(object->name())
        .arg(object->x())
        .arg(object->y())
        .arg(object->width())
        .arg(object->height())
        .arg(object->layer());
}

// Each object whose status differs between the two projects, or that one of them lacks.
inline QString statusDifferences(ProjectManager& live, ProjectManager& fresh)
{
    QStringList differences;
    for (ObjectInterface* object : live.objects()) {
        ObjectInterface* reloaded = fresh.object(object->uid());
        if (!reloaded)
            differences.append(QStringLiteral("%1 is missing after the load").arg(describe(object)));
        else if (reloaded->status() != object->status())
            differences.append(QStringLiteral("status of %1: %2 against %3")
                                   .arg(describe(object))
                                   .arg(int(object->status()))
                                   .arg(int(reloaded->status())));
    }
    if (fresh.objects().size() != live.objects().size())
        differences.append(QStringLiteral("%1 objects against %2").arg(live.objects().size()).arg(fresh.objects().size()));
    return differences.join(QStringLiteral("; "));
}

// A project loaded from the live project's JSON, with the folders the given preparation sets.
class FreshLoad
{
public:
    explicit FreshLoad(std::function<void(ProjectManager&)> prepare)
        : m_prepare(std::move(prepare))
    {
    }

    // The JSON that a project loaded from the given JSON writes, at once or once the editor has
    // shown it (a picture fits frames to their content as the files are now).
    QJsonObject reloaded(const QJsonObject& json, bool shown) const
    {
        ProjectManager fresh;
        m_prepare(fresh);
        fresh.loadProject(json, {});
        if (shown)
            editorPicture(fresh);
        // The ink counted into the JSON depends on the clock, as the live one's content does.
        refreshAtFixedTime(fresh);
        return comparable(fresh.toJson());
    }

    // Empty when the live project, whose editor picture is given, agrees with a fresh load of its
    // JSON in its JSON, its objects' statuses and the picture; else what differs. The live JSON
    // is handed back.
    QString compare(ProjectManager& live, const QImage& livePicture, QJsonObject& liveJson)
    {
        liveJson = comparable(live.toJson());
        m_fresh = std::make_unique<ProjectManager>();
        ProjectManager& fresh = *m_fresh;
        m_prepare(fresh);
        fresh.loadProject(liveJson, {});
        for (ObjectInterface* object : live.objects()) {
            if (ObjectInterface* reloaded = fresh.object(object->uid()); reloaded && !object->isVisible())
                reloaded->setVisibility(false);
        }
        // The ink counted into the JSON depends on the clock, as the live one's content does.
        refreshAtFixedTime(fresh);
        const QJsonObject freshJson = comparable(fresh.toJson());
        if (const QString difference = firstDifference(liveJson, freshJson); !difference.isEmpty())
            return QStringLiteral("JSON, live against reloaded, %1").arg(difference);

        const QImage freshPicture = editorPicture(fresh);
        if (const QString difference = statusDifferences(live, fresh); !difference.isEmpty())
            return QStringLiteral("statuses, live against reloaded, %1").arg(difference);
        if (const QString difference = firstPixelDifference(livePicture, freshPicture); !difference.isEmpty()) {
            livePicture.save(QStringLiteral("freshload-live.png"));
            freshPicture.save(QStringLiteral("freshload-reloaded.png"));
            return QStringLiteral("editor picture, live against reloaded, %1").arg(difference);
        }
        return {};
    }

    // The project the last comparison loaded.
    ProjectManager& fresh() { return *m_fresh; }

private:
    std::function<void(ProjectManager&)> m_prepare;
    std::unique_ptr<ProjectManager> m_fresh;
};

}
