// Reads what the X window manager sees of a window, its properties as xprop prints them, and acts on
// windows as a user does through the window manager (its minimise button, a taskbar), with xdotool.
#pragma once

#include <QGuiApplication>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <vector>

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
        return window ? values({ QStringLiteral("-id"), windowId(window), name }) : QStringList();
    }

    // The values of one property of the root window, as of the window manager's lists of windows.
    Q_INVOKABLE static QStringList rootProperty(const QString& name)
    {
        return values({ QStringLiteral("-root"), name });
    }

    // Whether the program has learnt that the window is on screen: it has handled the window system's
    // events up to the window's mapping, and what it does on mapping (an activation held back) is done.
    Q_INVOKABLE static bool exposed(QWindow* window) { return window && window->isExposed(); }

    // Minimises the window as its frame's minimise button does: a request to the window manager that
    // the program only learns of from the state the manager then gives the window.
    Q_INVOKABLE static bool minimise(QWindow* window)
    {
        return window && run(QStringLiteral("xdotool"), { QStringLiteral("windowminimize"), windowId(window) });
    }

    // Brings the window forward as a taskbar does when its entry is clicked: a request to the window
    // manager to activate it, restoring it from minimised.
    Q_INVOKABLE static bool activate(QWindow* window)
    {
        return window && run(QStringLiteral("xdotool"), { QStringLiteral("windowactivate"), windowId(window) });
    }

    // Sets a property of 32-bit values on the window, or on the root window without one, as a window
    // manager does (or one that ended left behind): atom names for "ATOM", window ids for "WINDOW";
    // without values the property goes.
    Q_INVOKABLE static bool setProperty(QWindow* window, const QString& name, const QString& type,
                                        const QStringList& values)
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
        if (!connection)
            return false;
        const xcb_window_t target =
            window ? xcb_window_t(window->winId()) : xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const xcb_atom_t property = atom(connection, name);
        if (values.isEmpty()) {
            xcb_delete_property(connection, target, property);
        } else {
            std::vector<uint32_t> numbers;
            for (const QString& value : values)
                numbers.push_back(type == QLatin1String("ATOM") ? atom(connection, value) : value.toUInt(nullptr, 0));
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, target, property, atom(connection, type), 32,
                                uint32_t(numbers.size()), numbers.data());
        }
        // Seen by the next request of any client once the server has it.
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        return true;
    }

private:
    static xcb_atom_t atom(xcb_connection_t* connection, const QString& name)
    {
        const QByteArray text = name.toLatin1();
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(text.size()), text.constData()), nullptr);
        const xcb_atom_t known = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return known;
    }

    static bool run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr)
    {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return false;
        if (output)
            *output = process.readAllStandardOutput();
        return true;
    }

    static QStringList values(const QStringList& xpropArguments)
    {
        QByteArray output;
        if (!run(QStringLiteral("xprop"), xpropArguments, &output))
            return {};
        // "NAME(TYPE) = a, b" for atoms and numbers, "NAME(WINDOW): window id # 0x..., 0x..." for
        // windows, "NAME:  not found." while unset.
        const QString line = QString::fromLocal8Bit(output).trimmed();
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
