// A project file's bytes on disk: read whole, and written so that the file is either replaced
// whole or left as it was.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace BFProjectFile
{
// Every byte of the file; none when it cannot be read.
std::optional<std::vector<uint8>> ReadAll(const std::string& Path);
// Writes a temporary file beside the target, flushes it to disk and renames it over the target.
// False when any step fails; the target is then as it was and no temporary file is left.
bool WriteAll(const std::string& Path, const std::vector<uint8>& Bytes);
}
