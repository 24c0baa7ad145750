/*
 * Fills a generated form once, in the constructor, with the product name in the title and the
 * program's version and revision in two labels.
 */
#include "AboutDialog.h"

#include "ui_AboutDialog.h"

#include "app/shell/AppInfo.h"

#include "book/Constants.h"

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
    , ui(new Ui::AboutDialog)
{
    ui->setupUi(this);
    setWindowTitle(tr("About %1").arg(kProductName));
    ui->lblVersion->setText(tr("Version: ") + AppInfo::kVersion);
    ui->lblRevision->setText(tr("From revision: ") + AppInfo::kRevision);
}

AboutDialog::~AboutDialog() = default;
