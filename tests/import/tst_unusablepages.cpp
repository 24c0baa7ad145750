// Imports whose tool succeeds but whose pages the editor cannot use, and tool errors that
// must reach the user. The files are made here in the shapes found in public test corpora.

#include "import/ImageFileImporter.h"
#include "import/PDFImageConversionThread.h"
#include "import/TIFFImageConversionThread.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace Vellor;

namespace {

// The position in objects sets the PDF object number: index 0 is written as "1 0 obj".
// trailerExtra goes verbatim inside the trailer dictionary, so it needs its own leading space.
struct PdfObjects
{
    QList<QByteArray> objects;
    QByteArray trailerExtra;
};

// Builds the file in one pass and notes byte positions as it grows. The trailer names object 1 as
// the root, so the catalog must come first in the list.
QByteArray pdfFile(const PdfObjects &pdf)
{
    QByteArray out = "%PDF-1.4\n";
    QList<int> offsets;
    for (int i = 0; i < pdf.objects.size(); ++i) {
        // Taken before the object is appended, so the offset points at the "N 0 obj" line.
        offsets << out.size();
        out += QByteArray::number(i + 1) + " 0 obj\n" + pdf.objects[i] + "\nendobj\n";
    }
    const int xref = out.size();
    // The count is one more than the objects because entry 0, the head of the free list, is also
    // listed.
    out += "xref\n0 " + QByteArray::number(pdf.objects.size() + 1) + "\n0000000000 65535 f \n";
    // Cross-reference entries must be exactly 20 bytes, hence the zero padding to ten digits and
    // the space before the newline.
    for (int offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(pdf.objects.size() + 1) + " /Root 1 0 R" + pdf.trailerExtra
           + " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

const QByteArray kCatalog = "<< /Type /Catalog /Pages 2 0 R >>";
const QByteArray kPage = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 72 72] >>";

// A page tree whose Kids array lost its opening bracket: the renderer makes a 1 x 1 page of it.
QByteArray damagedPdf()
{
    return pdfFile({{kCatalog, "<< /Type /Pages /Kids 3 0 R ] /Count 1 >>", kPage}, {}});
}

// RC4, where the same call encrypts and decrypts. The key must not be empty, since its size is
// used as a divisor.
QByteArray rc4(const QByteArray &key, const QByteArray &data)
{
    unsigned char s[256];
    for (int i = 0; i < 256; ++i)
        s[i] = static_cast<unsigned char>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[i] + static_cast<unsigned char>(key[i % key.size()])) & 255;
        std::swap(s[i], s[j]);
    }
    QByteArray out(data.size(), '\0');
    for (int n = 0, i = 0, j = 0; n < data.size(); ++n) {
        i = (i + 1) & 255;
        j = (j + s[i]) & 255;
        std::swap(s[i], s[j]);
        out[n] = static_cast<char>(data[n] ^ s[(s[i] + s[j]) & 255]);
    }
    return out;
}

// A PDF that opens only with the user password "secret" (standard security handler, revision 2).
QByteArray passwordPdf()
{
    const QByteArray padding = QByteArray::fromHex("28BF4E5E4E758A4164004E56FFFA01082E2E00B6D0683E802F0CA9FE6453697A");
    // Fills or cuts a password to 32 bytes: "secret" becomes its 6 bytes plus the first 26 of the
    // padding.
    const auto pad = [&](const QByteArray &p) { return (p + padding).left(32); };
    const auto md5 = [](const QByteArray &b) { return QCryptographicHash::hash(b, QCryptographicHash::Md5); };
    // The owner entry is the padded user password encrypted under a key made from the owner
    // password. Revision 2 uses 40-bit keys, hence left(5).
    const QByteArray owner = rc4(md5(pad("owner")).left(5), pad("secret"));
    const QByteArray id = "0123456789abcdef";
    QByteArray permissions(4, '\0');
    qToLittleEndian<qint32>(-4, permissions.data());
    // A reader recomputes this key from the file, so the owner entry, the permissions and the id
    // hashed here must match /O, /P and the first /ID string written below.
    const QByteArray key = md5(pad("secret") + owner + permissions + id).left(5);
    // The known padding encrypted with the file key lets a reader test a password: a wrong one
    // yields different bytes.
    const QByteArray user = rc4(key, padding);
    const QByteArray encrypt = "<< /Filter /Standard /V 1 /R 2 /O <" + owner.toHex() + "> /U <" + user.toHex()
                               + "> /P -4 >>";
    // The encryption dictionary is fourth in the list, which is what /Encrypt 4 0 R relies on.
    return pdfFile({{kCatalog, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>", kPage, encrypt},
                    " /Encrypt 4 0 R /ID [<" + id.toHex() + "> <" + id.toHex() + ">]"});
}

// An uncompressed grey TIFF of 12 bits a sample, as scanners write them.
QByteArray twelveBitTiff(quint16 width, quint16 height)
{
    // Rows are padded to whole bytes: 16 samples take 192 bits, so 24 bytes, and 12 rows make 288.
    const int rowBytes = (width * 12 + 7) / 8;
    QByteArray pixels(rowBytes * height, '\x5a');
    struct Entry { quint16 tag; quint16 type; quint32 value; };
    const quint32 dataOffset = 8;
    const quint32 ifdOffset = dataOffset + pixels.size();
    // TIFF wants tags in ascending order. All rows form a single strip, so rows per strip is the
    // height and the strip byte count is the whole pixel block.
    const QList<Entry> entries = {{256, 3, width},      {257, 3, height}, {258, 3, 12},
                                  {259, 3, 1},          {262, 3, 1},      {273, 4, dataOffset},
                                  {277, 3, 1},          {278, 3, height}, {279, 4, quint32(pixels.size())}};
    // The explicit length keeps the zero byte that ends the signature.
    QByteArray out("II*\0", 4);
    out += QByteArray(4, '\0');
    qToLittleEndian<quint32>(ifdOffset, out.data() + 4);
    out += pixels;
    // Two bytes of entry count, 12 per entry, and four zero bytes at the end that mean no further
    // directory follows.
    QByteArray ifd(2 + entries.size() * 12 + 4, '\0');
    qToLittleEndian<quint16>(entries.size(), ifd.data());
    for (int i = 0; i < entries.size(); ++i) {
        char *e = ifd.data() + 2 + i * 12;
        qToLittleEndian<quint16>(entries[i].tag, e);
        qToLittleEndian<quint16>(entries[i].type, e + 2);
        qToLittleEndian<quint32>(1, e + 4);
        // A 16-bit value sits in the first two bytes of the four-byte field; the other two stay
        // zero.
        if (entries[i].type == 3)
            qToLittleEndian<quint16>(quint16(entries[i].value), e + 8);
        else
            qToLittleEndian<quint32>(entries[i].value, e + 8);
    }
    return out + ifd;
}

QStringList messages(const QSignalSpy &spy)
{
    QStringList texts;
    for (const auto &args : spy)
        texts << args.at(0).toString();
    return texts;
}

// Pumps events while the thread works, so anything queued to this thread is delivered instead of
// waiting behind a blocking wait.
void runToEnd(QThread &thread)
{
    thread.start();
    while (!thread.isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Picks up events posted between the last pass and the thread finishing.
    QCoreApplication::processEvents();
}

} // namespace

class TestUnusablePages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;

    // Returns an empty path if the file cannot be opened or is written short.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_tmp.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return QString();
        return path;
    }

