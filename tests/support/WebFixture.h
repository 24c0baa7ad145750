#pragma once
// Base of the view and network tests: a scratch folder of files to load, a loopback server
// and a capture of the log. The test case starts them in its initTestCase.

#include "tests/support/CaptureAppender.h"
#include "tests/support/LoopbackHttpServer.h"

#include <QObject>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace PxTest {

class WebFixture : public QObject
{
    Q_OBJECT

protected:
    QTemporaryDir dir;
    std::shared_ptr<Vellor::Log::CaptureAppender> capture;
    LoopbackHttpServer server;

    QString path(const QString &name) const { return dir.filePath(name); }
    QUrl fileUrl(const QString &name) const { return QUrl::fromLocalFile(path(name)); }
    // A file that cannot be written fails the running test.
    void write(const QString &name, const QByteArray &bytes);
};

} // namespace PxTest
