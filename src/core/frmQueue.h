#pragma once

#include "core/RequestFifo.h"

// The hidden queue window: never shown, it only carries the request FIFO. Main loads it and
// empties the list at start; the main window's unload unloads it.
class frmQueue final
{
public:
    RequestFifo FIFO;

    // Empties the list: a new start builds a new queue.
    void Form_Load() { FIFO.clear(); }
};

// The program's one queue window.
frmQueue &QueueForm();
