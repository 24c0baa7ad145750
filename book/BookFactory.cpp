#include "BookFactory.h"

#include "ComicBook.h"
#include "FixedLayoutBookOPFValidator.h"
#include "MangaBook.h"
#include "OPFDocument.h"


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
    OPFDocument document(opfPath);
    if (!document.initOrLoad()) {
        emit emitConsoleMessage(document.errorString());
        return nullptr;
    }

    FixedLayoutBookOPFValidator validator(opfPath);
    if (!validator.validate()) {
        emit emitConsoleMessage(validator.getMessages());
        return nullptr;
    }
    if (!validator.getMessages().isEmpty())
        emit emitConsoleMessage(validator.getMessages());

    if (document.bookType() != 0) {
        emit invalidBookType(opfPath);
        return nullptr;
    }

    // A saved comic book says "true"; anything else, or nothing at all, is a manga book.
    const QString regionMag = document.metaValue(QStringLiteral("region-mag"), true);
    const QString regionMagnification = document.metaValue(QStringLiteral("RegionMagnification"), true);
    const bool manga = (regionMag.isEmpty() && regionMagnification.isEmpty())
        || (!regionMag.isEmpty() && regionMag != QLatin1String("true"))
        || (!regionMagnification.isEmpty() && regionMagnification != QLatin1String("true"));
    if (manga)
        return new MangaBook(opfPath);
    return new ComicBook(opfPath);
}

} // namespace Vellor
