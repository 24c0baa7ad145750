#pragma once

#include "web/editing/CSSEditingController.h"
#include "web/editing/CSSEditingData.h"

#include <QDialog>
#include <QMap>
#include <QStringList>

namespace Ui {
class CSSEditingDialog;
}
namespace Vellor {
class CSSEditingJSB;
class FixedLayoutBook;
}

// Edits the page-level style sheet and each style sheet the page links, one at a time, in a
// CodeMirror page; "Save All" writes the shown writable files and hands the page-level CSS
// back. Nothing reaches disk or the page before that. A sheet another program changed since the
// dialog read it (when it first showed it) or wrote it is asked about first, through the book's
// asker (OPFDocument::askOverwrite); a write that fails keeps the dialog open with the reason and
// every edit.
class CSSEditingDialog : public QDialog, public CSSEditingController
{
    Q_OBJECT

public:
    using RebuiltSheets = QMap<QString, Vellor::CSSEditingData::RebuiltBy>;

    // Style sheets whose real location lies outside bookFolder, and those in rebuiltSheets
    // (absolute paths), are shown read-only.
    CSSEditingDialog(const QStringList &styleSheetPaths, const QString &pageCss, const QString &pageFolder,
                     const QString &bookFolder = QString(), const RebuiltSheets &rebuiltSheets = RebuiltSheets(),
                     QWidget *parent = nullptr);
    ~CSSEditingDialog() override;

    Vellor::CSSEditingData cssInfo() override;

    // The sheets the book writes anew from its own model when it is saved: the comic template
    // (at every save) and each page's own sheet.
    static RebuiltSheets sheetsRebuiltBy(const Vellor::FixedLayoutBook *book);

    // For tests: the entry held by the combo box item at index.
    Vellor::CSSEditingData entry(int index) const;

signals:
    void pageSpecificCSSModified(QString css);

public slots:
    void cssFileChanged(int newIndex);
    void saveAllCSS();
    void addBridgeObject();

private:
    void keepEdits();
    void showEntry();

    Ui::CSSEditingDialog *ui;
    int m_currentIndex = -1;
    Vellor::CSSEditingData m_current;
    Vellor::CSSEditingJSB *m_bridge;
};
