#pragma once

#include <QStringView>

#include <cstddef>

// A hash under the letter-case rule of QString::compare(..., Qt::CaseInsensitive): names
// that compare equal that way hash alike. The indexes of components and properties use it
// only to narrow the candidates down; the compare itself still decides which one matches.
std::size_t CaseInsensitiveHash(QStringView name);
