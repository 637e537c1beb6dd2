#pragma once

#include <QByteArray>
#include <QString>

// The text of an RTF document, without its formatting: control words are dropped, paragraph
// and line breaks become "\n", tabs "\t", and "\'hh" bytes are read as Windows-1252. Font,
// colour and style tables, document information, pictures, objects and every "\*" group are
// left out, so nothing but the document's own words is shown.
QString RtfToPlainText(const QByteArray &rtf);
