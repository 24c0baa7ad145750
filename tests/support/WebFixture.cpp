/*
 * Fills the fixture's scratch folder; QVERIFY returns early, so a failed open writes nothing.
 */
#include "tests/support/WebFixture.h"

#include <QFile>
#include <QtTest>

namespace PxTest {

void WebFixture::write(const QString &name, const QByteArray &bytes)
{
    QFile f(path(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace PxTest
