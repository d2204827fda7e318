#include "corefilehelpers.h"
#include "lastparsedfile.h"
#include "messageengine.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using MessageEngineInterface::MessageId;

namespace {

QByteArray projectBytes(QRandomGenerator& random)
{
    QJsonArray objects;
    const int count = random.bounded(1, 6);
    for (int i = 0; i < count; ++i)
        objects.append(QJsonObject{{"UID", i + 1}, {"X", random.bounded(100, 999)}, {"Name", QStringLiteral("Object %1").arg(i)}});
    return QJsonDocument(QJsonObject{{"Version", "1.0"}, {"Objects", objects}}).toJson(QJsonDocument::Indented);
}

} // namespace

class TestLastParsedFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MessageEngine::instance().setEnabled(true);
        connect(&MessageEngine::instance(), &MessageEngine::display, this,
                [this](MessageId id, const Message&) { m_posted.append(id); });
    }

    // Across a seeded series of writes, rewrites of the same bytes, edits that keep the size and the
    // modification time, broken files, removals and returns to earlier contents, the kept parse reads
    // what a fresh read of the file reads, and tells the user what a fresh read tells.
    void readsWhatAFreshReadReads()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("project.pro"));
        QRandomGenerator random(48);
        LastParsedFile kept;
        QList<QByteArray> written;
        QByteArray current;
        QByteArray previous;
        int reusedBytes = 0;
        int changedInPlace = 0;
        for (int step = 0; step < 120; ++step) {
            // Edits in place twice as often as the other kinds: a broken file holds nothing to edit.
            const int drawn = random.bounded(8);
            const int kind = drawn == 7 ? 2 : drawn;
            const QString at = QStringLiteral("step %1 kind %2").arg(step).arg(kind);
            QFile file(path);
            if (kind == 0 || current.isEmpty()) {
                current = projectBytes(random);
            } else if (kind == 1 && !written.isEmpty()) {
                current = written[random.bounded(qsizetype(written.size()))];
            } else if (kind == 2) {
                // One digit changed, the size and the modification time kept.
                const qsizetype digit = current.indexOf(QByteArrayLiteral("\"X\": ")) + 5;
                if (digit >= 5) {
                    current[digit] = current[digit] == '9' ? '1' : char(current[digit] + 1);
                    ++changedInPlace;
                }
            } else if (kind == 3) {
                current = current.left(current.size() / 2);
            } else if (kind == 4) {
                current = QByteArrayLiteral("[{\"UID\": 1}]");
            } else if (kind == 5) {
                QFile::remove(path);
                current = {};
            }
            if (!current.isEmpty()) {
                const QDateTime modified = QFileInfo::exists(path) ? QFileInfo(path).lastModified() : QDateTime();
                QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(at));
                file.write(current);
                if (kind == 2 && modified.isValid())
                    file.setFileTime(modified, QFileDevice::FileModificationTime);
                file.close();
                written.append(current);
            }

            if (!current.isEmpty() && current == previous)
                ++reusedBytes;
            previous = current;
            m_posted.clear();
            const QJsonObject fresh = readJsonFile(path, true);
            const QList<MessageId> freshMessages = m_posted;
            m_posted.clear();
            QCOMPARE(kept.read(path, true), fresh);
            QCOMPARE(m_posted, freshMessages);
        }
        // The series reaches the cases it is about.
        QVERIFY(reusedBytes > 5);
        QVERIFY(changedInPlace > 5);
    }

private:
    QList<MessageId> m_posted;
};

QTEST_GUILESS_MAIN(TestLastParsedFile)
#include "tst_lastparsedfile.moc"
