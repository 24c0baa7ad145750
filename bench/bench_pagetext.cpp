// Times the text passes an author's page and style sheet go through on every save and compare,
// on hostile sizes, as a ratio to one plain pass over the same text (a copy with its blanks
// simplified): a pass that is linear stays within a small constant of it whatever the size.
// Rows: panel attributes put in stored form (20,000 and 50,000 of them), style sheets of
// nested at-rules (50,000 levels) and of closing braces (200 KB and 800 KB).
// Usage: bench_pagetext

#include "book/HtmlUtils.h"
#include "web/core/CssRuleList.h"

#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const int kRepeats = 5;

// The fastest of a few runs, in milliseconds.
double fastest(const std::function<void()> &run)
{
    double best = 1e300;
    for (int i = 0; i < kRepeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

void row(const char *name, const QString &text, const std::function<void(const QString &)> &pass)
{
    volatile int sink = 0;
    const double baseline = fastest([&] { sink = sink + text.simplified().size(); });
    const double measured = fastest([&] { pass(text); });
    std::printf("%-40s %9d chars  %9.2f ms  baseline %7.2f ms  ratio %6.1f\n", name, int(text.size()), measured,
                baseline, measured / std::max(baseline, 1e-3));
}

QString panels(int count)
{
    QString html = QStringLiteral("<html><body>");
    for (int i = 0; i < count; ++i)
        html += QStringLiteral("<a class=\"app-orvn-magnify\" data-app-orvn-magnify=\"{&quot;ordinal&quot;:%1}\">%1</a>")
                    .arg(i);
    return html + QStringLiteral("</body></html>");
}

} // namespace

int main()
{
    // Heaps are warm: each row's text is made before it is timed, and each pass runs kRepeats times.
    const auto normalize = [](const QString &t) { HtmlUtils::normalizeMagnifyAttributes(t); };
    const auto rules = [](const QString &t) { CssRuleList list(t); };
    row("20,000 panel attributes", panels(20000), normalize);
    row("50,000 panel attributes", panels(50000), normalize);
    row("50,000 nested @a{", QStringLiteral("@a{").repeated(50000), rules);
    row("200 KB of }", QStringLiteral("}").repeated(200 * 1024), rules);
    row("800 KB of }", QStringLiteral("}").repeated(800 * 1024), rules);
    row("100,000 unclosed comments", QStringLiteral("/*").repeated(100000), rules);
    return 0;
}
