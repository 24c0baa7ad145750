#pragma once
// A full disk, made small: a step of a test runs in a new process (the same test program,
// started again) whose files may not grow past limit bytes. Only the soft limit is set, so a
// program the step starts may lift it with "ulimit -S -f". SIGXFSZ is ignored there, so a write
// past the limit fails with EFBIG instead of ending the process, as a write to a full disk fails.
//
// A step is a method of the test object, Q_INVOKABLE bool step(const QStringList &arguments);
// the test program's main is PX_TEST_MAIN_WITH_STEPS or PX_TEST_GUILESS_MAIN_WITH_STEPS. The
// step builds what it needs from its arguments (paths the test made), since nothing of the
// test's memory reaches the new process.

#include <QStringList>
#include <QtGlobal>

class QObject;

namespace FileSizeLimit {

// Runs step of this test program in a new process under the limit. Its exit code: 0 when the
// step returned true, 1 when false; -1 when the process did not start or end by itself.
int run(qint64 limit, const char *step, const QStringList &arguments = {});

// In main, before the tests: true, with the step's exit code, when this process was started by
// run; the tests then do not run.
bool runStepIfAsked(QObject *testObject, const QStringList &arguments, int *exitCode);

} // namespace FileSizeLimit

#define PX_TEST_MAIN_WITH_STEPS_IMPL(Application, TestObject)                                                         \
    int main(int argc, char *argv[])                                                                                  \
    {                                                                                                                 \
        Application app(argc, argv);                                                                                  \
        TestObject tc;                                                                                                \
        int stepCode = 0;                                                                                             \
        if (FileSizeLimit::runStepIfAsked(&tc, app.arguments(), &stepCode))                                          \
            return stepCode;                                                                                          \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                    \
        return QTest::qExec(&tc, argc, argv);                                                                         \
    }

// QTEST_MAIN and QTEST_GUILESS_MAIN with limited steps.
#define PX_TEST_MAIN_WITH_STEPS(TestObject) PX_TEST_MAIN_WITH_STEPS_IMPL(QApplication, TestObject)
#define PX_TEST_GUILESS_MAIN_WITH_STEPS(TestObject) PX_TEST_MAIN_WITH_STEPS_IMPL(QCoreApplication, TestObject)
