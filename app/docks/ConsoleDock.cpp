#include "ConsoleDock.h"

#include "ui_ConsoleDock.h"

#include "app/shell/SearchToolBar.h"
#include "app/shell/SearchableTextEdit.h"

#include "platform/Logger.h"

#include <QEvent>
#include <QScrollBar>
#include <QTextCursor>

PX_LOGGER("Console")

ConsoleDock::ConsoleDock(QWidget *parent)
    : QDockWidget(parent)
    , ui(new Ui::ConsoleDock)
{
    ui->setupUi(this);
    logger()->setMessagesAreMarkup(true);
    ui->txtConsole->setType(1);
    ui->txtConsole->setName(windowTitle());
    auto *searchBar = new SearchToolBar(this);
    ui->verticalLayout->setMenuBar(searchBar);
    searchBar->hide();
    connect(searchBar, &SearchToolBar::wordSearched, ui->txtConsole, &SearchableTextEdit::search);

    // Keep the newest line in view when the text grows or rewraps (showing, resizing), unless the
    // author has scrolled away from the end.
    QScrollBar *bar = ui->txtConsole->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) { m_followEnd = value >= bar->maximum(); });
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
        if (m_followEnd)
            bar->setValue(maximum);
    });
}

ConsoleDock::~ConsoleDock() = default;

QTextEdit *ConsoleDock::textView() const
{
    return ui->txtConsole;
}

// Every message is HTML, also one without a tag: QTextEdit::append would guess from its look
// and show the escapes of such a line as they are. Line feeds and runs of spaces show as sent,
// as tool output needs.
void ConsoleDock::appendConsoleMessage(QString msg)
{
    QTextDocument *document = ui->txtConsole->document();
    const QTextCursor current = ui->txtConsole->textCursor();
    QTextCursor end(document);
    end.beginEditBlock();
    end.movePosition(QTextCursor::End);
    if (document->isEmpty())
        end.setCharFormat(current.charFormat());
    else
        end.insertBlock(current.blockFormat(), current.charFormat());
    end.insertHtml(QStringLiteral("<span style=\"white-space:pre-wrap\">") + msg + QStringLiteral("</span>"));
    end.endEditBlock();
    logger()->debug(msg);
}

void ConsoleDock::clear()
{
    ui->txtConsole->clear();
}

void ConsoleDock::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        ui->txtConsole->setName(windowTitle());
    }
    QDockWidget::changeEvent(event);
}
