#include "playergenders.h"

#include "workbook.h"

PlayerGenders playerGenders(const Workbook &workbook)
{
    Q_UNUSED(workbook)
    return {};
}
