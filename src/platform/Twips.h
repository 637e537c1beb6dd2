#pragma once

class QWidget;

// Twips (1440 per inch), the unit the program's designed sizes and stored window positions are
// in, and pixels of the screen a window shows on.

// The logical resolution of the screen the widget shows on: the primary screen's for no widget
// or a widget not on a screen yet; 96 where there is no screen at all.
double ScreenDpi(const QWidget *widget = nullptr);

// Twips as pixels on that screen, rounded to the nearest pixel.
int TwipsToPixels(double twips, const QWidget *widget = nullptr);

// Pixels on that screen as twips.
double PixelsToTwips(double pixels, const QWidget *widget = nullptr);
