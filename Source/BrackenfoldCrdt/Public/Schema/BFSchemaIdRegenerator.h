// The archive that gives a pasted tree of schema objects fresh ids: it walks the objects in place and
// replaces every "_id" with a new GUID, recording old → new in Remap so that the caller can re-point
// references between the pasted objects. References, other GUID fields and map keys stay as they are.
//
// It answers true to both IsWriting and IsReading, so visits pass it "_type" and assign nested members
// back; read-only fields, which only non-writing archives visit, keep their ids.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaArchive.h"

class FBFSchemaIdRegenerator final : public FBFSchemaArchive
{
public:
	void VisitWeakReferenceArray(std::string_view, std::vector<FBFSchemaWeakRef>&) override {}
	void VisitWeakReference(std::string_view, FBFSchemaWeakRef&) override {}
	void VisitObjectMap(std::string_view Name, FBFSchemaObjectMap& Value) override;
	void VisitParameterMap(std::string_view Name, FBFSchemaParameterMap& Value) override;
	void VisitQuatArray(std::string_view, std::vector<FQuat>&) override {}
	void VisitVectorArray(std::string_view, std::vector<FVector>&) override {}
	void VisitVector2DArray(std::string_view, std::vector<FVector2D>&) override {}
	void VisitGuidArray(std::string_view, std::vector<FGuid>&) override {}
	void VisitStringArray(std::string_view, std::vector<std::string>&) override {}
	void VisitBoolArray(std::string_view, std::vector<bool>&) override {}
	void VisitFloatArray(std::string_view, std::vector<float>&) override {}
	void VisitIntArray(std::string_view, std::vector<int32>&) override {}
	void VisitQuat(std::string_view, FQuat&) override {}
	void VisitVector(std::string_view, FVector&) override {}
	void VisitVector2D(std::string_view, FVector2D&) override {}
	void VisitGuid(std::string_view Name, FGuid& Value) override;
	void VisitString(std::string_view, std::string&) override {}
	void VisitBool(std::string_view, bool&) override {}
	void VisitFloat(std::string_view, float&) override {}
	void VisitInt(std::string_view, int32&) override {}
	void VisitObject(std::string_view Name, std::shared_ptr<FBFSchemaObject>& Value, bool bExplicitType,
		bool bRequireType, std::string_view TypeName) override;
	void VisitObjectArray(std::string_view Name, FBFSchemaObjectArray& Value, bool bFilterType,
		std::string_view TypeName) override;
	void VisitTypedObjectMap(std::string_view Name, FBFSchemaObjectMap& Value, std::string_view TypeName) override;
	bool IsWriting() const override { return true; }
	bool IsReading() const override { return true; }
	bool HasField(std::string_view) const override { return true; }

	// Old id → new id; a second record for the same old id replaces the first.
	TMap<FGuid, FGuid> Remap;
};
