#pragma once
// Without a catalogue every text is its bare id, which has no place for the arguments its users
// pass: Qt warns at each such call, hundreds per test file, and the warnings bury what failed.
// Only those warnings are dropped; a real text missing a place is still reported.

#include <QRegularExpression>
#include <QString>
#include <QtGlobal>

namespace BareIdWarnings {

inline QtMessageHandler& forwardedHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static const QRegularExpression argumentForBareId(
        QStringLiteral(R"(^QString::arg: Argument missing: "?[A-Z][A-Z0-9_]*"? ?, )"));
    if (type == QtWarningMsg && argumentForBareId.match(message).hasMatch())
        return;
    forwardedHandler()(type, context, message);
}

// Once the test log has put its own handler in place, which the dropped warnings then never reach.
inline void quiet()
{
    if (!forwardedHandler())
        forwardedHandler() = qInstallMessageHandler(handle);
}

} // namespace BareIdWarnings
