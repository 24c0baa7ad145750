// Times the text passes an author's page and style sheet go through on every save and compare,
// on hostile sizes, as a ratio to one plain pass over the same text (a copy with its blanks
// simplified): a pass that is linear stays within a small constant of it whatever the size.
// Rows: panel attributes put in stored form (20,000 and 50,000 of them), style sheets of
// nested at-rules (50,000 levels) and of closing braces (200 KB and 800 KB). Pages of an XHTML
// DTD that name their characters (2,000,000 non-breaking spaces in text, 1,000,000 in an
// attribute) are read and written as a save does, as a ratio to the same pages with the
// characters written.
// Usage: bench_pagetext

#include "book/HtmlUtils.h"
#include "book/PageDocument.h"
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

// A page of the comic editor's document type whose body is given.
QString transitionalPage(const QString &body)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 "
                          "Transitional//EN\" \"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
                          "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title></head><body>%1</body></html>\n")
        .arg(body);
}

void pageRow(const char *name, const QString &named, const QString &written)
{
    volatile int sink = 0;
    const auto save = [&](const QString &text) { sink = sink + PageDocument(text).toXhtml().size(); };
    const double baseline = fastest([&] { save(written); });
    const double measured = fastest([&] { save(named); });
    std::printf("%-40s %9d chars  %9.2f ms  baseline %7.2f ms  ratio %6.1f\n", name, int(named.size()), measured,
                baseline, measured / std::max(baseline, 1e-3));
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
    const QString nbsp(QChar(0xa0));
    pageRow("2,000,000 &nbsp; in text", transitionalPage("<p>" + QStringLiteral("&nbsp;").repeated(2000000) + "</p>"),
            transitionalPage("<p>" + nbsp.repeated(2000000) + "</p>"));
    pageRow("1,000,000 &nbsp; in an attribute",
            transitionalPage("<p title=\"" + QStringLiteral("a&nbsp;").repeated(1000000) + "\">x</p>"),
            transitionalPage("<p title=\"" + (QStringLiteral("a") + nbsp).repeated(1000000) + "\">x</p>"));
    return 0;
}
