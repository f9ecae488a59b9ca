// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/dialogs.h"
#include "app/message_text.h"
#include "runtime/error.h"

#include <QCoreApplication>

#include <exception>
#include <utility>

namespace quilmo {

// Every event handler is entered through here. An error thrown inside skips the rest of the
// handler and is shown in the standard error box; no exception ever reaches Qt's event loop.
// Returns false when the handler was cut short.
template <typename Handler> bool guarded(Dialogs& dialogs, QWidget* parent, Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const QuilmoError& error) {
        dialogs.showError(parent, errorBoxMessageText(error.text()));
    } catch (const std::exception& error) {
        dialogs.showError(parent, QString::fromLocal8Bit(errorBoxText(error.what())));
    } catch (...) {
        dialogs.showError(
            parent, QString::fromUtf8(errorBoxText(
                        QCoreApplication::translate("Error", "Unexpected error").toStdString())));
    }
    return false;
}

} // namespace quilmo
