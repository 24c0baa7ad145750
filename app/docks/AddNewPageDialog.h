#pragma once
// Where added pages go.

class AddNewPageDialog
{
public:
    enum PAGE_INSERT_POSITION { INSERT_BEFORE_SELECTION = 0, INSERT_AFTER_SELECTION = 1, INSERT_AT_END = 2 };
};
