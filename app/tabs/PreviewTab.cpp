#include "PreviewTab.h"

PreviewTab::PreviewTab(QWidget *tabPage)
    : GenericTab(tabPage)
{
}
