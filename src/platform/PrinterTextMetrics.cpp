/*
 * Measures text for print with QFontMetricsF on a high-resolution QPrinter set to PDF output,
 * converting pixels to twips. Metrics are built once per font spec and kept in a hash, and fontOf
 * turns a spec into the QFont used both here and for painting.
 */
#include "platform/PrinterTextMetrics.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPrinter>

#include <algorithm>

namespace {

QString keyOf(const FontSpec &spec)
{
    // The name's case is ignored and the size keeps six significant digits: Arial at 10 points,
    // bold only, gives "arial|10|b--".
    return QStringLiteral("%1|%2|%3%4%5")
        .arg(spec.name.toLower())
        .arg(spec.size, 0, 'g', 6)
        .arg(spec.bold ? 'b' : '-')
        .arg(spec.italic ? 'i' : '-')
        .arg(spec.underline ? 'u' : '-');
}

} // namespace

struct PrinterTextMetrics::Private
{
    // Measuring needs a printer-resolution device only; PDF output keeps it away from the
    // system's printer queues.
    QPrinter printer{QPrinter::HighResolution};
    double twipsPerPixel{1.0};
    mutable QHash<QString, QFontMetricsF> cache;

    const QFontMetricsF &metricsOf(const FontSpec &spec) const
    {
        const QString key = keyOf(spec);
        auto it = cache.constFind(key);
        if (it == cache.constEnd())
            it = cache.insert(key, QFontMetricsF(PrinterTextMetrics::fontOf(spec), &printer));
        return it.value();
    }
};

PrinterTextMetrics::PrinterTextMetrics() : d{std::make_unique<Private>()}
{
    d->printer.setOutputFormat(QPrinter::PdfFormat);
    // At least 1, so the division below is never by zero.
    const int dpi = std::max(1, d->printer.logicalDpiX());
    d->twipsPerPixel = Twips::PerInch / static_cast<double>(dpi);
}

PrinterTextMetrics::~PrinterTextMetrics() = default;

double PrinterTextMetrics::textWidth(const QString &text, const FontSpec &font) const
{
    return d->metricsOf(font).horizontalAdvance(text) * d->twipsPerPixel;
}

double PrinterTextMetrics::textHeight(const FontSpec &font) const
{
    const QFontMetricsF &metrics = d->metricsOf(font);
    // The larger of the two, so a font whose line spacing exceeds its height gets the full
    // spacing.
    return std::max(metrics.height(), metrics.lineSpacing()) * d->twipsPerPixel;
}

QFont PrinterTextMetrics::fontOf(const FontSpec &spec)
{
    QFont font(spec.name);
    const QString name = spec.name.toLower();
    // The style hint picks the kind of face used when the named font is not installed.
    if (name.contains(QLatin1String("courier")) || name.contains(QLatin1String("mono")))
        font.setStyleHint(QFont::TypeWriter);
    else if (name.contains(QLatin1String("times")) || name.contains(QLatin1String("serif")))
        font.setStyleHint(QFont::Serif);
    else
        font.setStyleHint(QFont::SansSerif);
    // A size of zero or below falls back to 10 points.
    font.setPointSizeF(spec.size > 0 ? spec.size : 10.0);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}
