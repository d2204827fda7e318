// What a file held when this program last read or wrote it, so that a change made since by
// another program (a second copy of this one, say) is never written over unasked.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class KnownFileContent
{
public:
    void remember(const QString& filePath, const QByteArray& content);
    // The file as it is on disk now; a file that cannot be read is remembered as absent.
    void rememberFromDisk(const QString& filePath);
    void forget();

    // Whether the remembered file now holds something else, or something that cannot be read. A
    // file gone holds nothing that a write would replace, so it counts as unchanged.
    bool changedOnDisk() const;
    QString filePath() const { return m_filePath; }

private:
    static QByteArray digestOf(const QByteArray& content);

    QString m_filePath;
    // Absent while the file could not be read.
    std::optional<QByteArray> m_digest;
};
