#pragma once

#include <QString>
#include <QStringList>
#include <QWebElement>

class HtmlUtils
{
public:
    // Gives the panel attribute its stored form: single-quote delimiters, plain JSON quotes.
    static QString normalizeMagnifyAttributes(const QString &html);
    // A carriage return the web view serialised raw, as a character reference: read again as
    // HTML it would be a line end. Scripts, style sheets and comments keep theirs as they are.
    static QString escapeCarriageReturns(const QString &html);
    // Appends a style-sheet link to a resource (":/...") as a "qrc" URL.
    static void addStyleSheetLink(QWebElement root, const QString &resourcePath);
    // Leaves exactly one link marked attribute=value, pointing at href.
    static void setCreatedStyleSheetLink(QWebElement root, const QString &attribute, const QString &value,
                                         const QString &href);
    // The href of the last link marked attribute=value; a null text when there is none.
    static QString findCreatedStyleSheetHref(QWebElement root, const QString &attribute, const QString &value);
    // Appends one script element per resource path, marked with markerClass.
    static void injectScripts(QWebElement root, const QStringList &scriptPaths, const QString &markerClass);
    // Appends the element that one of the markups writes (tried in order) as the head's last
    // child and returns it; a null element when none could be made.
    static QWebElement appendElementToHead(QWebElement head, const QStringList &markups, const QString &tag);

private:
    HtmlUtils() = delete;
};
