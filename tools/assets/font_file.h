#pragma once

// Fonts the pictures are set in are loaded from their files, named by path: a
// font looked up by family name is whatever the machine offers under that name,
// and another face draws other pixels, so the pictures would differ from one
// build machine to the next.

#include <QString>

#include <optional>

// The family under which Qt now knows the font in the file at path; nothing,
// after a message on standard error naming the file and the Debian package
// that brings it, when the file is missing or holds no font.
std::optional<QString> loadFontFile(const QString& path, const QString& package);
