/*
 * Turns a package document into an open book: the package is loaded, validated and checked for its
 * type, and its magnification metadata then picks the class to build. A failed stage emits a
 * signal and returns null, so callers learn the reason only from the signals. The parsed package
 * moves into the new book.
 */
#include "BookFactory.h"

#include "ComicBook.h"
#include "FixedLayoutBookOPFValidator.h"
#include "MangaBook.h"
#include "OPFDocument.h"

#include <memory>


namespace Vellor {

BookFactory *BookFactory::self = nullptr;

BookFactory *BookFactory::instance()
{
    if (!self)
        self = new BookFactory;
    return self;
}

FixedLayoutBook *BookFactory::openBook(QString opfPath)
{
    FixedLayoutBook::NcxAhead ncxAhead = FixedLayoutBook::readNcxAhead(opfPath);
    // Read once: the check and the book take this tree.
    auto package = std::make_unique<OPFDocument>(opfPath);
    // Refers to the heap object, so it stays valid until package is moved away in the return
    // statements.
    OPFDocument &document = *package;
    if (!document.initOrLoad()) {
        emit emitConsoleMessage(document.errorString());
        return nullptr;
    }

    FixedLayoutBookOPFValidator validator(&document);
    if (!validator.validate()) {
        emit emitConsoleMessage(validator.getMessages());
        return nullptr;
    }
    // A valid package can still have messages, and these do not stop the opening.
    if (!validator.getMessages().isEmpty())
        emit emitConsoleMessage(validator.getMessages());

    if (document.bookType() != 0) {
        emit invalidBookType(opfPath);
        return nullptr;
    }

    // A saved comic book says "true"; anything else, or nothing at all, is a manga book.
    const QString regionMag = document.metaValue(QStringLiteral("region-mag"), true);
    const QString regionMagnification = document.metaValue(QStringLiteral("RegionMagnification"), true);
    // With one value "true" and the other absent the result is a comic; "true" beside "false"
    // gives manga. Case counts, so "True" is manga too.
    const bool manga = (regionMag.isEmpty() && regionMagnification.isEmpty())
        || (!regionMag.isEmpty() && regionMag != QLatin1String("true"))
        || (!regionMagnification.isEmpty() && regionMagnification != QLatin1String("true"));
    emit readingBook(manga ? MangaBookType : ComicBookType);
    if (manga)
        return new MangaBook(opfPath, std::move(package), std::move(ncxAhead));
    return new ComicBook(opfPath, std::move(package), std::move(ncxAhead));
}

} // namespace Vellor
