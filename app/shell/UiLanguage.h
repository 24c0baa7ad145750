#pragma once
// The translations installed beside the program: message files "px2_<code>.qm" in the folder
// "locale" of the program's folder, each naming its language by its translation of "English".

#include <QList>
#include <QString>

class QTranslator;

class UiLanguage
{
public:
    struct Entry
    {
        QString code;
        // The file's own name for its language; empty when the file has none.
        QString name;
        QString fileName;
    };

    static QString localeFolder();
    // The path QTranslator::load is given for a language code (without the ".qm").
    static QString translationPath(const QString &code);
    // The loadable translations in file-name order; a file that does not load is left out
    // with a warning.
    static QList<Entry> installed();
    // Loads Qt's own translation for a language code ("de", "pt", "de_DE"): a "qtbase_*.qm"
    // shipped in the locale folder, else the one Qt is installed with. False when none loads.
    static bool loadQtTranslation(QTranslator &translator, const QString &code);
    // The text between the first underscore and the ".qm".
    static QString codeOf(const QString &fileName);

private:
    UiLanguage() = delete;
};
