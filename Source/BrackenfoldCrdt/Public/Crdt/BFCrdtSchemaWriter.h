// The archive that writes a schema object into a map of the shared document: every field it is
// given replaces whatever the map held under that key. Nested objects get new maps, written by a
// new writer of this class over the same write transaction.
#pragma once

#include "CrdtLib/include/kor_crdt.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaArchive.h"

class FBFCrdtTransaction;

class FBFCrdtSchemaWriter final : public FBFSchemaArchive
{
public:
	// Writes nothing unless Map is set and InTransaction is a valid write transaction.
	FBFCrdtSchemaWriter(CrdtBranch* InMap, FBFCrdtTransaction& InTransaction) : Transaction(InTransaction), Map(InMap) {}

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
	bool HasField(std::string_view) const override { return true; }

	// The object's fields written into Target, which already exists.
	static void WriteInto(CrdtBranch* Target, FBFCrdtTransaction& Transaction, FBFSchemaObject& Object);

private:
	// Puts a new empty map under Name and writes the entries of Value into Target.
	void WriteEntries(CrdtBranch* Target, const FBFSchemaObjectMap& Value);

	FBFCrdtTransaction& Transaction;
	CrdtBranch* Map;
};
