#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// Where a book may write: hrefs read from a package or a page are untrusted, so every write
// or removal they lead to is checked against the book folder first.
class BookPath
{
public:
    // Vellor::Files::liesInside, the one rule for a book's files, with a relative path taken
    // from folder: path's real location lies inside folder's (not folder itself). A folder
    // that is not there holds nothing.
    static bool isInside(const QString &folder, const QString &path);
    // isInside for each of paths, checked at one time (Vellor::Files::eachLiesInside).
    // With regularSizes, the size of each path that names a regular file (no link), else -1.
    static QVector<bool> eachInside(const QString &folder, const QStringList &paths,
                                    QVector<qint64> *regularSizes = nullptr);
    // A book folder the author chose, as an open of a package in it finds that package: the
    // system's reading (Files::systemPath, a ".." after a link climbing from where the link
    // leads), a link at its end followed too. What is not there yet keeps its place under the
    // nearest folder that is. Relative paths are taken from the current folder.
    static QString chosenFolder(const QString &folder);
    // What the author is told when a file of the book is not changed because it lies outside.
    static QString refusal(const QString &path, const QString &folder);
    // The folder of the whole package the package document belongs to: the nearest folder
    // above it whose META-INF/container.xml names it (an unpacked EPUB), else its own folder.
    static QString packageRoot(const QString &opfPath);

private:
    BookPath() = delete;
};