private slots:
    void importFailsNamingThePageTheEditorCannotUse_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");
        // The expected text is only a prefix, so further detail may follow it in the message.
        QTest::newRow("damaged PDF page tree") << "pdf" << damagedPdf()
                                               << "PDF Image Extraction failed: page 1 (-1.ppm): the image is only 1 x 1 pixels";
        QTest::newRow("12-bit TIFF") << "tiff" << twelveBitTiff(16, 12)
                                     << "TIFF Image Extraction failed: page 1 (xaaa.tif): the editor cannot read the image";
    }

    void importFailsNamingThePageTheEditorCannotUse()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        // The row name becomes the file name, so these paths contain spaces.
        const QString input = write(QString("%1.%2").arg(QTest::currentDataTag()).arg(kind == "pdf" ? "pdf" : "tif"), file);
        QVERIFY(!input.isEmpty());

        std::unique_ptr<ImageConversionThread> thread;
        if (kind == "pdf")
            thread.reset(new PDF::PDFImageConversionThread(input));
        else
            thread.reset(new TIFF::TIFFImageConversionThread(input));
        QSignalSpy spy(thread.get(), &ImageConversionThread::emitImageConversionMessage);
        runToEnd(*thread);

        QVERIFY(thread->images().isEmpty());
        const QStringList texts = messages(spy);
        // Guards the call to last(), which must not be made on an empty list.
        QVERIFY(!texts.isEmpty());
        QVERIFY2(texts.last().startsWith(expected), qPrintable(texts.last()));
    }

    void damagedPdfFailureCarriesTheToolsOwnWords()
    {
        const QString input = write("kids.pdf", damagedPdf());
        PDF::PDFImageConversionThread thread(input);
        QSignalSpy spy(&thread, &ImageConversionThread::emitImageConversionMessage);
        runToEnd(thread);
        const QStringList texts = messages(spy);
        QVERIFY(!texts.isEmpty());
        // These words are absent from the prefix expected in the table above, so this checks the
        // detail that follows it.
        QVERIFY2(texts.last().contains("Kids object"), qPrintable(texts.last()));
    }

    void passwordProtectedPdfSaysSo()
    {
        const QString input = write("locked.pdf", passwordPdf());
        PDF::PDFImageConversionThread thread(input);
        QSignalSpy spy(&thread, &ImageConversionThread::emitImageConversionMessage);
        runToEnd(thread);
        QVERIFY(thread.images().isEmpty());
        const QStringList texts = messages(spy);
        QVERIFY(!texts.isEmpty());
        QVERIFY2(texts.last().startsWith("PDF Image Extraction failed"), qPrintable(texts.last()));
        // Checked apart from the prefix, so the wording between the two may vary.
        QVERIFY2(texts.last().contains("Incorrect password"), qPrintable(texts.last()));
    }

    void pagesTheEditorCanReadAreAllHandedOn()
    {
        QImage page(30, 40, QImage::Format_RGB32);
        page.fill(Qt::red);
        const QString good = m_tmp.filePath("good.png");
        QVERIFY(page.save(good));
        // An empty string means the page is usable; otherwise the result is the reason.
        QCOMPARE(ImageFileImporter::unusablePage(good), QString());
        const QString speck = m_tmp.filePath("speck.png");
        // One side of a single pixel is enough for rejection, even with the other at 40.
        QVERIFY(QImage(1, 40, QImage::Format_RGB32).save(speck));
        QCOMPARE(ImageFileImporter::unusablePage(speck), QString("the image is only 1 x 40 pixels"));
        // The .png suffix does not help when the content is not an image.
        QCOMPARE(ImageFileImporter::unusablePage(write("text.png", "not an image")),
                 QString("the editor cannot read the image"));
    }
};

QTEST_MAIN(TestUnusablePages)
#include "tst_unusablepages.moc"
