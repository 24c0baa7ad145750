#pragma once
// The modal "Table of Contents" editor: the book's pages on the left, the NCX outline on the
// right. The NCX, and the page names renamed in the outline, change only on OK.

#include <QDialog>
#include <QMap>
#include <QPoint>

#include <memory>

namespace Ui {
class TOCDialog;
}
namespace Vellor {
class FixedLayoutBook;
}

class TOCDialog : public QDialog
{
    Q_OBJECT
public:
    TOCDialog(Vellor::FixedLayoutBook *book, QWidget *parent = nullptr);
    ~TOCDialog() override;

public slots:
    void accept() override;
    void addPageToNCX();
    void addedInNcx(QString contentSrc);
    void removedInNcx(QString contentSrc);
    void changePageName(QString contentSrc, QString newTitle);
    void showContextMenu(QPoint point);
    void updateListBasedButtons();
    void updateTreeBasedButtons();

private:
    void setupPageList();
    void setupConnections();
    void fillPageList();
    int indexOfPage(const QString &contentSrc) const;

    std::unique_ptr<Ui::TOCDialog> ui;
    Vellor::FixedLayoutBook *m_book = nullptr;
    // Renames made in the outline, by page index; applied on OK only.
    QMap<int, QString> m_renames;
    bool m_loading = false;
};
