#pragma once

#include <QString>

#include <memory>

// A font as the reports set it: name, size in points and the styles they use.
struct FontSpec
{
    QString name{QStringLiteral("Arial")};
    double size{10.0};
    bool bold{false};
    bool italic{false};
    bool underline{false};

    bool operator==(const FontSpec &o) const
    {
        return name == o.name && size == o.size && bold == o.bold && italic == o.italic && underline == o.underline;
    }
};

// Measures text the way the printer will print it, in twips (1440 per inch). The reports lay
// out and wrap their text with it; tests use the fixed metric so layouts do not depend on the
// fonts a machine has.
class TextMetrics
{
public:
    virtual ~TextMetrics() = default;
    virtual double textWidth(const QString &text, const FontSpec &font) const = 0;
    virtual double textHeight(const FontSpec &font) const = 0;
};

// Every character is 0.6 em wide and a line is 1.2 em high: deterministic, for tests.
class FixedTextMetrics final : public TextMetrics
{
public:
    double textWidth(const QString &text, const FontSpec &font) const override
    {
        return static_cast<double>(text.size()) * font.size * 12.0;
    }
    double textHeight(const FontSpec &font) const override { return font.size * 24.0; }
};

namespace Twips {
constexpr double PerInch = 1440.0;
constexpr double PerPoint = 20.0;
} // namespace Twips
