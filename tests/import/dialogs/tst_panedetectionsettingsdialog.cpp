/*
 * Drives the pane detection dialog through its child widgets, found by object name, and checks the
 * preview pixmap and the parameters read back afterwards. Some tests build the dialog from a
 * parameter set and one image, others from a whole book whose pages can be stepped through. Edits
 * count only after accept(); reject() must leave the parameters or the book as they were. The
 * shading test compares pixmaps from before and after an edit, so the plain one has to be grabbed
 * first.
 */
#include "tests/support/ComicFixture.h"

#include "book/BookType.h"
#include "book/ComicBook.h"
#include "book/ComicPage.h"
#include "book/Constants.h"
#include "import/dialogs/PaneDetectionSettingsDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Vellor::Comic::PaneDetectionParams;

namespace {

QImage imageOf(const QSize &size)
{
    return ComicImages::page(size, ComicImages::grid(size));
}

// How far the shading reaches: the extent of the pixels that differ from the plain preview
// along two neighbouring lines (the dot pattern leaves every other pixel of a line alone).
int shadedExtent(const QImage &preview, const QImage &plain, bool columns)
{
    int extent = 0;
    const int length = columns ? preview.width() : preview.height();
    const int middle = (columns ? preview.height() : preview.width()) / 2;
    for (int line = middle; line <= middle + 1; ++line) {
        for (int i = 0; i < length; ++i) {
            const QPoint at = columns ? QPoint(i, line) : QPoint(line, i);
            // Using i + 1 turns the last differing index into a length: changes in pixels 0 to 24
            // give 25, and identical images give 0. Both images must have the same size, since
            // they are read at the same point.
            if (preview.pixel(at) != plain.pixel(at))
                extent = qMax(extent, i + 1);
        }
    }
    return extent;
}

} // namespace

class TestPaneDetectionSettingsDialog : public QObject
{
    Q_OBJECT

    template <typename T>
    static T *child(QDialog &dialog, const char *name)
    {
        // findChild() gives null when name or type does not match, and callers dereference the
        // result directly, so these names must stay in step with the dialog's object names.
        return dialog.findChild<T *>(QString::fromLatin1(name));
    }

private slots:
    void pageVariantLimitsTheMarginsToHalfTheImage()
    {
        PaneDetectionParams params;
        // 800 exceeds half of the 1200 pixel width and must be cut to 600, while the top margin of
        // 100 is below its limit of 900 and must pass through unchanged.
        params.leftMargin = 800;
        params.topMargin = 100;
        PaneDetectionSettingsDialog dialog(params, imageOf(QSize(1200, 1800)));
        QCOMPARE(dialog.windowTitle(), kProductName);
        QCOMPARE(child<QSpinBox>(dialog, "spnLeftMargin")->maximum(), 600);
        QCOMPARE(child<QSpinBox>(dialog, "spnRightMargin")->maximum(), 600);
        QCOMPARE(child<QSpinBox>(dialog, "spnTopMargin")->maximum(), 900);
        QCOMPARE(child<QSpinBox>(dialog, "spnBottomMargin")->maximum(), 900);
        QCOMPARE(child<QSpinBox>(dialog, "spnLeftMargin")->value(), 600);
        QVERIFY(!child<QSpinBox>(dialog, "spnPageNum")->isEnabled());
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        dialog.accept();
        QCOMPARE(dialog.paneDetectionParams().leftMargin, 600);
        QCOMPARE(dialog.paneDetectionParams().topMargin, 100);
    }

    void marginsAreShadedInPreviewPixels()
    {
        PaneDetectionParams params;
        PaneDetectionSettingsDialog dialog(params, imageOf(QSize(1200, 1800)));
        auto *label = child<QLabel>(dialog, "lblComicImage");
        const QImage plain = label->pixmap(Qt::ReturnByValue).toImage();
        // The preview does not keep the 2:3 shape of the image, so each axis has its own scale:
        // 1200 to 300 is a quarter, 1800 to 360 a fifth.
        QCOMPARE(plain.size(), QSize(300, 360));
        child<QSpinBox>(dialog, "spnLeftMargin")->setValue(100);
        const QImage shaded = label->pixmap(Qt::ReturnByValue).toImage();
        // 100 of 1200 image pixels is 25 of the 300 preview pixels.
        QCOMPARE(shadedExtent(shaded, plain, true), 25);
        child<QSpinBox>(dialog, "spnTopMargin")->setValue(100);
        child<QSpinBox>(dialog, "spnLeftMargin")->setValue(0);
        const QImage top = label->pixmap(Qt::ReturnByValue).toImage();
        const int rows = shadedExtent(top, plain, false);
        // 100 of 1800 image rows is 20 of the 360 preview rows.
        QCOMPARE(rows, 20);
    }

    void theBackgroundBecomesGrey()
    {
        PaneDetectionParams params;
        // The channels differ strongly so that 200 cannot come from averaging, which would give
        // about 73. Red is also the largest channel here, so the test does not tell those two
        // apart.
        params.backgroundColor = QColor(200, 10, 10);
        PaneDetectionSettingsDialog dialog(params, imageOf(QSize(600, 800)));
        QCOMPARE(child<QSlider>(dialog, "hsliderBgColor")->value(), 200);
        QCOMPARE(child<QLabel>(dialog, "lblBgColorSelected")->palette().color(QPalette::Window), QColor(200, 200, 200));
        dialog.accept();
        QCOMPARE(dialog.paneDetectionParams().backgroundColor, QColor(200, 200, 200, 255));
    }

