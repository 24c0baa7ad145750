#pragma once

#include <QObject>
#include <QString>

namespace Vellor {

class FixedLayoutBook;

// Opens a book from its package document and decides between a comic and a manga book.
class BookFactory : public QObject
{
    Q_OBJECT

public:
    static BookFactory *instance();

    // A new book without parent, owned by the caller, or null.
    FixedLayoutBook *openBook(QString opfPath);

signals:
    // Plain text, which the shell escapes for the console.
    void emitConsoleMessage(QString message);
    void invalidBookType(QString opfPath);
    // The package says which kind of book it is; its pages are read next.
    void readingBook(int bookType);

private:
    BookFactory() = default;

    static BookFactory *self;
};

} // namespace Vellor
