#pragma once

#include <QString>

// Where the editor finds the programs it runs (its own srcpeel, the image tools).
class ExternalTool
{
public:
    // Beside the editor's own executable first, then on the search path. When neither
    // has it, the path beside the executable, so that starting it fails with a clear error.
    static QString path(const QString &program);

private:
    ExternalTool() = delete;
};
