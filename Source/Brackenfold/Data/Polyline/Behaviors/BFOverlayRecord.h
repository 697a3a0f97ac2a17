// FBFOverlayRecord: one overlay as the page receives it: the polyline's GUID and its role's form.
#pragma once

#include "Platform/Core/Guid.h"

#include <memory>

class FJsonObject;

struct FBFOverlayRecord
{
	FGuid Id;
	std::shared_ptr<FJsonObject> Data;

	bool IsEmpty() const { return !Id.IsValid() || Data == nullptr; }
};
