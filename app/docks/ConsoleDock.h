#pragma once
// The bottom dock in which the editor shows its running messages; each message also goes to
// the log at DEBUG. A message is HTML, always: its sender escapes text such as paths.

#include <QDockWidget>

#include <memory>

class QTextEdit;

namespace Ui {
class ConsoleDock;
}

class ConsoleDock : public QDockWidget
{
    Q_OBJECT

public:
    explicit ConsoleDock(QWidget *parent);
    ~ConsoleDock() override;

    QTextEdit *textView() const;

public slots:
    void appendConsoleMessage(QString msg);
    void clear();

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::ConsoleDock> ui;
    bool m_followEnd = true;
};
