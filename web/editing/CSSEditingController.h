#pragma once

#include "CSSEditingData.h"

// What the CSS editor's bridge reads from its dialog: the entry being shown.
class CSSEditingController
{
public:
    virtual Vellor::CSSEditingData cssInfo() = 0;
    virtual ~CSSEditingController() = default;
};
