// Reads what a zip file's own directory says before libarchive reads it: how many entries it lists, and
// whether a name holds a NUL byte.
#pragma once

#include <QString>

class ZipDirectory
{
public:
    enum class Verdict { Sound, Unreadable, TooManyEntries, NameWithNul };

    // libarchive cuts a name at its first NUL byte and reads the whole directory before the first entry,
    // so both are settled here. Only the layout libarchive reads the same way is Sound: the end record last
    // in the file and the directory right before it, with no data in front of the archive. Counting stops
    // past maxEntries, so a directory of millions of entries costs no more than maxEntries + 1.
    static Verdict inspect(const QString& path, qsizetype maxEntries);
};
