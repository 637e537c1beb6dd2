/*
 * Returns the one frmQueue, a function-local static made on the first call.
 */
#include "core/frmQueue.h"

frmQueue &QueueForm()
{
    static frmQueue form;
    return form;
}
