/*
 * Overrides the key and close handlers without calling the base ones, which would reject on Escape
 * and emit canceled() on close.
 */
#include "NonClosableProgressDialog.h"

#include "book/Constants.h"

#include <QCloseEvent>
#include <QKeyEvent>

NonClosableProgressDialog::NonClosableProgressDialog(QWidget *parent, Qt::WindowFlags f)
    : QProgressDialog(parent, f)
{
    setWindowTitle(kProductName);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

NonClosableProgressDialog::~NonClosableProgressDialog() = default;

void NonClosableProgressDialog::keyPressEvent(QKeyEvent *event)
{
    event->ignore();
}

void NonClosableProgressDialog::closeEvent(QCloseEvent *event)
{
    // An ignored event makes close() from code fail too: the owner has to hide or delete the
    // dialog.
    event->ignore();
}
