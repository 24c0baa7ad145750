// Every whole-file read in the program's sources goes through Vellor::WholeFile, the reader
// bounded by the file's kind, unless it is listed here with the reason it need not.

#include <QDirIterator>

#include <algorithm>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

// One exemption from the scan. A line passes when a single entry has its exact path, a snippet
// found in it and a reason that is not empty; parts of two different entries do not add up.
struct Allowed
{
    // Compared for equality with the path the scan makes relative to the root, so folders are
    // split by forward slashes and the case must match.
    const char *path;    // relative to the source folder
    // Looked for anywhere in the line, case-sensitively. One entry covers every line of its file
    // that contains the text, so a longer snippet keeps the exemption narrower.
    const char *snippet; // text of the line
    // An empty string switches the entry off, because the scan tests the first character. The
    // pointer is dereferenced, so it must not be null.
    const char *reason;
};

// What is read here is no file of a book, is read in pieces, or is an image (bounded by its
// pixels at the image gate before it is decoded or written).
const Allowed kAllowed[] = {
    {"book/QFileUtils.h", "readFile(const QString &path)", "declares the reader of resources and the program's files"},
    {"book/QFileUtils.h", "readTextFile(const QString &path)", "declares the reader of resources and the program's files"},
    {"book/QFileUtils.cpp", "QFileUtils::readFile(const QString &path)", "reads resources and the program's files"},
    {"book/QFileUtils.cpp", "QFileUtils::readTextFile(const QString &path)", "reads resources and the program's files"},
    {"book/QFileUtils.cpp", "file.readAll()", "QFileUtils::readFile: resources and the program's files"},
    {"book/QFileUtils.cpp", "decodeText(readFile(path))", "QFileUtils::readTextFile: resources and the program's files"},
    {"book/QFileUtils.cpp", "file.read(bytes.size() + 1)", "fileHolds: read only when the size is that of bytes in hand"},
    {"book/Page.cpp", "file.read(prologBound)", "the first 64 KiB of a page, for its document type"},
    {"book/NcxDocument.cpp", "readFile(kTemplatePath)", "an embedded template"},
    {"book/ComicBook.cpp", "readTextFile(QStringLiteral(\":/css/", "an embedded template"},
    {"book/TocDocument.cpp", "readTextFile(kTemplatePath)", "an embedded template"},
    {"book/OPFDocument.cpp", "device->read(device->size() - device->pos())", "a file within a document's bound, as large as it is"},
    {"book/OPFDocument.cpp", "device->read(qMin<qint64>(64 << 10", "in pieces, up to just past a document's bound"},
    {"book/ComicPage.cpp", "source.read(1 << 20)", "copied in pieces"},
    {"book/HtmlDependenciesTracker.cpp", "from.read(1 << 20)", "video and audio copied in pieces"},
    {"book/FixedLayoutBookSave.cpp", "fa.read(1 << 20)", "compared in pieces"},
    {"book/FixedLayoutBookSave.cpp", "fb.read(1 << 20)", "compared in pieces"},
    {"book/ImageUtils.cpp", "reader.read()", "an image decoded behind the image gate"},
    {"book/PageImageScaling.cpp", "file.readAll()", "an image the editor scaled, behind the image gate"},
    {"app/wizard/PanelSelectionPage.cpp", "readTextFile(QFileUtils::helpPath()", "an embedded help page"},
    {"app/tabs/PreviewTab.cpp", "readTextFile(script)", "embedded scripts"},
    {"app/validation/FixedLayoutPageValidator.cpp", "file.readAll()", "embedded scripts"},
    {"app/runners/VoravazizBuilder.cpp", "m_process->readAll()", "the converter's output as it comes"},
    {"app/runners/VoravazizBuilder.cpp", "source.read(kCopyChunk)", "copied in pieces"},
    {"app/main.cpp", "readFile(AppInfo::kStyleSheetResource)", "an embedded style sheet"},
    {"import/TIFFConversionHelper.cpp", "process.readAll()", "a tool's output"},
    {"import/ImageFileImporter.cpp", "reader.read(&buffer)", "an image decoded behind the image gate"},
    {"import/core/UnzipWrapper.cpp", "directory.read(kLocalHeaderOffsetField + 4)", "a few bytes of a zip header"},
    {"platform/divivarudodavav/ZenoBookFile.cpp", "file.readAll()", "the previewer stand-in, a program of its own"},
    {"platform/divivarudodavav/main.cpp", "page.read(book.sourcePackage())", "the previewer stand-in, a program of its own"},
    {"platform/voravaziz/BookFile.h", "bool readAll(std::string &bytes)", "the converter stand-in's own bounded reader"},
    {"platform/voravaziz/BookFile.cpp", "BookFile::readAll(std::string &bytes)", "the converter stand-in's own bounded reader"},
    {"platform/voravaziz/PackageCheck.cpp", "file.readAll(text)", "the converter stand-in, through its bounded reader"},
    {"platform/voravaziz/EpubWriter.cpp", "file.read(buffer.data()", "the converter stand-in, through its bounded reader"},
    {"platform/voravaziz/ZenoWriter.cpp", "source.read(buffer.data()", "the converter stand-in, through its bounded reader"},
    {"platform/image/ImageBound.cpp", "device->read(13)", "a GIF's header"},
    {"platform/image/ImageBound.cpp", "device->read(9)", "a GIF frame's header"},
    {"web/docks/ImageManagerDock.cpp", "reader.read()", "an image decoded behind the image gate"},
    {"web/docks/ImageManagerDock.cpp", "source.readAll()", "Replace Image: an image, behind the image gate"},
    {"web/docks/ImageManagerDock.cpp", "kept.readAll() == shown.readAll()", "an image and its backup, of equal size"},
    {"web/docks/PanelManagerTree.cpp", "reader.read(into)", "a thumbnail decoded behind the image gate"},
    {"web/dialogs/CSSEditingDialog.cpp", "file.readAll()", "an embedded template"},
    {"web/dialogs/HelpDialog.cpp", "readTextFile(kWrapper)", "an embedded template"},
    {"web/designviews/MangaViewUtils.cpp", "readTextFile(templatePath)", "an embedded template"},
    {"web/designviews/DesignView.cpp", "readTextFile(kDeviceFrameTemplate)", "an embedded template"},
    {"web/core/LXNetworkAccessManager.cpp", "file.readAll()", "resourceBytes: embedded files"},
    {"web/core/JSUtils.cpp", "file.readAll()", "embedded scripts"},
    {"update/UpdateCheckThread.cpp", "reply->readAll()", "a network reply, bounded by the update service"},
    {"update/UpdateDownloadThread.cpp", "reply->readAll()", "a network reply, bounded by the update service"},
    {"update/UpdateDownloadThread.cpp", "reply->read(m_chunk.data()", "a download in pieces"},
    {"update/UpdateUtils.cpp", "input.read(count)", "in pieces"},
    {"srcpeel/PdbDatabase.cpp", "m_file.read(", "the tool's records, each bounded by the tool"},
};

