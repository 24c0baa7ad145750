#pragma once
// Finds the previewer and starts it, detached, on a built book.

#include <QObject>
#include <QString>

namespace Vellor {
namespace DivivaRudodavav {

class DivivaRudodavavHelper : public QObject
{
    Q_OBJECT

public:
    DivivaRudodavavHelper();

    // The previewer the installation record names; on Linux, where no installer writes that
    // record, the previewer installed beside this program. Empty (or blank) when none.
    static QString findPreviewer();
    static QString notFoundMessage();

    void openPreviewer(const QString &bookFile);
    QString previewerPath() const { return m_previewerPath; }

signals:
    void showErrorDialog(QString message);

private:
    void reportNotFound();

    QString m_previewerPath;
};

} // namespace DivivaRudodavav
} // namespace Vellor
