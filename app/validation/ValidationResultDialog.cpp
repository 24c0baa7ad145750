#include "ValidationResultDialog.h"

#include "ui_ValidationResultDialog.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidgetItem>

#include <algorithm>

namespace {

const int kMessageColumn = 0;
const int kFileColumn = 1;
// The form's size: the dialog never opens smaller.
const int kMinimumWidth = 490;
const int kMinimumHeight = 294;
// Share of the screen the dialog may take, and of the dialog the page names may take.
const qreal kScreenShare = 0.9;
const qreal kFileColumnShare = 0.3;

QTableWidgetItem *readOnlyItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    // A text cut short by a narrowed window can still be read whole.
    item->setToolTip(text);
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
    // A long finding wraps inside its row instead of being cut short.
    ui->tblMsg->setWordWrap(true);
    ui->tblMsg->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(ui->tblMsg->horizontalHeader(), &QHeaderView::sectionResized, ui->tblMsg,
            &QTableView::resizeRowsToContents);
    fitToFindings();
    ui->tblMsg->viewport()->installEventFilter(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

ValidationResultDialog::~ValidationResultDialog()
{
    delete ui;
}

void ValidationResultDialog::fitToFindings()
{
    QTableWidget *table = ui->tblMsg;
    // Shown without a parent: the screen of the window the author works in.
    const QWidget *anchor = parentWidget() ? parentWidget() : QApplication::activeWindow();
    const QScreen *screen = anchor ? anchor->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, kMinimumWidth, kMinimumHeight);
    const int maxWidth = std::max(kMinimumWidth, int(available.width() * kScreenShare));
    const int maxHeight = std::max(kMinimumHeight, int(available.height() * kScreenShare));

    // What surrounds the two columns: margins, frame, row numbers and a vertical scroll bar.
    const QMargins margins = layout()->contentsMargins();
    const int frame = 2 * table->frameWidth();
    const int chromeWidth = margins.left() + margins.right() + frame + table->verticalHeader()->sizeHint().width()
        + table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
    const int cellPadding = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1)
        + table->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, table);

    const QFontMetrics metrics(table->font());
    auto naturalWidth = [&](int column) {
        int width = table->horizontalHeader()->sectionSizeHint(column);
        for (int row = 0; row < table->rowCount(); ++row)
            width = std::max(width, metrics.horizontalAdvance(table->item(row, column)->text()) + cellPadding
                                        + metrics.averageCharWidth());
        return width;
    };
    const int room = maxWidth - chromeWidth;
    const int fileWidth = std::min(naturalWidth(kFileColumn), int(room * kFileColumnShare));
    const int messageWidth = std::max(std::min(naturalWidth(kMessageColumn), room - fileWidth),
                                      kMinimumWidth - chromeWidth - fileWidth);
    table->setColumnWidth(kMessageColumn, messageWidth);
    table->setColumnWidth(kFileColumn, fileWidth);
    table->resizeRowsToContents();

    const int buttons = ui->buttonBox->sizeHint().height() + std::max(0, ui->gridLayout->verticalSpacing());
    const int height = margins.top() + margins.bottom() + frame + table->horizontalHeader()->sizeHint().height()
        + table->verticalHeader()->length() + buttons;
    resize(std::min(std::max(chromeWidth + messageWidth + fileWidth, kMinimumWidth), maxWidth),
           std::min(std::max(height, kMinimumHeight), maxHeight));
}

void ValidationResultDialog::showEvent(QShowEvent *event)
{
    // Only now, with the window at its size, does the message column take the rest of the
    // width; stretched earlier, it would be a sliver and the rows measured for it.
    layout()->activate();
    QTableWidget *table = ui->tblMsg;
    table->doItemsLayout();
    table->horizontalHeader()->setSectionResizeMode(kMessageColumn, QHeaderView::Stretch);
    table->resizeRowsToContents();
    // Rows measured at the final width may need less room than estimated: no empty band.
    const int spare = table->viewport()->height() - table->verticalHeader()->length();
    if (spare > 0 && height() > kMinimumHeight)
        resize(width(), std::max(kMinimumHeight, height() - spare));
    QDialog::showEvent(event);
}

bool ValidationResultDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The rows follow the message column's width once the table has taken in the new size.
    if (watched == ui->tblMsg->viewport() && event->type() == QEvent::Resize)
        QMetaObject::invokeMethod(ui->tblMsg, &QTableView::resizeRowsToContents, Qt::QueuedConnection);
    return QDialog::eventFilter(watched, event);
}

void ValidationResultDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
