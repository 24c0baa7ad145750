#pragma once
// The search bar above a searchable text view: hidden until Ctrl+F in its parent widget,
// hidden again by Escape; announces a non-blank phrase.

#include <QPointer>
#include <QWidget>

#include <memory>

class QShortcut;

namespace Ui {
class SearchToolBar;
}

class SearchToolBar : public QWidget
{
    Q_OBJECT

public:
    explicit SearchToolBar(QWidget *parent);
    ~SearchToolBar() override;

signals:
    void wordSearched(QString searchPhrase);

public slots:
    void show();
    void handleSearching();

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::SearchToolBar> ui;
    // Children of the parent widget, deleted here; the pointers follow if the parent goes first.
    QPointer<QShortcut> m_showShortcut;
    QPointer<QShortcut> m_hideShortcut;
};
