#include "communicationport.h"

#include <QStringList>

namespace {
using Event = CommunicationPortInterface::EventsOfDataReceivingEnd;
}

bool CommunicationPort::DataCollector::add(QString piece)
{
    switch (m_event.get()) {
    case Event::WaitForDataLength:
        // A length below 1 cannot cut blocks; validation reports it, and each piece stands alone meanwhile.
        if (m_endLength < 1)
            return completeWithPiece(std::move(piece));
        return addByLength(piece);
    case Event::WaitForEndString:
    case Event::WaitForEndHEX:
        // An empty end string would split between every character; validation reports it.
        if (m_endString.isEmpty())
            return completeWithPiece(std::move(piece));
        return addByEndString(piece);
    case Event::WaitForTime:
        // The engine keeps no timer: the client delivers what arrived before its pause as one piece.
    case Event::WaitForPacket:
    default:
        return completeWithPiece(std::move(piece));
    }
}

bool CommunicationPort::DataCollector::completeWithPiece(QString piece)
{
    m_data = std::move(piece);
    m_complete = true;
    return m_complete;
}

bool CommunicationPort::DataCollector::addByLength(const QString& piece)
{
    const QString joined = m_pending + piece;
    const qsizetype length = joined.size();
    const qsizetype blockLength = m_endLength;
    if (length < blockLength) {
        m_data.clear();
        setPending(joined);
        m_complete = false;
        return m_complete;
    }
    // Only the newest complete block is printed; older ones were overtaken.
    const qsizetype blocks = length / blockLength;
    m_data = joined.mid(blockLength * (blocks - 1), blockLength);
    setPending(joined.mid(blockLength * blocks));
    m_complete = true;
    return m_complete;
}

bool CommunicationPort::DataCollector::addByEndString(const QString& piece)
{
    const QString joined = m_pending + piece;
    if (!joined.contains(m_endString)) {
        m_data.clear();
        setPending(joined);
        m_complete = false;
        return m_complete;
    }
    const QStringList parts = joined.split(m_endString, Qt::KeepEmptyParts);
    m_data = parts.at(parts.size() - 2);
    // The last part is empty when the text ends with the end string.
    setPending(parts.last());
    m_complete = true;
    return m_complete;
}

void CommunicationPort::DataCollector::setPending(QString text)
{
    // Outside input must not grow memory without bound.
    if (text.size() > maxPendingLength)
        text = text.right(maxPendingLength);
    m_pending = std::move(text);
}
