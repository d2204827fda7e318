// Reads what the X window manager sees of a window: its properties as xprop prints them.
#pragma once

#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QWindow>

class WindowManagerProbe : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The window's X id as xprop writes it.
    Q_INVOKABLE static QString windowId(QWindow* window)
    {
        return window ? QStringLiteral("0x") + QString::number(window->winId(), 16) : QString();
    }

    // The values of one property of the window (atom names, window ids, numbers); empty while unset.
    Q_INVOKABLE static QStringList property(QWindow* window, const QString& name)
    {
        if (!window)
            return {};
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), { QStringLiteral("-id"), windowId(window), name });
        if (!xprop.waitForFinished(10000) || xprop.exitStatus() != QProcess::NormalExit || xprop.exitCode() != 0)
            return {};
        // "NAME(TYPE) = a, b" for atoms and numbers, "NAME(WINDOW): window id # 0x..." for windows,
        // "NAME:  not found." while unset.
        const QString line = QString::fromLocal8Bit(xprop.readAllStandardOutput()).trimmed();
        const qsizetype equals = line.indexOf(QLatin1String(" = "));
        const qsizetype hash = line.indexOf(QLatin1String(" # "));
        const qsizetype start = equals >= 0 ? equals + 3 : hash >= 0 ? hash + 3 : -1;
        if (start < 0)
            return {};
        QStringList values = line.mid(start).split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (QString& value : values)
            value = value.trimmed();
        return values;
    }
};
