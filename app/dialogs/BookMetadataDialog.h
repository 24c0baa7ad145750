#pragma once
// Edits a copy of the open book's metadata record on the two pages of the new-book wizard,
// both in edit mode. The dialog changes nothing in the book: its opener applies metadata().

#include "book/BookMetadata.h"

#include <QDialog>

#include <memory>

namespace Ui {
class BookMetadataDialog;
}
class MetaDataPage;
class PanelSelectionPage;

class BookMetadataDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BookMetadataDialog(QWidget *parent = nullptr);
    ~BookMetadataDialog() override;

    void load(BookMetadata metadata);
    // After exec() returned Accepted, the edited record.
    BookMetadata metadata() const;
    void setResolutionDisabled(bool disabled);

    PanelSelectionPage *panelPage() const { return m_panelPage; }
    MetaDataPage *metadataPage() const { return m_metadataPage; }

public slots:
    void accept() override;
    void confirmOrientationChange(int orient);
    void swapOriginalResolution();
    void handleCompleteChanged();

signals:
    void emitConsoleMessage(QString msg);

private:
    // The record's path made absolute against the book folder, or empty.
    QString inBookFolder(const QString &path) const;
    bool isNewCover(const QString &shown) const;

    std::unique_ptr<Ui::BookMetadataDialog> ui;
    PanelSelectionPage *m_panelPage = nullptr;
    MetaDataPage *m_metadataPage = nullptr;
    BookMetadata m_metadata;
    int m_orientation = BookMetadata::Portrait;
};
