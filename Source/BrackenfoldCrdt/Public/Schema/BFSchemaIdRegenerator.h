// The archive that gives a pasted tree of schema objects fresh ids: it walks the objects in place and
// replaces every "_id" with a new GUID, recording old → new in Remap so that the caller can re-point
// references between the pasted objects. References, other GUID fields and map keys stay as they are.
//
// It answers true to both IsWriting and IsReading, so visits pass it "_type" and assign nested members
// back; read-only fields, which only non-writing archives visit, keep their ids.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaWalkingArchive.h"

class FBFSchemaIdRegenerator final : public FBFSchemaWalkingArchive
{
public:
	void VisitGuid(std::string_view Name, FGuid& Value) override;
	bool IsWriting() const override { return true; }
	bool IsReading() const override { return true; }

	// Old id → new id; a second record for the same old id replaces the first.
	TMap<FGuid, FGuid> Remap;
};
