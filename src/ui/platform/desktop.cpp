/*
 * Sounds the beep here because showMessage() leaves it to the caller.
 */
#include "desktop.h"

void tell(Desktop &desktop, QWidget *parent, const Notice &notice)
{
    if (notice.beep)
        desktop.beep();
    desktop.showMessage(parent, notice);
}
