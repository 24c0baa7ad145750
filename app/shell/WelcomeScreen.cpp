/*
 * Passes the clicks of its two buttons on as the signals openBook and newBook, leaving the work to
 * whoever is connected, and gives itself a white palette.
 */
#include "WelcomeScreen.h"

#include "ui_WelcomeScreen.h"

#include <QEvent>

WelcomeScreen::WelcomeScreen(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::WelcomeScreen)
{
    ui->setupUi(this);
    connect(ui->tbOpen, &QToolButton::clicked, this, &WelcomeScreen::openBook);
    connect(ui->tbNew, &QToolButton::clicked, this, &WelcomeScreen::newBook);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Button, Qt::white);
    setPalette(white);
}

// Defined here because the unique_ptr needs the complete Ui::WelcomeScreen to delete it, and the
// header only declares that type.
WelcomeScreen::~WelcomeScreen() = default;

void WelcomeScreen::setNewBookEnabled(bool enabled)
{
    ui->tbNew->setEnabled(enabled);
}

void WelcomeScreen::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
