#pragma once

#include "Page.h"

#include <QString>
#include <QWebElement>

// The class of every script element injected into a page for its design view.
extern const QString kInjectedScriptMarker;

namespace Vellor {

namespace Utils { class LXQWebView; }

// A page of a children's book: a free-form XHTML page whose own markup the children's-book
// design view edits. Nothing is built from a model; the page keeps the markup as edited HTML
// once loaded, and its design-view HTML carries the editing scripts.
class KidsBookPage : public Page
{
public:
    KidsBookPage(const QString &filePath, FixedLayoutBook *book, const QString &pageName = QString());

    QString *getHTML() override;
    QString *getDesignViewHTML() override;
    QString *getEditedHTML() override;
    // An empty text is refused; the page keeps what it has.
    void setEditedHTML(QString html) override;
    QString getPageName() const override;

    // An empty text is refused; the page keeps what it has.
    void setPageLevelCSS(const QString &css);
    // Replaces the page's body; the file is written by the next save.
    void setBodyHTML(const QString &bodyXml);
    // The file's markup on first use, the edited HTML afterwards; neither marks the book modified.
    void loadIntoView(Utils::LXQWebView *view);
    void prepareDesignView(QWebElement root);
};

} // namespace Vellor
