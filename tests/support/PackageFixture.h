#pragma once
// Writes small book packages (package document, page files, NCX) into a test folder.

#include <QByteArray>
#include <QDomDocument>
#include <QList>
#include <QString>

namespace PackageFixture {

struct SpineItem
{
    QString id;
    QString href;
    QString properties;   // empty: no properties attribute
    bool writeFile = true;
};

// A page file in the shape the editor stores.
QString pageXhtml(const QString &title, const QString &head = QString());

// Writes content.opf into folder (and each page file that is asked for). metadata is put
// into the metadata element as given; ncxHref, when not empty, is listed as the NCX item.
QString writePackage(const QString &folder, const QString &metadata, const QList<SpineItem> &spine,
                     const QString &ncxHref = QString());

// An NCX whose nav map holds one entry per (src, label) pair.
QString ncxText(const QList<QPair<QString, QString>> &entries, const QString &generated = QString());

void writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);

// The file as a document without namespace processing; empty when it cannot be read.
QDomDocument parse(const QString &path);
// The content of the package's <meta name="name"/>, or "<absent>".
QString metaContent(const QString &opfPath, const QString &name);

} // namespace PackageFixture
