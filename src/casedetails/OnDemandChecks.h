#pragma once

#include <QCheckBox>

#include <array>
#include <cstddef>

// Select All and Clear All of a case window's Retrieve-on-Demand boxes: ticks (or clears) every
// box that is offered; a box that is disabled keeps its state.
template <std::size_t N> void setOfferedChecks(const std::array<QCheckBox *, N> &boxes, bool checked)
{
    for (QCheckBox *box : boxes) {
        if (box->isEnabled())
            box->setChecked(checked);
    }
}
