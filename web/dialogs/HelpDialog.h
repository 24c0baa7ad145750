#pragma once

#include <QDialog>

namespace Ui {
class HelpDialog;
}
namespace Vellor {
namespace Utils {
class LXQWebView;
}
}
class HelpBridge;

// Shows a help text or a help page; help.js reports clicked links through the bridge and they
// open outside the dialog, never in its own view.
class HelpDialog : public QDialog
{
    Q_OBJECT

public:
    explicit HelpDialog(QWidget *parent = nullptr);
    ~HelpDialog() override;

    // Shows html with the help script injected; resources must be absolute "qrc:" addresses.
    void setHtml(const QString &html);
    // Wraps text (markup taken as it is) into the generic help page.
    void setText(const QString &text);

    Vellor::Utils::LXQWebView *webView() const;

public slots:
    void initBridge();
    void openLink(QString link);

private:
    Ui::HelpDialog *ui;
    HelpBridge *m_bridge;
};
