#pragma once
// A disk that fills up after a given number of bytes (none: no limit) of any one file the process writes, for the time the
// object lives (a per-process file-size limit: writes past it fail as on a full disk). A write past the
// limit then fails with an error instead of raising SIGXFSZ.

#include <QTest>
#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

class FullDisk
{
public:
    explicit FullDisk(qint64 bytes)
    {
#ifdef Q_OS_LINUX
        if (bytes <= 0 || getrlimit(RLIMIT_FSIZE, &m_previous) != 0)
            return;
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = rlim_t(bytes);
        m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
#else
        Q_UNUSED(bytes);
#endif
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk()
    {
#ifdef Q_OS_LINUX
        if (m_active)
            setrlimit(RLIMIT_FSIZE, &m_previous);
#endif
    }
    static bool isSupported()
    {
#ifdef Q_OS_LINUX
        return true;
#else
        return false;
#endif
    }

    // The free space of each row: a file smaller than the write buffer, one that fills it, and larger ones.
    // Adds the column "diskBytes".
    static void addSizeRows()
    {
        QTest::addColumn<qint64>("diskBytes");
        if (!isSupported())
            return;
        QTest::newRow("1 byte free") << qint64(1);
        QTest::newRow("8 KiB free") << qint64(8 * 1024);
        QTest::newRow("16 KiB free") << qint64(16 * 1024);
        QTest::newRow("16 KiB + 1 free") << qint64(16 * 1024 + 1);
        QTest::newRow("64 KiB free") << qint64(64 * 1024);
    }

private:
#ifdef Q_OS_LINUX
    rlimit m_previous{};
    bool m_active = false;
#endif
};
