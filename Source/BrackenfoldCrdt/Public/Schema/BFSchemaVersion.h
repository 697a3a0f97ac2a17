// The version of the shared-state schema that this build reads and writes.
#pragma once

#include <string_view>

namespace BFSchema
{
	// The default "_version" of a new project, the version the shared-state module registers with, the
	// version the clipboard text carries, and the "SchemaVersion" of the build information.
	inline constexpr std::string_view SchemaVersion = "20251002_151405";
}