// Folders under the root that are walked, subfolders included. A new top-level folder is scanned
// only once it is named here. The tests folder is absent, so the sample reads in this test are not
// reported; typeretag has no entry above, so a matching line there fails.
const char *const kProductFolders[] = {"app", "book", "import", "platform", "web", "update", "typeretag", "srcpeel"};

} // namespace

// The first test applies the search pattern to the sources; the second applies the same pattern to
// fixed lines, so that an empty report cannot come from a pattern that has stopped matching.
class TestWholeFileReads : public QObject
{
    Q_OBJECT

private slots:
    void everyWholeFileReadGoesThroughTheReaderOrIsListedWithAReason()
    {
        // PX_SOURCE_DIR has to be a string literal set by the build, and must name the folder that
        // holds the product folders.
        const QDir root(QStringLiteral(PX_SOURCE_DIR));
        // Three forms count: readAll( as a word start, readFile( or readTextFile( as a word start,
        // and read( called through a dot or an arrow. Spaces may stand before the parenthesis. A
        // bare read( does not match, which leaves out functions merely named read.
        static const QRegularExpression read(
            QStringLiteral("\\breadAll\\s*\\(|\\bread(Text)?File\\s*\\(|(\\.|->)read\\s*\\("));
        // Offending lines are gathered instead of failing at the first, so one run shows all there
        // is to list or change.
        QStringList unlisted;
        int scanned = 0;
        for (const char *folder : kProductFolders) {
            // A folder that does not exist simply yields no files here; the count after the loops
            // guards against a scan that found next to nothing.
            QDirIterator it(root.filePath(QLatin1String(folder)), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                            QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                // next() moves the iterator on, and filePath() below then names the same file, so
                // this call has to come first.
                const QString path = root.relativeFilePath(it.next());
                // The reader itself must do the raw reads. The dot in the prefix limits this to
                // WholeFile.h and WholeFile.cpp; a file named WholeFileCache.cpp would still be
                // scanned.
                if (path.startsWith(QLatin1String("platform/WholeFile.")))
                    continue;
                QFile file(it.filePath());
                // QVERIFY leaves the test on failure, so a file that cannot be opened fails the
                // run rather than counting as scanned.
                QVERIFY(file.open(QIODevice::ReadOnly));
                ++scanned;
                int number = 0;
                // Each line is judged alone, and numbers start at 1 to agree with an editor.
                for (const QByteArray &bytes : file.readAll().split('\n')) {
                    ++number;
                    const QString line = QString::fromUtf8(bytes);
                    // Only lines that begin with // after their indent are passed over. Code with
                    // a comment behind it is still judged, and so is text inside a block comment.
                    if (!read.match(line).hasMatch() || line.trimmed().startsWith(QLatin1String("//")))
                        continue;
                    const bool listed = std::any_of(std::begin(kAllowed), std::end(kAllowed), [&](const Allowed &a) {
                        return path == QLatin1String(a.path) && line.contains(QLatin1String(a.snippet)) && *a.reason;
                    });
                    // Reported as path:number: text, for instance book/Page.cpp:40: followed by
                    // the trimmed line, which gives both values a new entry needs.
                    if (!listed)
                        unlisted << QStringLiteral("%1:%2: %3").arg(path).arg(number).arg(line.trimmed());
                }
            }
        }
        // With a wrong root nothing would be scanned and the list of offenders would be empty,
        // which looks like success. This check comes first so that such a run fails.
        QVERIFY(scanned > 100);
        QVERIFY2(unlisted.isEmpty(), qPrintable(QStringLiteral("Whole-file reads outside Vellor::WholeFile:\n")
                                                + unlisted.join(QLatin1Char('\n'))));
    }

    void aReadOutsideTheListIsFound()
    {
        // A copy of the pattern in the scan above; a change to one has to be made in the other, or
        // this test vouches for a pattern no longer used.
        static const QRegularExpression read(
            QStringLiteral("\\breadAll\\s*\\(|\\bread(Text)?File\\s*\\(|(\\.|->)read\\s*\\("));
        // Matches through the first form.
        QVERIFY(read.match(QStringLiteral("const QByteArray bytes = page.readAll();")).hasMatch());
        // Matches through the third form: the dot before read( is what counts, not the argument.
        QVERIFY(read.match(QStringLiteral("bytes = file.read(QDomUtils::kLargestDocument + 1);")).hasMatch());
        // Matches through the second form, with the optional Text present.
        QVERIFY(read.match(QStringLiteral("css = QFileUtils::readTextFile(path);")).hasMatch());
        // After read comes Document, which is neither Text nor File, so the bounded reader's
        // callers need no entry.
        QVERIFY(!read.match(QStringLiteral("bytes = QFileUtils::readDocumentFile(path);")).hasMatch());
    }
};

// Runs without a GUI application, so no display is needed. The moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestWholeFileReads)
#include "tst_wholefilereads.moc"
