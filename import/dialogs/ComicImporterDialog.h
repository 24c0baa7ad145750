#pragma once

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QRectF>
#include <QStringList>

#include <memory>

class QMenu;
namespace Ui { class ComicImporterDialog; }

// Shows the images that are about to become pages, one after another, and lets the user place
// page rectangles on each. Every rectangle becomes one page cut out of its image; an image
// without rectangles becomes one page as a whole.
class ComicImporterDialog : public QDialog
{
    Q_OBJECT

public:
    ComicImporterDialog(QStringList imageFiles, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~ComicImporterDialog() override;

    bool isCancelled() const { return cancelled; }
    // For each image the user finished, its rectangles in image pixels, in reading order;
    // empty after a cancel.
    QMap<QString, QList<QRectF>> pageRects() const { return rectsByImage; }

public slots:
    void reject() override;
    void next();
    void previous();
    void showContextMenu(QPoint pos);
    void createNewPage(QPoint pos);

private:
    void showCurrentImage();
    void saveRects();

    bool cancelled = false;
    std::unique_ptr<Ui::ComicImporterDialog> ui;
    QStringList imageFiles;
    QMap<QString, QList<QRectF>> rectsByImage;
    int currentIndex = 0;
    // Children of the view.
    QMenu *newPageMenu = nullptr;
    QMenu *deletePageMenu = nullptr;
};
