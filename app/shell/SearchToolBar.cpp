/*
 * Connects the phrase field, the search button and two keyboard shortcuts to a bar that does no
 * searching itself: wordSearched carries the phrase to whoever is connected. The shortcuts live on
 * the parent widget, so their lifetime is handled apart from the bar's.
 */
#include "SearchToolBar.h"

#include "ui_SearchToolBar.h"

#include <QEvent>
#include <QShortcut>

SearchToolBar::SearchToolBar(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::SearchToolBar)
{
    ui->setupUi(this);
    connect(ui->searchButton, &QPushButton::clicked, this, &SearchToolBar::handleSearching);
    connect(ui->searchPhrase, &QLineEdit::returnPressed, this, &SearchToolBar::handleSearching);
    // On the parent, so the keys work wherever the focus is inside the searched view.
    m_showShortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+F")), parent);
    m_showShortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(m_showShortcut, &QShortcut::activated, this, &SearchToolBar::show);
    m_hideShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), parent);
    m_hideShortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(m_hideShortcut, &QShortcut::activated, this, &QWidget::hide);
    // When another active shortcut also claims Escape, Qt emits this signal instead of activated,
    // and the bar would otherwise stay open.
    connect(m_hideShortcut, &QShortcut::activatedAmbiguously, this, &QWidget::hide);
}

SearchToolBar::~SearchToolBar()
{
    // The pointer is null if the parent has already deleted the shortcut, and deleting null does
    // nothing.
    delete m_showShortcut.data();
    delete m_hideShortcut.data();
}

void SearchToolBar::show()
{
    QWidget::show();
    ui->searchPhrase->setFocus(Qt::OtherFocusReason);
}

void SearchToolBar::handleSearching()
{
    const QString phrase = ui->searchPhrase->text();
    // Trimming serves only the blank test: " the " is announced with its spaces.
    if (!phrase.trimmed().isEmpty())
        emit wordSearched(phrase);
}

void SearchToolBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
