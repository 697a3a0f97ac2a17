// The archive that reads a schema object from a map of the shared document.
//
// The document comes from a peer, so every stored value is checked before it is read: a missing
// key or a value of another kind keeps the member's construction default, and nested maps
// without a "_type" the factory knows are left out. Each such case goes into the report the
// reader is given. Nested objects come from the type factory, are read by a new reader over
// their own map, and are handed to the transaction scope, which keeps every object read.
#pragma once

#include "CrdtLib/include/kor_crdt.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaArchive.h"

#include <string>
#include <string_view>

class FBFCrdtTransaction;
struct FBFCrdtRecordReport;

class FBFCrdtSchemaReader final : public FBFSchemaArchive
{
public:
	// Nested objects deeper than this are not read (the schema itself nests about a dozen deep).
	static constexpr int32 MaxObjectDepth = 64;

	// Reads nothing unless Map is set and InTransaction is valid. OutReport, when given, must
	// outlive the reader.
	FBFCrdtSchemaReader(const CrdtBranch* InMap, FBFCrdtTransaction& InTransaction, FBFSchemaReadReport* OutReport = nullptr);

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
	bool IsWriting() const override { return false; }
	bool IsReading() const override { return true; }
	bool HasField(std::string_view Name) const override;
	void ReportReadIssue(std::string_view Name, EBFSchemaReadIssue Issue, std::string_view Detail) override;
	// Every issue also goes into OutRecordReport (which must outlive the reader), named by its
	// record; InRecord is the object this reader fills.
	void SetRecordReport(FBFCrdtRecordReport* OutRecordReport, const FBFSchemaObject* InRecord);
	// The fields a record of Read's type cannot be read without, reported when its map lacks them.
	void ReportMissingRequiredFields(const FBFSchemaObject& Read) const;

private:
	// Where a value lies in this reader's map: its key, and the element index or entry key below it.
	struct FPlace
	{
		FPlace() = default;
		explicit FPlace(std::string_view InName, int32 InIndex = INDEX_NONE, std::string_view InKey = {})
			: Name(InName), Index(InIndex), Key(InKey)
		{
		}

		std::string_view Name;
		int32 Index = INDEX_NONE;
		std::string_view Key;
	};

	FBFCrdtSchemaReader(const CrdtBranch* InMap, const FBFCrdtSchemaReader& InParent, FPlace InPlace);

	// A new object of TypeName read from ObjectMap, tracked by the scope; null, reported, when the
	// type is unknown or the nesting too deep.
	std::shared_ptr<FBFSchemaObject> ReadNested(FPlace Where, const CrdtBranch* ObjectMap, std::string_view TypeName);
	void AppendPath(std::string& Out) const;
	void Report(FPlace Where, EBFSchemaReadIssue Issue, std::string_view Detail = {}) const;
	// A nested map the factory could not make an object of: the record is the map itself.
	void ReportUnreadRecord(FPlace Where, const CrdtBranch* ObjectMap, EBFSchemaReadIssue Issue, std::string_view TypeName) const;
	// The last issue reported was a number taken clamped.
	void MarkLastClamped() const;
	template <typename ElementType, typename ReadType>
	void ReadValueArray(std::string_view Name, std::vector<ElementType>& Value, ReadType&& ReadElement, bool bClamps = false);
	template <typename VectorType>
	void ReadVectorField(std::string_view Name, VectorType& Value);
	void ReadEntries(std::string_view Name, FBFSchemaObjectMap& Value, std::string_view TypeName);

	const CrdtBranch* Map;
	FBFCrdtTransaction& Transaction;
	FBFSchemaReadReport* ReadReport;
	// Where Map lies in the object read first ("buildingDesigns.<id>.levels[2]"), built only
	// for a report.
	const FBFCrdtSchemaReader* Parent = nullptr;
	FPlace Place;
	int32 Depth = 0;
	FBFCrdtRecordReport* RecordReport = nullptr;
	const FBFSchemaObject* Record = nullptr;
};
