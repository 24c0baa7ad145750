/*
 * Fills a list with step names and marks one row, setting every row's icon afresh on each call
 * instead of remembering the row marked before.
 */
#include "SideBarWidget.h"

#include "ui_SideBarWidget.h"

#include "platform/image/IconCache.h"

#include <QListWidgetItem>

namespace {

const QString kBlankIcon = QStringLiteral(":/icon/icons/empty.png");
const QString kCurrentIcon = QStringLiteral(":/icon/icons/next.svg");

} // namespace

SideBarWidget::SideBarWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::SideBarWidget)
{
    ui->setupUi(this);
}

SideBarWidget::~SideBarWidget() = default;

void SideBarWidget::addItem(const QString &text)
{
    // The list takes ownership of the item, and clear deletes it.
    ui->pagesList->addItem(new QListWidgetItem(text));
}

void SideBarWidget::clear()
{
    ui->pagesList->clear();
}

void SideBarWidget::setCurrentItem(int index)
{
    using Vellor::IconCache;
    for (int row = 0; row < ui->pagesList->count(); ++row)
        ui->pagesList->item(row)->setIcon(IconCache::icon(row == index ? kCurrentIcon : kBlankIcon));
}
