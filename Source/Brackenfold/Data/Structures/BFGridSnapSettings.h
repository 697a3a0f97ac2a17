// FBFGridSnapSettings: the snapping grid: line spacing (ten feet), extent in lines, and every how
// many lines a major one is drawn.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Data/Structures/BFSerializableStructLegacy.h"

struct FBFGridSnapSettings : public FBFSerializableStructLegacy
{
	DECLARE_STRUCT(FBFGridSnapSettings)

	// {"GridLineSpacing", "GridExtent", "GridMajorInterval"}.
	std::shared_ptr<FJsonObject> GetJSONObject() const override;
	void InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project) override;

	float GridLineSpacing = 304.8f;
	int32 GridExtent = 50;
	int32 GridMajorInterval = 10;
};
