/*
 * Paints the program emblem in a 64-unit design space scaled to the size asked.
 */
#include "platform/ProgramIcon.h"

#include <QPainter>
#include <QPen>

namespace ProgramIcon {

QPixmap artwork(int size)
{
    QPixmap pix(size, size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // At size 16 the scale is 0.25, so the 60-unit disc is 15 pixels wide.
    p.scale(size / 64.0, size / 64.0);
    p.setBrush(QColor(0x1f, 0x4e, 0x79));
    p.setPen(Qt::NoPen);
    p.drawEllipse(2, 2, 60, 60);
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(18, 18, 32, 48);
    p.drawLine(32, 48, 46, 18);
    return pix;
}

QIcon icon()
{
    QIcon drawn;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        drawn.addPixmap(artwork(size));
    return QIcon::fromTheme(QStringLiteral("vellamor"), drawn);
}

} // namespace ProgramIcon
