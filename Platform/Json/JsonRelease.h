// Letting go of a large value tree: freeing one read from a long text value by value costs about
// as much as reading it, so the elements of its large arrays are let go of side by side.
#pragma once

#include "Platform/Json/JsonObject.h"

#include <memory>

// Releases Root. When the caller holds the only reference, the elements of the large arrays among
// its fields are released on the task workers first.
void ReleaseJsonTree(std::shared_ptr<FJsonObject>&& Root);
