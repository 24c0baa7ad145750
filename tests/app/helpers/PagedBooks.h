#pragma once
// Real book packages whose pages show a real image, for the page list's tests: a comic and a
// right-to-left manga with unlocked orientation, a spread pair and a facing pair.

#include <QString>
#include <QStringList>

namespace PagedBooks {

// A comic book of pageCount pages p1..pN, each showing images/p.png. Returns the OPF path.
// properties are the pages' spine properties, in order.
QString writeComic(const QString &folder, int pageCount, const QString &orientation = QStringLiteral("portrait"),
                   const QStringList &properties = {});

// A right-to-left manga with pages p1..p6: p2-p3 a spread, p4-p5 facing pages.
QString writeManga(const QString &folder);

// The spine's page files in order, as written in the OPF (for example "html/p3.html").
QStringList spineOrder(const QString &opfPath);
// The NCX labels in nav-map order, each with its content src: "label=src".
QStringList ncxEntries(const QString &bookFolder);

} // namespace PagedBooks
