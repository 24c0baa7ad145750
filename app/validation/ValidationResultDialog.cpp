#include "ValidationResultDialog.h"

#include "ui_ValidationResultDialog.h"

#include <QEvent>
#include <QTableWidgetItem>

namespace {

const int kMessageColumn = 0;
const int kFileColumn = 1;
const int kMessageColumnWidth = 300;
const int kFileColumnWidth = 150;

QTableWidgetItem *readOnlyItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

ValidationResultDialog::ValidationResultDialog(QWidget *parent, const QList<ValidationMessage> &messages)
    : QDialog(parent)
    , ui(new Ui::ValidationResultDialog)
    , m_messages(messages)
{
    ui->setupUi(this);
    for (const ValidationMessage &m : qAsConst(m_messages)) {
        const int row = ui->tblMsg->rowCount();
        ui->tblMsg->insertRow(row);
        ui->tblMsg->setItem(row, kMessageColumn, readOnlyItem(m.message));
        ui->tblMsg->setItem(row, kFileColumn, readOnlyItem(m.file));
    }
    ui->tblMsg->setColumnWidth(kMessageColumn, kMessageColumnWidth);
    ui->tblMsg->setColumnWidth(kFileColumn, kFileColumnWidth);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

ValidationResultDialog::~ValidationResultDialog()
{
    delete ui;
}

void ValidationResultDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
