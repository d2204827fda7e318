/*
 * Stores each object's JSON text and stamp at the same place of two parallel lists, cut into
 * pieces of pieceSize elements. An index splits into a piece and a place in it, so 300 is place 44
 * of piece 1. Changes keep texts and stamps in step, and the sharing queries rely on that when
 * they compare only the stamps' storage.
 */
#include "objectsjson.h"

#include "objects/jsontext.h"

QJsonObject ObjectsJson::at(qsizetype index) const
{
    return jsonFromText(text(index));
}

const QByteArray& ObjectsJson::text(qsizetype index) const
{
    return m_pieces.at(index / pieceSize).texts.at(index % pieceSize);
}

JsonStamp ObjectsJson::stamp(qsizetype index) const
{
    return m_pieces.at(index / pieceSize).stamps.at(index % pieceSize);
}

void ObjectsJson::append(const QByteArray& text, JsonStamp stamp)
{
    // Starts a piece when none exists or the last is full, so that every piece but the last is
    // full, as the index arithmetic needs.
    if (m_size % pieceSize == 0)
        m_pieces.append(Piece{});
    Piece& piece = m_pieces.last();
    piece.texts.append(text);
    piece.stamps.append(stamp);
    ++m_size;
}

void ObjectsJson::replace(qsizetype index, const QByteArray& text, JsonStamp stamp)
{
    Piece& piece = m_pieces[index / pieceSize];
    piece.texts[index % pieceSize] = text;
    piece.stamps[index % pieceSize] = stamp;
}

void ObjectsJson::truncate(qsizetype size)
{
    if (size >= m_size)
        return;
    // Rounds up to whole pieces: for size 300, (300 + 255) / 256 keeps 2, and the last is cut to
    // 44.
    m_pieces.resize((size + pieceSize - 1) / pieceSize);
    if (size % pieceSize != 0) {
        Piece& last = m_pieces.last();
        last.texts.resize(size % pieceSize);
        last.stamps.resize(size % pieceSize);
    }
    m_size = size;
}

QJsonArray ObjectsJson::toArray() const
{
    QJsonArray whole;
    for (const Piece& piece : m_pieces) {
        for (const QByteArray& text : piece.texts)
            whole.append(jsonFromText(text));
    }
    return whole;
}

bool ObjectsJson::sharePiece(const ObjectsJson& other, qsizetype piece) const
{
    // The JSON and the stamps of a piece change together, so pieces whose stamps share storage
    // hold the same JSON.
    if (piece >= m_pieces.size() || piece >= other.m_pieces.size())
        return false;
    const QList<JsonStamp>& mine = m_pieces.at(piece).stamps;
    const QList<JsonStamp>& theirs = other.m_pieces.at(piece).stamps;
    return mine.size() == theirs.size() && mine.constData() == theirs.constData();
}

qsizetype ObjectsJson::sharedFrom(const ObjectsJson& other, qsizetype index) const
{
    if (index % pieceSize != 0 || !sharePiece(other, index / pieceSize))
        return 0;
    return m_pieces.at(index / pieceSize).stamps.size();
}

qsizetype ObjectsJson::sharedBefore(const ObjectsJson& other, qsizetype end) const
{
    if (end <= 0 || m_size != other.m_size)
        return 0;
    const qsizetype piece = (end - 1) / pieceSize;
    // The piece must end exactly at end: of 300 elements, end 300 gives 256 + 44 and passes, end
    // 299 does not.
    if (piece * pieceSize + m_pieces.at(piece).stamps.size() != end || !sharePiece(other, piece))
        return 0;
    return m_pieces.at(piece).stamps.size();
}
