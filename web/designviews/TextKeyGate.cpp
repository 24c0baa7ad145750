/*
 * Keeps text keys from window shortcuts while the page has a focused text. It watches the view's
 * ShortcutOverride events, which Qt sends before it tries shortcuts, tests the key first and then
 * asks the focused frame by script whether its active element takes text.
 */
#include "TextKeyGate.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

namespace {

// The focused element takes text: an editable element or a text field.
const QString kFocusTakesText = QStringLiteral(
    "(function(){var e=document.activeElement;if(!e)return false;if(e.isContentEditable)return true;"
    "var n=e.nodeName.toLowerCase();if(n==='textarea')return !e.readOnly&&!e.disabled;"
    "if(n!=='input'||e.readOnly||e.disabled)return false;"
    "return /^(|text|search|email|url|tel|password|number)$/.test((e.getAttribute('type')||'').toLowerCase());})()");

} // namespace

TextKeyGate::TextKeyGate(QWebView *view)
    : QObject(view)
    , m_view(view)
{
    view->installEventFilter(this);
}

bool TextKeyGate::isTextKey(const QKeyEvent *event)
{
    // Tested before the modifiers, because these formatting keys normally hold Ctrl and would be
    // refused below.
    if (event->matches(QKeySequence::Bold) || event->matches(QKeySequence::Italic)
        || event->matches(QKeySequence::Underline))
        return true;
    const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (event->modifiers() & commands)
        return false;
    const QString text = event->text();
    // "a" passes; Enter carries a control character, which is not printable, and does not.
    return !text.isEmpty() && text.at(0).isPrint();
}

bool TextKeyGate::caretInText() const
{
    QWebPage *page = m_view->page();
    QWebFrame *frame = page ? page->currentFrame() : nullptr;
    return frame && frame->evaluateJavaScript(kFocusTakesText).toBool();
}

bool TextKeyGate::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (isTextKey(key) && caretInText()) {
            // Accepting the override makes Qt deliver the key as an ordinary key press instead of
            // firing the shortcut.
            key->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
