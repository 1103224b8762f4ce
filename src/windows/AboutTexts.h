#pragma once

#include <QString>

namespace zelmora {

// Fixed texts of the About window. The two long texts are shown in Courier New 9.75 pt in a
// box about 55 characters wide: lines end with CR LF and none is longer than 55 characters.

// The version notes: history of the releases, newest first, and the thanks.
QString versionNotesText();

// The terms of use (txtLicença).
QString termsOfUseText();

// The maker's addresses, shown in the one-line boxes txtMail and txtSite.
QString makerEmail();
QString makerWebAddress();

} // namespace zelmora
