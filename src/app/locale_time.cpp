// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/locale_time.h"

#include <QLocale>

namespace quilmo {

// Hands the locale's long time pattern, AM/PM texts and decimal point to longTimeFormatFromLocale,
// which builds the result.
LongTimeFormat longTimeFormatOf(const QLocale& locale) {
    // The std::string owns its bytes, so they outlive the temporary QByteArray.
    auto bytes = [](const QString& text) { return text.toLocal8Bit().toStdString(); };
    return longTimeFormatFromLocale(bytes(locale.timeFormat(QLocale::LongFormat)),
                                    bytes(locale.amText()), bytes(locale.pmText()),
                                    bytes(locale.decimalPoint()));
}

} // namespace quilmo
