#pragma once

#include <QAction>
#include <QPointer>

// The main window's menu items that the search form keeps in step: the check marks of the
// court items and the Save item, disabled while the search form is the active window. The
// main window hands them to the form; an item that is not there is left alone.
struct SearchFormMenus
{
    QPointer<QAction> mnuCourtsWaSuperior;
    QPointer<QAction> mnuCourtsWaDiscis;
    QPointer<QAction> mnuOrCourts;
    QPointer<QAction> mnuIdahoSupremeCourt;
    QPointer<QAction> mnuFedBK;
    QPointer<QAction> mnuFileSave;
};
