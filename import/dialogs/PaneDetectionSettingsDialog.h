#pragma once

#include "book/PaneDetectionParams.h"

#include <QDialog>
#include <QImage>

namespace Ui { class PaneDetectionSettingsDialog; }
namespace Vellor { class ComicBook; }

// The parameters of automatic panel detection, with the page image and the excluded margins
// shaded. The page variant edits a copy that the caller takes after an accepted run; the book
// variant previews any page of the book and stores the parameters in the book on accept.
class PaneDetectionSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    // pageIndex: the page's place in the book, shown as its number; -1 shows none.
    PaneDetectionSettingsDialog(Vellor::Comic::PaneDetectionParams params, const QImage &pageImage,
                                QWidget *parent = nullptr, int pageIndex = -1);
    PaneDetectionSettingsDialog(Vellor::ComicBook *book, QWidget *parent = nullptr);
    ~PaneDetectionSettingsDialog() override;

    Vellor::Comic::PaneDetectionParams paneDetectionParams() const { return params; }

public slots:
    void accept() override;

protected slots:
    void updateBgColorLabel(int value);
    void updatePreview(int value = 0);

protected:
    void changeEvent(QEvent *event) override;

private:
    void setUp();
    void loadPreviewImage();
    void initControls();

    Ui::PaneDetectionSettingsDialog *ui;
    Vellor::Comic::PaneDetectionParams params;
    int imageWidth = -1;
    int imageHeight = -1;
    QImage previewImage;
    Vellor::ComicBook *book = nullptr;
    int previewPageIndex = 0;
    int pageVariantIndex = -1;
};
