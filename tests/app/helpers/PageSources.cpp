#include "PageSources.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>

namespace PageSources {

bool writePng(const QString &path, const QColor &colour)
{
    QImage image(300, 400, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "PNG");
}

QColor gradientAt(int x, int y)
{
    return QColor(x % 256, y % 256, 128);
}

bool writeGradientPng(const QString &path, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, gradientAt(x, y));
    }
    return image.save(path, "PNG");
}

bool writePdf(const QString &path, const QList<QColor> &colours, const QSizeF &inches)
{
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(inches, QPageSize::Inch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(72);
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    for (int i = 0; i < colours.size(); ++i) {
        if (i > 0)
            pdf.newPage();
        painter.fillRect(QRectF(-10, -10, inches.width() * 72 + 20, inches.height() * 72 + 20), colours[i]);
    }
    return painter.end();
}

bool writeTiff(const QString &path, const QList<QColor> &colours, const QSize &size)
{
    QStringList pages;
    for (int i = 0; i < colours.size(); ++i) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colours[i]);
        pages << path + QStringLiteral(".%1.tif").arg(i);
        if (!image.save(pages.last(), "TIFF"))
            return false;
    }
    return QProcess::execute(QStringLiteral("tiffcp"), pages + QStringList{path}) == 0;
}

QStringList writeLongWork(const QString &folder, bool pdf)
{
    if (!QDir().mkpath(folder))
        return {};
    QStringList files;
    if (pdf) {
        QList<QColor> colours;
        for (int i = 0; i < kLongPdfPages; ++i)
            colours << QColor::fromHsv(i * 12, 200, 220);
        files << QDir(folder).filePath(QStringLiteral("pages.pdf"));
        return writePdf(files.last(), colours, QSizeF(8.0, 11.0)) ? files : QStringList();
    }
    QImage scan(2400, 3300, QImage::Format_RGB32);
    for (int i = 0; i < kLongScans; ++i) {
        scan.fill(QColor::fromHsv(i * 6, 200, 220));
        files << QDir(folder).filePath(QStringLiteral("scan-%1.png").arg(i, 3, 10, QLatin1Char('0')));
        if (!scan.save(files.last()))
            return {};
    }
    return files;
}

PxTest::ModalAnswerer::Answer chooseFiles(const QStringList &files)
{
    return [files](QWidget *dialog) {
        auto *chooser = qobject_cast<QFileDialog *>(dialog);
        if (!chooser)
            return false;
        chooser->setDirectory(QFileInfo(files.first()).absolutePath());
        QStringList quoted;
        for (const QString &file : files)
            quoted << QLatin1Char('"') + QFileInfo(file).fileName() + QLatin1Char('"');
        chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(quoted.join(QLatin1Char(' ')));
        QMetaObject::invokeMethod(chooser, "accept");
        return true;
    };
}

} // namespace PageSources
