// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/board_speech.h"
#include "runtime/message.h"

#include <QString>

namespace quilmo {

// The message in the player's language: its pattern translated in its context, then the values
// put in, each once (a value that holds "%1" stays as it is), a cause translated in its turn. A
// value is bytes in the locale's encoding, as the rest of the game's texts from files are; with no
// translation the text is the English one.
QString messageText(const Message& message);

// messageText as the error box shows it: with the full stop errorBoxText adds.
QString errorBoxMessageText(const Message& message);

// The words of the board's speech in the player's language; English where a text has no
// translation.
SpeechPhrases translatedSpeechPhrases();

} // namespace quilmo
