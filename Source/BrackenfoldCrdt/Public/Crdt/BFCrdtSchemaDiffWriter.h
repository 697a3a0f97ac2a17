// The archive that writes a schema object onto the map that already holds it, field by field, and
// only what differs from the stored value: an unchanged object makes no document update. Changed
// values go through the plain writer; nested objects, arrays of objects, object maps and parameter
// maps are matched by id or key and updated in place. A stored value of a kind the field does not
// have counts as different and is rewritten.
#pragma once

#include "CrdtLib/include/kor_crdt.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtSchemaWriter.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaArchive.h"

class FBFCrdtTransaction;

class FBFCrdtSchemaDiffWriter final : public FBFSchemaArchive
{
public:
	// Writes nothing unless Map is set and InTransaction is a valid write transaction.
	FBFCrdtSchemaDiffWriter(CrdtBranch* InMap, FBFCrdtTransaction& InTransaction) : Transaction(InTransaction), Map(InMap), Plain(InMap, InTransaction) {}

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
	void VisitString(std::string_view Name, std::string& Value) override;
	void VisitBool(std::string_view Name, bool& Value) override;
	void VisitFloat(std::string_view Name, float& Value) override;
	void VisitInt(std::string_view Name, int32& Value) override;
	void VisitObject(std::string_view Name, std::shared_ptr<FBFSchemaObject>& Value, bool bExplicitType,
		bool bRequireType, std::string_view TypeName) override;
	void VisitObjectArray(std::string_view Name, FBFSchemaObjectArray& Value, bool bFilterType,
		std::string_view TypeName) override;
	void VisitTypedObjectMap(std::string_view Name, FBFSchemaObjectMap& Value, std::string_view TypeName) override;
	bool IsWriting() const override { return true; }
	bool IsReading() const override { return false; }
	bool HasField(std::string_view Name) const override;

	// The object diff-written onto Target.
	static void WriteOnto(CrdtBranch* Target, FBFCrdtTransaction& Transaction, FBFSchemaObject& Object);

private:
	// Both kinds of object map; TypeName empty for a map of one type.
	void WriteObjectMap(std::string_view Name, FBFSchemaObjectMap& Value, std::string_view TypeName);

	FBFCrdtTransaction& Transaction;
	CrdtBranch* Map;
	FBFCrdtSchemaWriter Plain;
};
