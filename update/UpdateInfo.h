#pragma once

#include <QByteArray>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>

class QDomDocument;

namespace Vellor {
namespace Update {

// One update as it travels through the update service: the offered version, the installer's
// address and MD5, the release notes per locale and the state of its download. Its fields are
// read and written without a lock; the mutex only serialises the settings operations.
class UpdateInfo : public QObject
{
    Q_OBJECT
public:
    UpdateInfo();
    UpdateInfo(int major, int minor, const QString &url, const QString &hash,
               const QMap<QString, QString> &notes);
    // Made from the update document's bytes, so that the parser honours the document's encoding.
    explicit UpdateInfo(const QByteArray &document);

    void parseXML(const QString &xml);
    void parseXML(const QByteArray &document);

    void saveUpdateInfo();
    void restoreUpdateInfo();
    void clearUpdateInfo();

    // Newer than the running program.
    bool isNewer() const;

    int major = 1;
    int minor = 160;
    QString url;
    QString hash;
    QMap<QString, QString> notes;
    QString saveLocation;
    qint64 savedBytes = 0;
    bool forget = false;
    bool completed = false;

private:
    void readDocument(const QDomDocument &document);

    QMutex mutex;
};

} // namespace Update
} // namespace Vellor