    void anUnreadableImageShowsNoPreviewAndAllowsNoMargin()
    {
        PaneDetectionParams params;
        params.leftMargin = 30;
        // A null image has width 0, so half of it leaves 0 as the largest margin, whatever the
        // parameters ask for.
        PaneDetectionSettingsDialog dialog(params, QImage());
        QVERIFY(child<QLabel>(dialog, "lblComicImage")->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(child<QSpinBox>(dialog, "spnLeftMargin")->maximum(), 0);
    }

    void cancelLeavesTheParameters()
    {
        PaneDetectionParams params;
        params.leftMargin = 12;
        PaneDetectionSettingsDialog dialog(params, imageOf(QSize(600, 800)));
        child<QSpinBox>(dialog, "spnLeftMargin")->setValue(40);
        dialog.reject();
        QCOMPARE(dialog.paneDetectionParams().leftMargin, 12);
    }

    void bookVariantPreviewsAnyPageAndStoresIntoTheBook()
    {
        // Declared before the book, so the directory is removed only after the book has been
        // destroyed.
        QTemporaryDir dir;
        Vellor::ComicBook book(QStringLiteral("Fixture"), dir.filePath("book"));
        // The half widths are 300, 200, 250 and 500, so the maximum checked after switching to
        // page 4 reveals which page it was taken from.
        const QList<QSize> sizes = {QSize(600, 800), QSize(400, 400), QSize(500, 700), QSize(1000, 500)};
        QList<Vellor::ComicPage *> pages;
        for (int i = 0; i < sizes.size(); ++i) {
            auto *page = qobject_cast<Vellor::ComicPage *>(book.insertPage(Vellor::ComicBookType, i));
            QVERIFY(page);
            const QString image = dir.filePath(QStringLiteral("p%1.png").arg(i));
            QVERIFY(imageOf(sizes[i]).save(image));
            page->scaleImage(image, QString(), QRect());
            page->completeScaling();
            pages << page;
        }
        // With the override flag set, this page must keep its margin of 7 when accepting the
        // dialog gives the book, and the pages without the flag, a margin of 50.
        PaneDetectionParams own;
        own.overrideBookSetting = true;
        own.leftMargin = 7;
        pages[1]->setPaneDetectionParams(own);

        PaneDetectionSettingsDialog dialog(&book);
        auto *pageNumber = child<QSpinBox>(dialog, "spnPageNum");
        QVERIFY(pageNumber->isEnabled());
        QCOMPARE(pageNumber->minimum(), 1);
        QCOMPARE(pageNumber->maximum(), 4);
        // The dialog is never shown, so isVisible() would be false for every child; isHidden() is
        // true only for a child that was hidden explicitly.
        QVERIFY(child<QCheckBox>(dialog, "chkOVerrideBookSetting")->isHidden());
        QVERIFY(!child<QCheckBox>(dialog, "chkOVerrideBookSetting")->isEnabled());
        auto *label = child<QLabel>(dialog, "lblComicImage");
        const QImage first = label->pixmap(Qt::ReturnByValue).toImage();
        // Page numbers start at 1, so 4 selects the page made from sizes[3].
        pageNumber->setValue(4);
        const QImage fourth = label->pixmap(Qt::ReturnByValue).toImage();
        QVERIFY(first != fourth);
        // The exact match needs the same stretching and unsmoothed scaling as the preview, and the
        // same pixel format, because images of different formats never compare equal.
        const QImage expected = imageOf(sizes[3]).scaled(300, 360, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                    .convertToFormat(fourth.format());
        QCOMPARE(fourth, expected);
        // The maxima stay those of the first page.
        QCOMPARE(child<QSpinBox>(dialog, "spnLeftMargin")->maximum(), 300);

        child<QSpinBox>(dialog, "spnLeftMargin")->setValue(50);
        dialog.accept();
        QCOMPARE(book.getPaneDetectionParams().leftMargin, 50);
        QVERIFY(!book.getPaneDetectionParams().overrideBookSetting);
        QCOMPARE(pages[0]->getPaneDetectionParams().leftMargin, 50);
        QCOMPARE(pages[1]->getPaneDetectionParams().leftMargin, 7);
        QCOMPARE(pages[3]->getPaneDetectionParams().leftMargin, 50);
    }

    void bookVariantCancelLeavesTheBook()
    {
        QTemporaryDir dir;
        Vellor::ComicBook book(QStringLiteral("Fixture"), dir.filePath("book"));
        PaneDetectionSettingsDialog dialog(&book);
        // The book has no pages yet, so there is nothing to preview.
        QVERIFY(child<QLabel>(dialog, "lblComicImage")->pixmap(Qt::ReturnByValue).isNull());
        child<QSlider>(dialog, "hsliderBgColor")->setValue(10);
        dialog.reject();
        QCOMPARE(book.getPaneDetectionParams().backgroundColor, QColor(Qt::white));
    }
};

// Widgets need the application object that this macro creates. The .moc include is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestPaneDetectionSettingsDialog)
#include "tst_panedetectionsettingsdialog.moc"
