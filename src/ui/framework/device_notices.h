#pragma once
// The desktop has no share sheet and may have no browser: these calls do what the phone's
// services do and tell the player, in a toast, what became of it.

#include <string_view>

/// Shares the text (the desktop puts it on the clipboard) and says where it went.
void shareWithNotice(std::string_view text);
/// Opens an http or https address; when no browser can be started, a toast shows the address.
void openLinkWithNotice(std::string_view url);
