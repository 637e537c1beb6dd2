/*
 * Maps each toolbar key to a freedesktop theme icon name through one table, and draws a fallback
 * picture for each key on a 32 × 32 grid. icon() asks the desktop theme for that name and uses the
 * drawing only where the theme has none. drawn() and icon() both give an empty icon for a key the
 * table lacks, so the table alone decides which keys exist. Each table key needs a branch in
 * draw(); without one, that key's fallback would be blank pixmaps.
 */
#include "app/ToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// One table row: a toolbar key and its theme icon name.
struct Entry
{
    const char *key;
    const char *theme;
};

constexpr Entry kEntries[] = {
    {"Save", "document-save"},   {"Cut", "edit-cut"},   {"Copy", "edit-copy"},   {"Paste", "edit-paste"},
    {"Print", "document-print"}, {"Find", "edit-find"}, {"Back", "go-previous"}, {"Forward", "go-next"},
};

const QColor kInk(0x30, 0x30, 0x30);
const QColor kPaper(0xfa, 0xfa, 0xfa);
const QColor kAccent(0x1f, 0x4e, 0x79);

// A sheet with ruled lines every 4 units, from 5 below the top to 3 above the bottom: Copy's page
// at top 3, bottom 23 gets lines at y = 8, 12 and 16.
void page(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kPaper);
    p.drawRect(r);
    p.setPen(QPen(kInk.lighter(180), 1.2));
    for (qreal y = r.top() + 5; y < r.bottom() - 3; y += 4)
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
}

void arrow(QPainter &p, bool forward)
{
    // Drawn pointing right; the back arrow is its mirror image.
    if (!forward) {
        // Mirrors about x = 16 (x becomes 32 − x), so the tip at 27 lands at 5 and the tail at 6
        // lands at 26.
        p.translate(32, 0);
        p.scale(-1, 1);
    }
    QPainterPath path;
    path.moveTo(6, 13);
    path.lineTo(16, 13);
    path.lineTo(16, 6);
    path.lineTo(27, 16);
    path.lineTo(16, 26);
    path.lineTo(16, 19);
    path.lineTo(6, 19);
    path.closeSubpath();
    p.setPen(QPen(kAccent.darker(130), 1.5));
    p.setBrush(QColor(0x3c, 0x8d, 0x3c));
    p.drawPath(path);
}

// Draws one key on a 32 × 32 canvas.
void draw(QPainter &p, const QString &key)
{
    if (key == QLatin1String("Save")) {
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(kAccent);
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
        p.setBrush(kPaper);
        p.drawRect(QRectF(9, 4, 14, 9));
        p.setBrush(QColor(0xc0, 0xc0, 0xc0));
        p.drawRect(QRectF(9, 18, 14, 10));
    } else if (key == QLatin1String("Cut")) {
        p.setPen(QPen(kInk, 2));
        p.drawLine(QPointF(9, 4), QPointF(21, 22));
        p.drawLine(QPointF(23, 4), QPointF(11, 22));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kAccent, 2.5));
        p.drawEllipse(QPointF(9, 25), 4, 4);
        p.drawEllipse(QPointF(23, 25), 4, 4);
    } else if (key == QLatin1String("Copy")) {
        page(p, QRectF(4, 3, 16, 20));
        page(p, QRectF(12, 9, 16, 20));
    } else if (key == QLatin1String("Paste")) {
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(QColor(0xb0, 0x80, 0x50));
        p.drawRoundedRect(QRectF(5, 5, 20, 24), 2, 2);
        p.setBrush(QColor(0x90, 0x90, 0x90));
        p.drawRect(QRectF(10, 3, 10, 5));
        page(p, QRectF(13, 12, 15, 18));
    } else if (key == QLatin1String("Print")) {
        page(p, QRectF(9, 3, 14, 11));
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(QColor(0x90, 0x90, 0x90));
        p.drawRoundedRect(QRectF(3, 13, 26, 11), 2, 2);
        page(p, QRectF(9, 20, 14, 9));
        p.setBrush(QColor(0x3c, 0xb0, 0x3c));
        p.drawEllipse(QPointF(25, 17), 1.5, 1.5);
    } else if (key == QLatin1String("Find")) {
        p.setPen(QPen(kInk, 2.5));
        p.setBrush(QColor(0xd8, 0xe8, 0xf8));
        p.drawEllipse(QPointF(13, 13), 8, 8);
        p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(19, 19), QPointF(27, 27));
    } else if (key == QLatin1String("Back") || key == QLatin1String("Forward")) {
        arrow(p, key == QLatin1String("Forward"));
    }
}

} // namespace

namespace ToolbarIcons {

QString themeName(const QString &key)
{
    for (const Entry &e : kEntries) {
        if (key == QLatin1String(e.key))
            return QLatin1String(e.theme);
    }
    return {};
}

QIcon drawn(const QString &key)
{
    // An unknown key gets an empty icon rather than four blank pixmaps.
    if (themeName(key).isEmpty())
        return {};
    QIcon icon;
    for (const int size : {16, 24, 32, 48}) {
        QPixmap pix(size, size);
        pix.fill(Qt::transparent);
        QPainter p(&pix);
        p.setRenderHint(QPainter::Antialiasing);
        // Fits the 32-unit drawing to each size: the factor is 0.5 for 16 pixels and 1.5 for 48.
        p.scale(size / 32.0, size / 32.0);
        draw(p, key);
        // Finishes painting before the pixmap is copied into the icon.
        p.end();
        icon.addPixmap(pix);
    }
    return icon;
}

QIcon icon(const QString &key)
{
    const QString name = themeName(key);
    if (name.isEmpty())
        return {};
    // The drawn fallback is built every time, even when the theme supplies the icon.
    return QIcon::fromTheme(name, drawn(key));
}

} // namespace ToolbarIcons
