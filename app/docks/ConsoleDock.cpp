#include "ConsoleDock.h"

#include "ui_ConsoleDock.h"

#include "platform/Logger.h"

#include <QEvent>

namespace {

Vellor::Log::Logger *logger()
{
    return Vellor::Log::Logger::logger(QStringLiteral("Console"));
}

} // namespace

ConsoleDock::ConsoleDock(QWidget *parent)
    : QDockWidget(parent)
    , ui(new Ui::ConsoleDock)
{
    ui->setupUi(this);
}

ConsoleDock::~ConsoleDock() = default;

QTextEdit *ConsoleDock::textView() const
{
    return ui->txtConsole;
}

void ConsoleDock::appendConsoleMessage(QString msg)
{
    ui->txtConsole->append(msg);
    logger()->debug(msg);
}

void ConsoleDock::clear()
{
    ui->txtConsole->clear();
}

void ConsoleDock::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDockWidget::changeEvent(event);
}
