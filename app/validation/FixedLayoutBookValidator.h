#pragma once
// Validates the open book before a build: checks (and repairs) the page pairing of a manga
// book, and runs the page validator over every page of a comic book.

#include "app/validation/ValidationMessage.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QThreadPool>

namespace Vellor {
class FixedLayoutBook;

namespace Validator {

class FixedLayoutPageValidator;

class FixedLayoutBookValidator : public QObject
{
    Q_OBJECT

public:
    explicit FixedLayoutBookValidator(FixedLayoutBook *book);

    // May revert broken pairs to single pages and write the book.
    QList<ValidationMessage> validate();

    // The limit for loading one page in the page validator.
    void setPageLoadTimeout(int milliseconds) { m_pageLoadTimeoutMs = milliseconds; }

private:
    void checkPairing();
    // The page's pairing as the page tool bar names it, in the user's language.
    static QString pairingName(int pageFlags);
    void validatePages();
    // A page image that is empty or does not decode builds as a blank page. The pages are
    // parsed here and their images (page index, path) decoded on a pool of threads; the finish
    // waits for them and gives the findings in page order.
    QList<QFuture<bool>> startImageCheck(QList<QPair<int, QString>> *imagePaths);
    QList<ValidationMessage> finishImageCheck(const QList<QFuture<bool>> &images,
                                              const QList<QPair<int, QString>> &imagePaths);

    FixedLayoutBook *m_book;
    QList<ValidationMessage> m_messages;
    int m_pageLoadTimeoutMs;
    QThreadPool m_imagePool;
};

} // namespace Validator
} // namespace Vellor
