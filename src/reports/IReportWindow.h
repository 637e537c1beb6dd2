#pragma once

#include <QString>

// What the main window's Print and Save commands need of a results or case window: print its
// report through the preview, or write the report as text to a file. The windows that have a
// report implement this next to QWidget; the main window finds it on the active child window
// with dynamic_cast, so a window without a report (the search form) is simply skipped.
class IReportWindow
{
public:
    virtual ~IReportWindow() = default;

    // Prints the window's report, as the window's own Print command does.
    virtual void PrintDirect() = 0;

    // Writes the window's report as text to the file at the given full path.
    virtual void PrintToFile(const QString &path) = 0;

protected:
    IReportWindow() = default;
    IReportWindow(const IReportWindow &) = default;
    IReportWindow &operator=(const IReportWindow &) = default;
};
