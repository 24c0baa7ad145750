#pragma once

#include <QByteArray>
#include <QDir>
#include <QMap>
#include <QString>
#include <QStringList>

class QFileUtils
{
public:
    // A new folder "<prefix>-<number>" in the system temporary folder, created exclusively.
    static QDir createTempDirectory(const QString &prefix);
    // Creates name under parent, or "name-<msecs>" when taken; returns its absolute path.
    static QString createUniqueDirectory(const QDir &parent, const QString &name);
    // "dir/baseName.suffix", or "dir/baseName-N.suffix" with the first free N. Not created.
    static QString uniqueFilePath(const QString &dir, const QString &baseName, const QString &suffix);
    // 24 letters and digits, ending in "33".
    static QString generateUniqueName();

    static QString relativePath(const QString &fromFile, const QString &toFile);
    // QDir::isAbsolutePath and QFileInfo::absolutePath, answered from the text where it can be:
    // a book's read asks them of every page.
    static bool isAbsolutePath(const QString &path);
    static QString folderOf(const QString &path);
    // dir.relativeFilePath(path), dirPath being dir.absolutePath().
    static QString relativeFilePath(const QDir &dir, const QString &dirPath, const QString &path);
    static QString percentEncode(const QString &text);
    static bool fileExists(const QString &path);
    // Where a file dialog starts: the remembered folder while it is there, else the user's home
    // (an empty or lost folder would open the dialog in the program's working folder).
    static QString dialogStartFolder(const QString &remembered);
    // A path the author chose or typed in a file dialog, as the system resolves it
    // (Files::systemPath: a ".." after a link climbs from where the link leads, as every read
    // and write of the path does). Each chosen path is taken through here before it is used,
    // shown or remembered; empty stays empty.
    static QString chosenPath(const QString &path);
    static QStringList chosenPaths(const QStringList &paths);
    // The folder a chosen file lies in, as the system resolves it: what its dialog remembers.
    static QString chosenFolderOf(const QString &file);

    static bool isHtmlSuffix(const QString &suffix);
    static bool isCssSuffix(const QString &suffix);
    static bool isFontSuffix(const QString &suffix);

    // Whether entries may be made in the folder dir, as far as the system tells without
    // anything being changed; true when dir is not there yet and could be made.
    static bool isDirectoryWritable(const QString &dir);
    // Resource folder of the help pages in the current user-interface language.
    static QString helpPath();

    // An embedded resource or a file of the program's own, read whole; a book's files are read
    // by the forms below, each bounded by its kind (Vellor::WholeFile).
    static QByteArray readFile(const QString &path);
    static QString readTextFile(const QString &path);
    // A document of a book that is read whole (a page, a contents page, a navigation document),
    // read only when it is a regular file of at most QDomUtils::kLargestDocument bytes none of
    // whose elements has more than Vellor::WholeFile::kMostAttributes attributes: parsed, a
    // larger one would cost many times its size in memory, and such an element time in the
    // square of its attributes. Null when it cannot be read, or is refused (then *tooLarge, and
    // refusal says why, naming the file).
    static QByteArray readDocumentFile(const QString &path, bool *tooLarge = nullptr, QString *refusal = nullptr);
    static QString readDocumentText(const QString &path, bool *tooLarge = nullptr, QString *refusal = nullptr);
    // A style sheet of a book, as readDocumentFile with the bound of a sheet (its bytes alone).
    static QByteArray readSheetFile(const QString &path, bool *tooLarge = nullptr, QString *refusal = nullptr);
    static QString readSheetText(const QString &path, bool *tooLarge = nullptr, QString *refusal = nullptr);
    // Whether the file at path holds exactly bytes; read only when its size is theirs.
    static bool fileHolds(const QString &path, const QByteArray &bytes);
    // The text of bytes read from a file, decoded as readTextFile decodes them.
    static QString decodeText(const QByteArray &data);
    static QStringList readLines(const QString &path);

    // A file that belongs to no book, bounded by its own folder (a link never leads the write
    // out of it); a book's files use the ...Inside forms with the book's folder.
    // UTF-8 with a byte-order mark. Returns false (and logs) when the file cannot be written.
    static bool writeTextFile(const QString &path, const QString &text,
                              const QMap<QString, QString> &replacements = QMap<QString, QString>());
    // The locale's encoding (UTF-8 here), no byte-order mark.
    static bool writePlainTextFile(const QString &path, const QString &text,
                                   const QMap<QString, QString> &replacements = QMap<QString, QString>());
    // As above for a file of the book in folder: refused (and logged) unless its real location
    // lies inside the folder (Vellor::Files::liesInside); refused without a folder. With
    // replaceLink a link at path is replaced by the file, not followed (FileStamp::linkPutInPlace).
    static bool writeTextFileInside(const QString &folder, const QString &path, const QString &text,
                                    bool replaceLink = false);
    static bool writePlainTextFileInside(const QString &folder, const QString &path, const QString &text,
                                         bool replaceLink = false);

    // Removes the folder tree; symbolic links are removed, never followed.
    static bool removeDirectory(const QString &dir);

    // Copies the page as fileName into targetDir, then lets a hidden web view load the copy's
    // source so that every local file it loads is copied beside it; every copy must really
    // lie inside bookFolder, the book's.
    static bool copyPageWithDependencies(const QString &pagePath, const QDir &targetDir,
                                         const QString &fileName, const QString &bookFolder);

    // The package document to open for a book file chosen by the user: an OPF as it is, an
    // EPUB or Zeno book unpacked into a new "px2-" folder beside it; empty on failure, when
    // message (if given) says why and the folder made for the book is gone again.
    static QString opfPathFor(const QString &bookFile, QString *message = nullptr);
    static QString importEpub(const QString &epubFile, QString *message = nullptr);
    static QString importZeno(const QString &zenoFile, QString *message = nullptr);

private:
    QFileUtils() = delete;
};
