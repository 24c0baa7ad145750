#pragma once

#include <QObject>

class QKeyEvent;
class QWebView;

// While the caret is in a text of the page (a text panel, a field), the keys that write or format
// text go to that text: a window shortcut on the same keys (Ctrl+I adds pages) does not take them.
// Elsewhere the shortcuts keep their keys.
class TextKeyGate final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(TextKeyGate)

public:
    // The gate lives with the view and watches the keys it is given.
    explicit TextKeyGate(QWebView *view);

    // Whether the key writes into a text or formats it there.
    static bool isTextKey(const QKeyEvent *event);
    // Whether the focused element of the view's focused frame takes typed text.
    bool caretInText() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWebView *m_view;
};
