#pragma once
// Builds small Zeno books (record databases) for tests.

#include <QByteArray>
#include <QString>

struct ZenoFixture
{
    QByteArray source;        // the embedded package; none when empty
    bool epubKind = true;     // source kind word 48 (EPUB) or 0 (zip)
    bool declareSource = true; // record 0 names the source record
};

bool writeZenoFixture(const QString &path, const ZenoFixture &book);
