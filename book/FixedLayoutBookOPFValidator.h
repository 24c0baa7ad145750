#pragma once

#include <QObject>
#include <QString>

class OPFDocument;

// Checks that a package document describes a fixed-layout book and collects readable error
// and warning lines. It changes nothing in the package.
class FixedLayoutBookOPFValidator : public QObject
{
    Q_OBJECT

public:
    explicit FixedLayoutBookOPFValidator(const QString &opfPath);
    ~FixedLayoutBookOPFValidator() override;

    bool validate();
    QString getMessages() const { return messages; }

private:
    void addLine(const QString &line);

    OPFDocument *opfDocument = nullptr;
    bool isValid = false;
    QString messages;
};
