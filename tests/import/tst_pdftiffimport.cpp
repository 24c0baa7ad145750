/*
 * Runs the PDF and TIFF import against real command line tools and against shell scripts standing
 * in for them. Fixtures are built with a distinct colour per page, so that the images returned can
 * be checked for order as well as number. Conversion threads are driven by runToEnd, which keeps
 * the event loop turning so that their messages reach the signal spies. Tests that need a tool to
 * fail, hang or print something call fakeTools, which changes PATH for the whole process; cleanup
 * puts it back after every test. Inputs and scripts share one temporary folder for the life of the
 * test object.
 */
#include "import/ImageConversionHelper.h"
#include "import/PDFImageConversionThread.h"
#include "import/PDFImporter.h"
#include "import/TIFFImageConversionThread.h"
#include "import/TIFFImporter.h"
#include "helpers/TestProbes.h"
#include "tests/support/ImageHeaders.h"
#include "tests/support/TestFiles.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <thread>

using namespace Vellor;

namespace {

// Pages of one inch (300 pixels at the import resolution), page i filled with colours[i].
bool writePdf(const QString &path, const QList<QColor> &colours, double inches = 1.0)
{
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QSizeF(inches, inches), QPageSize::Inch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    // At 72 units per inch the painter's units are points, so a page of 1.0 inch is 72 units wide
    // here and 300 pixels wide after the import.
    pdf.setResolution(72);
    QPainter p;
    if (!p.begin(&pdf))
        return false;
    for (int i = 0; i < colours.size(); ++i) {
        // The painter opens the first page itself; a newPage() before it would leave a blank page
        // in front and shift every colour by one.
        if (i > 0)
            pdf.newPage();
        // The fill overlaps the page by 10 units on each side, so rounding leaves no white rim.
        // For 0.25 inch the page is 18 units wide and the rectangle runs from -10 to 28.
        p.fillRect(QRect(-10, -10, int(inches * 72) + 20, int(inches * 72) + 20), colours[i]);
    }
    return p.end();
}

QColor centre(const QString &imagePath)
{
    const QImage img(imagePath);
    // An unreadable image gives an invalid colour instead of a pixel access on a null image.
    return img.isNull() ? QColor() : img.pixelColor(img.width() / 2, img.height() / 2);
}

bool close(const QColor &a, const QColor &b, int tolerance)
{
    // The tolerance is inclusive and holds for each channel separately, so 0 demands the exact
    // colour.
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

bool runTool(const QString &program, const QStringList &args, QByteArray *output = nullptr)
{
    QProcess p;
    // Error output is merged into standard output, so the caller gets both in one array.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    // False covers a tool that cannot be started, runs longer than 60 seconds, crashes or exits
    // with a code other than 0. The output is handed over in those cases too.
    const bool ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (output)
        *output = p.readAll();
    return ok;
}

// Runs a conversion thread to its end while the event loop turns, as the book manager does.
void runToEnd(QThread &thread)
{
    // start() does nothing on a thread that is still running, so a test may start the thread
    // itself, cancel it and then come here to wait for its end.
    thread.start();
    while (!thread.isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // One more turn delivers what was queued between the last pass of the loop and the end of the
    // thread.
    QCoreApplication::processEvents();
}

// The colours differ by far more than the largest tolerance used, 12, so two swapped pages cannot
// both pass.
const QList<QColor> kRgb{QColor(255, 0, 0), QColor(0, 160, 0), QColor(0, 0, 255)};

} // namespace

class TestPdfTiffImport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;
    // The search path as it was before any test changed it. fakeTools builds on this value and not
    // on the current PATH, so repeated calls do not pile up folders.
    QByteArray m_path;

    // Puts fake tools first on the search path; each named script gets the given body.
    void fakeTools(const QMap<QString, QByteArray> &scripts)
    {
        // The folder name holds the test function and the data row, so scripts written for one row
        // are not found by the next.
        const QString dir = m_tmp.filePath(QString("fake-%1").arg(QTest::currentTestFunction()) +
                                           QString(QTest::currentDataTag()).replace(' ', '_'));
        QDir().mkpath(dir);
        for (auto it = scripts.begin(); it != scripts.end(); ++it) {
            QFile f(dir + '/' + it.key());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\n" + it.value() + "\n");
            f.close();
            // Without the execute permission the search along PATH would pass over the script and
            // find the real tool behind it.
            f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeUser);
        }
        // The remaining folders stay behind the fake one, so tools that were not replaced, and the
        // commands used inside the scripts, are still found.
        qputenv("PATH", QFile::encodeName(dir) + ':' + m_path);
    }

