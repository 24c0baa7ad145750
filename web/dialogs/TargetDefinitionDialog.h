#pragma once

#include <QDialog>
#include <QUrl>
#include <QVariant>

namespace Vellor { class Page; }
namespace Vellor { namespace Utils { class LXQWebView; } }
class QDialogButtonBox;

// "Edit Panel View": the page in a web view of its own with a framed rectangle
// (target-definition.js) that the user drags and resizes; OK hands it back to the page script.
class TargetDefinitionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TargetDefinitionDialog(QWidget *parent = nullptr);

    // Loads the page as the page object holds it now; an empty page leaves the previous one.
    void setPage(Vellor::Page *page);
    // Loads the page as a design view shows it now (its generated HTML and page-level CSS), so
    // that panels moved since the page was shown are where the author put them.
    void setShownPage(Vellor::Page *page, const QString &html, const QString &css);
    Vellor::Utils::LXQWebView *webView() const { return m_webView; }

signals:
    void rectChanged(QVariant x, QVariant y, QVariant w, QVariant h);

public slots:
    void setRectAndExec(QVariant x, QVariant y, QVariant w, QVariant h);
    void accept() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void load(Vellor::Page *page, const QString &html);

    Vellor::Utils::LXQWebView *m_webView;
    QDialogButtonBox *m_buttonBox;
    bool m_loading = false;
    // What the view was last given: the same page again is not loaded again.
    QUrl m_loadedUrl;
    QString m_loadedHtml;
};
