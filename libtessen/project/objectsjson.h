#pragma once
// The objects' JSON in the project's order, as compact text, held in shared pieces: a copy shares
// every piece, and a change to one object copies only the piece that holds it. Each element carries
// the stamp of the object's kept JSON, so two copies tell equal elements apart without reading them.

#include "interfaces/tessenexport.h"
#include "objects/jsonstamp.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>

class TESSEN_EXPORT ObjectsJson
{
public:
    static constexpr qsizetype pieceSize = 256;

    qsizetype size() const { return m_size; }
    QJsonObject at(qsizetype index) const;
    // The element's text: equal texts hold equal JSON, and JSON written from equal values has
    // equal text.
    const QByteArray& text(qsizetype index) const;
    JsonStamp stamp(qsizetype index) const;

    void append(const QByteArray& text, JsonStamp stamp);
    void replace(qsizetype index, const QByteArray& text, JsonStamp stamp);
    void truncate(qsizetype size);
    QJsonArray toArray() const;

    // How many elements from index on both hold in a piece they share, so that they are equal
    // without a look at them: a whole piece when index starts one, else none.
    qsizetype sharedFrom(const ObjectsJson& other, qsizetype index) const;
    // The same for the elements that end at end, for two arrays of one size.
    qsizetype sharedBefore(const ObjectsJson& other, qsizetype end) const;

private:
    struct Piece
    {
        QList<QByteArray> texts;
        QList<JsonStamp> stamps;
    };
    bool sharePiece(const ObjectsJson& other, qsizetype piece) const;

    QList<Piece> m_pieces;
    qsizetype m_size = 0;
};
