#pragma once

#include "platform/TextMetrics.h"

#include <QFont>

#include <memory>

// Text measured as the printer prints it: the font of a FontSpec (Arial, Courier New, or the
// nearest installed face) measured at printer resolution and converted to twips. The fonts are
// unhinted, so widths do not depend on the device's resolution and the preview, the printer
// and a PDF lay text out alike.
class PrinterTextMetrics final : public TextMetrics
{
public:
    PrinterTextMetrics();
    ~PrinterTextMetrics() override;
    PrinterTextMetrics(const PrinterTextMetrics &) = delete;
    PrinterTextMetrics &operator=(const PrinterTextMetrics &) = delete;

    double textWidth(const QString &text, const FontSpec &font) const override;
    double textHeight(const FontSpec &font) const override;

    // The font a FontSpec stands for, as the painter uses it.
    static QFont fontOf(const FontSpec &spec);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
