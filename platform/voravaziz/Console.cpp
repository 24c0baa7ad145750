/*
 * Sends warnings and errors, counted and prefixed, through line(), which flushes after each one.
 */
#include "Console.h"

void Console::line(const std::string &text)
{
    m_out << text << '\n';
    m_out.flush();
}

void Console::warning(const std::string &text)
{
    ++m_warnings;
    line("WARNING: " + text);
}

void Console::error(const std::string &text)
{
    ++m_errors;
    line("ERROR: " + text);
}