    // A real PDF of one page: the renderer runs only past the pre-pass that reads its page sizes.
    QString anyPdf()
    {
        const QString path = m_tmp.filePath("any.pdf");
        writeBytes(path, ImageHeaders::pdf({QSizeF(72, 72)}));
        return path;
    }

    QString makeTiff(const QString &name, const QStringList &tiffcpOptions)
    {
        QStringList pages;
        for (int i = 0; i < kRgb.size(); ++i) {
            // Page widths are 40, 50 and 60 pixels, so a page can be told by its size as well as
            // by its colour.
            QImage img(40 + 10 * i, 30, QImage::Format_RGB32);
            img.fill(kRgb[i]);
            pages << m_tmp.filePath(QString("%1-page%2.tif").arg(name).arg(i));
            if (!img.save(pages.last(), "TIFF"))
                return QString();
        }
        const QString out = m_tmp.filePath(name + ".tif");
        // tiffcp takes the output file as its last argument, after the options and the pages in
        // order. A failure here or in saving a page gives an empty string, which callers check
        // before use.
        if (!runTool("tiffcp", tiffcpOptions + pages + QStringList{out}))
            return QString();
        return out;
    }

private slots:
    void initTestCase() { m_path = qgetenv("PATH"); }
    void cleanup() { qputenv("PATH", m_path); }

    void pdfPagesInOrder_data()
    {
        QTest::addColumn<QList<QColor>>("colours");
        QTest::addColumn<double>("inches");
        QTest::newRow("3 pages") << kRgb << 1.0;
        QList<QColor> greys;
        // The greys are 20 levels apart, from 0 to 220, and are compared with a tolerance of 2, so
        // neighbouring pages cannot be mistaken for each other. Twelve pages also need two-digit
        // numbers, where a plain sort of unpadded names would put 10 before 2.
        for (int i = 0; i < 12; ++i)
            greys << QColor(20 * i, 20 * i, 20 * i);
        QTest::newRow("12 pages") << greys << 0.25;
    }

    void pdfPagesInOrder()
    {
        QFETCH(QList<QColor>, colours);
        QFETCH(double, inches);
        const QString pdf = m_tmp.filePath(QString("book-%1.pdf").arg(colours.size()));
        QVERIFY(writePdf(pdf, colours, inches));

        // The thread is held by pointer so that it can be destroyed in the middle of the test, to
        // see its folder go.
        std::unique_ptr<PDF::PDFImageConversionThread> thread(new PDF::PDFImageConversionThread(pdf));
        runToEnd(*thread);
        const QStringList images = thread->images();
        QCOMPARE(images.size(), colours.size());
        const QString folder = QFileInfo(images.first()).absolutePath();
        QVERIFY(QFileInfo(folder).fileName().startsWith("pdfimport-"));
        QCOMPARE(QFileInfo(folder).absolutePath(), QDir(QDir::tempPath()).absolutePath());
        for (int i = 0; i < images.size(); ++i) {
            QVERIFY(images[i].endsWith(".ppm"));
            const QImage img(images[i]);
            // One pixel of difference is allowed for rounding: 1.0 inch should give 300 pixels and
            // 0.25 inch 75.
            QVERIFY2(std::abs(img.width() - inches * 300) <= 1 && std::abs(img.height() - inches * 300) <= 1,
                     qPrintable(QString("%1x%2").arg(img.width()).arg(img.height())));
            QVERIFY2(close(centre(images[i]), colours[i], 2),
                     qPrintable(QString("page %1 is %2").arg(i + 1).arg(centre(images[i]).name())));
        }
        // A cancel after the tool has ended changes nothing.
        thread->stopConversion();
        QCOMPARE(thread->images(), images);
        // The images live as long as the thread object does: destroying it removes the folder, so
        // a caller has to be done with the files by then.
        thread.reset();
        QVERIFY(!QFileInfo::exists(folder));
    }

