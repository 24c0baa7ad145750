#pragma once
// The converter's standard output: one line per call, flushed at once so that a reader sees
// each line as it happens; warnings and errors are counted.

#include <ostream>
#include <string>

class Console
{
public:
    explicit Console(std::ostream &out) : m_out(out) {}

    void line(const std::string &text);
    void warning(const std::string &text);
    void error(const std::string &text);

    int warnings() const { return m_warnings; }
    int errors() const { return m_errors; }

private:
    std::ostream &m_out;
    int m_warnings = 0;
    int m_errors = 0;
};
