// BFCrdtUtils: where the containers of the project's objects live in the shared document.
#pragma once

#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtChangePath.h"

#include <optional>

class UBFBaseDataObject;

namespace BFCrdtUtils
{
// The change path of a key plan or a building. Any other object is a caller's mistake: it is
// reported as an unexpected code entry and has no path.
[[nodiscard]] std::optional<FBFCrdtChangePath> GetContainerChangePath(const UBFBaseDataObject* Object);
}