    void tiffPagesInOrder_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("tolerance");
        QTest::newRow("plain RGB") << QStringList() << 0;
        // JPEG compression is lossy and the colours pass through a conversion to YCbCr and back,
        // hence a tolerance of 12 where plain RGB has 0.
        QTest::newRow("JPEG YCbCr through tiff2rgba") << QStringList{"-c", "jpeg"} << 12;
    }

    void tiffPagesInOrder()
    {
        QFETCH(QStringList, options);
        QFETCH(int, tolerance);
        const QString tiff = makeTiff(options.isEmpty() ? "plain" : "ycbcr", options);
        QVERIFY(!tiff.isEmpty());
        QByteArray info;
        QVERIFY(runTool("tiffinfo", {tiff}, &info));
        // Checks the fixture itself: if tiffcp had kept RGB, the second row would pass without
        // ever taking the conversion it is meant to cover.
        QCOMPARE(info.contains("Photometric Interpretation: YCbCr"), !options.isEmpty());

        TIFF::TIFFImageConversionThread thread(tiff);
        QSignalSpy spy(&thread, &ImageConversionThread::emitImageConversionMessage);
        runToEnd(thread);
        const QStringList images = thread.images();
        QCOMPARE(images.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!images[i].endsWith("out.tiff"));
            const QImage img(images[i]);
            QCOMPARE(img.size(), QSize(40 + 10 * i, 30));
            QVERIFY2(close(centre(images[i]), kRgb[i], tolerance), qPrintable(centre(images[i]).name()));
        }
        const QDir folder = QFileInfo(images.first()).absoluteDir();
        QVERIFY(folder.dirName().startsWith("tiffimport-"));
        // out.tiff is the intermediate file of the YCbCr conversion. It stays in the folder beside
        // the pages, which is why the loop above makes sure it is not handed out as one.
        QCOMPARE(folder.exists("out.tiff"), !options.isEmpty());
        QVERIFY2(spy.isEmpty(), qPrintable(messages(spy).join('\n')));
    }

    void toolFailures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("extraMessage");
        // An empty tool means that the real tools meet a file of plain text; "missing" is a marker
        // for a search path without the tool, not the name of a script.
        QTest::newRow("pdf not a pdf") << "pdf" << "" << QByteArray() << "";
        QTest::newRow("tiff not a tiff") << "tiff" << "" << QByteArray() << "";
        QTest::newRow("pdf tool exits 0 without pages") << "pdf" << "pdftoppm" << QByteArray("exit 0") << "";
        // The shell sends the signal to itself, so the process ends by a crash and not with an
        // exit code.
        QTest::newRow("pdf tool crashes") << "pdf" << "pdftoppm" << QByteArray("kill -SEGV $$") << "";
        QTest::newRow("pdf tool missing") << "pdf" << "missing" << QByteArray() << "pdftoppm";
        QTest::newRow("tiff tool missing") << "tiff" << "missing" << QByteArray() << "tiffsplit";
    }

    void toolFailures()
    {
        QFETCH(QString, kind);
        QFETCH(QString, tool);
        QFETCH(QByteArray, script);
        QFETCH(QString, extraMessage);
        if (tool == "missing") {
            // tiffinfo and pdfinfo stay reachable so that the pre-passes get to the splitter and the renderer.
            fakeTools({{"tiffinfo", "exec /usr/bin/tiffinfo \"$@\""}, {"pdfinfo", "exec /usr/bin/pdfinfo \"$@\""}});
            // Keeps only the first entry, the folder of scripts just made, so that pdftoppm and
            // tiffsplit cannot be found.
            qputenv("PATH", qgetenv("PATH").split(':').first());
        } else if (!tool.isEmpty()) {
            fakeTools({{tool, script}});
        }
        const QString input = m_tmp.filePath("notreally." + kind);
        QFile f(input);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A real PDF reaches the renderer only past the pre-pass that reads its page sizes.
        f.write(kind == "pdf" && !tool.isEmpty() ? ImageHeaders::pdf({QSizeF(72, 72)}) : QByteArray("this is plain text"));
        f.close();

        std::unique_ptr<ImageConversionThread> thread;
        if (kind == "pdf")
            thread.reset(new PDF::PDFImageConversionThread(input));
        else
            thread.reset(new TIFF::TIFFImageConversionThread(input));
        QSignalSpy spy(thread.get(), &ImageConversionThread::emitImageConversionMessage);
        runToEnd(*thread);
        QVERIFY(thread->images().isEmpty());
        const QStringList texts = messages(spy);
        QVERIFY2(!texts.isEmpty(), "a failure is reported");
        // The tool's own error output may follow the failure text.
        QVERIFY2(texts.last().startsWith(kind == "pdf" ? QString("PDF Image Extraction failed")
                                                       : QString("TIFF Image Extraction failed")),
                 qPrintable(texts.last()));
        if (!extraMessage.isEmpty())
            QVERIFY2(texts.first().contains(extraMessage), qPrintable(texts.first()));
    }

    void outputIsRelayed_data()
    {
        QTest::addColumn<QByteArray>("chunk");
        QTest::addColumn<QString>("relayed");
        // A chunk that ends in a line feed is wrapped in a pre element and loses its line end; one
        // without a line feed is passed on unwrapped, and a carriage return at its end is dropped.
        QTest::newRow("line with CRLF") << QByteArray("page 1\r\n") << "<pre>page 1</pre>";
        QTest::newRow("lines") << QByteArray("a\nb\n") << "<pre>a\nb</pre>";
        QTest::newRow("no final line feed") << QByteArray("50%\r") << "50%";
        // The byte E9 followed by a line feed is not valid UTF-8, so the expected é can come only
        // from reading the chunk as Latin-1.
        QTest::newRow("latin-1") << QByteArray("caf\xe9\n") << QString::fromUtf8("<pre>café</pre>");
        QTest::newRow("brackets and ampersands") << QByteArray("Error: R&D <1>.pdf\n") << "<pre>Error: R&amp;D &lt;1&gt;.pdf</pre>";
        QTest::newRow("brackets without a line end") << QByteArray("<b>") << "&lt;b&gt;";
    }

    void outputIsRelayed()
    {
        QFETCH(QByteArray, chunk);
        QFETCH(QString, relayed);
        QCOMPARE(ImageConversionHelper::formatOutput(chunk), relayed);
    }

    void toolOutputReachesTheCaller()
    {
        // The script prints one line, then writes a binary PPM of 2 x 2 pixels, red and green in
        // both rows. It writes to its current folder, so the test also relies on the tool being
        // run inside the import's folder. The backslashes are doubled to reach printf instead of
        // the C++ compiler.
        fakeTools({{"pdftoppm", "printf 'working\\r\\n'; sleep 0.3; printf 'P6\\n2 2\\n255\\n\\377\\0\\0\\0\\377\\0\\377\\0\\0\\0\\377\\0' > ./-1.ppm"}});
        PDF::PDFImageConversionThread thread(anyPdf());
        QSignalSpy spy(&thread, &ImageConversionThread::emitImageConversionMessage);
        runToEnd(thread);
        QCOMPARE(messages(spy), QStringList{"<pre>working</pre>"});
        QCOMPARE(thread.images().size(), 1);
        QVERIFY(thread.images().first().endsWith("/-1.ppm"));
    }

    void cancelStopsTheTool()
    {
        // The fake tool announces itself, then would run for a minute.
        fakeTools({{"pdftoppm", "echo started; exec sleep 60"}});
        PDF::PDFImageConversionThread thread(anyPdf());
        QSignalSpy spy(&thread, &ImageConversionThread::emitImageConversionMessage);
        QElapsedTimer timer;
        timer.start();
        thread.start();
        // Waiting for the message makes sure that the tool is running when the cancel comes, and
        // not still about to be started.
        QTRY_VERIFY_WITH_TIMEOUT(spy.size() == 1, 10000);
        thread.stopConversion();
        QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 10000);
        QVERIFY(timer.elapsed() < 30000);
        QCoreApplication::processEvents();
        QVERIFY(thread.images().isEmpty());
        QCOMPARE(messages(spy), QStringList({"<pre>started</pre>", "PDF Image Extraction failed"}));
    }

    void cancelStopsTheRealTool()
    {
        // Enough full-size pages that pdftoppm is still at work when the first one appears.
        QList<QColor> pages;
        for (int i = 0; i < 40; ++i)
            pages << QColor(i * 6, 100, 200);
        const QString pdf = m_tmp.filePath("long.pdf");
        // Pages of 8 inches are 2400 x 2400 pixels, about 17 MB each as PPM, so 40 of them keep
        // pdftoppm busy for a while.
        QVERIFY(writePdf(pdf, pages, 8.0));
        PDF::PDFImporter importer;
        QSignalSpy spy(&importer, &ImageFileImporter::emitImportMessage);
        // Starts as true, so that the false expected at the end has to come from import().
        bool result = true;
        QStringList images;
        // import() blocks its caller, so it runs in a thread of its own while this one cancels.
        // result and images are shared by reference without a lock and may be read only after the
        // join.
        std::thread worker([&] { result = importer.import(pdf, images); });
        const QDir folder(importer.temporaryDirectory());
        QElapsedTimer timer;
        timer.start();
        // The loop also ends after 30 seconds, so a tool that never writes a page makes the test
        // fail instead of hang.
        while (folder.entryList({"*.ppm"}, QDir::Files).isEmpty() && timer.elapsed() < 30000)
            QThread::msleep(10);
        importer.cancelImport();
        worker.join();
        QCoreApplication::processEvents();
        QVERIFY(!result);
        QVERIFY(images.isEmpty());
        // Fewer than 40 files show that pdftoppm was cut short and did not simply finish before
        // its result was thrown away.
        QVERIFY(folder.entryList({"*.ppm"}, QDir::Files).size() < pages.size());
        QCOMPARE(messages(spy).last(), QString("PDF Image Extraction failed"));
    }

    void cancelDuringThePrePassStopsTheImport_data()
    {
        QTest::addColumn<bool>("pdf");
        QTest::newRow("tiffinfo reading a TIFF's page sizes") << false;
        QTest::newRow("pdfinfo reading a PDF's page sizes") << true;
    }

    void cancelDuringThePrePassStopsTheImport()
    {
        QFETCH(bool, pdf);
        const QString input = pdf ? anyPdf() : makeTiff("prepass", {});
        QVERIFY(!input.isEmpty());
        const QString tool = pdf ? QStringLiteral("pdfinfo") : QStringLiteral("tiffinfo");
        // The script creates the marker file before it sleeps, which tells the test that the
        // pre-pass is under way. Its path travels in an environment variable, which must be set
        // before the thread starts the tool.
        fakeTools({{tool, "echo x > \"$PREPASS_STARTED\"; exec sleep 60"}});
        const QString marker = m_tmp.filePath(tool + "-started");
        qputenv("PREPASS_STARTED", QFile::encodeName(marker));
        std::unique_ptr<ImageConversionThread> thread;
        if (pdf)
            thread = std::make_unique<PDF::PDFImageConversionThread>(input);
        else
            thread = std::make_unique<TIFF::TIFFImageConversionThread>(input);
        thread->start();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker), 10000);
        QElapsedTimer sinceCancel;
        sinceCancel.start();
        thread->stopConversion();
        runToEnd(*thread);
        // The pre-pass tool is killed, the renderer or splitter never runs, and no page is handed on.
        QVERIFY(sinceCancel.elapsed() < 10000);
        QVERIFY(thread->stopped());
        QVERIFY(thread->images().isEmpty());
    }

    void temporaryFolderGoesWithTheImporter()
    {
        // tiffinfo succeeds without reporting anything, so the import goes on to tiffsplit, whose
        // exit code 3 makes it fail. The input x.tif need not exist.
        fakeTools({{"tiffinfo", "exit 0"}, {"tiffsplit", "exit 3"}});
        auto *importer = new TIFF::TIFFImporter;
        const QString folder = importer->temporaryDirectory();
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(QFileInfo(folder).fileName().startsWith("tiffimport-"));
        // The entry put in beforehand shows that a failed import leaves the caller's list as it
        // was.
        QStringList images{"kept"};
        QVERIFY(!importer->import(m_tmp.filePath("x.tif"), images));
        QCOMPARE(images, QStringList{"kept"});
        delete importer;
        QVERIFY(!QFileInfo::exists(folder));
    }

    void tiffPageNames()
    {
        // Split pages are taken as "*.tif", or "xa*.tiff"; other files in the folder are not.
        const QString page = m_tmp.filePath("names-page.tif");
        QImage img(20, 20, QImage::Format_RGB32);
        img.fill(Qt::gray);
        QVERIFY(img.save(page, "TIFF"));
        qputenv("SPLIT_PAGE", QFile::encodeName(page));
        // The page names are created out of order, xaab before xaaa, so the expected list also
        // proves that pages are sorted by name.
        fakeTools({{"tiffinfo", "exit 0"},
                   {"tiffsplit", "for n in xaab.tif xaaa.tif xab.tiff ya.tiff out.tiff note.txt; do cp \"$SPLIT_PAGE\" $n; done"}});
        TIFF::TIFFImporter importer;
        QStringList images;
        QVERIFY(importer.import(m_tmp.filePath("x.tif"), images));
        QStringList names;
        for (const QString &i : images)
            names << QFileInfo(i).fileName();
        QCOMPARE(names, QStringList({"xaaa.tif", "xaab.tif", "xab.tiff"}));
    }
};

QTEST_MAIN(TestPdfTiffImport)
#include "tst_pdftiffimport.moc"
