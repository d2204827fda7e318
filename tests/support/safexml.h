#pragma once
// Parses XML text for tests into a DOM document, refusing documents that declare a DTD or entities.

#include <QByteArray>
#include <QDomDocument>
#include <QXmlStreamReader>

// A null document for text that is not well-formed or that carries a document type declaration:
// fixtures never need one, and entity expansion must not run on them. Qt's DOM parser has no option
// to refuse them, so the stream reader looks first.
inline QDomDocument parseXmlWithoutDtd(const QByteArray& text)
{
    QXmlStreamReader reader(text);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.tokenType() == QXmlStreamReader::DTD || !reader.entityDeclarations().isEmpty())
            return {};
    }
    if (reader.hasError())
        return {};

    QDomDocument document;
    if (!document.setContent(text))
        return {};
    return document;
}
