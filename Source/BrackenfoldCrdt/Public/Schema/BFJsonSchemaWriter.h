// The archive that writes a schema object into a new JSON object, in the document's shapes: the JSON
// form the clipboard carries. Writes every field it is given; never changes a member.
#pragma once

#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaArchive.h"

#include <memory>

class FJsonObject;

// One writer fills one JSON object; a nested object is visited through its own VisitFields with
// another writer of this class.
class FBFJsonSchemaWriter final : public FBFSchemaArchive
{
public:
	FBFJsonSchemaWriter();

	// The reference is to the writer's own pointer, so copy it to keep the JSON after the writer
	// is gone.
	const std::shared_ptr<FJsonObject>& GetJsonObject() const { return Json; }

	void VisitWeakReferenceArray(std::string_view Name, std::vector<FBFSchemaWeakRef>& Value) override;
	void VisitWeakReference(std::string_view Name, FBFSchemaWeakRef& Value) override;
	void VisitObjectMap(std::string_view Name, FBFSchemaObjectMap& Value) override;
	void VisitParameterMap(std::string_view Name, FBFSchemaParameterMap& Value) override;
	void VisitQuatArray(std::string_view Name, std::vector<FQuat>& Value) override;
	void VisitVectorArray(std::string_view Name, std::vector<FVector>& Value) override;
	void VisitVector2DArray(std::string_view Name, std::vector<FVector2D>& Value) override;
	void VisitGuidArray(std::string_view Name, std::vector<FGuid>& Value) override;
	void VisitStringArray(std::string_view Name, std::vector<std::string>& Value) override;
	void VisitBoolArray(std::string_view Name, std::vector<bool>& Value) override;
	void VisitFloatArray(std::string_view Name, std::vector<float>& Value) override;
	void VisitIntArray(std::string_view Name, std::vector<int32>& Value) override;
	void VisitQuat(std::string_view Name, FQuat& Value) override;
	void VisitVector(std::string_view Name, FVector& Value) override;
	void VisitVector2D(std::string_view Name, FVector2D& Value) override;
	void VisitGuid(std::string_view Name, FGuid& Value) override;
	// Enum fields arrive here too: VisitEnum passes a local string, so Value must not be referred
	// to after the call.
	void VisitString(std::string_view Name, std::string& Value) override;
	void VisitBool(std::string_view Name, bool& Value) override;
	void VisitFloat(std::string_view Name, float& Value) override;
	void VisitInt(std::string_view Name, int32& Value) override;
	// Null writes nothing, not even a JSON null. Alternatives of a variant may share one Name, and
	// an unset one must not disturb what the set one wrote.
	void VisitObject(std::string_view Name, std::shared_ptr<FBFSchemaObject>& Value, bool bExplicitType,
		bool bRequireType, std::string_view TypeName) override;
	// Value is a temporary copy of the member's pointers and can hold null elements.
	void VisitObjectArray(std::string_view Name, FBFSchemaObjectArray& Value, bool bFilterType,
		std::string_view TypeName) override;
	void VisitTypedObjectMap(std::string_view Name, FBFSchemaObjectMap& Value, std::string_view TypeName) override;
	bool IsWriting() const override { return true; }
	// False keeps the archive's helpers from assigning the visited copies back to the members.
	bool IsReading() const override { return false; }
	// Answers without looking at Json, so it cannot tell whether a key was already written.
	bool HasField(std::string_view) const override { return true; }

private:
	std::shared_ptr<FJsonObject> Json;
};
