/*
 * Decides whether a package document can be opened as a fixed-layout book. A constructor loads the
 * document or borrows one already read and records whether reading succeeded; validate() then
 * checks the metadata in order, stopping at the first fatal finding. The findings gather as text
 * for getMessages().
 */
#include "FixedLayoutBookOPFValidator.h"

#include "OPFDocument.h"

// ownDocument is declared before opfDocument, so it is already initialised when get() is called on
// it; keep that order.
FixedLayoutBookOPFValidator::FixedLayoutBookOPFValidator(const QString &opfPath)
    : ownDocument(std::make_unique<OPFDocument>(opfPath))
    , opfDocument(ownDocument.get())
{
    isValid = ownDocument->initOrLoad();
    if (!isValid)
        messages = opfDocument->errorString();
}

FixedLayoutBookOPFValidator::FixedLayoutBookOPFValidator(const OPFDocument *document)
    : opfDocument(document)
{
    // Read without error: no part of it is missing.
    isValid = document->errorString().isEmpty() && !document->documentElement().isNull();
    if (!isValid)
        messages = opfDocument->errorString();
}

// Defined here because the unique_ptr needs the complete OPFDocument type, which the header only
// forward-declares.
FixedLayoutBookOPFValidator::~FixedLayoutBookOPFValidator() = default;

void FixedLayoutBookOPFValidator::addLine(const QString &line)
{
    messages += line + QLatin1Char('\n');
}

bool FixedLayoutBookOPFValidator::validate()
{
    messages.clear();
    if (!isValid) {
        messages = opfDocument->errorString();
        return false;
    }

    const QString notFound = tr("Warning: %1 not found!");
    const QString isSetTo = tr("%1 is set to %2");

    const QString title = QStringLiteral("dc:title");
    if (!opfDocument->hasMeta(title, false)) {
        addLine(tr("Error: %1 not found!").arg(title));
        isValid = false;
        return false;
    }

    // A missing entry only warns, but a present one must be exactly "true": "True" or "yes" fails
    // the package.
    const QString fixedLayout = QStringLiteral("fixed-layout");
    if (!opfDocument->hasMeta(fixedLayout, true)) {
        addLine(notFound.arg(fixedLayout));
        addLine(isSetTo.arg(fixedLayout, QStringLiteral("true")));
    } else if (opfDocument->metaValue(fixedLayout, true) != QLatin1String("true")) {
        addLine(tr("Error: Not a Fixed Layout Book"));
        isValid = false;
        return false;
    }

    // Without a type the package still passes: the opener reports the type itself.
    const QString bookType = QStringLiteral("book-type");
    if (!opfDocument->hasMeta(bookType, true)) {
        addLine(tr("Error: %1 not found!").arg(bookType));
        // Returning here also skips the orientation and resolution warnings below.
        isValid = true;
        return true;
    }

    const QString orientation = QStringLiteral("orientation-lock");
    if (!opfDocument->hasMeta(orientation, true)) {
        addLine(notFound.arg(orientation));
        addLine(isSetTo.arg(orientation, QStringLiteral("portrait")));
    }

    // When absent, two lines are added, the second ending in "is set to 600x1024"; the document
    // stays unchanged and the result is still true.
    const QString resolution = QStringLiteral("original-resolution");
    if (!opfDocument->hasMeta(resolution, true)) {
        addLine(notFound.arg(resolution));
        addLine(isSetTo.arg(resolution, QStringLiteral("600x1024")));
    }

    return isValid;
}
