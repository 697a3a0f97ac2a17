// The base of archives that walk a tree of schema objects in place instead of moving values: every
// scalar visit does nothing, and every nested object (single, in arrays, in object and parameter
// maps) is entered through its own VisitFields with this archive. A walker overrides only the visits
// it acts on.
#pragma once

#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaArchive.h"

class FBFSchemaWalkingArchive : public FBFSchemaArchive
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
	void VisitGuid(std::string_view, FGuid&) override {}
	void VisitString(std::string_view, std::string&) override {}
	void VisitBool(std::string_view, bool&) override {}
	void VisitFloat(std::string_view, float&) override {}
	void VisitInt(std::string_view, int32&) override {}
	void VisitObject(std::string_view Name, std::shared_ptr<FBFSchemaObject>& Value, bool bExplicitType,
		bool bRequireType, std::string_view TypeName) override;
	void VisitObjectArray(std::string_view Name, FBFSchemaObjectArray& Value, bool bFilterType,
		std::string_view TypeName) override;
	void VisitTypedObjectMap(std::string_view Name, FBFSchemaObjectMap& Value, std::string_view TypeName) override;
	bool HasField(std::string_view) const override { return true; }
};
