#pragma once

#include <QObject>
#include <QString>

#include <memory>

class OPFDocument;

// Checks that a package document describes a fixed-layout book and collects readable error
// and warning lines. It changes nothing in the package.
class FixedLayoutBookOPFValidator : public QObject
{
    Q_OBJECT

public:
    // Reads the package at opfPath.
    explicit FixedLayoutBookOPFValidator(const QString &opfPath);
    // Checks a package already read, which must outlive the validator.
    explicit FixedLayoutBookOPFValidator(const OPFDocument *document);
    ~FixedLayoutBookOPFValidator() override;

    bool validate();
    QString getMessages() const { return messages; }

private:
    void addLine(const QString &line);

    std::unique_ptr<OPFDocument> ownDocument;
    const OPFDocument *opfDocument = nullptr;
    bool isValid = false;
    QString messages;
};
